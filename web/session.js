// One run of a program as it went: what it wrote on each stream, what was
// typed, and how it ended.  From that record: the screen's text, the
// answers (for a link that replays them) and the suite's transcript format.

const decoder = new TextDecoder();

export class Session {
  constructor(program) {
    this.program = program;
    this.events = [];
    this.end = null;
    // The screen's text so far, kept as it grows: a long session's text
    // is asked for often.
    this.shown = "";
    this.decoder = new TextDecoder();
  }

  // stream: 1 or 2.
  wrote(stream, bytes) {
    this.events.push({ kind: stream === 2 ? "err" : "out", bytes });
    this.shown += this.decoder.decode(bytes, { stream: true });
  }

  // kind: "line", "part" or "end", as the line discipline sends.
  typed(bytes, kind, text) {
    this.events.push({ kind, bytes });
    this.shown += text;
  }

  // Ctrl-C, with the line typed so far that it dropped: the screen shows
  // both, and the transcript writes them as typed, since a replay types
  // them too before it interrupts.
  interrupted(dropped) {
    this.events.push({ kind: "interrupt", bytes: new TextEncoder().encode(dropped) });
    this.shown += dropped + "^C";
  }

  ended(end) {
    this.end = end;
  }

  // The keys typed, as a link replays them: each line with its line feed,
  // and \x04 for each Ctrl-D.
  answers() {
    let text = "";
    for (const { kind, bytes } of this.events) {
      if (kind === "line" || kind === "part")
        text += decoder.decode(bytes);
      if (kind === "part" || kind === "end")
        text += "\x04";
    }
    return text;
  }

  // What the screen shows: output, errors and answers as they came, then
  // the end on a line of its own.
  screen() {
    let text = this.shown;
    if (this.end) {
      if (text && !text.endsWith("\n"))
        text += "\n";
      text += endLine(this.end) + "\n";
    }
    return text;
  }

  // The session in the suite's transcript format; one saved before the
  // program ended ends in [waiting].
  transcript() {
    const writer = new TranscriptWriter();
    writer.line("$ " + this.program);
    for (const { kind, bytes } of this.events)
      writer.event(kind, bytes);
    writer.finish(this.end ? endLine(this.end) : "[waiting]");
    return writer.text;
  }
}

export function endLine(end) {
  return end.signal ? "[signal " + end.signal + "]" : "[exit " + end.status + "]";
}

function hex(byte) {
  return "\\x" + byte.toString(16).padStart(2, "0");
}

// One byte as the format writes it; starting tells whether it opens an
// output line, where a mark character must be told from output.
function escaped(byte, starting, typed) {
  const c = String.fromCharCode(byte);
  if (c === "\\" || c === "`")
    return "\\" + c;
  if (c === "\r")
    return "\\r";
  if (c === "\t")
    return c;
  if (byte < 0x20 || byte > 0x7e)
    return hex(byte);
  if (typed && c === "^")
    return "\\^";
  if (!typed && starting && (c === "!" || c === "$" || c === "["))
    return "\\" + c;
  return c;
}

// Writes transcript lines from the session's events.  A line of output
// and a line of standard error never share a transcript line: where one
// gives way to the other inside a line, that line ends in \c.  Output
// waits in run until its line ends or typed text follows, so that an
// address written in pieces is still marked whole.
class TranscriptWriter {
  constructor() {
    this.text = "";
    this.current = "";
    this.run = "";
    this.stream = null;
    this.inputEnded = false;
  }

  line(text) {
    this.text += text + "\n";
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
      for (let i = 0; i < part.length; i++)
        this.current += escaped(part.charCodeAt(i), out && this.current === "", false);
    });
    this.run = "";
  }

  event(kind, bytes) {
    if (kind === "out" || kind === "err")
      return this.output(kind, bytes);
    // In the format input ends at its first ^D: a Ctrl-D the program
    // waits for after that goes without saying.
    if (kind === "end" && this.inputEnded)
      return;
    if (kind !== "line")
      this.inputEnded = true;
    // Typed text runs to the end of its line; output goes on after ^D,
    // and the status after ^C.
    if (this.stream === "err")
      this.breakLine();
    this.flushRun();
    this.stream = "out";
    this.current += "`";
    for (const byte of bytes) {
      if (byte !== 0x0a)
        this.current += escaped(byte, false, true);
    }
    if (kind === "interrupt")
      this.current += "^C";
    if (kind === "line" || kind === "interrupt")
      this.endLine();
    else
      this.current += "^D";
  }

  output(stream, bytes) {
    for (const byte of bytes) {
      if (this.stream !== stream)
        this.breakLine();
      this.stream = stream;
      if (byte === 0x0a)
        this.endLine();
      else
        this.run += String.fromCharCode(byte);
    }
  }

  finish(end) {
    this.breakLine();
    this.line(end);
  }
}

// An address as the platform prints one.
const address = /(0x[0-9a-fA-F]+)/;
