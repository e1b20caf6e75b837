// The page in a real browser, used as a person uses it: keys typed, the
// screen read back.  Usage: node browser.mjs CHECK, one of sessions, keys,
// link, paste, screenshots (the pictures: pictures.mjs).  The page's
// figures are the benchmark's (bench/page.mjs), not these checks'.
import { join } from "node:path";

import {
  programs, out, check, same, openPage, state, settle, typeLines, typeSession, startProgram,
  tableSession, pasteInto, hundredKilobytes, replayOf, runChecks, sessionMatches
} from "./harness.mjs";

// Each program's session from the table, then the ends a terminal shows:
// Ctrl-D at a prompt, Ctrl-D after a part of a line, an answer that is not
// a number, an exit status of 1; and floats at the edges of their range,
// which the web build reads another way.
const endings = [
  ["sortchain", "1\n", "Ctrl-D at a prompt"],
  ["sortchain", "3\n42", "Ctrl-D after a part of a line"],
  ["rankline", "1\nx\n", "an answer that is not a number"],
  ["slottrim", "x\n", "exit status 1 with a message"],
  ["pilefixed", "2\n", "exit status 1 from an empty stack"],
  ["rpneval", "ab+\n1e-40\n-2.5\n", "a float below the normal range, still a value"],
  ["rpneval", "ab*\n3.5e38\n", "a float too large"],
  ["rpneval", "ab+\n2\n1e-50\n", "a float that underflows to zero"],
];

async function sessions() {
  const page = await openPage();
  const listed = await page.$$eval("#programs a", (links) => links.map((link) => link.dataset.program));
  same("the page lists the programs the build makes", programs.join(" "), listed.join(" "));
  for (const program of programs) {
    await startProgram(page, program);
    await sessionMatches(page, program, tableSession(program), program);
  }
  for (const [program, answers, what] of endings) {
    await startProgram(page, program);
    await sessionMatches(page, program, answers, `${program}, ${what}`);
  }
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();
}

// The keys a terminal treats apart: Backspace erases what it echoed, and
// Ctrl-C ends the program, after which the pane offers to run it again.
async function keys() {
  const page = await openPage("?program=sortchain");
  await page.click("#terminal");
  await settle(page);
  await page.keyboard.type("3");
  await page.keyboard.press("Enter");
  await settle(page);
  await page.keyboard.type("4x");
  await page.keyboard.press("Backspace");
  await page.keyboard.type("2");
  await page.keyboard.press("Enter");
  await settle(page);
  const screen = await page.textContent("#transcript");
  check("Backspace erases a typed character", screen.includes("Enter data: 42\nNode 42 added\n"), screen);
  // Whatever is pasted is input, as at a terminal: control bytes, escape
  // sequences, characters beyond ASCII.
  await pasteInto(page, "\x00\x01\x1b[31m\u00e9\u{1F600}\t~\r8\r");
  await settle(page);
  check("a paste of odd bytes is answers like any other",
    (await page.textContent("#transcript")).endsWith("Node 1: 42\n1. Add to head\n2. Remove from head\n3. Add node \n4. Delete node\n"
      + "5. Delete all nodes\n6. Is the list empty?\n7. Get number of nodes\n8. Display all nodes\n9. Quit\nSelect choice: "),
    (await page.textContent("#transcript")).slice(-400));
  await page.keyboard.type("12");
  await page.keyboard.press("Control+C");
  check("Ctrl-C ends the program", await settle(page) === "ended");
  check("the end shows the signal", (await page.textContent("#transcript")).endsWith("Select choice: 12^C\n[signal SIGINT]\n"),
    (await page.textContent("#transcript")).slice(-60));
  check("the pane says how the program ended", (await page.textContent("#status")).includes("SIGINT"));
  await page.click("#again");
  check("run again starts the program afresh", await settle(page) === "waiting"
    && (await page.textContent("#transcript")).startsWith("1. Add to head\n")
    && !(await page.textContent("#transcript")).includes("42"));
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();
}

// A shared link replays to the same transcript, and leaves the terminal
// live; Ctrl-D, in the middle of a line or at its start, replays too.
async function link() {
  const page = await openPage();
  await startProgram(page, "sortchain");
  await typeLines(page, "3\n5\n3\n1\n8\n");
  await settle(page);
  const { replay, screen, replayed } = await replayOf(page);
  same("a shared link replays to the same screen", screen, replayed);
  check("after the replay the program waits for more", await state(replay) === "waiting");
  await replay.click("#terminal");
  await replay.keyboard.type("9");
  await replay.keyboard.press("Enter");
  check("the replayed program goes on with typed answers", await settle(replay) === "ended");

  await startProgram(page, "sortchain");
  await typeSession(page, "3\n42");
  const ended = await replayOf(page);
  same("a link with Ctrl-D replays to the same screen, its end too", ended.screen, ended.replayed);
  check("the page threw no error", page.errors.length + replay.errors.length + ended.replay.errors.length === 0,
    [...page.errors, ...replay.errors, ...ended.replay.errors].join("\n"));
  for (const each of [page, replay, ended.replay])
    await each.close();
}

// 100 KB of answers pasted into sortchain run through to the end.
async function paste() {
  const page = await openPage("?program=sortchain");
  await settle(page);
  const { answers, nodes } = hundredKilobytes();
  await pasteInto(page, answers);
  await page.waitForFunction(() => document.body.dataset.state === "ended", null, { timeout: 120000 });
  const screen = await page.textContent("#transcript");
  check("the pasted session counted every node", screen.includes(`No. of nodes: ${nodes}\n`),
    screen.slice(-300));
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();
}

// A screenshot of each group of programs, as README shows them.
async function screenshots() {
  for (const [group, program, answers] of [
    ["lists", "sortchain", "3\n5\n3\n1\n3\n9\n"],
    ["stacks", "pilechain", "1\n4\nY\n1\n7\nY\n"],
    ["arrays", "slotput", "4\n10 20 30 40\n"],
    ["demonstrations", "addrwalk", ""],
  ]) {
    const shot = await openPage("?program=" + program + "&input=" + encodeURIComponent(answers));
    await shot.setViewportSize({ width: 1600, height: 900 });
    await shot.waitForFunction(() => document.body.dataset.replay === "done" || document.body.dataset.state === "ended",
      null, { timeout: 20000 });
    await shot.screenshot({ path: join(out, `screenshot-${group}.png`) });
    await shot.close();
  }
}

await runChecks({ sessions, keys, link, paste, screenshots });
