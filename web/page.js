// The page: the list of programs, and the chosen one running in a
// terminal, with its picture, its session as text, a link that replays it
// and a button that saves it.  index.html?program=NAME&input=TEXT starts
// NAME and types TEXT's lines (Enter as LF, Ctrl-D as \x04), each once the
// program waits for it.  Choosing a program puts it in the address, so
// that reload and Back work.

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
      history.pushState(null, "", link.href);
      start(name, "");
    });
    const line = document.createElement("span");
    line.textContent = shows;
    item.append(link, line);
    list.append(item);
  }
}

// The widest the terminal grows, as wide as the programs' menus.
const widestColumns = 80;
const narrowestColumns = 20;

function openTerminal() {
  terminal = new window.Terminal({
    convertEol: true,
    scrollback: 10000,
    cols: widestColumns,
    rows: 24,
    fontFamily: "ui-monospace, monospace",
  });
  terminal.open(element("terminal"));
  terminal.onData((data) => current?.discipline.keys(data));
  leaveOnEscape();
  new ResizeObserver(fitColumns).observe(element("run"));
}

// No program of the suite reads an escape, so Escape alone leaves the
// terminal for the rest of the page, where Tab goes on from the keys' line.
function leaveOnEscape() {
  terminal.attachCustomKeyEventHandler((e) => {
    if (e.key !== "Escape" || e.ctrlKey || e.altKey || e.metaKey || e.shiftKey)
      return true;
    if (e.type === "keydown")
      element("keys").focus();
    return false;
  });
}

// As many columns as the pane's width holds, so that the terminal is never
// cut off, and its scrollbar beside the last column, not over it; a cell
// is as wide as the terminal's screen is per column.
function fitColumns() {
  const screen = element("terminal").querySelector(".xterm-screen");
  if (!screen || screen.offsetWidth === 0)
    return;
  const cell = screen.offsetWidth / terminal.cols;
  const scrollbar = element("terminal").querySelector(".scrollbar.vertical")?.offsetWidth ?? 0;
  const room = element("run").clientWidth - scrollbar;
  const columns = Math.max(narrowestColumns, Math.min(widestColumns, Math.floor(room / cell)));
  if (columns !== terminal.cols)
    terminal.resize(columns, terminal.rows);
  element("terminal").style.width = Math.ceil(columns * cell + scrollbar) + "px";
  element("terminal").dataset.columns = columns;
}

// A screen reader hears the session from a log of its own: the terminal's
// screen reader mode takes no text from an emoji panel.  Each entry is
// the screen's text since the last wait, its last lines when it is long.
const spokenLines = 40;
const spokenEntries = 50;

function speak(text) {
  if (!text)
    return;
  const lines = text.split("\n");
  const entry = document.createElement("p");
  entry.textContent = lines.length > spokenLines ? lines.slice(-spokenLines).join("\n") : text;
  const log = element("spoken");
  log.append(entry);
  while (log.childElementCount > spokenEntries)
    log.firstElementChild.remove();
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
    this.spoken = 0;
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
        picture: (text) => this.redraw(text),
        ended: (end) => this.ended(end),
      });
      // Another program was chosen, or Ctrl-C typed, while it loaded.
      if (this.discarded)
        this.stop("SIGKILL");
      else if (this.interrupted)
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

  // The screen's text since it last spoke, to the screen reader's log.
  speakNew() {
    const screen = this.session.screen();
    speak(screen.slice(this.spoken));
    this.spoken = screen.length;
  }

  // Another run takes the terminal: this one ends, and shows nothing more.
  discard() {
    this.discarded = true;
    this.stop?.("SIGKILL");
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
    this.speakNew();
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
    this.speakNew();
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
    landing(name === "" ? "The address names no program." : "There is no program named \u201c" + name + "\u201d.");
    return;
  }
  element("notice").hidden = true;
  const previous = current;
  current = new Run(name, input, started);
  previous?.discard();
  for (const link of document.querySelectorAll("#programs a"))
    link.toggleAttribute("aria-current", link.dataset.program === name);
  element("run").hidden = false;
  element("title").textContent = name;
  element("status").textContent = "";
  element("again").hidden = true;
  element("transcript").textContent = "";
  element("spoken").replaceChildren();
  element("picture").replaceChildren();
  delete document.body.dataset.exit;
  delete document.body.dataset.replay;
  document.body.dataset.state = "running";
  terminal.reset();
  terminal.focus();
  current.begin();
}

// The page without a program, as it opens; notice, if any, says why.
function landing(notice = "") {
  const previous = current;
  current = null;
  previous?.discard();
  for (const link of document.querySelectorAll("#programs a"))
    link.removeAttribute("aria-current");
  element("run").hidden = true;
  element("notice").textContent = notice ? notice + " Choose one from the list." : "";
  element("notice").hidden = !notice;
  delete document.body.dataset.state;
}

// The program the address names, with the answers it types.
function fromAddress(started) {
  const query = new URLSearchParams(location.search);
  if (query.has("program"))
    start(query.get("program"), query.get("input") ?? "", started);
  else
    landing();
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
element("again").addEventListener("click", () => {
  history.replaceState(null, "", "?program=" + encodeURIComponent(current.name));
  start(current.name, "");
});
// After Save the keys go to the program again.
element("save").addEventListener("click", () => {
  save();
  terminal.focus();
});
window.addEventListener("popstate", () => fromAddress());
fromAddress(0);
document.body.dataset.ready = "true";
