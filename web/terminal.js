// The line discipline of a terminal in canonical mode, between the keys a
// person types (or pastes) and the program's reads: echo, Backspace, Enter
// sends the line with its line feed, Ctrl-D at the start of a line ends
// input and elsewhere sends what is typed so far, Ctrl-C ends the program.

const encoder = new TextEncoder();

// As the kernel's: a longer line keeps its first 4095 bytes and its end.
const lineLimit = 4095;

const ctrlC = "\x03";
const ctrlD = "\x04";
const erase = ["\x7f", "\b"];

export class LineDiscipline {
  // echo(text): shows text on the terminal.
  // interrupt(): Ctrl-C was typed.
  // typed(bytes, kind): what the program is sent: kind "line" (ends in
  // LF), "part" (Ctrl-D after some text) or "end" (Ctrl-D at line start).
  constructor({ echo, interrupt, typed }) {
    this.echo = echo;
    this.interrupt = interrupt;
    this.typed = typed;
    this.line = "";
    this.lineBytes = 0;
    this.sent = [];
    this.waiting = null;
    this.closed = false;
    // Called each time a read has to wait.
    this.onWait = () => {};
  }

  // True when a read would not wait.
  hasInput() {
    return this.sent.length > 0;
  }

  // What the next read gets, at most size bytes of one sent line, as a
  // terminal gives at most one line a read; empty at end of input.
  read(size) {
    if (this.sent.length > 0)
      return Promise.resolve(this.take(size));
    const answer = new Promise((resolve) => { this.waiting = { resolve, size }; });
    this.onWait();
    return answer;
  }

  take(size) {
    const first = this.sent[0];
    if (first.length <= size) {
      this.sent.shift();
      return first;
    }
    this.sent[0] = first.subarray(size);
    return first.subarray(0, size);
  }

  send(bytes, kind) {
    this.typed(bytes, kind);
    this.sent.push(bytes);
    if (this.waiting) {
      const { resolve, size } = this.waiting;
      this.waiting = null;
      resolve(this.take(size));
    }
  }

  // No more keys reach the program (it has ended).
  close() {
    this.closed = true;
    this.waiting = null;
  }

  // The keys as the terminal emulator reports them, a paste all at once:
  // all of it is echoed before the program reads any, as at a terminal.
  keys(data) {
    if (this.closed)
      return;
    let shown = "";
    for (const key of data) {
      if (key === "\r" || key === "\n") {
        shown += "\r\n";
        this.sendLine("\n", "line");
      } else if (key === ctrlD) {
        this.sendLine("", this.line ? "part" : "end");
      } else if (key === ctrlC) {
        this.echo(shown + "^C");
        this.line = "";
        this.lineBytes = 0;
        this.close();
        this.interrupt();
        return;
      } else if (erase.includes(key)) {
        shown += this.eraseOne();
      } else {
        shown += this.add(key);
      }
    }
    if (shown)
      this.echo(shown);
  }

  sendLine(end, kind) {
    const bytes = encoder.encode(this.line + end);
    this.line = "";
    this.lineBytes = 0;
    this.send(bytes, kind);
  }

  // A key joins the line if there is room; control keys show as ^X.
  add(key) {
    const size = encoder.encode(key).length;
    if (this.lineBytes + size > lineLimit)
      return "";
    this.line += key;
    this.lineBytes += size;
    return shownAs(key);
  }

  eraseOne() {
    if (!this.line)
      return "";
    const last = [...this.line].pop();
    this.line = this.line.slice(0, this.line.length - last.length);
    this.lineBytes -= encoder.encode(last).length;
    return "\b \b".repeat(shownAs(last).length);
  }
}

function shownAs(key) {
  const code = key.codePointAt(0);
  if (code < 0x20 && key !== "\t")
    return "^" + String.fromCharCode(code + 0x40);
  return key;
}
