// One run of a program as it went: what it wrote on each stream, what was
// typed, and how it ended.  Kept as it goes, in bounded memory: the
// screen's text and the answers are handed on as they grow (the page
// keeps them), the suite's transcript format is written as the session
// goes, and its newest transcriptLimit characters kept.

const decoder = new TextDecoder();
const encoder = new TextEncoder();

export const transcriptLimit = 1000000;

// The screen's text not yet taken is cut to its newest screenLimit
// characters past twice that, as the page keeps no more of it.
export const screenLimit = 1000000;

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

  text() {
    return this.chunks.join("") + this.pieces.join("");
  }
}

export class Session {
  constructor(program) {
    this.program = program;
    this.end = null;
    this.writer = new TranscriptWriter(new Tail(transcriptLimit));
    this.decoder = new TextDecoder();
    // What the screen and the answers gained since the page last took it.
    this.shown = "";
    this.shownDropped = 0;
    this.answered = "";
    this.atLineStart = true;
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

  // stream: 1 or 2.
  wrote(stream, bytes) {
    this.writer.event(stream === 2 ? "err" : "out", bytes);
    this.show(this.decoder.decode(bytes, { stream: true }));
  }

  // kind: "line", "part" or "end", as the line discipline sends.  The
  // answers are the keys typed, as a link replays them: each line with its
  // line feed, and \x04 for each Ctrl-D.
  typed(bytes, kind, text) {
    this.writer.event(kind, bytes);
    this.show(text);
    if (kind === "line" || kind === "part") this.answered += decoder.decode(bytes);
    if (kind === "part" || kind === "end") this.answered += "\x04";
  }

  // Ctrl-C, with the line typed so far that it dropped: the screen shows
  // both, and the transcript writes them as typed, since a replay types
  // them too before it interrupts.
  interrupted(dropped) {
    this.writer.event("interrupt", encoder.encode(dropped));
    this.show(dropped + "^C");
  }

  // The screen ends with the end on a line of its own.
  ended(end) {
    this.end = end;
    this.show((this.atLineStart ? "" : "\n") + endLine(end) + "\n");
  }

  // What the screen gained since the last call (shownDropped counts what
  // went before it was taken).
  takeShown() {
    const text = this.shown;
    this.shown = "";
    return text;
  }

  // The answers typed since the last call.
  takeAnswers() {
    const text = this.answered;
    this.answered = "";
    return text;
  }

  // The session in the suite's transcript format; one saved before the
  // program ended ends in [waiting].  Where its start was let go, the line
  // after the command says so, and the file, no whole session, is not one
  // dsdemos-transcript check replays.
  transcript() {
    const kept = this.writer.out;
    let text = "$ " + this.program + "\n";
    if (kept.dropped > 0)
      text += "[the first " + kept.dropped + " characters of this session's transcript were let go]\n";
    return text + kept.text() + this.writer.ending(this.end ? endLine(this.end) : "[waiting]");
  }
}

export function endLine(end) {
  return end.signal ? "[signal " + end.signal + "]" : "[exit " + end.status + "]";
}

function hex(byte) {
  return "\\x" + byte.toString(16).padStart(2, "0");
}

// The characters of output that escaped() writes otherwise than as they
// are, where no mark can stand: a backslash, a backtick, and any but a tab
// outside the printable range.
const needsEscape = /[^\x20-\x5b\x5d-\x5f\x61-\x7e\t]/g;

// Bytes made characters at most this many at a time, as a call takes only
// so many arguments.
const chunk = 8192;

// One byte as the format writes it; starting tells whether it opens an
// output line, where a mark character must be told from output.
function escaped(byte, starting, typed) {
  const c = String.fromCharCode(byte);
  if (c === "\\" || c === "`") return "\\" + c;
  if (c === "\r") return "\\r";
  if (c === "\t") return c;
  if (byte < 0x20 || byte > 0x7e) return hex(byte);
  if (typed && c === "^") return "\\^";
  if (!typed && starting && (c === "!" || c === "$" || c === "[")) return "\\" + c;
  return c;
}

// Writes transcript lines from the session's events as they come, to
// out (anything with add(text)).  A line of output and a line of standard
// error never share a transcript line: where one gives way to the other
// inside a line, that line ends in \c.  Output waits in run until its
// line ends or typed text follows, so that an address written in pieces
// is still marked whole.
class TranscriptWriter {
  constructor(out) {
    this.out = out;
    this.current = "";
    this.run = "";
    this.stream = null;
    this.inputEnded = false;
  }

  line(text) {
    this.out.add(text + "\n");
  }

  // The current line, ended by a line end of the session's.
  endLine() {
    this.flushRun();
    this.line((this.stream === "err" ? "! " : "") + this.current);
    this.current = "";
    this.stream = null;
  }

  // The current line, where the session wrote no line end.
  breakLine() {
    if (this.stream !== null) {
      this.flushRun();
      this.current += "\\c";
      this.endLine();
    }
  }

  // The output gathered in run, escaped, each address of standard output
  // between \{ and \}.
  flushRun() {
    const out = this.stream === "out";
    const parts = out ? this.run.split(address) : [this.run];
    parts.forEach((part, at) => {
      if (at % 2 === 1) {
        this.current += "\\{" + part + "\\}";
        return;
      }
      if (part === "") return;
      // Only a line's first character may need the escape of a mark.
      this.current += escaped(part.charCodeAt(0), out && this.current === "", false);
      this.current += part.slice(1).replace(needsEscape, (c) => escaped(c.charCodeAt(0), false, false));
    });
    this.run = "";
  }

  event(kind, bytes) {
    if (kind === "out" || kind === "err") return this.output(kind, bytes);
    // In the format input ends at its first ^D: a Ctrl-D the program
    // waits for after that goes without saying.
    if (kind === "end" && this.inputEnded) return;
    if (kind !== "line") this.inputEnded = true;
    // Typed text runs to the end of its line; output goes on after ^D,
    // and the status after ^C.
    if (this.stream === "err") this.breakLine();
    this.flushRun();
    this.stream = "out";
    this.current += "`";
    for (const byte of bytes) {
      if (byte !== 0x0a) this.current += escaped(byte, false, true);
    }
    if (kind === "interrupt") this.current += "^C";
    if (kind === "line" || kind === "interrupt") this.endLine();
    else this.current += "^D";
  }

  // A line's bytes at a time, not a byte at a time: a long session's
  // output all passes through here.
  output(stream, bytes) {
    for (let at = 0; at < bytes.length; ) {
      if (this.stream !== stream) this.breakLine();
      this.stream = stream;
      const end = bytes.indexOf(0x0a, at);
      const stop = end === -1 ? bytes.length : end;
      for (let from = at; from < stop; from += chunk)
        this.run += String.fromCharCode.apply(null, bytes.subarray(from, Math.min(stop, from + chunk)));
      if (end === -1) break;
      this.endLine();
      at = end + 1;
    }
  }

  finish(end) {
    this.breakLine();
    this.line(end);
  }

  // The lines that would end the transcript now, the session going on.
  ending(end) {
    const rest = new TranscriptWriter(new Tail(Infinity));
    Object.assign(rest, { current: this.current, run: this.run, stream: this.stream, inputEnded: this.inputEnded });
    rest.finish(end);
    return rest.out.text();
  }
}

// An address as the platform prints one, standing alone: not the tail of
// a word or a number.
const address = /(?<![0-9A-Za-z])(0x[0-9a-f]+)/;
