// What a step asks and which mistake a wrong step makes, under node:
// node --test web/tests/stepExercise_test.mjs
import assert from "node:assert/strict";
import test from "node:test";

import {
  stepAsked,
  stepQuestion,
  misconception,
  wrongFields,
  misconceptions,
  freshAnswers,
  stepNumber,
  stepWords,
} from "../stepExercise.js";

// A chain or ring picture: values by id, links [from, to] by index,
// markers { name: index or null }, locals likewise.
function chain(shape, nodes, links, markers, locals = {}) {
  return {
    program: "test",
    parts: [
      {
        shape,
        title: "list",
        count: nodes.length,
        items: nodes.map(([id, value, apart], index) => ({ index, id, value, ...(apart ? { apart } : {}) })),
        links: links.map(([from, to]) => ({ from, to, kind: "next" })),
        markers: [
          ...Object.entries(markers).map(([name, at]) => ({ name, at })),
          ...Object.entries(locals).map(([name, at]) => ({ name, at, local: true })),
        ],
        facts: [],
      },
    ],
  };
}

const cells = (values, locals = {}) => ({
  program: "test",
  parts: [
    {
      shape: "cells",
      title: "array",
      count: values.length,
      items: values.map((value, index) => ({ index, id: String(index), value })),
      links: [],
      markers: Object.entries(locals).map(([name, at]) => ({ name, at, local: true })),
      facts: [],
    },
  ],
});

// 1 -> 3 -> 7, the new node 5 apart, its next already at 7.
const before = chain(
  "chain",
  [
    ["a", "1"],
    ["b", "3"],
    ["c", "7"],
    ["n", "5", true],
  ],
  [
    [0, 1],
    [1, 2],
    [2, null],
    [3, 2],
  ],
  { head: 0 },
  { previous: 1 },
);
const linked = chain(
  "chain",
  [
    ["a", "1"],
    ["b", "3"],
    ["n", "5"],
    ["c", "7"],
  ],
  [
    [0, 1],
    [1, 2],
    [2, 3],
    [3, null],
  ],
  { head: 0 },
  { previous: 1 },
);

test("a step is asked in the indexes of the picture drawn, a node-making one with the node drawn, a display-only one not", () => {
  const fields = stepAsked(before, linked);
  assert.deepEqual(
    fields.filter((field) => field.was !== field.is).map(({ name, was, is }) => [name, was, is]),
    [["link:1", "2", "3"]],
  );
  assert.equal(stepAsked(before, before), null);
  const made = chain("chain", [["a", "1"]], [[0, null]], { head: 0 });
  const making = chain(
    "chain",
    [
      ["a", "1"],
      ["n", "5", true],
    ],
    [
      [0, null],
      [1, null],
    ],
    { head: 0 },
    { node: 1 },
  );
  assert.equal(stepAsked(made, making), null);
  // Through stepQuestion: the new node drawn apart at the index after the
  // last, the local moved to it asked, and its link, null in both.
  const question = stepQuestion(made, making);
  assert.deepEqual(
    question.before.parts[0].items.map(({ id, index, apart }) => [id, index, apart === true]),
    [
      ["a", 0, false],
      ["n", 1, true],
    ],
  );
  assert.deepEqual(
    question.fields.map(({ name, was, is }) => [name, was, is]),
    [
      ["marker:head", "0", "0"],
      ["marker:node", "", "1"],
      ["link:0", "", ""],
      ["link:1", "", ""],
      ["free", "", ""],
    ],
  );
  // Two nodes made at once are not asked, nor is a window that slid on,
  // letting one node go as it takes another.
  const two = structuredClone(making);
  two.parts[0].items.push({ index: 2, id: "m", value: "6", apart: true });
  assert.equal(stepQuestion(made, two), null);
  const window = (ids) => {
    const picture = chain(
      "chain",
      ids.map((id) => [id, id]),
      ids.map((_, at) => [at, at + 1]),
      { head: 0 },
      { current: ids.length - 1 },
    );
    picture.parts[0].count = 10;
    return picture;
  };
  assert.equal(stepQuestion(window(["a", "b"]), window(["b", "c"])), null);
  // The step in words: the picture's own, or, where it names none (a
  // pointer set at the wait after the call), what it changes.
  assert.equal(stepWords({ ...making, step: "node is made" }, question.fields), "node is made");
  assert.equal(stepWords(making, question.fields), "node moves to item 1");
  const ring = chain(
    "ring",
    [
      ["a", "ann"],
      ["c", "cat"],
    ],
    [
      [0, 1],
      [1, 0],
    ],
    { first: 0 },
  );
  const first = structuredClone(ring);
  first.parts[0].markers[0].at = 1;
  first.parts[0].links[1].to = null;
  assert.equal(stepWords(first, stepAsked(ring, first)), "first moves to item 1, the link of item 1 points at null");
  // Of a list longer than its drawn window, what leaves the window is
  // neither asked nor freed: only head's move to the new node is.
  const windowed = (nodes, links, head, count) => {
    const picture = chain("chain", nodes, links, { head });
    picture.parts[0].count = count;
    return picture;
  };
  const long = windowed(
    [
      ["a", "1"],
      ["b", "2"],
      ["n", "0", true],
    ],
    [
      [0, 1],
      [1, 2],
      [2, 0],
    ],
    0,
    3,
  );
  long.parts[0].items[2].index = 3;
  long.parts[0].links[1].to = 2;
  long.parts[0].links[2].from = 3;
  const longer = windowed(
    [
      ["n", "0"],
      ["a", "1"],
    ],
    [
      [0, 1],
      [1, 2],
    ],
    0,
    4,
  );
  assert.deepEqual(
    stepAsked(long, longer)
      .filter((field) => field.was !== field.is)
      .map(({ name, was, is }) => [name, was, is]),
    [["marker:head", "0", "3"]],
  );
});

test("a wrong step is matched to the mistake it makes", () => {
  const ring = (last) =>
    chain(
      "ring",
      [
        ["a", "Ann"],
        ["b", "Bob"],
        ["n", "Cy"],
      ],
      [
        [0, 1],
        [1, 2],
        [2, last],
      ],
      { first: 0, rear: 1 },
    );
  const removed = chain(
    "chain",
    [
      ["a", "1"],
      ["c", "7"],
    ],
    [
      [0, 1],
      [1, null],
    ],
    { head: 0 },
  );
  const takenOut = chain(
    "chain",
    [
      ["a", "1"],
      ["c", "7"],
      ["b", "3", true],
    ],
    [
      [0, 1],
      [1, null],
      [2, 1],
    ],
    { head: 0 },
  );
  for (const [name, from, to, answer, expected] of [
    [
      "the new node linked before its next is saved",
      before,
      linked,
      { "link:1": "3", "link:3": "" },
      "link-overwritten-first",
    ],
    [
      "a node freed while the new node still reaches it",
      before,
      linked,
      { "link:1": "3", free: "2" },
      "freed-while-linked",
    ],
    ["the node taken out is not freed", takenOut, removed, { "link:0": "1" }, "never-freed"],
    ["the ring's new last node left at null", ring(null), ring(0), { "link:2": "1" }, "ring-not-closed"],
    ["the head not moved to the new first node", ...headMove(), { "link:0": "" }, "pointer-not-moved"],
    [
      "a shift from the wrong end",
      cells(["1", "2", "3", null]),
      cells(["1", "2", "3", "3"]),
      { "cell:2": "2" },
      "shift-wrong-way",
    ],
    [
      "a value one cell off",
      cells(["1", "2", "2", "3"]),
      cells(["1", "9", "2", "3"]),
      { "cell:2": "9" },
      "index-one-off",
    ],
    ["something else", cells(["1", "2"]), cells(["1", "9"]), { "cell:1": "8" }, null],
  ]) {
    const fields = stepAsked(from, to);
    assert.ok(fields, name);
    assert.ok(wrongFields(fields, answer).length > 0, name + ": wrong");
    assert.equal(misconception(fields, answer, from.parts[0].shape), expected, name);
    if (expected) assert.ok(misconceptions[expected], name + ": explained");
  }
});

// The head's move to a new first node, already linked to the old one.
function headMove() {
  const nodes = [
    ["a", "1"],
    ["n", "0", true],
  ];
  return [
    chain(
      "chain",
      nodes,
      [
        [0, null],
        [1, 0],
      ],
      { head: 0 },
    ),
    chain(
      "chain",
      [
        ["n", "0"],
        ["a", "1"],
      ],
      [
        [0, 1],
        [1, null],
      ],
      { head: 0 },
    ),
  ];
}

test("fresh answers change the values only, each drawn anew", () => {
  const answers = [
    { text: "3", waiting: "the menu choice" },
    { text: "5", waiting: "the node's value" },
    { text: "3", waiting: "the length of the array" },
    { text: "1 2 3", waiting: "element 1 of 3" },
    { text: "2", waiting: "the position" },
    { text: "Ann", waiting: "the name" },
    { text: "7", waiting: undefined },
  ];
  // random() draws 5 again for the 5, and 50 again for the 1: both drawn anew.
  const draws = [0.045, 0.5, 0.5, 0.1, 0.2, 0.3];
  const fresh = freshAnswers(answers, () => draws.shift() ?? 0.9);
  assert.deepEqual(fresh, ["3", "50", "3", "10 20 30", "2", "Ann", "7"]);
});

test("a step is numbered by its place after the wait its answer was read at, as the native pictures count", () => {
  // The kept pictures, [number, answer, kind] (numbers left out were
  // passed), and the number of each picture asked about, by its place.
  const cases = [
    // The first step after the wait, a later one, the wait after the last.
    [
      [
        [4, 1, "wait"],
        [5, 2, "step"],
        [6, 2, "step"],
        [7, 2, "wait"],
      ],
      { 1: 1, 2: 2, 3: 3 },
    ],
    // The wait before the structure is named has no picture: passed.
    [
      [
        [2, 1, "step"],
        [3, 1, "step"],
      ],
      { 0: 1, 1: 2 },
    ],
    // Before any answer: the picture's own number.
    [
      [
        [1, 0, "step"],
        [2, 0, "step"],
      ],
      { 0: 1, 1: 2 },
    ],
    // Answer 2 typed ahead, its wait and steps passed: answer 3's steps
    // count from the wait after answer 2.
    [
      [
        [4, 0, "wait"],
        [5, 1, "step"],
        [9, 2, "wait"],
        [10, 3, "step"],
      ],
      { 1: 1, 3: 1 },
    ],
    // The picture before an answer's first is another answer's step.
    [
      [
        [5, 1, "step"],
        [6, 2, "step"],
      ],
      { 1: null },
    ],
  ];
  for (const [list, numbers] of cases) {
    const entries = list.map(([number, answer, kind]) => ({ number, answer, kind }));
    const got = Object.fromEntries(Object.keys(numbers).map((place) => [place, stepNumber(entries, Number(place))]));
    assert.deepEqual(got, numbers, JSON.stringify(list));
  }
});
