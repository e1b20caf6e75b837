// What each program's structure holds after the steps of a session that
// change it: keyed by the answers typed so far (or "end", once the program
// has ended), the values as the program prints them, from the structure's
// start, with the markers that stand at an item (by index) and the facts
// given beside it.  Cells not in use, drawn with an empty data-value after
// the last one in use, are left out.  Where the picture holds several
// structures (rpneval: the expression, then the stack), the first is
// checked.  How each shape links its items is a rule of the shape, checked
// apart (see links below).
const at = (values, markers = {}, facts = {}) => ({ values, markers, facts });

export const contents = {
  sortchain: {
    answers: "3\n5\n3\n1\n1\n9\n2\n9\n",
    after: {
      "3\n5\n": at(["5"], { head: 0 }, { nodes: "1" }),
      "3\n5\n3\n1\n": at(["1", "5"], { head: 0 }, { nodes: "2" }),
      "3\n5\n3\n1\n1\n9\n": at(["9", "1", "5"], { head: 0 }, { nodes: "3" }),
      "3\n5\n3\n1\n1\n9\n2\n": at(["1", "5"], { head: 0 }, { nodes: "2" }),
    },
  },
  namering: {
    answers: "1\nAnn Bob Cy *\n2\nDan\n5\nEve\n8\n",
    after: {
      "1\nAnn Bob Cy *\n": at(["Ann", "Bob", "Cy"], { first: 0, rear: 2 }),
      "1\nAnn Bob Cy *\n2\nDan\n": at(["Dan", "Ann", "Bob", "Cy"], { first: 0, rear: 3 }),
      "1\nAnn Bob Cy *\n2\nDan\n5\nEve\n": at(["Dan", "Ann", "Bob", "Cy", "Eve"], { first: 0, rear: 4 }),
    },
  },
  rankline: {
    answers: "1\n5\n1\n2\n1\n8\n2\n5\n",
    after: {
      "1\n5\n": at(["5"], { front: 0 }),
      "1\n5\n1\n2\n": at(["2", "5"], { front: 0 }),
      "1\n5\n1\n2\n1\n8\n": at(["2", "5", "8"], { front: 0 }),
      "1\n5\n1\n2\n1\n8\n2\n": at(["5", "8"], { front: 0 }),
    },
  },
  twoends: {
    answers: "1 3\n1 2 1\n1 4 2\n2 1\n4\n",
    after: {
      "1 3\n": at(["3"], { front: 0, rear: 0 }, { count: "1 of 5", frontCount: "1", rearCount: "0" }),
      "1 3\n1 2 1\n": at(["2", "3"], { front: 0, rear: 1 }, { count: "2 of 5", frontCount: "2", rearCount: "0" }),
      "1 3\n1 2 1\n1 4 2\n": at(["2", "3", "4"], { front: 0, rear: 2 }, { count: "3 of 5", frontCount: "2", rearCount: "1" }),
      "1 3\n1 2 1\n1 4 2\n2 1\n": at(["3", "4"], { front: 0, rear: 1 }, { count: "2 of 5", frontCount: "1", rearCount: "1" }),
    },
  },
  pilefixed: {
    answers: "1\n1\nY\n1\n2\nY\n2\nN\n",
    after: {
      "1\n1\n": at(["1"], { top: 0 }, { capacity: "10" }),
      "1\n1\nY\n1\n2\n": at(["1", "2"], { top: 1 }, { capacity: "10" }),
      "1\n1\nY\n1\n2\nY\n2\n": at(["1"], { top: 0 }, { capacity: "10" }),
    },
  },
  pilechain: {
    answers: "1\n1\nY\n1\n2\nY\n2\nN\n",
    after: {
      "1\n1\n": at(["1"], { start: 0 }),
      "1\n1\nY\n1\n2\n": at(["2", "1"], { start: 0 }),
      "1\n1\nY\n1\n2\nY\n2\n": at(["1"], { start: 0 }),
    },
  },
  rpneval: {
    answers: "ab+\n2\n3\n",
    after: { "ab+\n": at(["a", "b", "+"], { asked: 0 }) },
  },
  slotput: {
    answers: "3\n1 2 3\n9\n2\n",
    after: { "3\n1 2 3\n": at(["1", "2", "3"], {}, { capacity: "10" }), end: at(["1", "9", "2", "3"], { inserted: 1 }, { capacity: "10" }) },
  },
  slotadd: {
    answers: "3\n1 2 3\n9\n",
    after: { "3\n1 2 3\n": at(["1", "2", "3"], {}, { capacity: "10" }), end: at(["1", "2", "3", "9"], { added: 3 }, { capacity: "10" }) },
  },
  slotcut: {
    answers: "4\n5 6 7 8\n2\n",
    after: { "4\n5 6 7 8\n": at(["5", "6", "7", "8"], {}, { capacity: "100" }), end: at(["5", "7", "8"], { deleted: 1 }, { capacity: "100" }) },
  },
  slottrim: { answers: "4\n5 6 7 8\n", after: { end: at(["5", "6", "7"], { deleted: 3 }, { capacity: "100" }) } },
  gridecho: { answers: "1 2 3 4 5 6 7 8 9\n", after: { end: at(["1", "2", "3", "4", "5", "6", "7", "8", "9"]) } },
  addrwalk: { answers: "", after: { end: at(["10", "20", "30", "40", "50", "60"]) } },
  sumfive: { answers: "1 2 3 4 5\n", after: { end: at(["1", "2", "3", "4", "5"]) } },
  tenecho: { answers: "1 2 3 4 5 6 7 8 9 10\n", after: { end: at(["1", "2", "3", "4", "5", "6", "7", "8", "9", "10"]) } },
  greeter: { answers: "", after: { end: at(["Hello!", "How are", "you"]) } },
};

// How each shape links its items, by index: a chain from each to the
// next and from the last to null, a ring from the last back to the first;
// a back link from each to the one before, and from the first to null.
export function links(shape, count) {
  const expected = [];
  for (let index = 0; index < count; index++) {
    const last = index === count - 1;
    if (shape === "chain" || shape === "ring")
      expected.push(`${index}>${last ? (shape === "ring" ? 0 : "null") : index + 1}`);
  }
  return expected;
}

export function backLinks(count) {
  return Array.from({ length: count }, (_, index) => `${index}>${index === 0 ? "null" : index - 1}`);
}
