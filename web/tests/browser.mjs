// The page in a real browser, used as a person uses it: keys typed, the
// screen read back.  Usage: node browser.mjs CHECK, one of sessions, keys,
// link, paste, measure (the pictures: pictures.mjs).
import { join } from "node:path";

import {
  env, programs, out, failures, check, same, openPage, state, settle, typeLines, typeSession, startProgram,
  tableSession, pasteInto, replayOf, figure, kilobytes, sizeOf, runChecks, sessionMatches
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

// 100 KB of answers pasted into sortchain run through, and the page keeps
// answering meanwhile.
async function paste() {
  const page = await openPage("?program=sortchain");
  await settle(page);
  let answers = "";
  let nodes = 0;
  for (; answers.length < 100 * 1024; nodes++)
    answers += `3\n${(nodes * 7919) % 100000}\n`;
  answers += "7\n9\n";
  // The page's longest task: while one runs, the page answers nothing.
  await page.evaluate(() => {
    window.longestTask = 0;
    new PerformanceObserver((list) => {
      for (const task of list.getEntries())
        window.longestTask = Math.max(window.longestTask, task.duration);
    }).observe({ type: "longtask" });
  });
  const began = Date.now();
  await pasteInto(page, answers);
  await page.waitForFunction(() => document.body.dataset.state === "ended", null, { timeout: 60000 });
  const seconds = (Date.now() - began) / 1000;
  const longest = await page.evaluate(() => window.longestTask);
  const screen = await page.textContent("#transcript");
  check("the pasted session counted every node", screen.includes(`No. of nodes: ${nodes}\n`),
    screen.slice(-300));
  check(`100 KB pasted into sortchain ran through in a few seconds (took ${seconds} s)`, seconds < 5);
  check(`the page kept answering during the paste (longest task ${longest.toFixed(0)} ms)`, longest < 500);
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  figure("paste", `100 KB of answers pasted into sortchain: ${seconds.toFixed(2)} s to its end; the page's longest task ${longest.toFixed(0)} ms`);
  await page.close();
}

// The figures README reports, and a screenshot of each group of programs.
async function measure() {
  const starts = [];
  for (const program of programs) {
    const page = await openPage("?program=" + program);
    await settle(page);
    starts.push([program, Number(await page.evaluate(() => document.body.dataset.firstPromptMs))]);
    await page.close();
  }
  const slowest = starts.reduce((a, b) => (b[1] > a[1] ? b : a));
  check(`each program's first prompt within 1 s of opening the page (slowest: ${slowest[0]}, ${slowest[1]} ms)`,
    slowest[1] <= 1000);
  figure("first-prompt", `opening the page from file:// to the first prompt: at most ${slowest[1].toFixed(0)} ms (${slowest[0]})`);

  const page = await openPage("?program=sortchain");
  await settle(page);
  let answers = "";
  for (let i = 0; i < 1000; i++)
    answers += `1\n${i}\n`;
  await pasteInto(page, answers);
  await page.waitForFunction(() => document.getElementById("transcript").textContent.split("Select choice: ").length > 1000,
    null, { timeout: 60000 });
  await settle(page);
  const times = [];
  for (let i = 0; i < 10; i++) {
    await page.evaluate(() => delete document.getElementById("picture").dataset.redrawMs);
    await page.keyboard.type("7");
    await page.keyboard.press("Enter");
    await settle(page);
    const redraw = await page.getAttribute("#picture", "data-redraw-ms");
    check("the picture is redrawn after Enter", redraw !== null);
    times.push(Number(redraw ?? Infinity));
  }
  times.sort((a, b) => a - b);
  const median = times[5];
  check(`from Enter to the redrawn picture with 1,000 nodes within 16 ms (median of 10: ${median} ms)`, median <= 16);
  figure("redraw", `from Enter to the redrawn picture, 1,000 nodes in sortchain: median ${median.toFixed(1)} ms, slowest ${times[9].toFixed(1)} ms of 10`);
  await page.close();

  const folder = join(env.DSDEMOS_PAGE, "..");
  const largest = programs.map((p) => [p, sizeOf(join(folder, "programs", p + ".js"))])
    .reduce((a, b) => (b[1] > a[1] ? b : a));
  check(`each program's file at most 1 MB (largest: ${largest[0]}, ${largest[1]} bytes)`, largest[1] <= 1024 * 1024);
  figure("size", `each program's file at most ${kilobytes(largest[1])} (${largest[0]}); the whole page ${kilobytes(sizeOf(folder))}`);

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

await runChecks({ sessions, keys, link, paste, measure });
