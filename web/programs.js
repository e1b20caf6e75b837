// The sixteen programs of the page, each with what it shows and the
// columns its terminal wants: the widest line a session of it writes, with
// a short answer typed after a prompt.
export const programs = [
  {
    name: "sortchain",
    columns: 44,
    shows: "a singly linked list of integers, added at the head or at their ascending place",
  },
  { name: "namering", columns: 64, shows: "a circular list of names: create, insert four ways, delete, list" },
  { name: "rankline", columns: 80, shows: "an ascending priority queue of integers" },
  { name: "twoends", columns: 44, shows: "a double-ended queue of at most five integers" },
  { name: "pilefixed", columns: 40, shows: "a stack of at most ten integers in an array" },
  { name: "pilechain", columns: 40, shows: "an unbounded stack of linked nodes" },
  { name: "rpneval", columns: 44, shows: "a postfix expression evaluator with letter operands" },
  { name: "slotput", columns: 40, shows: "inserting into an array at a given position" },
  { name: "slotadd", columns: 40, shows: "appending to an array" },
  { name: "slotcut", columns: 52, shows: "deleting from an array at a given position" },
  { name: "slottrim", columns: 60, shows: "deleting the last element of an array" },
  { name: "gridecho", columns: 32, shows: "reading and printing a 3 × 3 table" },
  { name: "addrwalk", columns: 40, shows: "walking an array with a pointer, addresses and values" },
  { name: "sumfive", columns: 48, shows: "summing an array in a function" },
  { name: "tenecho", columns: 32, shows: "reading and printing ten integers" },
  { name: "greeter", columns: 24, shows: "printing a table of texts" },
];
