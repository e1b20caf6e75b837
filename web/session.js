// One run of a program as it went: what it wrote on each stream, what was
// typed, and how it ended.  Kept as it goes, in bounded memory: the
// screen's text and the answers are handed on as they grow (the page
// keeps them); the session's transcript is written by the suite's own
// writer (transcript/LiveTranscript, compiled for the page), which is
// loaded the first time a session is saved or grows long, and its newest
// transcriptLimit characters kept.
import { factoryOf } from "./run.js";

const decoder = new TextDecoder();
const encoder = new TextEncoder();
const endOfInput = new Uint8Array([4]);
const streaming = { stream: true };

export const transcriptLimit = 1000000;

// The screen's text not yet taken is cut to its newest screenLimit
// characters past twice that, as the page keeps no more of it.
export const screenLimit = 1000000;

// What happened waits for the writer, and goes to it in batches of about
// batchBytes; a session that has not been saved loads the writer once
// this waits past loadBytes, about what the transcript keeps, and no
// sooner, so that a short session, or a paste, does not pay for loading.
const batchBytes = 65536;
const loadBytes = transcriptLimit;

// Text that grows at its end and keeps its newest limit characters or so:
// its start goes a whole chunk at a time, and dropped counts what went.
// Chunks end only where an add ends.  The pieces of a chunk are joined
// once it is full: a string grown piece by piece holds each piece apart.
export class Tail {
  constructor(limit, chunkSize = 65536) {
    this.limit = limit;
    this.chunkSize = chunkSize;
    this.chunks = [];
    this.kept = 0;
    this.pieces = [];
    this.piecesLength = 0;
    this.dropped = 0;
  }

  add(text) {
    this.pieces.push(text);
    this.piecesLength += text.length;
    if (this.piecesLength < this.chunkSize) return;
    this.chunks.push(this.pieces.join(""));
    this.kept += this.piecesLength;
    this.pieces = [];
    this.piecesLength = 0;
    while (this.chunks.length > 1 && this.kept > this.limit) {
      const first = this.chunks.shift();
      this.kept -= first.length;
      this.dropped += first.length;
    }
  }

  // Whole lines, each ending in a line feed, as if added one at a time:
  // the text is cut only where a chunk fills.
  addLines(text) {
    for (let from = 0; from < text.length; ) {
      const end = text.indexOf("\n", from + this.chunkSize - this.piecesLength - 1) + 1 || text.length;
      this.add(text.slice(from, end));
      from = end;
    }
  }

  text() {
    return this.chunks.join("") + this.pieces.join("");
  }
}

// What happened is laid out as transcriptAdd reads it, in blocks of at
// least blockBytes: each event its kind (a byte), the length of its bytes
// (four bytes, little-endian) and its bytes.
const blockBytes = 65536;

// The screen's undecoded bytes' buffer to begin with.
const unshownBytes = 65536;

export class Session {
  // loadWriter: the writer's factory (emscripten's), once it has loaded.
  constructor(program, loadWriter = () => factoryOf("transcriptWriter")) {
    this.program = program;
    this.end = null;
    this.decoder = new TextDecoder();
    // What the screen and the answers gained since the page last took it.
    this.shown = "";
    this.shownDropped = 0;
    // The screen's bytes not yet decoded into shown.
    this.unshown = new Uint8Array(unshownBytes);
    this.unshownSize = 0;
    // The answers' bytes since, decoded once they are taken.
    this.answered = [];
    this.atLineStart = true;
    this.loadWriter = loadWriter;
    this.writer = null;
    this.writerLoads = null;
    // The blocks filled, and the one being filled.
    this.events = [];
    this.block = new Uint8Array(blockBytes);
    this.blockUsed = 0;
    this.eventBytes = 0;
    this.kept = new Tail(transcriptLimit);
    // The exercise the session came from, if any, and the learner's
    // predictions and steps, for the transcript's lines of their own.
    this.exercise = null;
    this.predictions = [];
    this.predictionsWritten = 0;
  }

  // exercise: { program, title, instructions, setup (answers), does,
  // fresh, attempts }, as exercise.js reads it from a link.
  cameFrom(exercise) {
    this.exercise = exercise;
  }

  // A prediction checked, or a step performed: { performed, after, right,
  // mistake, said }, after the number of the answer whose pictures it
  // was judged on, as the program read them (an entry's answer).
  predicted(prediction) {
    this.predictions.push(prediction);
  }

  show(text) {
    if (!text) return;
    this.shown += text;
    this.atLineStart = text.endsWith("\n");
    if (this.shown.length > 2 * screenLimit) {
      this.shownDropped += this.shown.length - screenLimit;
      this.shown = this.shown.slice(-screenLimit);
    }
  }

  // The screen's bytes wait to be decoded in one call, not one for each
  // write and echo: decoding them apart was a good share of a paste's
  // answer.  Taken as show() would take them piece by piece: a piece
  // goes on its own where the text could pass what show() cuts at, and
  // an echo joins the bytes only where the output before it ends in
  // ASCII, with nothing of a character left for the decoder to hold.
  showBytes(bytes) {
    if (this.shown.length + this.unshownSize + bytes.length > 2 * screenLimit) {
      this.showUnshown();
      return this.show(this.decoder.decode(bytes, streaming));
    }
    const needed = this.unshownSize + bytes.length;
    if (needed > this.unshown.length) {
      const larger = new Uint8Array(Math.max(needed, 2 * this.unshown.length));
      larger.set(this.unshown.subarray(0, this.unshownSize));
      this.unshown = larger;
    }
    this.unshown.set(bytes, this.unshownSize);
    this.unshownSize = needed;
  }

  showTyped(text) {
    const size = this.unshownSize;
    if (size > 0 && this.unshown[size - 1] < 0x80 && size + text.length <= this.unshown.length) {
      if (this.shown.length + size + text.length <= 2 * screenLimit) {
        let at = size;
        for (let k = 0; k < text.length; k++) {
          const code = text.charCodeAt(k);
          if (code >= 0x80) break;
          this.unshown[at++] = code;
        }
        if (at === size + text.length) {
          this.unshownSize = at;
          return;
        }
      }
    }
    this.showUnshown();
    this.show(text);
  }

  showUnshown() {
    if (this.unshownSize === 0) return;
    const bytes = this.unshown.subarray(0, this.unshownSize);
    this.unshownSize = 0;
    this.show(this.decoder.decode(bytes, streaming));
    if (this.unshown.length > 16 * unshownBytes) this.unshown = new Uint8Array(unshownBytes);
  }

  // stream: 1 or 2.
  wrote(stream, bytes) {
    this.record(stream === 2 ? "e" : "o", bytes);
    this.showBytes(bytes);
  }

  // kind: "line", "part" or "end", and ahead, whether it came before the
  // program waited for it, as the line discipline sends.  The answers are
  // the keys typed, as a link replays them: each line with its line feed,
  // and \x04 for each Ctrl-D.
  typed(bytes, kind, text, ahead = false) {
    const event = kind === "line" ? "l" : "d";
    this.record(ahead ? event.toUpperCase() : event, bytes);
    this.showTyped(text);
    if (kind === "line" || kind === "part") {
      this.answered.push(bytes);
    }
    if (kind === "part" || kind === "end") this.answered.push(endOfInput);
  }

  // Ctrl-C, with the line typed so far that it dropped: the screen shows
  // both, and the transcript writes them as typed, since a replay types
  // them too before it interrupts.
  interrupted(dropped) {
    this.record("c", encoder.encode(dropped));
    this.showUnshown();
    this.show(dropped + "^C");
  }

  // The screen ends with the end on a line of its own.
  ended(end) {
    this.end = end;
    this.showUnshown();
    this.show((this.atLineStart ? "" : "\n") + endLine(end) + "\n");
  }

  // What the screen gained since the last call (shownDropped counts what
  // went before it was taken).
  takeShown() {
    this.showUnshown();
    const text = this.shown;
    this.shown = "";
    return text;
  }

  // The answers typed since the last call.
  takeAnswers() {
    const pieces = this.answered;
    this.answered = [];
    let size = 0;
    for (const bytes of pieces) size += bytes.length;
    const all = new Uint8Array(size);
    let at = 0;
    for (const bytes of pieces) {
      all.set(bytes, at);
      at += bytes.length;
    }
    return decoder.decode(all);
  }

  // The session in the suite's transcript format, once the writer has
  // it; one saved before the program ended ends in [waiting].  Where its
  // start was let go, the line after the command says so, and the file,
  // no whole session, is not one dsdemos-transcript check replays.
  async transcript() {
    await this.write();
    this.flush();
    if (this.exercise && !this.writer.exerciseSet) this.writer.setExercise(this.exercise);
    for (; this.predictionsWritten < this.predictions.length; this.predictionsWritten++)
      this.writer.addPrediction(this.predictions[this.predictionsWritten]);
    let text = this.writer.header();
    if (this.kept.dropped > 0)
      text += "[the first " + this.kept.dropped + " characters of this session's transcript were let go]\n";
    return text + this.kept.text() + this.writer.ending(this.end);
  }

  // kind: a kind of transcriptWriterWeb.cpp's events.  The bytes are the
  // caller's only for the call (a program's output is a view of its
  // memory): they are copied into the block, as an array of their own for
  // each event was a good share of an answer's cost.
  record(kind, bytes) {
    const size = 5 + bytes.length;
    if (this.blockUsed + size > this.block.length) {
      this.endBlock();
      if (size > this.block.length) this.block = new Uint8Array(size);
    }
    const block = this.block;
    const at = this.blockUsed;
    const length = bytes.length;
    block[at] = kind.charCodeAt(0);
    block[at + 1] = length & 0xff;
    block[at + 2] = (length >>> 8) & 0xff;
    block[at + 3] = (length >>> 16) & 0xff;
    block[at + 4] = length >>> 24;
    // A few bytes are copied faster by hand than by a call.
    if (length > 16) block.set(bytes, at + 5);
    else for (let i = 0; i < length; i++) block[at + 5 + i] = bytes[i];
    this.blockUsed += size;
    this.eventBytes += bytes.length;
    if (this.eventBytes >= (this.writer ? batchBytes : loadBytes)) this.write().catch(() => {});
  }

  // What happened so far to the writer, loaded the first time.
  write() {
    if (this.writer) return Promise.resolve(this.flush());
    this.writerLoads ??= this.loadWriter()
      .then((factory) => writers(factory))
      .then((module) => {
        this.writer = new Writer(module, this.program);
        this.flush();
      })
      .catch((error) => {
        this.writerLoads = null;
        throw error;
      });
    return this.writerLoads;
  }

  endBlock() {
    if (this.blockUsed === 0) return;
    this.events.push(this.block.subarray(0, this.blockUsed));
    this.block = new Uint8Array(blockBytes);
    this.blockUsed = 0;
  }

  // The tail lets whole lines go.
  flush() {
    this.endBlock();
    if (this.events.length > 0) this.writer.add(this.events);
    this.events = [];
    this.eventBytes = 0;
    this.kept.addLines(this.writer.take());
  }
}

// One instance of the writer serves every session of the page.
const instances = new WeakMap();

function writers(factory) {
  if (!instances.has(factory)) instances.set(factory, factory({ print: () => {}, printErr: () => {} }));
  return instances.get(factory);
}

// A session's writer in the module: it is handed events, and hands back
// the format's text, printable ASCII.  Its memory there is freed once the
// session is dropped.
const closing = new FinalizationRegistry(({ module, session }) => module._transcriptClose(session));

class Writer {
  constructor(module, program) {
    this.module = module;
    this.session = this.withText(program, (at) => module._transcriptOpen(at));
    closing.register(this, { module, session: this.session });
  }

  withText(text, use) {
    return this.withTexts([text], use);
  }

  // Each text in the module's memory while use runs, given its addresses.
  withTexts(texts, use) {
    const places = texts.map((text) => {
      const size = this.module.lengthBytesUTF8(text) + 1;
      const at = this.module._malloc(size);
      this.module.stringToUTF8(text, at, size);
      return at;
    });
    try {
      return use(...places);
    } finally {
      for (const at of places) this.module._free(at);
    }
  }

  setExercise({ program, title, instructions, setup, does, fresh, attempts }) {
    this.exerciseSet = true;
    this.withTexts([program, title, instructions, setup.map((answer) => answer + "\n").join(""), does], (...texts) =>
      this.module._transcriptExercise(this.session, ...texts, fresh ? 1 : 0, attempts),
    );
  }

  addPrediction({ performed, after, right, mistake, said }) {
    this.withTexts([mistake ?? "", said], (mistakeAt, saidAt) =>
      this.module._transcriptPrediction(this.session, performed ? 1 : 0, after, right ? 1 : 0, mistakeAt, saidAt),
    );
  }

  // blocks: the events laid out as transcriptAdd reads them.
  add(blocks) {
    let size = 0;
    for (const block of blocks) size += block.length;
    const at = this.module._malloc(size);
    let to = at;
    for (const block of blocks) {
      this.module.HEAPU8.set(block, to);
      to += block.length;
    }
    this.module._transcriptAdd(this.session, at, size);
    this.module._free(at);
  }

  header() {
    return this.module.UTF8ToString(this.module._transcriptHeader(this.session));
  }

  // Found by the heap's own search for its end, and decoded in one call:
  // the runtime's decoder walks to it a byte at a time.
  take() {
    const at = this.module._transcriptTake(this.session);
    const heap = this.module.HEAPU8;
    return decoder.decode(heap.subarray(at, heap.indexOf(0, at)));
  }

  // end: { status } or { signal }, or null while the program waits.
  ending(end) {
    const signal = end?.signal ?? "";
    return this.withText(signal, (at) =>
      this.module.UTF8ToString(this.module._transcriptEnding(this.session, end ? 0 : 1, end?.status ?? 0, at)),
    );
  }
}

// How the program ended, as the screen shows it at the end.
export function endLine(end) {
  return end.signal ? "[signal " + end.signal + "]" : "[exit " + end.status + "]";
}
