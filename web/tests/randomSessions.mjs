// Random sessions of the page, as the events a Session is given, to
// compare its transcripts across a change of its writer.  Run as a
// script, it prints a hash of each session's saved transcripts, one a
// line: web/tests/transcripts-before.txt holds those of the writer the
// page had in JavaScript (web/session.js of commit 4fd4915, put back in
// its place for the while), from
//   node web/tests/randomSessions.mjs 3000 > web/tests/transcripts-before.txt
import { createHash } from "node:crypto";
import { readFileSync } from "node:fs";

const encoder = new TextEncoder();

// A small generator of its own, so that the same seed gives the same
// sessions on any node.
function generator(seed) {
  let state = seed >>> 0 || 1;
  return (n) => {
    state ^= state << 13;
    state >>>= 0;
    state ^= state >>> 17;
    state ^= state << 5;
    state >>>= 0;
    return state % n;
  };
}

// Plain text, addresses and what the format escapes or marks: a line's
// first !, $ and [, backslashes, backticks, ^ typed, CR, tabs, control
// bytes, bytes past ASCII (UTF-8 and not).
const pieces = [
  "a",
  "Enter data: ",
  " ",
  "0x",
  "0x7ffe10",
  "a0x1",
  "9f",
  "Z",
  "\n",
  "\n",
  "\\",
  "`",
  "^",
  "^D",
  "!",
  "$",
  "[",
  "\r",
  "\t",
  "\x01",
  "\x1b[1m",
  "é",
  "\x7f",
];

function text(random, typed) {
  let made = "";
  for (let n = random(8); n > 0; n--) made += pieces[random(pieces.length)];
  return typed ? made.replaceAll("\n", "") : made;
}

// The events of one session: [method, ...arguments] of a Session, and
// "save" where its transcript is taken.  Answers come at any point, as
// the line discipline sends them, each before the program waited for it
// or not: lines, and at most once Ctrl-D, after text (and then Ctrl-D
// again, as a terminal's input ends) or alone; then Ctrl-C with what it
// drops, or not; the session ends, or not.
export function randomSession(seed) {
  const random = generator(seed);
  const events = [];
  const bytes = (made) => Uint8Array.from(made, (c) => c.charCodeAt(0) & 0xff);
  let inputEnded = false;
  for (let n = random(24); n > 0; n--) {
    const kind = random(12);
    const ahead = random(4) === 0;
    if (kind < 5 || (inputEnded && kind < 10)) events.push(["wrote", 1, bytes(text(random, false))]);
    else if (kind < 7) events.push(["wrote", 2, bytes(text(random, false))]);
    else if (kind < 10) {
      const line = text(random, true) + "\n";
      events.push(["typed", encoder.encode(line), "line", line, ahead]);
    } else if (kind === 10 && !inputEnded) {
      const part = text(random, true);
      if (part) events.push(["typed", encoder.encode(part), "part", part, ahead]);
      events.push(["typed", new Uint8Array(), "end", "", ahead]);
      inputEnded = true;
    } else events.push(["save"]);
  }
  const end = random(4);
  if (end === 0 && !inputEnded) events.push(["interrupted", text(random, true)], ["ended", { signal: "SIGINT" }]);
  else if (end === 1) events.push(["ended", { status: random(256) }]);
  else if (end === 2) events.push(["ended", { signal: "SIGABRT" }]);
  events.push(["save"]);
  return events;
}

// The transcripts saved in one session, in turn.
export async function savedIn(session, events) {
  const saved = [];
  for (const [method, ...rest] of events) {
    if (method === "save") saved.push(await session.transcript());
    else session[method](...rest);
  }
  return saved;
}

export const hashOf = (text) => createHash("sha256").update(text).digest("hex").slice(0, 16);

// The page's transcript writer as the web build linked it (its .js and
// .wasm, DSDEMOS_WRITER the .js), for a Session under node.
export function builtWriter(script = process.env.DSDEMOS_WRITER) {
  const factory = new Function(readFileSync(script, "utf8") + "\nreturn dsdemos_transcriptWriter;")();
  const wasm = WebAssembly.compile(readFileSync(script.replace(/\.js$/, ".wasm")));
  const load = (options) =>
    factory({
      ...options,
      instantiateWasm(imports, receive) {
        wasm.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)));
        return {};
      },
    });
  return () => Promise.resolve(load);
}

if (import.meta.url === "file://" + process.argv[1]) {
  const { Session } = await import("../session.js");
  const writer = process.env.DSDEMOS_WRITER ? builtWriter() : undefined;
  const count = Number(process.argv[2] ?? 3000);
  for (let seed = 1; seed <= count; seed++)
    console.log(hashOf((await savedIn(new Session("sortchain", writer), randomSession(seed))).join("")));
}
