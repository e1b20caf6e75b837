// What each program's structure holds after the steps of a session that
// change it: the answers typed so far, and the values as the program
// prints them, from the structure's start.
export const contents = {
  sortchain: {
    answers: "3\n5\n3\n1\n1\n9\n2\n9\n",
    after: { "3\n5\n": ["5"], "3\n5\n3\n1\n": ["1", "5"], "3\n5\n3\n1\n1\n9\n": ["9", "1", "5"], "3\n5\n3\n1\n1\n9\n2\n": ["1", "5"] },
  },
};
