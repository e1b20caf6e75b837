// The session's transcript as the page saves it: how it ends, where
// Ctrl-C was pressed, and the addresses in the output.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";

import { builtWriter, hashOf, randomSession, savedIn } from "./randomSessions.mjs";

const { Session, Tail } = await import("../session.js");
const writer = builtWriter();

const bytes = (text) => new TextEncoder().encode(text);

// Plays the events on a session of sortchain: [kind, text] each, kind
// "out", "err", "line", "part", "end", "interrupt" or "ended" (text the
// status line's end).
async function saved(events) {
  const session = new Session("sortchain", writer);
  for (const [kind, text] of events) {
    if (kind === "out" || kind === "err") session.wrote(kind === "err" ? 2 : 1, bytes(text));
    else if (kind === "interrupt") session.interrupted(text);
    else if (kind === "ended") session.ended(text);
    else session.typed(bytes(text), kind, text);
  }
  return await session.transcript();
}

test("a session's transcript says how it ended, or that the program still waits", async () => {
  const cases = [
    [
      "saved while the program waits",
      [
        ["out", "Select choice: "],
        ["line", "3\n"],
        ["out", "Enter data: "],
      ],
      "$ sortchain\nSelect choice: `3\nEnter data: \\c\n[waiting]\n",
    ],
    [
      "Ctrl-C after some typed text",
      [
        ["out", "Select choice: "],
        ["interrupt", "12"],
        ["ended", { signal: "SIGINT" }],
      ],
      "$ sortchain\nSelect choice: `12^C\n[signal SIGINT]\n",
    ],
    [
      "Ctrl-C at an empty line",
      [
        ["out", "Select choice: "],
        ["interrupt", ""],
        ["ended", { signal: "SIGINT" }],
      ],
      "$ sortchain\nSelect choice: `^C\n[signal SIGINT]\n",
    ],
    [
      "a typed circumflex before Ctrl-C is told from it",
      [
        ["interrupt", "^C"],
        ["ended", { signal: "SIGINT" }],
      ],
      "$ sortchain\n`\\^C^C\n[signal SIGINT]\n",
    ],
    [
      "an exit status",
      [
        ["out", "Select choice: "],
        ["line", "9\n"],
        ["ended", { status: 0 }],
      ],
      "$ sortchain\nSelect choice: `9\n[exit 0]\n",
    ],
  ];
  for (const [what, events, transcript] of cases) assert.equal(await saved(events), transcript, what);
});

test("every address of the output stands between \\{ and \\}, even one written in pieces; 0x in a word or a number, or with capitals, is none", async () => {
  assert.equal(
    await saved([
      ["out", "Address of a[0] = 0x5a"],
      ["out", "3c10\n[1] 0x10 0xZ 10x1 0xAB\n"],
      ["ended", { status: 0 }],
    ]),
    "$ sortchain\nAddress of a[0] = \\{0x5a3c10\\}\n\\[1] \\{0x10\\} 0xZ 10x1 0xAB\n[exit 0]\n",
  );
  assert.equal(
    await saved([
      ["err", "0x10\n"],
      ["out", "0x10"],
      ["ended", { status: 0 }],
    ]),
    "$ sortchain\n! 0x10\n\\{0x10\\}\\c\n[exit 0]\n",
    "on standard error no address is marked",
  );
});

// The writer moved from JavaScript to the suite's C++ writer: the same
// random sessions save the same transcripts as before, byte for byte, but
// that a session a terminal would not replay is now marked [piped]: one
// with answers typed ahead or holding a control key.
test("3,000 random sessions save the transcripts the page's JavaScript writer saved", async () => {
  const before = readFileSync(new URL("transcripts-before.txt", import.meta.url), "utf8")
    .trim()
    .split("\n");
  assert.equal(before.length, 3000);
  let piped = 0;
  for (let seed = 1; seed <= before.length; seed++) {
    const events = randomSession(seed);
    const saved = await savedIn(new Session("sortchain", writer), events);
    const marked = saved.map((text) => text.startsWith("$ sortchain\n[piped]\n"));
    const untypable = events.some(
      ([method, , kind, text, ahead]) => method === "typed" && (ahead || (kind !== "end" && !typable(text))),
    );
    if (untypable) assert.ok(marked.at(-1), "session " + seed + " is marked [piped]:\n" + saved.at(-1));
    else assert.ok(!marked.includes(true), "session " + seed + " is not marked:\n" + saved.at(-1));
    piped += marked.at(-1) ? 1 : 0;
    const unmarked = saved.map((text) => text.replace("$ sortchain\n[piped]\n", "$ sortchain\n")).join("");
    if (hashOf(unmarked) !== before[seed - 1]) assert.fail("session " + seed + " saves otherwise now:\n" + unmarked);
  }
  assert.ok(piped > 1000 && piped < 2900, piped + " of the sessions saved piped");
});

// The rule of transcript/TranscriptWriter.cpp for the short answers here.
const typable = (text) => !/[\x00-\x08\x0a-\x1f\x7f]/.test(text.replace(/\n$/, ""));

test("the writer is loaded when a session is saved or grows long, and the transcript keeps its newest lines", async () => {
  let loads = 0;
  const counted = () => {
    loads++;
    return writer();
  };
  const session = new Session("sortchain", counted);
  const line = new TextEncoder().encode("x".repeat(99) + "\n");
  const settled = () => new Promise((resolve) => setTimeout(resolve, 100));
  for (let n = 0; n < 2000; n++) session.wrote(1, line);
  await settled();
  assert.equal(loads, 0, "a session not saved, and not long, does without the writer");
  for (let n = 0; n < 18000; n++) session.wrote(1, line);
  await settled();
  assert.equal(loads, 1, "loaded once the session grew");
  assert.ok(session.events.length < 1000, "what happened went to the writer");
  const text = await session.transcript();
  const lines = text.split("\n");
  assert.equal(lines[0], "$ sortchain");
  assert.match(lines[1], /^\[the first \d+ characters of this session's transcript were let go\]$/);
  assert.ok(text.length < 1100000 && text.length > 900000, "about the newest million characters");
  assert.equal(lines[2], "x".repeat(99), "whole lines are let go");
  assert.equal(lines.at(-2), "[waiting]");
  assert.equal(loads, 1);
});

test("a session from an exercise is saved with the exercise's lines and each prediction, through the one writer", async () => {
  const session = new Session("sortchain", writer);
  session.cameFrom({
    program: "sortchain",
    title: "Ins\u00e9rer `en` ordre",
    instructions: "Predict; then check \\ hand in.",
    setup: ["3", "", "x\x04", ""],
    does: "both",
    fresh: false,
    attempts: 2,
  });
  session.wrote(1, bytes("Select choice: "));
  session.typed(bytes("3\n"), "line", "3\n");
  session.predicted({ performed: false, after: 1, right: false, mistake: "Lost link", said: '[{"values":["5 6"]}]' });
  session.wrote(1, bytes("Enter data: "));
  session.typed(bytes("1\n"), "line", "1\n");
  session.predicted({ performed: true, after: 2, right: true, mistake: "", said: '{"step":1}' });
  const text = await session.transcript();
  assert.equal(
    text,
    "$ sortchain\n" +
      "[exercise program] sortchain\n" +
      "[exercise title] Ins\\xc3\\xa9rer \\`en\\` ordre\n" +
      "[exercise instructions] Predict; then check \\\\ hand in.\n" +
      "[exercise setup] 3\n[exercise setup] \n[exercise setup] x\\x04\n[exercise setup] \n" +
      "[exercise does] both\n[exercise values] fixed\n[exercise attempts] 2\n" +
      "Select choice: `3\nEnter data: `1\n" +
      '[predicted 1 wrong lost-link] [{"values":["5 6"]}]\n[performed 2 right] {"step":1}\n[waiting]\n',
  );
  assert.equal(await session.transcript(), text, "saved again, the same");
});

test("lines handed to the tail many at a time are kept and let go as lines one at a time are", () => {
  let seed = 7;
  const random = (n) => (seed = (seed * 1103515245 + 12345) % 2147483648) % n;
  for (const [limit, chunkSize] of [
    [200, 64],
    [1000, 1],
    [50, 500],
  ]) {
    const one = new Tail(limit, chunkSize);
    const many = new Tail(limit, chunkSize);
    for (let batch = 0; batch < 300; batch++) {
      let text = "";
      for (let n = random(6); n > 0; n--) {
        // Empty lines, short ones and some longer than a chunk.
        const line = "ab\u00e9".repeat(random(4) === 0 ? random(100) : random(8)) + "\n";
        one.add(line);
        text += line;
      }
      many.addLines(text);
      assert.deepEqual([many.chunks, many.text(), many.dropped], [one.chunks, one.text(), one.dropped]);
    }
    assert.ok(one.dropped > 0, "lines were let go");
  }
});
