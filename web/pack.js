// How the programs are stored in the page.  The sixteen builds hold the
// same libraries, and differ within them only here and there (an index, an
// address), so each is kept as its difference from one shared build, which
// the page then deflates.  The build packs (assemble.mjs), the page unpacks
// (run.js).
//
// A difference is a run of unsigned LEB128 numbers and bytes: the length of
// the whole and its hash, then in turn a count of new bytes and those
// bytes, and a stretch of the shared build to copy, as its length and where
// it starts against where the one before ended (zigzag, so that a shift
// back is small too), until the whole is made.  A difference cut short or
// damaged (deflate keeps no check of its own) is refused with an error.

// The shortest stretch worth a copy.
const least = 12;

export function difference(bytes, shared) {
  const out = [];
  const number = (n) => {
    do {
      const low = n % 128;
      n = Math.floor(n / 128);
      out.push(n ? low + 128 : low);
    } while (n);
  };
  const starts = new Map();
  for (let at = 0; at + least <= shared.length; at++) starts.set(hash(shared, at), at);
  const length = (from, at) => {
    let n = 0;
    while (at + n < bytes.length && from + n < shared.length && bytes[at + n] === shared[from + n]) n++;
    return n;
  };
  number(bytes.length);
  number(checksum(bytes));
  let at = 0;
  let newFrom = 0;
  let next = 0;
  while (at < bytes.length) {
    // The stretch that goes on from the last copy, or else the last one of
    // the shared build that begins alike.
    let from = next;
    let run = length(from, at);
    const other = at + least <= bytes.length ? starts.get(hash(bytes, at)) : undefined;
    if (run < least && other !== undefined) {
      from = other;
      run = length(from, at);
    }
    if (run < least) {
      at++;
      next++;
      continue;
    }
    number(at - newFrom);
    for (let i = newFrom; i < at; i++) out.push(bytes[i]);
    number(run);
    const shift = from - next;
    number(shift < 0 ? -2 * shift - 1 : 2 * shift);
    at += run;
    newFrom = at;
    next = from + run;
  }
  number(at - newFrom);
  for (let i = newFrom; i < at; i++) out.push(bytes[i]);
  return Uint8Array.from(out);
}

export function undo(difference, shared) {
  let at = 0;
  const number = () => {
    let n = 0;
    let scale = 1;
    let byte;
    do {
      if (at === difference.length) throw damaged();
      byte = difference[at++];
      n += (byte & 127) * scale;
      scale *= 128;
    } while (byte & 128);
    return n;
  };
  const length = number();
  const sum = number();
  if (length > maximumLength) throw damaged();
  const bytes = new Uint8Array(length);
  let made = 0;
  let next = 0;
  for (;;) {
    const count = number();
    if (count > difference.length - at || count > bytes.length - made) throw damaged();
    bytes.set(difference.subarray(at, at + count), made);
    at += count;
    made += count;
    next += count;
    if (made === bytes.length) {
      if (at !== difference.length || checksum(bytes) !== sum) throw damaged();
      return bytes;
    }
    const run = number();
    const shift = number();
    const from = next + (shift % 2 ? -(shift + 1) / 2 : shift / 2);
    if (from < 0 || run > shared.length - from || run > bytes.length - made) throw damaged();
    bytes.set(shared.subarray(from, from + run), made);
    made += run;
    next = from + run;
  }
}

// No build comes near this; a larger length is a damaged one.
const maximumLength = 2 ** 30;

const damaged = () => new Error("the stored program is cut short or damaged");

// FNV-1a, 32 bits.
function checksum(bytes) {
  let h = 0x811c9dc5;
  for (let i = 0; i < bytes.length; i++) h = Math.imul(h ^ bytes[i], 0x01000193);
  return h >>> 0;
}

// A program's build as one run of bytes: its script's length (4 bytes,
// little-endian), its script as UTF-8, its WebAssembly.
export function joined(script, wasm) {
  const text = new TextEncoder().encode(script);
  const bytes = new Uint8Array(4 + text.length + wasm.length);
  new DataView(bytes.buffer).setUint32(0, text.length, true);
  bytes.set(text, 4);
  bytes.set(wasm, 4 + text.length);
  return bytes;
}

export function parts(bytes) {
  if (bytes.length < 4) throw damaged();
  const length = new DataView(bytes.buffer, bytes.byteOffset).getUint32(0, true);
  if (length > bytes.length - 4) throw damaged();
  return {
    script: new TextDecoder().decode(bytes.subarray(4, 4 + length)),
    wasm: bytes.subarray(4 + length),
  };
}

// How a script holds its bytes; decoded here where the browser has no
// Uint8Array.fromBase64.
export function fromBase64(text) {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  const decoded = atob(text);
  const bytes = new Uint8Array(decoded.length);
  for (let i = 0; i < decoded.length; i++) bytes[i] = decoded.charCodeAt(i);
  return bytes;
}

function hash(bytes, at) {
  let h = 0;
  for (let i = at; i < at + least; i++) h = (Math.imul(h, 31) + bytes[i]) | 0;
  return h;
}
