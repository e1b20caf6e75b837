// One run of a program on the page, with no page of its own: what it is
// typed (a link's answers, one at each wait, then a person's keys), which
// of its pictures are taken and how the steps and answers are numbered,
// and when the views are brought up to date.  The views listen:
//   "terminal"  detail: bytes for the terminal, written in one batch
//   "text"      detail: { shown, dropped, answers }, what the session's
//               text and its answers gained since the last (see session.js)
//   "drawn"     detail: { enterAt }, the picture was drawn at a wait or the
//               end (enterAt: when the answer's Enter was typed, or null)
//   "waiting"   the program waits for a person
//   "progress"  detail: { typed, of }, a link's answers typed so far and
//               in all, while it replays
//   "replayed"  a link's answers are all typed
//   "running"   an answer went to the program
//   "first"     detail: the milliseconds to the first wait
//   "ended"     detail: { name, end }
//   "failed"    detail: the message of a program that could not start
//   "noStep"    detail: { file, line }, a link's line no step stands at
// It is handed the timeline it records into (timeline.js's Timeline) and
// the prediction it asks (prediction.js's Prediction), or anything that
// answers as they do, and run: run.js's.

import { LineDiscipline } from "./lineDiscipline.js";
import { Session, endLine } from "./session.js";
import { placeOf, stepAt } from "./code.js";
import { Steps, bounds, descriptionOf, textOf } from "./steps.js";

const encoder = new TextEncoder();

// While the program works through answers typed ahead, the page is brought
// up to date at a frame at most this often, and its picture is drawn only
// once they are done: the terminal's drawing of its screen is as much work
// as many answers, and the picture's, laid out while the program runs on,
// far more.  Four times a second still shows a paste going on; each
// refresh lays out the session's newest text and the terminal's screen
// afresh, whatever they gained.
const aheadRefreshMs = 250;

// The terminal's buffer to begin with, and what it goes back to.
const terminalBufferSize = 65536;

// A link's replay keeps the steps of this many of its last answers, as
// long as they come to no more than about replayStepPictures pictures,
// judged by the most steps one answer before them took: the timeline
// keeps a few thousand whole pictures, and describing the rest, only for
// it to let them go, would take the replay several times as long.  The
// last answer's are always taken.  Where the link names a step, only the
// steps around it are, as many each side as a share of the store's
// memory holds (judged by the size of the last picture), so that the
// store lets none of them go and the link opens at that very step
// however long the session.
const replayStepsFor = 20;
const replayStepPictures = 2000;
const aroundStepShare = 0.2;
const aroundStepMost = 1000;
const aroundStepLeast = 50;

// The texts of this many of the newest answers at least are kept, for the
// code pane to say which answers started a call.
const keptAnswers = 65536;

// A link's answers, typed one line at a time, each at the program's wait.
export class Playback {
  constructor(text) {
    this.text = text;
    this.at = 0;
    // The answers still to type.
    this.left = (text.match(/[\n\x04]/g)?.length ?? 0) + (/[^\n\x04]$/.test(text) ? 1 : 0);
    this.total = this.left;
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

export class Controller extends EventTarget {
  // name: the program; input: a link's answers; step: the timeline's step
  // to show once they are typed (0: the newest); line: { file, line }, or
  // null, the line whose first step is shown then instead; started: when the run was
  // asked for, on the clock of performance.now; frame(f): calls f before
  // the next frame is drawn.
  constructor({
    name,
    input = "",
    step = 0,
    line = null,
    started = performance.now(),
    timeline,
    prediction,
    run,
    frame,
  }) {
    super();
    this.name = name;
    this.replay = new Playback(input);
    this.step = step;
    this.line = line;
    // Whether the link's step or line was shown.
    this.named = false;
    this.started = started;
    this.timeline = timeline;
    this.prediction = prediction;
    this.runProgram = run;
    this.frame = frame;
    this.session = new Session(name);
    this.steps = new Steps();
    // The size of the last picture taken, which judges how many steps
    // each side of the step a link names are taken.
    this.pictureSize = 0;
    this.discarded = false;
    this.firstWait = true;
    this.replayDone = false;
    this.enterAt = null;
    this.frameDue = false;
    this.terminalDue = false;
    this.refreshedAt = 0;
    this.atLineStart = true;
    // What the terminal is yet to show, in one buffer: a piece apart for
    // each echo and each output was as much work as the answer.
    this.forTerminal = new Uint8Array(terminalBufferSize);
    this.forTerminalSize = 0;
    // Whether "running" was told since the program last waited for a
    // person: a paste tells it once, not at each of its answers.
    this.toldRunning = false;
    // Answers typed, and answers the program has begun to read: a step
    // belongs to the answer read last, however far ahead others were
    // typed.  unread holds what is left to read of each answer typed.
    this.answers = 0;
    this.answersRead = 0;
    this.unread = [];
    this.unreadFrom = 0;
    this.readStarted = false;
    // The texts of the newest answers as sent, answer n's at n - 1 -
    // answersDropped: a line's feed is cut off only when one is asked for.
    this.answerTexts = [];
    this.answersDropped = 0;
    this.interrupted = false;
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
      typed: (bytes, kind, text, ahead) => {
        if (kind === "line") this.enterAt = performance.now();
        this.session.typed(bytes, kind, text, ahead);
        this.answers++;
        this.unread.push(bytes.length);
        this.answerTexts.push(text);
        if (this.answerTexts.length > keptAnswers * 2) {
          this.answerTexts = this.answerTexts.slice(-keptAnswers);
          this.answersDropped = this.answers - keptAnswers;
        }
        if (this.discarded) return;
        this.prediction.answered();
        // The lines of a paste go as the program reads them: the question
        // is about the picture before the first.
        if (this.prediction.on && !this.fromLink) {
          if (!this.holding) this.hold(this.steps.newest());
        } else {
          this.timeline.follow();
        }
        if (this.toldRunning) return;
        this.toldRunning = true;
        this.tell("running");
      },
    });
    this.discipline.onWait = () => this.waiting();
  }

  // What answer number (from 1) was, or undefined where it was let go.
  answerText(number) {
    const text = this.answerTexts[number - 1 - this.answersDropped];
    return text?.endsWith("\n") ? text.slice(0, -1) : text;
  }

  tell(kind, detail) {
    this.dispatchEvent(new CustomEvent(kind, { detail }));
  }

  async begin() {
    try {
      this.stop = await this.runProgram(this.name, {
        input: {
          read: (size) => this.read(size),
          take: (size) => this.take(size),
          close: () => this.discipline.close(),
        },
        output: (stream, bytes) => this.wrote(stream, bytes),
        wants: (kind) => this.wants(kind),
        picture: (kind, text) => this.pictured(kind, text),
        ended: (end) => this.ended(end),
      });
      // Another program was chosen, or Ctrl-C typed, while it loaded.
      if (this.discarded) this.stop("SIGKILL");
      else if (this.interrupted) this.stop("SIGINT");
    } catch (error) {
      if (this.discarded) return;
      this.tell("failed", String(error.message ?? error));
    }
  }

  // The program's read: the first bytes of an answer begin it.  A read
  // takes from one answer at most (see lineDiscipline.js); an answer that
  // ends the input has no bytes, and its read none.
  async read(size) {
    return this.counted(await this.discipline.read(size));
  }

  // What a read gets at once, an answer typed ahead, or null where it
  // would wait: the program takes it without unwinding (see run.js).
  take(size) {
    return this.discipline.hasInput() ? this.counted(this.discipline.take(size)) : null;
  }

  counted(bytes) {
    if (this.unreadFrom >= this.unread.length) return bytes;
    if (!this.readStarted) {
      this.answersRead++;
      this.readStarted = true;
    }
    this.unread[this.unreadFrom] -= bytes.length;
    if (this.unread[this.unreadFrom] <= 0) {
      this.readStarted = false;
      if (++this.unreadFrom > 1024) {
        this.unread = this.unread.slice(this.unreadFrom);
        this.unreadFrom = 0;
      }
    }
    return bytes;
  }

  // Keys typed at the terminal.
  keys(data) {
    this.discipline.keys(data);
  }

  // Another run takes the terminal: this one ends, and tells nothing more.
  discard() {
    this.discarded = true;
    this.stop?.("SIGKILL");
  }

  // The handshake with the program (see run.js and consoleDeviceWeb.cpp).
  // Which pictures the timeline takes, asked at each refill for its wait
  // and for the steps until the next: all while a person types; of a
  // link's replay every wait, the steps of its last answers and those
  // around the step it names; of answers pasted ahead none, as describing
  // each would take a long paste two or three times as long.  Those not
  // taken come as "passed", their number, or as a wait with no text, and
  // are counted all the same: the steps keep their numbers whichever are
  // kept, each tagged with the answers read before it.
  wants(kind) {
    if (this.replay.done) return !this.discipline.hasInput();
    if (kind === "wait") return true;
    // A link naming a line keeps every step, to find the first at it.
    if (this.line !== null) return true;
    if (this.step === 0) return this.replay.takesSteps();
    // The wait just recorded is numbered count: the steps after it count
    // on from there; those past the last kept are let go as they come.
    const count = this.steps.count;
    if (count >= this.step + this.aroundStep()) return false;
    return Math.max(0, this.step - this.aroundStep() - count - 1);
  }

  aroundStep() {
    const fit = Math.floor((bounds.maxCharacters * aroundStepShare) / Math.max(1, this.pictureSize));
    return Math.max(aroundStepLeast, Math.min(aroundStepMost, fit));
  }

  // Whether a step's picture, coming as number, is past those kept around
  // the step a link names: the rest of its answer is described all the
  // same, as the program is asked once an answer.
  pastStepNamed(number) {
    return this.step > 0 && !this.replay.done && number > this.step + this.aroundStep();
  }

  // Recorded as it comes, drawn when the page is next brought up to date.
  pictured(kind, text) {
    if (this.discarded) return;
    if (kind === "passed") this.steps.pass(Number(text));
    else if (kind === "wait" && text === "") this.steps.pass(1);
    else if (kind === "step" && this.pastStepNamed(this.steps.count + 1)) this.steps.pass(1);
    else {
      this.steps.record(kind, text, this.answersRead);
      this.pictureSize = text.length;
    }
    if (kind === "wait") this.replay.waited(this.steps.count);
    this.refreshSoon();
  }

  show(text) {
    if (this.discarded || !text) return;
    this.putText(text);
    this.atLineStart = text.endsWith("\n");
    this.toTerminal();
  }

  // text's UTF-8 at the end of what the terminal is to show: an echo is
  // plain ASCII but for what a person types otherwise.
  putText(text) {
    const buffer = this.roomFor(text.length);
    let at = this.forTerminalSize;
    for (let k = 0; k < text.length; k++) {
      const code = text.charCodeAt(k);
      if (code >= 0x80) return this.putBytes(encoder.encode(text));
      buffer[at++] = code;
    }
    this.forTerminalSize = at;
  }

  putBytes(bytes) {
    this.roomFor(bytes.length).set(bytes, this.forTerminalSize);
    this.forTerminalSize += bytes.length;
  }

  // The buffer, with room for size more bytes.
  roomFor(size) {
    const needed = this.forTerminalSize + size;
    if (needed > this.forTerminal.length) {
      const larger = new Uint8Array(Math.max(needed, 2 * this.forTerminal.length));
      larger.set(this.forTerminal.subarray(0, this.forTerminalSize));
      this.forTerminal = larger;
    }
    return this.forTerminal;
  }

  // What the terminal is to show goes to it at once, but while answers are
  // typed ahead: then at a frame now and then, and when the program waits
  // for a person, in one write, as each write is the terminal emulator's
  // work apart.
  toTerminal() {
    if (this.typedAhead()) this.refreshSoon();
    else this.flushTerminal();
  }

  // The program's output, as it runs an answer, goes to the terminal at
  // the next frame (the emulator draws no sooner), and at its wait or end:
  // a long answer's output in one write, of which the emulator parses only
  // what its scrollback keeps.
  outputToTerminal() {
    if (this.typedAhead()) return this.refreshSoon();
    if (this.terminalDue) return;
    this.terminalDue = true;
    this.frame(() => {
      this.terminalDue = false;
      if (!this.discarded) this.flushTerminal();
    });
  }

  // A link's answers still to type, or keys typed and not yet read.
  typedAhead() {
    return !this.replay.done || this.discipline.hasInput();
  }

  flushTerminal() {
    if (this.forTerminalSize === 0) return;
    const all = this.forTerminal.slice(0, this.forTerminalSize);
    // A long paste's buffer is not held on to once it is written.
    if (this.forTerminal.length > 16 * terminalBufferSize) this.forTerminal = new Uint8Array(terminalBufferSize);
    this.forTerminalSize = 0;
    this.tell("terminal", all);
  }

  wrote(stream, bytes) {
    this.session.wrote(stream, bytes);
    if (this.discarded) return;
    this.putBytes(bytes);
    this.outputToTerminal();
    this.atLineStart = bytes.length > 0 ? bytes[bytes.length - 1] === 0x0a : this.atLineStart;
  }

  refreshSoon() {
    if (this.frameDue) return;
    this.frameDue = true;
    this.frame(() => {
      this.frameDue = false;
      if (this.discarded) return;
      if (!this.typedAhead() || performance.now() - this.refreshedAt > aheadRefreshMs) this.refresh();
      else this.refreshSoon();
    });
  }

  // The terminal, the session's text, the link and the timeline up to
  // date, and the picture too, but while answers are typed ahead.
  refresh() {
    this.refreshedAt = performance.now();
    // A program that ended before a link's last answers reads no more.
    if (!this.replay.done && !this.session.end)
      this.tell("progress", { typed: this.replay.total - this.replay.left, of: this.replay.total });
    if (this.typedAhead()) this.timeline.update();
    else this.timeline.refresh();
    this.refreshText();
  }

  refreshText() {
    this.flushTerminal();
    const shown = this.session.takeShown();
    this.tell("text", { shown, dropped: this.session.shownDropped, answers: this.session.takeAnswers() });
  }

  // The program is to wait for an answer: the next line of a link's
  // answers is typed at once; with none left, the page is brought up to
  // date and waits for a person.
  waiting() {
    if (this.discarded) return;
    if (this.firstWait) {
      this.firstWait = false;
      this.tell("first", performance.now() - this.started);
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
    this.toldRunning = false;
    this.tell("waiting");
  }

  // Once a link's answers are all typed, the step it names is shown, or
  // the first at the line it names ("noStep" where none stands there).
  replayed() {
    if (this.replayDone) return;
    this.replayDone = true;
    this.tell("replayed");
    if (this.step > 0) {
      this.timeline.show(this.step);
      this.named = true;
    } else if (this.line) {
      const { file, line } = this.line;
      const place = stepAt(this.timeline.entries, -1, file, line, false, (entry) => placeOf(entry, textOf));
      if (place >= 0) this.timeline.showAt(place);
      else {
        // Drawn now, so that what is said of the line is not said over.
        this.timeline.last();
        this.tell("noStep", this.line);
      }
      this.named = place >= 0;
    }
    this.step = 0;
    this.line = null;
  }

  // The picture stays at the step before the learner's answer until the
  // program has taken it to its next wait or its end.
  hold(before) {
    this.holding = true;
    this.before = before;
    this.timeline.hold();
  }

  // There: a question, if the answer changed the structure; the new
  // picture is drawn at once otherwise.  The first wait follows no answer;
  // a program that ends without one has read nothing, and its run is the
  // learner's answer.
  ask(ended) {
    if (!this.holding) return;
    this.holding = false;
    const answered = this.answers > 0 || ended;
    if (!answered || !this.prediction.offer(descriptionOf(this.before), descriptionOf(this.steps.newest())))
      this.timeline.follow();
  }

  drawNow() {
    this.timeline.refresh();
    this.tell("drawn", { enterAt: this.enterAt });
    this.enterAt = null;
    this.refreshText();
  }

  ended(end) {
    this.session.ended(end);
    if (this.discarded) return;
    this.putText((this.atLineStart ? "" : "\r\n") + endLine(end) + "\r\n");
    this.toTerminal();
    if (this.replay.done) this.replayed();
    this.ask(true);
    this.drawNow();
    // A program that read nothing opens at its first step, not its end.
    if (this.firstWait && !this.named && this.timeline.following) {
      const first = this.timeline.entries.findIndex((entry) => entry.kind === "step");
      if (first >= 0) this.timeline.showAt(first);
    }
    this.tell("ended", { name: this.name, end });
  }
}
