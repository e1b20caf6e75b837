// The sixteen programs of the page, each with what it shows.
export const programs = [
  { name: "sortchain", shows: "a singly linked list of integers, added at the head or at their ascending place" },
  { name: "namering", shows: "a circular list of names: create, insert four ways, delete, list" },
  { name: "rankline", shows: "an ascending priority queue of integers" },
  { name: "twoends", shows: "a double-ended queue of at most five integers" },
  { name: "pilefixed", shows: "a stack of at most ten integers in an array" },
  { name: "pilechain", shows: "an unbounded stack of linked nodes" },
  { name: "rpneval", shows: "a postfix expression evaluator with letter operands" },
  { name: "slotput", shows: "inserting into an array at a given position" },
  { name: "slotadd", shows: "appending to an array" },
  { name: "slotcut", shows: "deleting from an array at a given position" },
  { name: "slottrim", shows: "deleting the last element of an array" },
  { name: "gridecho", shows: "reading and printing a 3 × 3 table" },
  { name: "addrwalk", shows: "walking an array with a pointer, addresses and values" },
  { name: "sumfive", shows: "summing an array in a function" },
  { name: "tenecho", shows: "reading and printing ten integers" },
  { name: "greeter", shows: "printing a table of texts" },
];
