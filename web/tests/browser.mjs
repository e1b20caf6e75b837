// The page in a real browser, used as a person uses it: keys typed, the
// screen read back.  Usage: node browser.mjs CHECK, one of sessions, keys,
// link, paste, screenshots (the pictures: pictures.mjs).  The page's
// figures are the benchmark's (bench/page.mjs), not these checks'.
import { join } from "node:path";

import {
  programs,
  out,
  check,
  same,
  openPage,
  state,
  settle,
  resize,
  typeLines,
  typeSession,
  startProgram,
  tableSession,
  pasteInto,
  hundredKilobytes,
  replayOf,
  terminalRows,
  runChecks,
  sessionMatches,
  transcriptAnswers,
  savedTranscript,
  answersPart,
} from "./harness.mjs";

// Each program's session from the table, then the ends a terminal shows:
// Ctrl-D at a prompt, Ctrl-D after a part of a line, an answer that is not
// a number, an exit status of 1; and floats at the edges of their range,
// which the web build reads another way.  Each is a transcript of the
// program's.
const endings = [
  ["sortchain", "end-of-input-at-enter-data-for-add-to-head", "Ctrl-D at a prompt"],
  ["sortchain", "a-last-answer-without-a-line-end-still-counts", "Ctrl-D after a part of a line"],
  ["rankline", "end-of-input-after-an-element-that-is-not-a-number", "an answer that is not a number"],
  ["slottrim", "a-length-that-is-not-a-number", "exit status 1 with a message"],
  ["pilefixed", "pop-on-an-empty-stack", "exit status 1 from an empty stack"],
  ["rpneval", "a-float-below-the-normal-range-is-still-a-value", "a float below the normal range, still a value"],
  ["rpneval", "a-float-just-above-the-largest-is-out-of-range", "a float too large"],
  ["rpneval", "a-second-value-that-underflows-to-zero", "a float that underflows to zero"],
];

async function sessions() {
  const page = await openPage();
  const listed = await page.$$eval("#programs a", (links) => links.map((link) => link.dataset.program));
  same("the page lists the programs the build makes", programs.join(" "), listed.join(" "));
  for (const program of programs) {
    await startProgram(page, program);
    await sessionMatches(page, program, tableSession(program), program);
  }
  for (const [program, session, what] of endings) {
    await startProgram(page, program);
    await sessionMatches(page, program, transcriptAnswers(program, session), `${program}, ${what}`);
  }
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();
}

// The keys a terminal treats apart: Backspace erases what it echoed, and
// Ctrl-C ends the program, after which the pane offers to run it again.
// The keys are the test, so it types its own.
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
  const screen = await page.textContent("#screen-text");
  check("Backspace erases a typed character", screen.includes("Enter data: 42\nNode 42 added\n"), screen);
  // Whatever is pasted is input, as at a terminal: control bytes, escape
  // sequences, characters beyond ASCII.
  await pasteInto(page, "\x00\x01\x1b[31m\u00e9\u{1F600}\t~\r8\r");
  await settle(page);
  check(
    "a paste of odd bytes is answers like any other",
    (await page.textContent("#screen-text")).endsWith(
      "Node 1: 42\n1. Add to head\n2. Remove from head\n3. Add node \n4. Delete node\n" +
        "5. Delete all nodes\n6. Is the list empty?\n7. Get number of nodes\n8. Display all nodes\n9. Quit\nSelect choice: ",
    ),
    (await page.textContent("#screen-text")).slice(-400),
  );
  await page.keyboard.type("12");
  await page.keyboard.press("Control+C");
  check("Ctrl-C ends the program", (await settle(page)) === "ended");
  check(
    "the end shows the signal",
    (await page.textContent("#screen-text")).endsWith("Select choice: 12^C\n[signal SIGINT]\n"),
    (await page.textContent("#screen-text")).slice(-60),
  );
  check("the pane says how the program ended", (await page.textContent("#status")).includes("SIGINT"));
  await page.click("#again");
  check(
    "run again starts the program afresh",
    (await settle(page)) === "waiting" &&
      (await page.textContent("#screen-text")).startsWith("1. Add to head\n") &&
      !(await page.textContent("#screen-text")).includes("42"),
  );
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();
}

// A shared link replays to the same transcript, and leaves the terminal
// live; Ctrl-D, in the middle of a line or at its start, replays too.
// The session is typed but for its last answer, which is typed at the replay.
async function link() {
  const session = "5-and-1-added-listed-then-quit";
  const page = await openPage();
  await startProgram(page, "sortchain");
  await typeLines(page, answersPart("sortchain", session, 0, -1));
  await settle(page);
  const { replay, screen, replayed } = await replayOf(page);
  same("a shared link replays to the same screen", screen, replayed);
  check("after the replay the program waits for more", (await state(replay)) === "waiting");
  await replay.click("#terminal");
  await typeLines(replay, answersPart("sortchain", session, -1));
  check("the replayed program goes on with typed answers", (await settle(replay)) === "ended");

  await startProgram(page, "sortchain");
  await typeSession(page, transcriptAnswers("sortchain", "a-last-answer-without-a-line-end-still-counts"));
  const ended = await replayOf(page);
  same("a link with Ctrl-D replays to the same screen, its end too", ended.screen, ended.replayed);

  // A link whose answers end without a line end: the program waits, with
  // the last of them typed on its line, and the learner ends that line.
  const cut = await openPage("?program=sortchain&input=" + encodeURIComponent("3\n5") + "&step=1");
  same("a link ending without a line end settles waiting", "waiting", await settle(cut));
  const rows = await terminalRows(cut);
  same("the last answer stands typed on the line", "Enter data: 5", rows.at(-1));
  same("the page's link keeps it", "3\n5", new URL(await cut.getAttribute("#share", "href")).searchParams.get("input"));
  // What the program read: the line still being typed is no answer yet.
  const saved = await savedTranscript(cut);
  check("Save saves the session so far", saved.endsWith("`3\nEnter data: \\c\n[waiting]\n"), saved.slice(-80));
  await cut.click("#terminal");
  await cut.keyboard.press("Enter");
  await settle(cut);
  check("Enter sends the line", (await cut.textContent("#screen-text")).includes("Enter data: 5\nNode 5 added\n"));
  check(
    "the page threw no error",
    page.errors.length + replay.errors.length + ended.replay.errors.length + cut.errors.length === 0,
    [...page.errors, ...replay.errors, ...ended.replay.errors, ...cut.errors].join("\n"),
  );
  for (const each of [page, replay, ended.replay, cut]) await each.close();
}

// 100 KB of answers pasted into sortchain run through to the end.
async function paste() {
  const page = await openPage("?program=sortchain");
  await settle(page);
  const { answers, nodes } = hundredKilobytes();
  await pasteInto(page, answers);
  await page.waitForFunction(() => document.body.dataset.state === "ended", null, { timeout: 120000 });
  const screen = await page.textContent("#screen-text");
  check("the pasted session counted every node", screen.includes(`No. of nodes: ${nodes}\n`), screen.slice(-300));
  // Some 2.7 MB of text: the newest million characters or so are kept (less
  // one node of 65,536 at most), and the note says how many went.
  const letGo = Number((await page.textContent("#screen-text-cut")).replace(/[^0-9]/g, ""));
  check(
    "the session's text keeps its newest million characters after a long paste",
    screen.length > 1000000 - 65536 && screen.length <= 1000000 && letGo > 1000000 && screen.endsWith("[exit 0]\n"),
    `${screen.length} kept, ${letGo} let go`,
  );
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();
}

// A screenshot of each group of programs, as README shows them: the first
// answers of a transcript of each, the program waiting for the next.
async function screenshots() {
  for (const [group, program, session, count] of [
    ["lists", "sortchain", "5-1-and-9-added-at-their-places-then-counted", 6],
    ["stacks", "pilechain", "4-then-7-pushed-and-listed-top-first", 6],
    ["arrays", "slotput", "25-into-four-tens-at-position-3", 2],
    ["demonstrations", "addrwalk", "six-elements-each-at-its-address", 0],
  ]) {
    const answers = answersPart(program, session, 0, count);
    const shot = await openPage("?program=" + program + "&input=" + encodeURIComponent(answers));
    await resize(shot, 1600, 900);
    await settle(shot);
    await shot.screenshot({ path: join(out, `screenshot-${group}.png`) });
    await shot.close();
  }
}

await runChecks({ sessions, keys, link, paste, screenshots });
