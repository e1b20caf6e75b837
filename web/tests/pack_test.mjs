// The programs' stored form: a build is its difference from the shared
// one, and undoing the difference gives back every byte.
import assert from "node:assert/strict";
import { test } from "node:test";

import { difference, joined, parts, undo } from "../pack.js";

// Bytes that do not repeat themselves, as a build's mostly do not.
function noise(length, seed) {
  const bytes = new Uint8Array(length);
  let state = seed;
  for (let i = 0; i < length; i++) {
    state = (Math.imul(state, 1103515245) + 12345) >>> 0;
    bytes[i] = state >>> 24;
  }
  return bytes;
}

const concat = (...pieces) => Uint8Array.from(pieces.flatMap((piece) => [...piece]));

test("a build comes back whole from its difference, however it differs from the shared one", () => {
  const shared = noise(100000, 1);
  const changed = shared.slice();
  for (let i = 500; i < changed.length; i += 997) changed[i] ^= 0x5a;
  const cases = [
    ["the shared build itself", shared, shared],
    ["nothing shared", noise(5000, 2), new Uint8Array()],
    ["an empty build", new Uint8Array(), shared],
    ["a byte changed here and there", changed, shared],
    [
      "bytes put in and taken out",
      concat(shared.subarray(0, 300), [1, 2, 3], shared.subarray(300, 40000), shared.subarray(40100)),
      shared,
    ],
    [
      "a later part first, then an earlier one",
      concat(shared.subarray(60000, 90000), noise(7, 3), shared.subarray(100, 20000)),
      shared,
    ],
    ["shorter than a copy is worth", Uint8Array.of(9, 8, 7), shared],
  ];
  for (const [what, bytes, from] of cases) assert.deepEqual(undo(difference(bytes, from), from), bytes, what);
});

test("what the shared build holds is not stored again", () => {
  const shared = noise(100000, 4);
  const changed = concat(shared.subarray(0, 50000), noise(100, 5), shared.subarray(50000));
  for (let i = 0; i < changed.length; i += 4000) changed[i] ^= 1;
  const stored = difference(changed, shared).length;
  assert.ok(stored < 1000, `${stored} bytes for a build of ${changed.length}`);
});

test("a build's script and WebAssembly part as they were joined", () => {
  const wasm = noise(300, 6);
  const { script, wasm: back } = parts(joined("var é = '∑';\n", wasm));
  assert.equal(script, "var é = '∑';\n");
  assert.deepEqual(back, wasm);
});
