// The page: the list of programs, and the chosen one running in a
// terminal, with its picture, its session as text, a link that replays it
// and a button that saves it.  index.html?program=NAME&input=TEXT starts
// NAME and types TEXT's lines (Enter as LF, Ctrl-D as \x04), each once the
// program waits for it.

import { draw } from "picture.js";
import { run } from "program.js";
import { programs } from "programs.js";
import { Session, endLine } from "session.js";
import { LineDiscipline } from "terminal.js";

const element = (id) => document.getElementById(id);

// Emscripten ends a program by throwing its ExitStatus, which is no
// fault of the page's: it is not reported as one.
for (const event of ["error", "unhandledrejection"]) {
  window.addEventListener(event, (e) => {
    const reason = e.error ?? e.reason;
    if (reason && reason.name === "ExitStatus")
      e.preventDefault();
  });
}

let terminal = null;
let current = null;

// How long the session's text may lag while a program works through
// answers typed ahead.
const transcriptLagMs = 1000;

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
      start(name, "");
    });
    const line = document.createElement("span");
    line.textContent = shows;
    item.append(link, line);
    list.append(item);
  }
}

function openTerminal() {
  terminal = new window.Terminal({
    convertEol: true,
    scrollback: 10000,
    cols: 80,
    rows: 24,
    fontFamily: "ui-monospace, monospace",
  });
  terminal.open(element("terminal"));
  terminal.onData((data) => current?.discipline.keys(data));
}

// The keystrokes of TEXT up to the next Enter or Ctrl-D, and the rest.
function nextLine(text) {
  const at = text.search(/[\n\x04]/);
  return at < 0 ? [text, ""] : [text.slice(0, at + 1), text.slice(at + 1)];
}

class Run {
  // started: when the run was asked for, on the clock of the page's
  // opening.
  constructor(name, input, started) {
    this.name = name;
    this.input = input;
    this.session = new Session(name);
    this.started = started;
    this.firstWait = true;
    this.enterAt = null;
    this.transcriptDue = false;
    this.atLineStart = true;
    this.interrupted = false;
    this.discipline = new LineDiscipline({
      echo: (text) => this.show(text),
      interrupt: (dropped) => {
        this.session.interrupted(dropped);
        this.interrupted = true;
        this.stop?.("SIGINT");
      },
      typed: (bytes, kind, text) => {
        if (kind === "line")
          this.enterAt = performance.now();
        this.session.typed(bytes, kind, text);
        if (this.isCurrent() && document.body.dataset.state !== "running")
          document.body.dataset.state = "running";
      },
    });
    this.discipline.onWait = () => this.waiting();
  }

  async begin() {
    try {
      this.stop = await run(this.name, {
        input: this.discipline,
        output: (stream, bytes) => this.wrote(stream, bytes),
        // Drawn only where the person waits: answers typed ahead go
        // straight through, as a paste must.  No steps yet.
        wants: (kind) => kind === "wait" && !this.discipline.hasInput(),
        picture: (kind, text) => this.redraw(text),
        ended: (end) => this.ended(end),
      });
      // Ctrl-C typed while the program was still loading.
      if (this.interrupted)
        this.stop("SIGINT");
    } catch (error) {
      if (!this.isCurrent())
        return;
      element("status").textContent = String(error.message ?? error);
      document.body.dataset.state = "ended";
    }
  }

  isCurrent() {
    return current === this;
  }

  show(text) {
    if (!this.isCurrent() || !text)
      return;
    terminal.write(text);
    this.atLineStart = text.endsWith("\n");
  }

  wrote(stream, bytes) {
    this.session.wrote(stream, bytes);
    if (!this.isCurrent())
      return;
    terminal.write(bytes);
    this.atLineStart = bytes.length > 0 ? bytes[bytes.length - 1] === 0x0a : this.atLineStart;
    this.transcriptSoon();
  }

  transcriptSoon() {
    if (this.transcriptDue)
      return;
    this.transcriptDue = true;
    setTimeout(() => this.transcriptNow(), transcriptLagMs);
  }

  transcriptNow() {
    this.transcriptDue = false;
    if (!this.isCurrent())
      return;
    element("transcript").textContent = this.session.screen();
    element("share").href = shareLink(this.name, this.session.answers());
  }

  // The program is to wait for an answer: the screen, the text and the
  // link are up to date, and the next line of the given input is typed.
  waiting() {
    if (!this.isCurrent())
      return;
    if (this.firstWait) {
      this.firstWait = false;
      document.body.dataset.firstPromptMs = (performance.now() - this.started).toFixed(1);
    }
    this.transcriptNow();
    document.body.dataset.state = "waiting";
    if (!this.input) {
      document.body.dataset.replay = "done";
    } else {
      const [line, rest] = nextLine(this.input);
      this.input = rest;
      // After this wait has begun, as a person types.
      setTimeout(() => this.discipline.keys(line), 0);
    }
  }

  redraw(text) {
    if (!this.isCurrent())
      return;
    const container = element("picture");
    let description = null;
    try {
      description = text ? JSON.parse(text) : null;
    } catch (error) {
      console.warn(this.name + ": picture: " + error.message);
    }
    try {
      draw(container, description);
      container.getBoundingClientRect();
    } catch (error) {
      console.warn(this.name + ": picture: " + error.message);
    }
    if (this.enterAt !== null) {
      container.dataset.redrawMs = (performance.now() - this.enterAt).toFixed(2);
      this.enterAt = null;
    }
  }

  ended(end) {
    this.session.ended(end);
    if (!this.isCurrent())
      return;
    terminal.write((this.atLineStart ? "" : "\r\n") + endLine(end) + "\r\n");
    this.transcriptNow();
    element("status").textContent = this.name + " ended: "
      + (end.signal ? "ended by " + end.signal : "exit status " + end.status);
    element("again").hidden = false;
    document.body.dataset.state = "ended";
    document.body.dataset.exit = endLine(end);
  }
}

function shareLink(name, answers) {
  const base = location.href.split(/[?#]/)[0];
  return base + "?program=" + encodeURIComponent(name) + "&input=" + encodeURIComponent(answers);
}

function start(name, input, started = performance.now()) {
  if (!programs.some((p) => p.name === name)) {
    element("status").textContent = "There is no program named " + name + ".";
    return;
  }
  current?.stop?.("SIGKILL");
  current = new Run(name, input, started);
  for (const link of document.querySelectorAll("#programs a"))
    link.toggleAttribute("aria-current", link.dataset.program === name);
  element("run").hidden = false;
  element("title").textContent = name;
  element("status").textContent = "";
  element("again").hidden = true;
  element("transcript").textContent = "";
  element("picture").replaceChildren();
  delete document.body.dataset.exit;
  delete document.body.dataset.replay;
  document.body.dataset.state = "running";
  terminal.reset();
  terminal.focus();
  current.begin();
}

function save() {
  if (!current)
    return;
  const blob = new Blob([current.session.transcript()], { type: "text/plain" });
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = current.name + ".transcript";
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

listPrograms();
openTerminal();
element("again").addEventListener("click", () => start(current.name, ""));
element("save").addEventListener("click", save);
const query = new URLSearchParams(location.search);
if (query.has("program"))
  start(query.get("program"), query.get("input") ?? "", 0);
document.body.dataset.ready = "true";
