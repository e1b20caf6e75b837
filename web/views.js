// The small views of a run that listen to its controller (controller.js):
// the session's text, what a screen reader hears of it, the link that
// replays it, and the run's state on the page.  Each is handed the
// elements it fills.

import { endLine, screenLimit } from "./session.js";
import { thousands } from "./timeline.js";

// The session's text on the page: its newest screenLimit characters or
// so, in text nodes of bounded size, and a note of what it let go.
const nodeSize = 65536;

export class ShownText {
  constructor(element, note) {
    this.element = element;
    this.note = note;
    this.kept = 0;
    this.dropped = 0;
    this.said = 0;
    element.replaceChildren();
    note.hidden = true;
  }

  // A text is laid into nodes of at most nodeSize characters, and the
  // oldest nodes go whole: a paste's text added in one node went whole at
  // the next add, and with it all but the newest characters.  Of a text
  // longer than what is kept, only its end is laid out.
  add(text, droppedBefore) {
    if (text.length > screenLimit) {
      let from = text.length - screenLimit;
      if (isHighSurrogate(text.charCodeAt(from - 1))) from++;
      this.dropped += this.kept + from;
      this.kept = 0;
      this.element.replaceChildren();
      text = text.slice(from);
    }
    for (let at = 0; at < text.length; ) {
      const last = this.element.lastChild;
      const room = last && last.length < nodeSize ? nodeSize - last.length : 0;
      let end = at + (room || nodeSize);
      // A node that goes takes no half of a character with it.
      if (end < text.length && isHighSurrogate(text.charCodeAt(end - 1))) end++;
      const piece = text.slice(at, end);
      if (room) last.appendData(piece);
      else this.element.append(document.createTextNode(piece));
      at += piece.length;
    }
    this.kept += text.length;
    while (this.kept > screenLimit && this.element.childNodes.length > 1) {
      const first = this.element.firstChild;
      this.kept -= first.length;
      this.dropped += first.length;
      first.remove();
    }
    const dropped = this.dropped + droppedBefore;
    if (dropped > 0 && dropped !== this.said) {
      this.said = dropped;
      this.note.hidden = false;
      this.note.textContent =
        "The session's first " + thousands.format(dropped) + " characters are let go; its newest are kept.";
    }
  }
}

const isHighSurrogate = (code) => code >= 0xd800 && code <= 0xdbff;

// A screen reader hears the session from a log of its own: the terminal's
// screen reader mode takes no text from an emoji panel.  Each entry is
// the screen's text since the last wait, its last lines when it is long.
const spokenLines = 40;
const spokenEntries = 50;
const unspokenLimit = 16384;

export class Spoken {
  constructor(log) {
    this.log = log;
    this.unspoken = "";
    log.replaceChildren();
  }

  // Only the end of a paste's text is joined: the whole of it, copied
  // to be cut again, was a refresh's work.
  add(text) {
    this.unspoken = (this.unspoken + text.slice(-unspokenLimit)).slice(-unspokenLimit);
  }

  // What the screen gained since the program last waited, to the log.
  speak() {
    const text = this.unspoken;
    this.unspoken = "";
    if (!text) return;
    const lines = text.split("\n");
    const entry = document.createElement("p");
    entry.textContent = lines.length > spokenLines ? lines.slice(-spokenLines).join("\n") : text;
    this.log.append(entry);
    while (this.log.childElementCount > spokenEntries) this.log.firstElementChild.remove();
  }
}

// A link longer than this is more than a browser takes: the page offers
// none past it.
const linkLimit = 2000000;

// The link that replays the session, its answers encoded as they come;
// it names the step the timeline shows (stepNamed(): 0 for the newest)
// and whether predicting is on (predicting()).
export class ShareLink {
  // typing(): the line typed and not yet sent; performing(): whether
  // each step is done by the learner.
  constructor(element, name, { stepNamed, predicting, typing, performing = () => false }) {
    this.element = element;
    this.stepNamed = stepNamed;
    this.predicting = predicting;
    this.typing = typing;
    this.performing = performing;
    element.textContent = "Link to this session";
    this.base = location.href.split(/[?#]/)[0] + "?program=" + encodeURIComponent(name) + "&input=";
    this.input = "";
    // What the element was last given, so that a link of a long session is
    // not built again at every refresh when nothing in it changed.
    this.shownAs = null;
  }

  add(answers) {
    if (answers && this.input !== null) {
      this.input += encodeURIComponent(answers);
      if (this.input.length > linkLimit) this.input = null;
    }
  }

  show() {
    const element = this.element;
    const step = this.stepNamed();
    const predicting = this.predicting();
    const performing = this.performing();
    const typing = encodeURIComponent(this.typing());
    const as = this.input === null ? "too long" : [this.input.length, typing, step, predicting, performing].join(" ");
    if (as === this.shownAs) return;
    this.shownAs = as;
    if (this.input === null) {
      element.removeAttribute("href");
      element.textContent = "The session is too long for a link";
      return;
    }
    element.href =
      this.base +
      this.input +
      typing +
      (step > 0 ? "&step=" + step : "") +
      (predicting ? "&predict=1" : "") +
      (performing ? "&perform=1" : "");
  }
}

// The run's views, listening to its controller (the timeline says how
// far a link's replay is).  On the page's body, for
// tests and the benchmark: data-state ("running", "waiting", "ended"),
// data-playback ("done" once a link's answers are typed), data-exit (the
// ending line) and data-first-prompt-ms; on the picture, data-redraw-ms
// (from an answer's Enter to its picture drawn).
export function listen(controller, { body, picture, status, again, text, spoken, link, terminal, timeline }) {
  const on = (kind, f) => controller.addEventListener(kind, (e) => f(e.detail));
  on("terminal", (bytes) => terminal.write(bytes));
  on("progress", (replaying) => timeline.progress(replaying));
  on("text", ({ shown, dropped, answers }) => {
    text.add(shown, dropped);
    spoken.add(shown);
    link.add(answers);
    link.show();
  });
  on("first", (ms) => (body.dataset.firstPromptMs = ms.toFixed(1)));
  on("running", () => {
    if (body.dataset.state !== "running") body.dataset.state = "running";
  });
  on("replayed", () => {
    body.dataset.playback = "done";
    timeline.progress(null);
  });
  on("drawn", ({ enterAt }) => {
    picture.getBoundingClientRect();
    if (enterAt !== null) picture.dataset.redrawMs = (performance.now() - enterAt).toFixed(2);
  });
  on("waiting", () => {
    spoken.speak();
    body.dataset.state = "waiting";
  });
  on("ended", ({ name, end }) => {
    spoken.speak();
    // A program that ends before a link's last answers leaves them untyped.
    timeline.progress(null);
    status.textContent = name + " ended: " + (end.signal ? "ended by " + end.signal : "exit status " + end.status);
    again.hidden = false;
    body.dataset.state = "ended";
    body.dataset.exit = endLine(end);
  });
  on("failed", (message) => {
    status.textContent = message;
    body.dataset.state = "ended";
  });
}

// A step named in a link: a whole number from 1, or none (0).
export function stepOf(text) {
  return /^[1-9][0-9]{0,8}$/.test(text ?? "") ? Number(text) : 0;
}

// A line named in a link, FILE:N, or null.
export function lineOf(text) {
  const found = /^([\w./-]+):([1-9][0-9]{0,5})$/.exec(text ?? "");
  return found ? { file: found[1], line: Number(found[2]) } : null;
}

// Resolves once the program waits for an answer or has ended, as body's
// data-state says.
export function settled(body) {
  const done = () => ["waiting", "ended"].includes(body.dataset.state);
  return new Promise((resolve) => {
    if (done()) return resolve();
    const observer = new MutationObserver(() => {
      if (done()) {
        observer.disconnect();
        resolve();
      }
    });
    observer.observe(body, { attributes: true, attributeFilter: ["data-state"] });
  });
}

// Text saved as a file of that name, as the browser downloads one.
export function download(text, fileName) {
  const blob = new Blob([text], { type: "text/plain" });
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = fileName;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}
