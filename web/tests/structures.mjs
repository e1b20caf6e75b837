// What each program's structure holds after the steps of a session that
// change it: keyed by the answers typed so far (or "end", once the program
// has ended), the values as the program prints them, from the structure's
// start.  Cells not in use, drawn with an empty data-value after the last
// one in use, are left out.  Where the picture holds several structures
// (rpneval: the expression, then the stack), the first is checked.
export const contents = {
  sortchain: {
    answers: "3\n5\n3\n1\n1\n9\n2\n9\n",
    after: {
      "3\n5\n": ["5"],
      "3\n5\n3\n1\n": ["1", "5"],
      "3\n5\n3\n1\n1\n9\n": ["9", "1", "5"],
      "3\n5\n3\n1\n1\n9\n2\n": ["1", "5"],
    },
  },
  namering: {
    answers: "1\nAnn Bob Cy *\n2\nDan\n5\nEve\n8\n",
    after: {
      "1\nAnn Bob Cy *\n": ["Ann", "Bob", "Cy"],
      "1\nAnn Bob Cy *\n2\nDan\n": ["Dan", "Ann", "Bob", "Cy"],
      "1\nAnn Bob Cy *\n2\nDan\n5\nEve\n": ["Dan", "Ann", "Bob", "Cy", "Eve"],
    },
  },
  rankline: {
    answers: "1\n5\n1\n2\n1\n8\n2\n5\n",
    after: {
      "1\n5\n": ["5"],
      "1\n5\n1\n2\n": ["2", "5"],
      "1\n5\n1\n2\n1\n8\n": ["2", "5", "8"],
      "1\n5\n1\n2\n1\n8\n2\n": ["5", "8"],
    },
  },
  twoends: {
    answers: "1 3\n1 2 1\n1 4 2\n2 1\n4\n",
    after: {
      "1 3\n": ["3"],
      "1 3\n1 2 1\n": ["2", "3"],
      "1 3\n1 2 1\n1 4 2\n": ["2", "3", "4"],
      "1 3\n1 2 1\n1 4 2\n2 1\n": ["3", "4"],
    },
  },
  pilefixed: {
    answers: "1\n1\nY\n1\n2\nY\n2\nN\n",
    after: {
      "1\n1\n": ["1"],
      "1\n1\nY\n1\n2\n": ["1", "2"],
      "1\n1\nY\n1\n2\nY\n2\n": ["1"],
    },
  },
  pilechain: {
    answers: "1\n1\nY\n1\n2\nY\n2\nN\n",
    after: {
      "1\n1\n": ["1"],
      "1\n1\nY\n1\n2\n": ["2", "1"],
      "1\n1\nY\n1\n2\nY\n2\n": ["1"],
    },
  },
  rpneval: {
    answers: "ab+\n2\n3\n",
    after: { "ab+\n": ["a", "b", "+"] },
  },
  slotput: { answers: "3\n1 2 3\n9\n2\n", after: { "3\n1 2 3\n": ["1", "2", "3"], end: ["1", "9", "2", "3"] } },
  slotadd: { answers: "3\n1 2 3\n9\n", after: { "3\n1 2 3\n": ["1", "2", "3"], end: ["1", "2", "3", "9"] } },
  slotcut: { answers: "4\n5 6 7 8\n2\n", after: { "4\n5 6 7 8\n": ["5", "6", "7", "8"], end: ["5", "7", "8"] } },
  slottrim: { answers: "4\n5 6 7 8\n", after: { end: ["5", "6", "7"] } },
  gridecho: { answers: "1 2 3 4 5 6 7 8 9\n", after: { end: ["1", "2", "3", "4", "5", "6", "7", "8", "9"] } },
  addrwalk: { answers: "", after: { end: ["10", "20", "30", "40", "50", "60"] } },
  sumfive: { answers: "1 2 3 4 5\n", after: { end: ["1", "2", "3", "4", "5"] } },
  tenecho: { answers: "1 2 3 4 5 6 7 8 9 10\n", after: { end: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "10"] } },
  greeter: { answers: "", after: { end: ["Hello!", "How are", "you"] } },
};
