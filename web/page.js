// The page: the list of programs, and the chosen one running in a
// terminal, with its picture and the timeline of its steps, its session as
// text, a link that replays it and a button that saves it.
// index.html?program=NAME&input=TEXT&step=K starts NAME, types TEXT's
// lines (Enter as LF, Ctrl-D as \x04), each once the program waits for
// it, and then shows step K of the timeline; &predict=1 turns predicting
// on (see prediction.js) for the answers typed after those.  Choosing a
// program puts it in the address, so that reload and Back work.
//
// While answers are typed ahead (a link's replay, a paste) the page only
// records: the terminal, the picture, the session's text and the link are
// brought up to date at a frame now and then, and when the program waits
// for a person.

import { changes, inBrief } from "changes.js";
import { run } from "run.js";
import { Prediction } from "prediction.js";
import { programs } from "programs.js";
import { Session, endLine, screenLimit } from "session.js";
import { LineDiscipline } from "lineDiscipline.js";
import { Terminal } from "terminal.js";
import { Timeline, descriptionOf, thousands } from "timeline.js";

const element = (id) => document.getElementById(id);
const encoder = new TextEncoder();

// Emscripten ends a program by throwing its ExitStatus, which is no
// fault of the page's: it is not reported as one.
for (const event of ["error", "unhandledrejection"]) {
  window.addEventListener(event, (e) => {
    const reason = e.error ?? e.reason;
    if (reason && reason.name === "ExitStatus") e.preventDefault();
  });
}

let terminal = null;
let timeline = null;
let current = null;
let prediction = null;

// While the program works through answers typed ahead, the page is brought
// up to date at a frame at most this often, and its picture is drawn only
// once they are done: the terminal's drawing of its screen is as much work
// as many answers, and the picture's, laid out while the program runs on,
// far more.
const aheadRefreshMs = 100;

// A link's replay keeps the steps of this many of its last answers (all,
// where the link names a step), as long as they come to no more than
// about replayStepPictures pictures, judged by the most steps one answer
// before them took: the timeline keeps a few thousand whole pictures,
// and describing the rest, only for it to let them go, would take the
// replay several times as long.  The last answer's are always taken.
const replayStepsFor = 20;
const replayStepPictures = 2000;

// A link longer than this is more than a browser takes: the page offers
// none past it.
const linkLimit = 2000000;

function listPrograms() {
  const list = element("programs");
  for (const { name, shows } of programs) {
    const item = document.createElement("li");
    const link = document.createElement("a");
    link.href = "?program=" + name;
    link.textContent = name;
    link.dataset.program = name;
    link.addEventListener("click", (e) => {
      e.preventDefault();
      history.pushState(null, "", link.href);
      start(name, "");
    });
    const line = document.createElement("span");
    line.textContent = shows;
    item.append(link, line);
    list.append(item);
  }
}

// A screen reader hears the session from a log of its own: the terminal's
// screen reader mode takes no text from an emoji panel.  Each entry is
// the screen's text since the last wait, its last lines when it is long.
const spokenLines = 40;
const spokenEntries = 50;
const unspokenLimit = 16384;

function speak(text) {
  if (!text) return;
  const lines = text.split("\n");
  const entry = document.createElement("p");
  entry.textContent = lines.length > spokenLines ? lines.slice(-spokenLines).join("\n") : text;
  const log = element("spoken");
  log.append(entry);
  while (log.childElementCount > spokenEntries) log.firstElementChild.remove();
}

// A link's answers, typed one line at a time, each at the program's wait.
class Replay {
  constructor(text) {
    this.text = text;
    this.at = 0;
    // The answers still to type.
    this.left = (text.match(/[\n\x04]/g)?.length ?? 0) + (/[^\n\x04]$/.test(text) ? 1 : 0);
    // The steps each of the last answers typed took, the newest last, and
    // the number of the picture at the last wait.
    this.stepsTaken = [];
    this.lastWait = 0;
  }

  // At a wait, numbered number among the pictures: the answer before it
  // took the steps since the wait before.
  waited(number) {
    this.stepsTaken.push(number - this.lastWait - 1);
    if (this.stepsTaken.length > replayStepsFor) this.stepsTaken.shift();
    this.lastWait = number;
  }

  // Whether the steps of the answer to type next are to be taken.
  takesSteps() {
    if (this.left > replayStepsFor) return false;
    return this.left <= 1 || this.left * Math.max(0, ...this.stepsTaken) <= replayStepPictures;
  }

  get done() {
    return this.at >= this.text.length;
  }

  // The keystrokes up to the next Enter or Ctrl-D.
  next() {
    const text = this.text;
    let end = this.at;
    while (end < text.length && text[end] !== "\n" && text[end] !== "\x04") end++;
    const line = text.slice(this.at, end + 1);
    this.at = end + 1;
    this.left--;
    return line;
  }
}

// The session's text on the page: its newest screenLimit characters or
// so, in text nodes of bounded size, and a note of what it let go.
class ShownText {
  constructor(element, note) {
    this.element = element;
    this.note = note;
    this.kept = 0;
    this.dropped = 0;
    this.said = 0;
    element.replaceChildren();
    note.hidden = true;
  }

  add(text, droppedBefore) {
    if (text) {
      const last = this.element.lastChild;
      if (last && last.length < 65536) last.appendData(text);
      else this.element.append(document.createTextNode(text));
      this.kept += text.length;
    }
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

// The link that replays the session, its answers encoded as they come.
class ShareLink {
  // typing(): the line typed and not yet sent.
  constructor(element, name, typing) {
    this.typing = typing;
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

  show(element, step) {
    const typing = encodeURIComponent(this.typing());
    const as = this.input === null ? "too long" : this.input.length + " " + typing + " " + step + " " + prediction.on;
    if (as === this.shownAs) return;
    this.shownAs = as;
    if (this.input === null) {
      element.removeAttribute("href");
      element.textContent = "The session is too long for a link";
      return;
    }
    element.href =
      this.base + this.input + typing + (step > 0 ? "&step=" + step : "") + (prediction.on ? "&predict=1" : "");
  }
}

class Run {
  // started: when the run was asked for, on the clock of the page's
  // opening; step: the timeline's step to show once a link's answers are
  // typed (0: the newest).
  constructor(name, input, started, step = 0) {
    this.name = name;
    this.replay = new Replay(input);
    this.step = step;
    this.session = new Session(name);
    this.shownText = new ShownText(element("transcript"), element("transcript-cut"));
    this.link = new ShareLink(element("share"), name, () => this.discipline.line);
    this.started = started;
    this.firstWait = true;
    this.enterAt = null;
    this.frameDue = false;
    this.refreshedAt = 0;
    this.atLineStart = true;
    this.forTerminal = [];
    this.forTerminalSize = 0;
    this.answers = 0;
    this.interrupted = false;
    this.unspoken = "";
    // Whether the answer being run came from the link, and, while the
    // picture is held for a question, the step the learner last saw.
    this.fromLink = false;
    this.holding = false;
    this.before = null;
    this.discipline = new LineDiscipline({
      echo: (text) => this.show(text),
      interrupt: (dropped) => {
        this.session.interrupted(dropped);
        this.interrupted = true;
        this.stop?.("SIGINT");
      },
      typed: (bytes, kind, text) => {
        if (kind === "line") this.enterAt = performance.now();
        this.session.typed(bytes, kind, text);
        this.answers++;
        if (!this.isCurrent()) return;
        prediction.answered();
        // The lines of a paste go as the program reads them: the question
        // is about the picture before the first.
        if (prediction.on && !this.fromLink) {
          if (!this.holding) this.hold(timeline.newest());
        } else {
          timeline.follow();
        }
        if (document.body.dataset.state !== "running") document.body.dataset.state = "running";
      },
    });
    this.discipline.onWait = () => this.waiting();
  }

  async begin() {
    try {
      this.stop = await run(this.name, {
        input: this.discipline,
        output: (stream, bytes) => this.wrote(stream, bytes),
        wants: (kind) => this.wants(kind),
        picture: (kind, text) => this.pictured(kind, text),
        ended: (end) => this.ended(end),
      });
      // Another program was chosen, or Ctrl-C typed, while it loaded.
      if (this.discarded) this.stop("SIGKILL");
      else if (this.interrupted) this.stop("SIGINT");
    } catch (error) {
      if (!this.isCurrent()) return;
      element("status").textContent = String(error.message ?? error);
      document.body.dataset.state = "ended";
    }
  }

  isCurrent() {
    return current === this;
  }

  // Another run takes the terminal: this one ends, and shows nothing more.
  discard() {
    this.discarded = true;
    this.stop?.("SIGKILL");
  }

  // Which pictures the timeline takes, asked at each refill for its wait
  // and for the steps until the next: all while a person types; of a
  // link's replay every wait, and the steps of its last answers, or all
  // where the link names a step; of answers pasted ahead none, as
  // describing each would take a long paste two or three times as long.
  // Those not taken are counted all the same: the steps keep their
  // numbers whichever are kept.
  wants(kind) {
    if (!this.replay.done) return kind === "wait" || this.step > 0 || this.replay.takesSteps();
    return !this.discipline.hasInput();
  }

  show(text) {
    if (!this.isCurrent() || !text) return;
    this.toTerminal(encoder.encode(text));
    this.atLineStart = text.endsWith("\n");
  }

  // What the terminal is to show goes to it at once, but while answers are
  // typed ahead: then at a frame now and then, and when the program waits
  // for a person, in one write, as each write is the terminal emulator's
  // work apart.
  toTerminal(bytes) {
    this.forTerminal.push(bytes);
    this.forTerminalSize += bytes.length;
    if (this.typedAhead()) this.refreshSoon();
    else this.flushTerminal();
  }

  // A link's answers still to type, or keys typed and not yet read.
  typedAhead() {
    return !this.replay.done || this.discipline.hasInput();
  }

  flushTerminal() {
    if (this.forTerminal.length === 0) return;
    const all = new Uint8Array(this.forTerminalSize);
    let at = 0;
    for (const bytes of this.forTerminal) {
      all.set(bytes, at);
      at += bytes.length;
    }
    this.forTerminal = [];
    this.forTerminalSize = 0;
    terminal.write(all);
  }

  wrote(stream, bytes) {
    this.session.wrote(stream, bytes);
    if (!this.isCurrent()) return;
    this.toTerminal(bytes);
    this.atLineStart = bytes.length > 0 ? bytes[bytes.length - 1] === 0x0a : this.atLineStart;
  }

  // Recorded as it comes, drawn when the page is next brought up to date.
  pictured(kind, text) {
    if (!this.isCurrent()) return;
    if (kind === "passed") timeline.pass(Number(text));
    else if (kind === "wait" && text === "") timeline.pass(1);
    else timeline.record(kind, text, this.answers);
    if (kind === "wait") this.replay.waited(timeline.count);
    this.refreshSoon();
  }

  refreshSoon() {
    if (this.frameDue) return;
    this.frameDue = true;
    requestAnimationFrame(() => {
      this.frameDue = false;
      if (!this.isCurrent()) return;
      if (!this.typedAhead() || performance.now() - this.refreshedAt > aheadRefreshMs) this.refresh();
      else this.refreshSoon();
    });
  }

  // The terminal, the session's text, the link and the timeline up to
  // date, and the picture too, but while answers are typed ahead.
  refresh() {
    this.refreshedAt = performance.now();
    if (this.typedAhead()) timeline.update();
    else timeline.refresh();
    this.refreshText();
  }

  refreshText() {
    this.flushTerminal();
    const shown = this.session.takeShown();
    this.shownText.add(shown, this.session.shownDropped);
    this.unspoken = (this.unspoken + shown).slice(-unspokenLimit);
    this.link.add(this.session.takeAnswers());
    this.link.show(element("share"), timeline.stepNamed());
  }

  // The program is to wait for an answer: the next line of a link's
  // answers is typed at once; with none left, the page is brought up to
  // date and waits for a person.
  waiting() {
    if (!this.isCurrent()) return;
    if (this.firstWait) {
      this.firstWait = false;
      document.body.dataset.firstPromptMs = (performance.now() - this.started).toFixed(1);
    }
    this.ask(false);
    this.fromLink = !this.replay.done;
    if (!this.replay.done) {
      this.discipline.keys(this.replay.next());
      // A link's last answer without a line end stays typed on the line,
      // as at a terminal, and the learner ends it.
      if (!this.replay.done || !this.discipline.waits()) return;
      this.fromLink = false;
    }
    this.replayed();
    this.drawNow();
    this.speakNew();
    document.body.dataset.state = "waiting";
  }

  // What the screen gained since the program last waited, to the screen
  // reader's log.
  speakNew() {
    speak(this.unspoken);
    this.unspoken = "";
  }

  // Once a link's answers are all typed, the step it names is shown.
  replayed() {
    if (document.body.dataset.replay === "done") return;
    document.body.dataset.replay = "done";
    if (this.step > 0) {
      timeline.show(this.step);
      this.step = 0;
    }
  }

  // The picture stays at the step before the learner's answer until the
  // program has taken it to its next wait or its end.
  hold(before) {
    this.holding = true;
    this.before = before;
    timeline.hold();
  }

  // There: a question, if the answer changed the structure; the new
  // picture is drawn at once otherwise.  The first wait follows no answer;
  // a program that ends without one has read nothing, and its run is the
  // learner's answer.
  ask(ended) {
    if (!this.holding) return;
    this.holding = false;
    const answered = this.answers > 0 || ended;
    if (!answered || !prediction.offer(descriptionOf(this.before), descriptionOf(timeline.newest()))) timeline.follow();
  }

  drawNow() {
    timeline.refresh();
    const container = element("picture");
    container.getBoundingClientRect();
    if (this.enterAt !== null) {
      container.dataset.redrawMs = (performance.now() - this.enterAt).toFixed(2);
      this.enterAt = null;
    }
    this.refreshText();
  }

  ended(end) {
    this.session.ended(end);
    if (!this.isCurrent()) return;
    this.toTerminal(encoder.encode((this.atLineStart ? "" : "\r\n") + endLine(end) + "\r\n"));
    if (this.replay.done) this.replayed();
    this.ask(true);
    this.drawNow();
    this.speakNew();
    element("status").textContent =
      this.name + " ended: " + (end.signal ? "ended by " + end.signal : "exit status " + end.status);
    element("again").hidden = false;
    document.body.dataset.state = "ended";
    document.body.dataset.exit = endLine(end);
  }
}

function start(name, input, started = performance.now(), step = 0) {
  if (!programs.some((p) => p.name === name)) {
    landing(name === "" ? "The address names no program." : "There is no program named \u201c" + name + "\u201d.");
    return;
  }
  element("notice").hidden = true;
  const previous = current;
  current = new Run(name, input, started, step);
  previous?.discard();
  prediction.reset();
  for (const link of document.querySelectorAll("#programs a"))
    link.toggleAttribute("aria-current", link.dataset.program === name);
  element("run").hidden = false;
  element("title").textContent = name;
  element("status").textContent = "";
  element("again").hidden = true;
  timeline.clear();
  element("changes").textContent = "";
  element("spoken").replaceChildren();
  if (prediction.on) current.hold(null);
  delete document.body.dataset.exit;
  delete document.body.dataset.replay;
  document.body.dataset.state = "running";
  terminal.reset();
  terminal.focus();
  current.begin();
}

// A step named in a link: a whole number from 1, or none (0).
function stepOf(text) {
  return /^[1-9][0-9]{0,8}$/.test(text ?? "") ? Number(text) : 0;
}

// The page without a program, as it opens; notice, if any, says why.
function landing(notice = "") {
  const previous = current;
  current = null;
  previous?.discard();
  for (const link of document.querySelectorAll("#programs a")) link.removeAttribute("aria-current");
  element("run").hidden = true;
  element("notice").textContent = notice ? notice + " Choose one from the list." : "";
  element("notice").hidden = !notice;
  delete document.body.dataset.state;
}

// The program the address names, with the answers it types.
function fromAddress(started) {
  const query = new URLSearchParams(location.search);
  if (query.has("predict")) prediction.on = query.get("predict") === "1";
  if (query.has("program")) start(query.get("program"), query.get("input") ?? "", started, stepOf(query.get("step")));
  else landing();
}

// Resolves once the program waits for an answer or has ended.
function settled() {
  const done = () => ["waiting", "ended"].includes(document.body.dataset.state);
  return new Promise((resolve) => {
    if (done()) return resolve();
    const observer = new MutationObserver(() => {
      if (done()) {
        observer.disconnect();
        resolve();
      }
    });
    observer.observe(document.body, { attributes: true, attributeFilter: ["data-state"] });
  });
}

function save() {
  if (!current) return;
  const blob = new Blob([current.session.transcript()], { type: "text/plain" });
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = current.name + ".t";
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

listPrograms();
terminal = new Terminal(element("terminal"), element("run"), (data) => current?.discipline.keys(data));
timeline = new Timeline(element("timeline"), element("picture"));
// What changed is said to a screen reader: at a step, what that step
// changed; at a wait or the end, what the whole answer changed, since the
// wait before it.  The link carries the step.
function sinceBefore({ entry, previousDescription }) {
  if (entry.kind === "step") return previousDescription;
  // The entry shown stands at timeline.at among those kept.
  for (let place = timeline.at - 1; place >= 0; place--) {
    if (timeline.entries[place].kind !== "step") return descriptionOf(timeline.entries[place]);
  }
  return null;
}
timeline.addEventListener("show", ({ detail }) => {
  // Answers typed ahead (a paste) are not announced one by one.
  if (!current?.discipline.hasInput())
    element("changes").textContent = inBrief(changes(sinceBefore(detail), detail.description));
  current?.link.show(element("share"), timeline.stepNamed());
});
prediction = new Prediction({
  draw: () => {
    timeline.follow();
    timeline.refresh();
  },
  leave: () => terminal.focus(),
});
element("predict").addEventListener("change", () => current?.refreshText());
element("again").addEventListener("click", () => {
  history.replaceState(null, "", "?program=" + encodeURIComponent(current.name));
  start(current.name, "");
});
// After Save the keys go to the program again.  A session saved while
// the program works through answers typed ahead is saved once it waits or
// ends, so that the transcript holds what those answers brought.
element("save").addEventListener("click", () => {
  settled().then(save);
  terminal.focus();
});
window.addEventListener("popstate", () => fromAddress());
fromAddress(0);
document.body.dataset.ready = "true";
