// The code pane's sources and its reading of the steps, under node: every
// line shown is the file's line of that number, and no mark or other line
// of the picture's seam is shown, for every program; which answers a step
// came from, what the timeline says of it, and the step a line chosen
// goes to.
import assert from "node:assert/strict";
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";

import { answersOf, chosenStep, placeOf, whereSaid } from "../code.js";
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
    assert.ok(
      !paths.some((path) => /picture\.cpp$|Watched\.h$|StepLocals\.h$|_test\.cpp$/.test(path)),
      name + ": " + paths,
    );
    for (const { path, lines } of files) {
      const file = readFileSync(join(root, path), "utf8").replace(/\n$/, "").split("\n");
      const seam = seamLines(file.join("\n"));
      assert.equal(lines.length, file.length - seam.size, path);
      for (const [number, markup] of lines) {
        assert.equal(textOf(markup), file[number - 1], path + ":" + number);
        assert.doesNotMatch(
          file[number - 1],
          /SHOW_[A-Z]+\(|STEP_LOCAL\(|friend class Picture|picture::Watch|"(pictureStep|Watched|StepLocals)\.h"/,
        );
      }
    }
  }
});

// Every place a program's step files pin (its every step and wait mark,
// see picture-steps), as "FILE:LINE".
const pinned = (name) => {
  const folder = join(root, name, "steps");
  const places = new Set();
  for (const file of readdirSync(folder).filter((file) => file.endsWith(".steps")))
    for (const [, place] of readFileSync(join(folder, file), "utf8").matchAll(/^(?:step|wait)\b.*? at (\S+:\d+)/gm))
      places.add(place);
  return places;
};

test("every place a step or wait stands at is a line the pane shows", async () => {
  const highlight = await highlighter(nodeModules);
  for (const { name } of programs) {
    const shown = new Set();
    for (const { path, lines } of shownSources(root, name, highlight))
      for (const [number] of lines) shown.add(path + ":" + number);
    const places = pinned(name);
    assert.ok(places.size > 0, name + " has places pinned");
    assert.deepEqual(
      [...places].filter((place) => !shown.has(place)),
      [],
      name + ": places not shown",
    );
  }
});

test("the seam's lines: marks of every kind, wrapped ones whole, the picture's includes, the friend and watch lines with their comments", () => {
  const text = [
    '#include "LinkedList.h"', // 1
    '#include "pictureStep.h"', // 2
    '#include "StepLocals.h"', // 3
    "void LinkedList::addNode(int value) {", // 4
    "    SHOW_CALL(value);", // 5
    "    current = current->link;", // 6
    '    SHOW_STEP("current moves to {current}", current);', // 7
    '    SHOW_STEP("a long one that clang-format wrapped {current}",', // 8
    "              current, previous);", // 9
    "    // A comment of the teaching code stays.", // 10
    '    SHOW_WAIT("the menu choice");', // 11
    "    x = 1;", // 12
    "    // The page's picture walks the nodes where they stand.", // 13
    "    friend class Picture;", // 14
    "    picture::Watch watch(Watched{list});", // 15
  ].join("\n");
  assert.deepEqual(
    [...seamLines(text)].sort((a, b) => a - b),
    [2, 3, 5, 7, 8, 9, 11, 13, 14, 15],
  );
});

test("a comment over several lines is coloured on each, its spans closed and opened again", () => {
  const lines = markupLines('<span class="hljs-comment">/* one\ntwo */</span> x');
  assert.deepEqual(lines, ['<span class="hljs-comment">/* one</span>', '<span class="hljs-comment">two */</span> x']);
});

// A sortchain session: answer 1 "3" at the menu, answer 2 "60" asked for,
// the steps of addNode(60), the menu again.
const pictures = {
  1: { at: { file: "sortchain/main.cpp", line: 33 }, calls: [], waiting: "the menu choice" },
  2: { at: { file: "sortchain/main.cpp", line: 42 }, calls: [], waiting: "the node's value" },
  3: { step: 'a "quoted" text', at: { file: "sortchain/LinkedList.cpp", line: 43 }, calls: ["addNode(60)"] },
  4: { step: "current moves", at: { file: "sortchain/LinkedList.cpp", line: 48 }, calls: ["addNode(60)"] },
  5: { step: "current moves", at: { file: "sortchain/LinkedList.cpp", line: 48 }, calls: ["addNode(60)"] },
  6: { at: { file: "sortchain/main.cpp", line: 33 }, calls: [], waiting: "the menu choice" },
};
const entries = [
  { number: 1, answer: 0, kind: "wait" },
  { number: 2, answer: 1, kind: "wait" },
  { number: 3, answer: 2, kind: "step" },
  { number: 4, answer: 2, kind: "step" },
  { number: 5, answer: 2, kind: "step" },
  { number: 6, answer: 2, kind: "wait" },
];
const answerTexts = ["3", "60"];
const describe = (entry) => pictures[entry.number] ?? null;
// Where an entry stands, read from its text as the page keeps it: a
// picture's parts, whose markers stand "at" an index, come after.
const text = (entry) =>
  JSON.stringify({ program: "sortchain", ...describe(entry), parts: [{ markers: [{ name: "head", at: 0 }] }] });
const place = (entry) => placeOf(entry, text);

test("where an entry stands is read from its text", () => {
  for (const entry of entries) assert.deepEqual(place(entry), describe(entry).at, "entry " + entry.number);
  assert.equal(
    placeOf({}, () => '{"step":"at \\"at\\":{\\"file\\"","parts":[{"markers":[{"at":0}]}]}'),
    null,
  );
  assert.equal(placeOf(null, text), null);
});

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

test("a line chosen goes to the next step at it, Shift to the one before, the other way where none is, or to none", () => {
  const file = "sortchain/LinkedList.cpp";
  for (const [from, chosen, line, backwards, to] of [
    ["the first wait", 0, 48, false, 3],
    ["a step at the line", 3, 48, false, 4],
    ["the last step at the line", 4, 48, false, 3],
    ["the last wait", 5, 48, false, 4],
    ["the last wait, Shift", 5, 48, true, 4],
    ["a step at the line, Shift", 4, 48, true, 3],
    ["the first step at the line, Shift", 3, 48, true, 4],
    ["the last wait", 5, 43, true, 2],
    ["the only step at its line", 2, 43, false, 2],
    ["the first wait, to a line no step stands at", 0, 44, false, -1],
  ])
    assert.equal(chosenStep(entries, chosen, file, line, backwards, place), to, `from ${from} to line ${line}`);
  assert.equal(chosenStep(entries, 3, "sortchain/main.cpp", 33, false, place), 5, "the same line in another file");
});
