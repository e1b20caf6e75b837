// What changed between two pictures, under node: at the end of a structure
// drawn whole, where no window hides the place an item is added at or
// removed from.
import assert from "node:assert/strict";
import { test } from "node:test";

import { changes } from "../changes.js";

// A list drawn whole: each value a node with an id of its own, linked in
// order, the last to null.
function list(values) {
  return {
    program: "sortchain",
    parts: [
      {
        shape: "chain",
        title: "list",
        count: values.length,
        items: values.map((value, index) => ({ value, index, id: "n" + value })),
        links: values.map((_, index) => ({
          from: index,
          to: index + 1 < values.length ? index + 1 : null,
          kind: "next",
        })),
        markers: [{ name: "head", at: values.length ? 0 : null }],
      },
    ],
  };
}

// The window from index first of a list of count values 1, 2, 3, ...
function window(first, count, size = 50) {
  const values = Array.from({ length: Math.min(size, count - first) }, (_, k) => String(first + k + 1));
  const whole = list(values);
  const part = whole.parts[0];
  part.count = count;
  part.items.forEach((item, k) => (item.index = first + k));
  part.links.forEach((link, k) => {
    link.from = first + k;
    link.to = first + k + 1 < count ? first + k + 1 : null;
  });
  part.markers = [{ name: "head", at: 0 }];
  return whole;
}

// An array drawn whole, its cells by place.
function array(values) {
  return {
    program: "slotput",
    parts: [
      {
        shape: "cells",
        title: "array",
        count: values.length,
        items: values.map((value, index) => ({ value, index })),
      },
    ],
  };
}

const brief = (previous, next) => changes(previous, next).map(({ kind, text }) => `${kind}: ${text}`);

test("an item added past the old end, or removed from the end, of a structure drawn whole is a change", () => {
  const cases = [
    [
      "a node added after the last",
      list(["1", "5"]),
      list(["1", "5", "9"]),
      ["added: 9 added", "added: 5's next points to 9"],
    ],
    [
      "the last node removed",
      list(["1", "5", "9"]),
      list(["1", "5"]),
      ["removed: 9 removed", "relinked: 5's next now points to null (was 9)"],
    ],
    ["the first node of an empty list", list([]), list(["4"]), ["added: 4 added", "moved: head moves to 4"]],
    ["the only node removed", list(["4"]), list([]), ["removed: 4 removed", "moved: head moves to null"]],
    ["a cell added after the last", array(["3", "8"]), array(["3", "8", "2"]), ["added: array[2] added"]],
    ["the last cell removed", array(["3", "8", "2"]), array(["3", "8"]), ["removed: array[2] removed"]],
  ];
  for (const [name, before, after, expected] of cases) assert.deepEqual(brief(before, after), expected, name);
});

test("a window that reaches the end shows a node added past it; the node that leaves it is no change", () => {
  assert.deepEqual(brief(window(10, 60), window(11, 61)), ["added: 61 added", "added: 60's next points to 61"]);
});
