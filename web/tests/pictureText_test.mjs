// The picture in words, under node: a ring read in order ends where it
// links back to, even a ring of one record, whose link is to itself.
import assert from "node:assert/strict";
import { test } from "node:test";

import { inWords } from "../pictureText.js";

// A ring as namering describes it: its records from first, each linked to
// the next and the rear back to first.
function ring(names) {
  const last = names.length - 1;
  return {
    program: "namering",
    parts: [
      {
        shape: "ring",
        title: "ring",
        count: names.length,
        items: names.map((value, index) => ({ value, index, id: "r" + index })),
        links: names.map((_, index) => ({ from: index, to: index < last ? index + 1 : 0, kind: "next" })),
        markers: [
          { name: "first", at: 0 },
          { name: "rear", at: last },
        ],
      },
    ],
  };
}

test("a ring in words links back to its first record, a ring of one to itself", () => {
  const cases = [
    [["ann"], "ring, 1 node: first at ann; rear at ann; ann, then back to ann"],
    [["ann", "bo"], "ring, 2 nodes: first at ann; rear at bo; ann, bo, then back to ann"],
  ];
  for (const [names, words] of cases) assert.equal(inWords(ring(names)), words, names.join(" "));
});
