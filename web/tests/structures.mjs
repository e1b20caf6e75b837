// What each program's structure holds after the steps of one of its
// sessions that change it.  The session is a transcript in the program's
// transcripts/, named here; what it should hold is this test's own, keyed by
// the number of answers typed so far (or "end", once the program has
// ended): the values as the program prints them, from the structure's
// start, with the markers that stand at an item (by index) and the facts
// given beside it.  Cells not in use, drawn with an empty data-value after
// the last one in use, are left out.  Where the picture holds several
// structures (rpneval: the expression, then the stack), the first is
// checked.  How each shape links its items is a rule of the shape, checked
// apart (see links below).
const at = (values, markers = {}, facts = {}) => ({ values, markers, facts });

export const contents = {
  sortchain: {
    // 5, 1 and 9 added, 9 removed from the head, 5 deleted, 7 and 3 added.
    session: "add-remove-delete-and-display-then-quit-with-three-held",
    after: {
      2: at(["5"], { head: 0 }, { nodes: "1" }),
      4: at(["1", "5"], { head: 0 }, { nodes: "2" }),
      6: at(["9", "1", "5"], { head: 0 }, { nodes: "3" }),
      7: at(["1", "5"], { head: 0 }, { nodes: "2" }),
      9: at(["1"], { head: 0 }, { nodes: "1" }),
      11: at(["1", "7"], { head: 0 }, { nodes: "2" }),
      13: at(["1", "3", "7"], { head: 0 }, { nodes: "3" }),
    },
  },
  namering: {
    // A ring of three, then Dan at the beginning and Eve at the end.
    session: "at-the-beginning-then-at-the-end",
    after: {
      2: at(["Ann", "Bob", "Cy"], { first: 0, rear: 2 }),
      4: at(["Dan", "Ann", "Bob", "Cy"], { first: 0, rear: 3 }),
      6: at(["Dan", "Ann", "Bob", "Cy", "Eve"], { first: 0, rear: 4 }),
    },
  },
  rankline: {
    // 5, 2, 8 and 2 again inserted, then the smallest removed.
    session: "duplicates-stand-together-in-ascending-order",
    after: {
      2: at(["5"], { front: 0 }),
      4: at(["2", "5"], { front: 0 }),
      6: at(["2", "5", "8"], { front: 0 }),
      8: at(["2", "2", "5", "8"], { front: 0 }),
      11: at(["2", "5", "8"], { front: 0 }),
    },
  },
  twoends: {
    session: "one-added-then-one-at-each-end-then-the-front-deleted",
    after: {
      1: at(["3"], { front: 0, rear: 0 }, { count: "1 of 5", frontCount: "1", rearCount: "0" }),
      2: at(["2", "3"], { front: 0, rear: 1 }, { count: "2 of 5", frontCount: "2", rearCount: "0" }),
      3: at(["2", "3", "4"], { front: 0, rear: 2 }, { count: "3 of 5", frontCount: "2", rearCount: "1" }),
      4: at(["3", "4"], { front: 0, rear: 1 }, { count: "2 of 5", frontCount: "1", rearCount: "1" }),
    },
  },
  pilefixed: {
    // 1 and 2 pushed, 2 popped, 7 pushed into its cell.
    session: "a-removed-value-is-no-longer-listed-the-next-push-takes-its",
    after: {
      2: at(["1"], { top: 0 }, { capacity: "10" }),
      5: at(["1", "2"], { top: 1 }, { capacity: "10" }),
      7: at(["1"], { top: 0 }, { capacity: "10" }),
      10: at(["1", "7"], { top: 1 }, { capacity: "10" }),
    },
  },
  pilechain: {
    // 4 and 9 pushed, 9 popped.
    session: "pop-returns-the-last-value-pushed-and-leaves-the-one-below",
    after: {
      2: at(["4"], { start: 0 }),
      5: at(["9", "4"], { start: 0 }),
      7: at(["4"], { start: 0 }),
    },
  },
  rpneval: {
    session: "each-question-arrives-before-its-answer",
    after: { 1: at(["a", "b", "+", "c", "*"], { asked: 0 }) },
  },
  slotput: {
    session: "position-2",
    after: {
      2: at(["1", "2", "3"], {}, { capacity: "10" }),
      end: at(["1", "9", "2", "3"], { inserted: 1 }, { capacity: "10" }),
    },
  },
  slotadd: {
    session: "the-value-goes-after-the-last-element",
    after: {
      2: at(["1", "2", "3"], {}, { capacity: "10" }),
      end: at(["1", "2", "3", "9"], { added: 3 }, { capacity: "10" }),
    },
  },
  slotcut: {
    session: "position-2",
    after: {
      2: at(["5", "6", "7", "8"], {}, { capacity: "100" }),
      end: at(["5", "7", "8"], { deleted: 1 }, { capacity: "100" }),
    },
  },
  slottrim: {
    session: "the-last-element-goes",
    after: { end: at(["5", "6", "7"], { deleted: 3 }, { capacity: "100" }) },
  },
  gridecho: { session: "1-to-9-on-one-line", after: { end: at(["1", "2", "3", "4", "5", "6", "7", "8", "9"]) } },
  addrwalk: { session: "six-elements-each-at-its-address", after: { end: at(["10", "20", "30", "40", "50", "60"]) } },
  sumfive: { session: "1-to-5", after: { end: at(["1", "2", "3", "4", "5"]) } },
  tenecho: { session: "1-to-10-on-one-line", after: { end: at(["1", "2", "3", "4", "5", "6", "7", "8", "9", "10"]) } },
  greeter: {
    session: "the-three-texts-run-together-with-no-line-end",
    after: { end: at(["Hello!", "How are", "you"]) },
  },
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
