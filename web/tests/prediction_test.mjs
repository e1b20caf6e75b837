// The prediction's reading of the values field and its check against a
// description, under node: node --test web/tests/prediction_test.mjs
import assert from "node:assert/strict";
import test from "node:test";

import { parseValues, valuesText, question, differences, questionText } from "../prediction.js";

test("the values field reads as a learner writes it, and is written back the same", () => {
  for (const [text, values] of [
    ["1 3 5 7 9", ["1", "3", "5", "7", "9"]],
    ["  1\t3  ", ["1", "3"]],
    ["", []],
    ["5 _ 7", ["5", null, "7"]],
    ["Hello!, How are, you", ["Hello!", "How are", "you"]],
    ["-1 2", ["-1", "2"]],
  ]) {
    assert.deepEqual(parseValues(text), values, text);
    assert.deepEqual(parseValues(valuesText(values)), values, text);
  }
});

const cells = (values, markers = []) => ({
  program: "test",
  parts: [
    {
      shape: "cells",
      title: "stack",
      count: 4,
      items: values.map((value) => ({ value })),
      links: [],
      markers,
      facts: [],
    },
  ],
});
const chain = (values, markers) => ({
  program: "test",
  parts: [
    {
      shape: "chain",
      title: "list",
      count: values.length,
      items: values.map((value) => ({ value })),
      links: values.map((_, at) => ({ from: at, to: at + 1 < values.length ? at + 1 : null, kind: "next" })),
      markers,
      facts: [],
    },
  ],
});

test("a question is asked when the values or a marker changed, and shows the structure as it was", () => {
  const before = cells(["1", null, null, null], [{ name: "top", at: 0 }]);
  assert.equal(question(before, cells(["1", null, null, null], [{ name: "top", at: 0 }])), null);
  assert.deepEqual(question(before, cells(["1", "2", null, null], [{ name: "top", at: 1 }])), [
    { title: "stack", shape: "cells", values: ["1"], markers: [{ name: "top", at: 0 }], cells: 4 },
  ]);
  // Free cells past the last used one are no part of the structure.
  assert.equal(question(cells(["1", null]), cells(["1", null, null, null])), null);
  // A marker the picture gains is asked for, from nothing.
  assert.deepEqual(question(chain(["1"], []), chain(["1"], [{ name: "rear", at: 0 }]))[0].markers, [
    { name: "rear", at: null },
  ]);
  // Nothing before it: the first picture of a run is new throughout.
  assert.deepEqual(question(null, chain(["1"], [{ name: "head", at: 0 }]))[0].values, []);
});

test("each difference is named by its position or its marker, in words", () => {
  const holds = chain(
    ["1", "3", "5"],
    [
      { name: "head", at: 0 },
      { name: "rear", at: 2 },
    ],
  );
  const found = differences(
    [
      {
        title: "list",
        values: ["1", "5"],
        markers: [
          { name: "head", at: 0 },
          { name: "rear", at: 1 },
        ],
      },
    ],
    holds,
  );
  assert.deepEqual(
    found.map(({ wrong, text }) => [wrong, text]),
    [
      ["position 2", "position 2: you said 5, the program holds 3"],
      ["position 3", "position 3: you said nothing, the program holds 5"],
      ["rear", "rear: you said 5 (position 2), it is 5 (position 3)"],
    ],
  );
  assert.deepEqual(
    differences([{ title: "list", values: ["1", "3", "5"], markers: [{ name: "head", at: 0 }] }], holds),
    [],
  );
  // A cell said free that holds a value, and a marker said null.
  assert.deepEqual(
    differences(
      [{ title: "stack", values: ["1", null, "3"], markers: [{ name: "top", at: null }] }],
      cells(["1", "2", "3", null], [{ name: "top", at: 2 }]),
    ).map(({ text }) => text),
    ["stack[1]: you said nothing, the program holds 2", "top: you said nothing (null), it is 3 (stack[2])"],
  );
});

test("the question names what was done, as far as it is known, with the call's verb", () => {
  const list = [{ title: "list" }];
  const value = "the node's value";
  for (const [done, parts, text] of [
    [
      { answer: "65", waiting: value, call: "addNode(65)" },
      list,
      "You added 65 with addNode: what does the list hold now?",
    ],
    // A menu choice is no value given to the call.
    [
      { answer: "2", call: "removeFromHead()" },
      list,
      "You removed from the list with removeFromHead: what does the list hold now?",
    ],
    [
      { answer: "Bob", call: 'insert2(start, "Bob")' },
      [{ title: "ring" }],
      "You inserted Bob with insert2: what does the ring hold now?",
    ],
    // A position given to the call is not the value deleted.
    [
      { answer: "2", waiting: "the position", call: "delete_array(array, 4, 2)" },
      [{ title: "array" }],
      "You deleted from the array with delete_array: what does the array hold now?",
    ],
    [{ call: "push(2)" }, [{ title: "stack" }], "You pushed onto the stack with push: what does the stack hold now?"],
    // No verb known: the answer and the call as they are.
    [
      { answer: "3", call: "eval(expression, values)" },
      list,
      "You answered 3, and eval(expression, values) ran: what does the list hold now?",
    ],
    [{ answer: "65" }, list, "You answered 65: what does the list hold now?"],
    [null, [{ title: "expression" }, { title: "stack" }], "What do the structures hold now?"],
  ])
    assert.equal(questionText(done, parts), text);
});
