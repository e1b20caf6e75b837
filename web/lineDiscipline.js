// The line discipline of a terminal in canonical mode, between the keys a
// person types (or pastes) and the program's reads: echo, Backspace, Enter
// sends the line with its line feed, Ctrl-D at the start of a line ends
// input and elsewhere sends what is typed so far, Ctrl-U erases the line
// and Ctrl-W its last word, Ctrl-C ends the program.  Control characters
// echo in a visible form (^X; <U+009B> for the C1 ones), so that what a
// person types never acts on the terminal.

const encoder = new TextEncoder();

// As the kernel's: a longer line keeps its first 4095 bytes and its end.
const lineLimit = 4095;

// As the kernel's input buffer: keys beyond what it holds, sent and typed
// but not yet read, wait until the program reads, as a paste into a
// terminal does.
const bufferSize = 4096;

const ctrlC = "\x03";
const ctrlD = "\x04";
const erase = ["\x7f", "\b"];
const kill = "\x15";
const wordErase = "\x17";

export class LineDiscipline {
  // echo(text): shows text on the terminal.
  // interrupt(dropped): Ctrl-C was typed, and the line typed so far,
  // never sent, is dropped.
  // typed(bytes, kind, text, ahead): what the program is sent, as bytes
  // and as text: kind "line" (ends in LF), "part" (Ctrl-D after some text)
  // or "end" (Ctrl-D at line start); ahead, whether it is sent before the
  // program waits to read (typed ahead, or pasted).
  constructor({ echo, interrupt, typed }) {
    this.echo = echo;
    this.interrupt = interrupt;
    this.typed = typed;
    this.line = "";
    this.lineBytes = 0;
    // What is sent and not yet read, from sent[head] on, unread bytes.
    this.sent = [];
    this.head = 0;
    this.unread = 0;
    // Keys the buffer has no room for yet.
    this.backlog = "";
    this.pumping = false;
    this.waiting = null;
    this.closed = false;
    // Called each time a read has to wait.
    this.onWait = () => {};
  }

  // True when a read would not wait.
  hasInput() {
    return this.head < this.sent.length;
  }

  // True while a read waits for keys.
  waits() {
    return this.waiting !== null;
  }

  // What the next read gets, at most size bytes of one sent line, as a
  // terminal gives at most one line a read; empty at end of input.  A
  // program stopped by the page reads nothing more, and never waits.
  read(size) {
    if (this.closed) return new Promise(() => {});
    if (this.hasInput()) return Promise.resolve(this.take(size));
    const answer = new Promise((resolve) => {
      this.waiting = { resolve, size };
    });
    this.onWait();
    return answer;
  }

  // A read makes room for keys held back.
  take(size) {
    let first = this.sent[this.head];
    if (first.length > size) {
      this.sent[this.head] = first.subarray(size);
      first = first.subarray(0, size);
    } else {
      this.head++;
      if (this.head === this.sent.length) {
        this.sent = [];
        this.head = 0;
      }
    }
    this.unread -= first.length;
    if (this.backlog) this.pump();
    return first;
  }

  send(bytes, kind, text) {
    this.typed(bytes, kind, text, this.waiting === null);
    this.sent.push(bytes);
    this.unread += bytes.length;
    if (this.waiting) {
      const { resolve, size } = this.waiting;
      this.waiting = null;
      resolve(this.take(size));
    }
  }

  // No more keys reach the program (it has ended), and what it was sent
  // and has not read is gone.
  close() {
    this.closed = true;
    this.waiting = null;
    this.sent = [];
    this.head = 0;
    this.unread = 0;
  }

  // The keys as the terminal emulator reports them, a paste all at once.
  keys(data) {
    if (this.closed) return;
    const stop = data.indexOf(ctrlC);
    this.backlog += stop < 0 ? data : data.slice(0, stop);
    this.pump();
    // Ctrl-C acts at once, and as a terminal flushes its input then,
    // whatever waits in the buffer goes.
    if (stop >= 0 && !this.closed) this.interruptNow("");
  }

  interruptNow(shown) {
    this.echo(shown + "^C");
    const dropped = this.line;
    this.line = "";
    this.lineBytes = 0;
    this.backlog = "";
    this.close();
    this.interrupt(dropped);
  }

  room() {
    return bufferSize - this.unread - this.lineBytes;
  }

  // Takes keys from the backlog while the buffer has room, and echoes
  // them.  Runs of plain characters are taken whole.  A line sent here to
  // a waiting read makes room at once, which this same loop then fills.
  pump() {
    if (this.pumping) return;
    this.pumping = true;
    try {
      this.pumpKeys();
    } finally {
      this.pumping = false;
    }
  }

  pumpKeys() {
    const data = this.backlog;
    let shown = "";
    let at = 0;
    // Where the next control key stands, found once for each.
    let next = -1;
    while (at < data.length && this.room() > 0) {
      if (next < at) next = nextControl(data, at);
      if (next > at) {
        const end = Math.min(next, at + this.room());
        shown += this.add(data.slice(at, end));
        at = this.overflow(end, next);
        continue;
      }
      const key = data[at++];
      if (key === "\r" || key === "\n") {
        shown += "\r\n";
        this.sendLine("\n", "line");
      } else if (key === ctrlD) {
        this.sendLine("", this.line ? "part" : "end");
      } else if (erase.includes(key)) {
        shown += this.eraseOne();
      } else if (key === kill) {
        while (this.line) shown += this.eraseOne();
      } else if (key === wordErase) {
        shown += this.eraseWord();
      } else {
        shown += this.add(key);
      }
    }
    this.backlog = data.slice(at);
    if (shown) this.echo(shown);
  }

  // A full line drops the plain keys that follow it up to the next
  // control key, all in one step, as a terminal does.
  overflow(at, next) {
    return this.lineBytes < lineLimit ? at : next;
  }

  // The typed callback has the line as the screen shows it.
  sendLine(end, kind) {
    const text = this.line + end;
    const ascii = this.lineBytes === this.line.length;
    this.line = "";
    this.lineBytes = 0;
    this.send(ascii ? asciiBytes(text) : encoder.encode(text), kind, text.replace(unshown, shownAs));
  }

  // Text joins the line as far as there is room; control keys show as ^X.
  add(text) {
    const size = byteLength(text);
    if (this.lineBytes + size <= lineLimit) {
      this.line += text;
      this.lineBytes += size;
      return text.length === 1 ? shownAs(text) : text;
    }
    let shown = "";
    for (const key of text) {
      const keySize = byteLength(key);
      if (this.lineBytes + keySize > lineLimit) continue;
      this.line += key;
      this.lineBytes += keySize;
      shown += shownAs(key);
    }
    return shown;
  }

  eraseOne() {
    if (!this.line) return "";
    const last = lastCharacter(this.line);
    this.line = this.line.slice(0, this.line.length - last.length);
    this.lineBytes -= byteLength(last);
    return "\b \b".repeat(shownAs(last).length);
  }

  // As Linux's: back over what is not part of a word (blanks, signs),
  // then over the word, its letters, digits and underscores.
  eraseWord() {
    let shown = "";
    let inWord = false;
    while (this.line) {
      const wordy = wordCharacter.test(lastCharacter(this.line));
      if (inWord && !wordy) break;
      inWord ||= wordy;
      shown += this.eraseOne();
    }
    return shown;
  }
}

const wordCharacter = /^[\p{L}\p{N}_]$/u;

function lastCharacter(text) {
  return [...text.slice(-2)].pop();
}

// Where the first control key from at stands, or the end: a scan, as a
// pattern's match made an object for each line of a paste.
function nextControl(data, at) {
  for (; at < data.length; at++) {
    const code = data.charCodeAt(at);
    if (code < 0x20 || (code >= 0x7f && code <= 0x9f)) return at;
  }
  return at;
}

// The control keys a line can hold, which the screen shows as ^X or <U+XXXX>.
const unshown = /[\x00-\x08\x0b-\x1f\x80-\x9f]/g;

// The C1 controls (U+0080-U+009F), which a terminal would act on.
export const c1Controls = /[\x80-\x9f]/g;

// A line of a paste is a few bytes: copied here, not encoded, as the
// encoder's call was most of what sending it cost.
function asciiBytes(text) {
  const bytes = new Uint8Array(text.length);
  for (let k = 0; k < text.length; k++) bytes[k] = text.charCodeAt(k);
  return bytes;
}

function byteLength(text) {
  return /^[\x00-\x7f]*$/.test(text) ? text.length : encoder.encode(text).length;
}

export function shownAs(key) {
  const code = key.codePointAt(0);
  if (code < 0x20 && key !== "\t") return "^" + String.fromCharCode(code + 0x40);
  if (code >= 0x80 && code <= 0x9f) return "<U+" + code.toString(16).toUpperCase().padStart(4, "0") + ">";
  return code === 0x7f ? "^?" : key;
}
