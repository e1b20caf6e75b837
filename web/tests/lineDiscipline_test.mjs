// The line discipline on its own: what the program is sent and what the
// screen shows for the keys typed.
import assert from "node:assert/strict";
import { test } from "node:test";

import { LineDiscipline } from "../lineDiscipline.js";

function typing(keys) {
  const sent = [];
  let echo = "";
  let dropped = null;
  const discipline = new LineDiscipline({
    echo: (text) => {
      echo += text;
    },
    interrupt: (line) => {
      dropped = line;
    },
    typed: (bytes, kind, shown) => sent.push([Buffer.from(bytes).toString("utf8"), kind, shown]),
  });
  discipline.keys(keys);
  return {
    sent,
    get echo() {
      return echo;
    },
    get dropped() {
      return dropped;
    },
    discipline,
  };
}

test("keys become lines as a terminal in canonical mode sends them", () => {
  const cases = [
    ["Enter sends the line with its line feed", "42\r", [["42\n", "line", "42\n"]], "42\r\n"],
    [
      "a pasted line feed is Enter too",
      "1\n2\n",
      [
        ["1\n", "line", "1\n"],
        ["2\n", "line", "2\n"],
      ],
      "1\r\n2\r\n",
    ],
    ["Backspace erases one character", "4x\x7f2\r", [["42\n", "line", "42\n"]], "4x\b \b2\r\n"],
    ["Backspace at line start erases nothing", "\x7f7\r", [["7\n", "line", "7\n"]], "7\r\n"],
    ["Backspace erases a whole character, not a byte", "é\x7fe\r", [["e\n", "line", "e\n"]], "é\b \be\r\n"],
    ["Ctrl-D after some text sends it without a line end", "42\x04", [["42", "part", "42"]], "42"],
    ["Ctrl-D at line start ends input", "\x04", [["", "end", ""]], ""],
    ["a control key is sent, and shows as ^X", "\x1b[A\r", [["\x1b[A\n", "line", "^[[A\n"]], "^[[A\r\n"],
    ["Backspace erases both characters of ^X", "\x01\x7f\r", [["\n", "line", "\n"]], "^A\b \b\b \b\r\n"],
    [
      "a C1 control is sent, and shows in a visible form",
      "\u009b6n\r",
      [["\u009b6n\n", "line", "<U+009B>6n\n"]],
      "<U+009B>6n\r\n",
    ],
    [
      "Backspace erases the whole of a C1 control's form",
      "\u0085\x7f\r",
      [["\n", "line", "\n"]],
      "<U+0085>" + "\b \b".repeat(8) + "\r\n",
    ],
    [
      "Backspace erases a character outside the BMP whole",
      "7\u{1F600}\x7f\r",
      [["7\n", "line", "7\n"]],
      "7\u{1F600}\b \b\b \b\r\n",
    ],
    [
      "Ctrl-U erases the line typed so far",
      "12 34\x155\r",
      [["5\n", "line", "5\n"]],
      "12 34" + "\b \b".repeat(5) + "5\r\n",
    ],
    ["Ctrl-U at line start erases nothing", "\x157\r", [["7\n", "line", "7\n"]], "7\r\n"],
    [
      "Ctrl-W erases the blanks after the last word, then the word",
      "1 22  \x173\r",
      [["1 3\n", "line", "1 3\n"]],
      "1 22  " + "\b \b".repeat(4) + "3\r\n",
    ],
    [
      "Ctrl-W stops at a sign before the word",
      "ab-c_d9\x17\r",
      [["ab-\n", "line", "ab-\n"]],
      "ab-c_d9" + "\b \b".repeat(4) + "\r\n",
    ],
    [
      "Ctrl-W erases a word of letters beyond ASCII",
      "x \u00e9t\u00e9\x17\r",
      [["x \n", "line", "x \n"]],
      "x \u00e9t\u00e9" + "\b \b".repeat(3) + "\r\n",
    ],
  ];
  for (const [what, keys, sent, echo] of cases) {
    const typed = typing(keys);
    assert.deepEqual(typed.sent, sent, what);
    assert.equal(typed.echo, echo, what);
  }
});

test("Ctrl-C drops the line, shows ^C, and no key goes through after it", () => {
  const typed = typing("3\r12\x0345\r");
  assert.deepEqual(typed.sent, [["3\n", "line", "3\n"]]);
  assert.equal(typed.dropped, "12");
  assert.equal(typed.echo, "3\r\n12^C");
});

test("a line holds at most 4095 bytes, and its Enter still goes through", () => {
  const typed = typing("x".repeat(5000) + "é\r");
  assert.deepEqual(
    typed.sent.map(([text, kind]) => [text.length, kind]),
    [[4096, "line"]],
  );
  const wide = typing("x".repeat(4094) + "éy\r");
  assert.equal(wide.sent[0][0], "x".repeat(4094) + "y\n");
});

// Long runs of one character written short, so that a failure reads.
const runs = (text) => text.replace(/(.)\1{9,}/gs, (run, key) => `${key}×${run.length}`);

test("a pasted line of a megabyte keeps its first 4095 bytes, and what follows it goes through", async () => {
  const long = "x".repeat(1 << 20);
  const cases = [
    ["a line alone", long + "\r7\r", ["x".repeat(4095) + "\n", "7\n"]],
    [
      "wide keys that no longer fit, then one that does",
      "x".repeat(4094) + "é".repeat(1 << 19) + "y\r",
      ["x".repeat(4094) + "y\n"],
    ],
    ["a line typed while the one before waits unread", "1\r" + long + "\r2\r", ["1\n", "x".repeat(4095) + "\n", "2\n"]],
  ];
  for (const [what, keys, lines] of cases) {
    const typed = typing(keys);
    const read = [];
    while (typed.discipline.hasInput()) read.push(Buffer.from(await typed.discipline.read(65536)).toString());
    assert.deepEqual(read.map(runs), lines.map(runs), what);
    assert.equal(runs(typed.echo), runs(lines.join("").replaceAll("\n", "\r\n")), what);
  }
});

test("a read takes at most one line, and at most the bytes asked for", async () => {
  const { discipline } = typing("abcdef\rgh\r");
  const text = async (size) => Buffer.from(await discipline.read(size)).toString();
  assert.equal(await text(4), "abcd");
  assert.equal(await text(100), "ef\n");
  assert.equal(await text(100), "gh\n");
  assert.equal(discipline.hasInput(), false);
  let waits = 0;
  discipline.onWait = () => {
    waits++;
  };
  const later = discipline.read(100);
  assert.equal(waits, 1);
  discipline.keys("\x04");
  assert.equal((await later).length, 0);
});

test("a paste larger than the terminal's buffer waits for the program's reads, in order", async () => {
  const lines = Array.from({ length: 3000 }, (_, i) => `${i}\n`);
  const { sent, echo, discipline } = typing(lines.join("").replaceAll("\n", "\r"));
  const unreadBytes = sent.reduce((sum, [text]) => sum + text.length, 0);
  assert.ok(unreadBytes <= 4096 && unreadBytes > 4000, `${unreadBytes} bytes taken before any read`);
  assert.equal(echo.length, unreadBytes + sent.length + discipline.line.length, "only what was taken is echoed");
  let read = "";
  while (discipline.hasInput()) read += Buffer.from(await discipline.read(65536)).toString();
  assert.equal(read, lines.join(""));
});

test("Ctrl-C during a long paste acts at once and drops what waits", () => {
  const { discipline, sent } = typing("1\r".repeat(5000));
  const before = sent.length;
  let dropped = null;
  discipline.interrupt = (line) => {
    dropped = line;
  };
  discipline.keys("\x03");
  assert.equal(dropped, "");
  assert.equal(discipline.backlog, "");
  discipline.keys("2\r");
  assert.equal(sent.length, before, "nothing goes through after Ctrl-C");
});

test("a program stopped during a paste reads nothing more, and never waits", async () => {
  const { discipline } = typing("1\r".repeat(5000));
  assert.ok(discipline.hasInput());
  let waits = 0;
  discipline.onWait = () => {
    waits++;
  };
  discipline.close();
  assert.equal(discipline.hasInput(), false);
  const read = discipline.read(100).then(() => "read");
  const later = new Promise((resolve) => setTimeout(() => resolve("still waiting"), 50));
  assert.equal(await Promise.race([read, later]), "still waiting");
  assert.equal(waits, 0, "a stopped program does not wait for an answer");
});

test("a line sent while the program waits is answered at its prompt; those pasted after it are typed ahead", () => {
  const sent = [];
  const discipline = new LineDiscipline({
    echo: () => {},
    interrupt: () => {},
    typed: (bytes, kind, shown, ahead) => sent.push([shown, kind, ahead]),
  });
  discipline.keys("1\r");
  discipline.read(100);
  discipline.read(100);
  discipline.keys("2\r3\r\x04");
  for (let n = 0; n < 3; n++) discipline.read(100);
  discipline.keys("\x04");
  assert.deepEqual(sent, [
    ["1\n", "line", true],
    ["2\n", "line", false],
    ["3\n", "line", true],
    ["", "end", true],
    ["", "end", false],
  ]);
});
