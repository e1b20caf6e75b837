// The session's transcript as the page saves it: how it ends, where
// Ctrl-C was pressed, and the addresses in the output.
import assert from "node:assert/strict";
import { test } from "node:test";

import { Session } from "../session.js";

const bytes = (text) => new TextEncoder().encode(text);

// Plays the events on a session of sortchain: [kind, text] each, kind
// "out", "err", "line", "part", "end", "interrupt" or "ended" (text the
// status line's end).
function saved(events) {
  const session = new Session("sortchain");
  for (const [kind, text] of events) {
    if (kind === "out" || kind === "err") session.wrote(kind === "err" ? 2 : 1, bytes(text));
    else if (kind === "interrupt") session.interrupted(text);
    else if (kind === "ended") session.ended(text);
    else session.typed(bytes(text), kind, text);
  }
  return session.transcript();
}

test("a session's transcript says how it ended, or that the program still waits", () => {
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
  for (const [what, events, transcript] of cases) assert.equal(saved(events), transcript, what);
});

test("every address of the output stands between \\{ and \\}, even one written in pieces; 0x in a word or a number, or with capitals, is none", () => {
  assert.equal(
    saved([
      ["out", "Address of a[0] = 0x5a"],
      ["out", "3c10\n[1] 0x10 0xZ 10x1 0xAB\n"],
      ["ended", { status: 0 }],
    ]),
    "$ sortchain\nAddress of a[0] = \\{0x5a3c10\\}\n\\[1] \\{0x10\\} 0xZ 10x1 0xAB\n[exit 0]\n",
  );
  assert.equal(
    saved([
      ["err", "0x10\n"],
      ["out", "0x10"],
      ["ended", { status: 0 }],
    ]),
    "$ sortchain\n! 0x10\n\\{0x10\\}\\c\n[exit 0]\n",
    "on standard error no address is marked",
  );
});
