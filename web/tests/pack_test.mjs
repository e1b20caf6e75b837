// The programs' stored form: a build is its difference from the shared
// one, and undoing the difference gives back every byte.
import assert from "node:assert/strict";
import { test } from "node:test";

import { difference, fromBase64, joined, parts, undo } from "../pack.js";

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

// A truncated or damaged file never loops and never gives a build other
// than the one packed: it is refused with the same error.
test("a difference cut short or damaged anywhere is refused", () => {
  const shared = noise(20000, 7);
  const build = concat(shared.subarray(0, 9000), noise(50, 8), shared.subarray(9100, 19000), noise(30, 9));
  const stored = difference(build, shared);
  const refused = { message: "the stored program is cut short or damaged" };
  for (let length = 0; length < stored.length; length++)
    assert.throws(() => undo(stored.subarray(0, length), shared), refused, `cut to ${length} bytes`);
  for (let at = 0; at < stored.length; at++) {
    for (const flip of [1, 0x80]) {
      const damaged = stored.slice();
      damaged[at] ^= flip;
      assert.throws(() => undo(damaged, shared), refused, `byte ${at} ^ ${flip}`);
    }
  }
  assert.throws(() => undo(concat(stored, [0]), shared), refused, "a byte after the end");
  assert.throws(() => undo(stored, shared.subarray(0, 15000)), refused, "against a shorter shared build");
  assert.throws(() => parts(Uint8Array.of(200, 0, 0, 0, 1)), refused, "a script longer than the build");
});

test("the decoder for browsers without Uint8Array.fromBase64 gives every byte back", () => {
  const own = Object.getOwnPropertyDescriptor(Uint8Array, "fromBase64");
  delete Uint8Array.fromBase64;
  try {
    const every = Uint8Array.from({ length: 256 * 3 + 2 }, (_, i) => i % 256);
    for (const bytes of [new Uint8Array(), every.subarray(0, 1), every.subarray(0, 2), every])
      assert.deepEqual(fromBase64(Buffer.from(bytes).toString("base64")), bytes, `${bytes.length} bytes`);
  } finally {
    if (own) Object.defineProperty(Uint8Array, "fromBase64", own);
  }
});
