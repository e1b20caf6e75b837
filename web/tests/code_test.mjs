// The code pane's sources and its reading of the steps, under node: every
// line shown is the file's line of that number, and no mark or other line
// of the picture's seam is shown, for every program; which answers a step
// came from, what the timeline says of it, and the step a line chosen
// goes to.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";

import { answersOf, stepAt, whereSaid } from "../code.js";
import { highlighter, markupLines, seamLines, shownSources } from "../codeSources.mjs";
import { programs } from "../programs.js";

const root = join(import.meta.dirname, "..", "..");
const nodeModules = process.env.DSDEMOS_NODE_MODULES ?? join(root, "web", "node_modules");

const entities = { "&amp;": "&", "&lt;": "<", "&gt;": ">", "&quot;": '"', "&#x27;": "'" };
const textOf = (markup) => markup.replace(/<[^>]*>/g, "").replace(/&[#\w]+;/g, (e) => entities[e] ?? e);

test("every program's pane shows its files line for line, without the picture's seam", async () => {
  const highlight = await highlighter(nodeModules);
  for (const { name } of programs) {
    const files = shownSources(root, name, highlight);
    const paths = files.map(({ path }) => path);
    assert.ok(paths.includes(name + "/main.cpp"), name + " shows its main.cpp");
    assert.ok(!paths.some((path) => /picture\.cpp$|Watched\.h$|_test\.cpp$/.test(path)), name + ": " + paths);
    for (const { path, lines } of files) {
      const file = readFileSync(join(root, path), "utf8").replace(/\n$/, "").split("\n");
      const seam = seamLines(file.join("\n"));
      assert.equal(lines.length, file.length - seam.size, path);
      for (const [number, markup] of lines) {
        assert.equal(textOf(markup), file[number - 1], path + ":" + number);
        assert.doesNotMatch(
          file[number - 1],
          /SHOW_[A-Z]+\(|friend class Picture|picture::Watch|"(pictureStep|Watched)\.h"/,
        );
      }
    }
  }
});

test("the seam's lines: marks, wrapped ones whole, and the friend and watch lines with their comments", () => {
  const text = [
    '#include "LinkedList.h"', // 1
    '#include "pictureStep.h"', // 2
    "    current = current->link;", // 3
    '    SHOW_STEP("current moves to {current}", current);', // 4
    '    SHOW_STEP("a long one that clang-format wrapped {current}",', // 5
    "              current, previous);", // 6
    "    // A comment of the teaching code stays.", // 7
    "    x = 1;", // 8
    "    // The page's picture walks the nodes where they stand.", // 9
    "    friend class Picture;", // 10
    "    picture::Watch watch(Watched{list});", // 11
  ].join("\n");
  assert.deepEqual(
    [...seamLines(text)].sort((a, b) => a - b),
    [2, 4, 5, 6, 9, 10, 11],
  );
});

test("a comment over several lines is coloured on each, its spans closed and opened again", () => {
  const lines = markupLines('<span class="hljs-comment">/* one\ntwo */</span> x');
  assert.deepEqual(lines, ['<span class="hljs-comment">/* one</span>', '<span class="hljs-comment">two */</span> x']);
});

// A sortchain session: answer 1 "3" at the menu, answer 2 "60" asked for,
// the steps of addNode(60), the menu again.
const entries = [
  { number: 1, answer: 0, kind: "wait" },
  { number: 2, answer: 1, kind: "wait" },
  { number: 3, answer: 2, kind: "step" },
  { number: 4, answer: 2, kind: "step" },
  { number: 5, answer: 2, kind: "step" },
  { number: 6, answer: 2, kind: "wait" },
];
const answerTexts = ["3", "60"];
const descriptions = {
  3: { at: { file: "sortchain/LinkedList.cpp", line: 40 }, calls: ["addNode(60)"] },
  4: { at: { file: "sortchain/LinkedList.cpp", line: 45 }, calls: ["addNode(60)"] },
  5: { at: { file: "sortchain/LinkedList.cpp", line: 45 }, calls: ["addNode(60)"] },
  6: { at: { file: "sortchain/main.cpp", line: 30 }, waiting: "the menu choice" },
};
const describe = (entry) => descriptions[entry.number] ?? null;

test("a step says the answers that started its call and the call it is in", () => {
  const answers = answersOf(entries, 3, (n) => answerTexts[n - 1]);
  assert.deepEqual(answers, [
    { number: 1, text: "3" },
    { number: 2, text: "60" },
  ]);
  assert.equal(whereSaid(entries[3], describe(entries[3]), answers), "answer 2 (`3`, `60`), in addNode(60)");
  // A wait has no answers of its own to say; an answer let go is left out.
  assert.deepEqual(
    answersOf(entries, 5, () => "x"),
    [],
  );
  assert.equal(
    whereSaid(
      entries[3],
      describe(entries[3]),
      answersOf(entries, 3, (n) => (n === 1 ? undefined : "60")),
    ),
    "answer 2 (`60`), in addNode(60)",
  );
  // Pictures passed between (a link's replay kept only the steps around
  // the one it names): the waits before say nothing of the answers whose
  // steps were passed, and only the step's own answer is said.
  const passed = [
    { number: 1, answer: 0, kind: "wait" },
    { number: 5, answer: 1, kind: "wait" },
    { number: 9, answer: 2, kind: "wait" },
    { number: 12, answer: 3, kind: "step" },
  ];
  assert.deepEqual(
    answersOf(passed, 3, (n) => String(n * 10)),
    [{ number: 3, text: "30" }],
  );
});

test("a line chosen goes to the next step at it, or with Shift the one before, or to none", () => {
  const file = "sortchain/LinkedList.cpp";
  for (const [from, line, backwards, place] of [
    [0, 45, false, 3],
    [3, 45, false, 4],
    [4, 45, false, -1],
    [5, 45, true, 4],
    [4, 45, true, 3],
    [5, 40, true, 2],
    [0, 41, false, -1],
  ])
    assert.equal(stepAt(entries, from, file, line, backwards, describe), place, `from ${from} to line ${line}`);
});
