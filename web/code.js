// The code pane: the program's own sources (see codeSources.mjs, which the
// page's build runs), the line of the step shown lit and the one lit
// before it faintly marked, the locals the step names marked in the line
// as the picture marks them, and above the code the calls the step is in.
//
// A step's description says where it stands (see drawing.js): "at"
// { file, line }, the file repository-relative; "calls", the calls it is
// in, the outermost first ("addNode(65)"); at a wait, "waiting", what the
// program waits for.
//
// On the page, for tests: inside #code each file in an element with
// data-file, each line shown an element with data-line (the file's
// number), the lit line with aria-current="step"; #call the calls.
import { textOf } from "./steps.js";

// The answers that led to the entry at place among entries: those typed
// since the waits just before its run of steps began, as texts (texts[i]
// is answer i + 1's, or undefined where it was let go).  Where pictures
// were passed between (a paste, a link's replay), which answers took no
// steps is not known: the step's own answer alone is said.
export function answersOf(entries, place, texts) {
  const entry = entries[place];
  if (!entry || entry.kind !== "step") return [];
  let at = place;
  while (at >= 0 && entries[at].kind === "step") at--;
  if (at < 0) return [];
  const joined = (first) => entries[first].number + 1 === entries[first + 1].number;
  if (!joined(at)) return entry.answer > 0 ? [{ number: entry.answer, text: texts(entry.answer) }] : [];
  while (at > 0 && entries[at - 1].kind === "wait" && joined(at - 1)) at--;
  const answers = [];
  for (let answer = entries[at].answer + 1; answer <= entry.answer; answer++)
    answers.push({ number: answer, text: texts(answer) });
  return answers;
}

// "answer 26 (`3`, `65`), in addNode(65)": the answer the step came
// after, the answers that started its calls, and the innermost call.
export function whereSaid(entry, description, answers) {
  const known = answers.filter(({ text }) => text !== undefined);
  let said = entry.answer === 0 ? "before any answer" : "answer " + entry.answer;
  if (known.length > 0) said += " (" + known.map(({ text }) => "`" + text + "`").join(", ") + ")";
  const calls = description?.calls ?? [];
  if (calls.length > 0) said += ", in " + calls[calls.length - 1];
  return said;
}

// Where an entry stands, { file, line }, read from its text without
// parsing the whole picture: "at" is an object only at the top level, and
// no text in a string can hold its unescaped quotes.
export function placeOf(entry, text) {
  const found = entry ? /"at":\{"file":"((?:[^"\\]|\\.)*)","line":(\d+)\}/.exec(text(entry)) : null;
  return found ? { file: JSON.parse('"' + found[1] + '"'), line: Number(found[2]) } : null;
}

// The place of the next entry after from (the previous, backwards) that
// stands at file:line, or -1; place(entry) says where an entry stands.
export function stepAt(entries, from, file, line, backwards, place) {
  const by = backwards ? -1 : 1;
  for (let at = from + by; at >= 0 && at < entries.length; at += by) {
    if (sameAt(place(entries[at]), { file, line })) return at;
  }
  return -1;
}

// The step a line chosen goes to: the next at it (backwards, the one
// before), or where there is none that way the nearest the other, or the
// one shown if it alone stands there; -1 where none kept does.
export function chosenStep(entries, from, file, line, backwards, place) {
  for (const way of [backwards, !backwards]) {
    const found = stepAt(entries, from, file, line, way, place);
    if (found >= 0) return found;
  }
  return sameAt(place(entries[from]), { file, line }) ? from : -1;
}

const sameAt = (a, b) => a && b && a.file === b.file && a.line === b.line;

export class CodeView extends EventTarget {
  // root: #code; call: #call; said: the lit line in words, a live region
  // only for what the pane's own keys choose: at a step the page's words
  // of what changed are said, and one announcement a step is enough.
  constructor(root, call, said) {
    super();
    this.root = root;
    this.call = call;
    this.said = said;
    this.files = new Map();
    this.lit = null;
    this.before = null;
    this.cursor = null;
    root.addEventListener("click", (e) => {
      const line = e.target.closest("[data-line]");
      if (line) this.choose(line, e.shiftKey);
    });
    root.addEventListener("keydown", (e) => this.key(e));
  }

  // The program's sources, as the page's build left them in code/NAME.js.
  // A step shown while they load is shown once they are there; a program
  // chosen while another's load is left to the last chosen.
  async open(name) {
    this.files.clear();
    this.lit = this.before = this.cursor = this.shown = this.fileShown = null;
    this.call.textContent = "";
    this.root.replaceChildren();
    const opening = (this.opening = {});
    const sources = await loaded(name);
    if (!sources || opening !== this.opening) return;
    const tabs = document.createElement("p");
    tabs.className = "code-files";
    for (const { path, lines } of sources) {
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = path.replace(/.*\//, "");
      button.title = path;
      button.addEventListener("click", () => this.showFile(path));
      tabs.append(button);
      const file = document.createElement("div");
      file.className = "code-file";
      file.dataset.file = path;
      file.setAttribute("aria-label", path);
      file.hidden = true;
      this.files.set(path, { file, button, lines });
    }
    this.root.append(tabs, ...[...this.files.values()].map(({ file }) => file));
    this.showFile(sources[0]?.path);
    if (this.shown) this.show(...this.shown);
  }

  showFile(path) {
    if (path === this.fileShown) return;
    this.fileShown = path;
    for (const [name, shown] of this.files) {
      if (name === path) rendered(shown);
      shown.file.hidden = name !== path;
      shown.button.setAttribute("aria-pressed", String(name === path));
    }
  }

  lineAt(at) {
    const shown = at ? this.files.get(at.file) : null;
    return shown ? rendered(shown).querySelector(`[data-line="${at.line}"]`) : null;
  }

  // The step drawn: its line lit, the one before faintly marked, the
  // step's locals marked in it (those the picture marks as changed, moved
  // say, as changed here too: changed, their names), and its calls above.
  show(entry, description, previousDescription, answers, changed = []) {
    this.shown = [entry, description, previousDescription, answers, changed];
    const at = description?.at ?? null;
    const before = previousDescription?.at ?? null;
    this.lit?.removeAttribute("aria-current");
    this.lit?.querySelectorAll("mark.local").forEach((mark) => mark.replaceWith(mark.textContent));
    this.before?.classList.remove("before");
    this.lit = this.lineAt(at);
    this.before = sameAt(at, before) ? null : this.lineAt(before);
    this.before?.classList.add("before");
    const calls = description?.calls ?? [];
    const started = answers.filter(({ text }) => text !== undefined);
    // The innermost call in bold: the one the lit line is in.
    const named = calls.map((call, at) => {
      if (at < calls.length - 1) return call + " \u2192 ";
      const innermost = document.createElement("strong");
      innermost.textContent = call;
      return innermost;
    });
    this.call.replaceChildren(
      ...named,
      (calls.length > 0 && started.length > 0
        ? " \u2014 answer " + entry.answer + ": " + started.map(({ text }) => text).join(" then ")
        : "") + (description?.waiting ? (calls.length > 0 ? "; " : "") + "waiting for " + description.waiting : ""),
    );
    if (!this.lit) return;
    this.showFile(at.file);
    this.lit.setAttribute("aria-current", "step");
    markLocals(this.lit, localsOf(description), new Set(changed));
    this.cursor = this.lit;
    this.scrollTo(this.lit);
    // "line 48, current = current->link: current moves to 70".
    const code = this.lit.querySelector("code").textContent.trim().replace(/;$/, "");
    const what = description.step ?? (description.waiting ? "waiting for " + description.waiting : "");
    this.say("off", "line " + at.line + ", " + code + (what ? ": " + what : ""));
  }

  say(live, text) {
    this.said.setAttribute("aria-live", live);
    this.said.textContent = text;
  }

  // Scrolled once a frame at most, where the page is laid out anyway: a
  // step drawn does not lay the page out a second time for the pane.
  scrollTo(line) {
    const due = this.scrollDue;
    this.scrollDue = line;
    if (due === undefined || due === null)
      requestAnimationFrame(() => {
        if (this.scrollDue?.isConnected) scrollWithin(this.root, this.scrollDue);
        this.scrollDue = null;
      });
  }

  choose(line, backwards) {
    this.cursor = line;
    const file = line.closest("[data-file]").dataset.file;
    this.dispatchEvent(new CustomEvent("choose", { detail: { file, line: Number(line.dataset.line), backwards } }));
  }

  // Up and Down move among the lines shown, Enter chooses one (Shift: the
  // step before at it).
  key(e) {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    const shown = [...this.files.values()].find(({ file }) => !file.hidden)?.file;
    if (!shown) return;
    let line = this.cursor?.isConnected && !this.cursor.closest("[hidden]") ? this.cursor : null;
    if (e.key === "Enter" && line) {
      e.preventDefault();
      this.choose(line, e.shiftKey);
      return;
    }
    const by = { ArrowDown: 1, ArrowUp: -1 }[e.key];
    if (!by) return;
    e.preventDefault();
    line = line ? (by > 0 ? line.nextElementSibling : line.previousElementSibling) : shown.firstElementChild;
    if (!line) return;
    this.cursor?.classList.remove("cursor");
    this.cursor = line;
    line.classList.add("cursor");
    this.scrollTo(line);
    this.say("polite", "line " + line.dataset.line + ", " + line.querySelector("code").textContent.trim());
  }

  // Said where no step of the timeline stands at a line chosen.
  none(file, line) {
    this.say("polite", "No step of the timeline stands at line " + line + " of " + file + ".");
  }
}

// The line brought into the pane's view, below its row of files, by
// scrolling the pane alone: the page stays where it is under the pointer.
// A line out of view comes to the middle, with the code around it.
function scrollWithin(pane, line) {
  const box = pane.getBoundingClientRect();
  const at = line.getBoundingClientRect();
  const top = box.top + (pane.querySelector(".code-files")?.offsetHeight ?? 0);
  if (at.top < top || at.bottom > box.bottom) pane.scrollTop += at.top - (top + box.bottom - at.height) / 2;
}

// A file's lines are laid out the first time it is shown.
function rendered(shown) {
  if (shown.lines) {
    let last = 0;
    shown.file.innerHTML = shown.lines
      .map(([number, markup]) => {
        const folded = number > last + 1 ? " data-folded" : "";
        last = number;
        return `<div class="line" data-line="${number}"${folded}><span class="number">${number}</span><code>${markup}</code></div>`;
      })
      .join("");
    shown.lines = null;
  }
  return shown.file;
}

// The locals a step names: its markers of local variables.
function localsOf(description) {
  const names = new Set();
  for (const part of description?.parts ?? [])
    for (const marker of part.markers ?? []) if (marker.local) names.add(marker.name);
  return names;
}

// Each name in the line's code, outside its comments and strings, marked
// as the picture marks a local, and as changed where it is.
function markLocals(line, names, changed) {
  if (names.size === 0) return;
  const pattern = new RegExp("\\b(" + [...names].map((n) => n.replace(/\W/g, "\\$&")).join("|") + ")\\b", "g");
  const walker = document.createTreeWalker(line.querySelector("code"), NodeFilter.SHOW_TEXT);
  const texts = [];
  while (walker.nextNode()) {
    if (!walker.currentNode.parentElement.closest(".hljs-comment, .hljs-string")) texts.push(walker.currentNode);
  }
  for (const text of texts) {
    const parts = text.data.split(pattern);
    if (parts.length === 1) continue;
    text.replaceWith(
      ...parts.map((part, i) => {
        if (i % 2 === 0) return part;
        const mark = document.createElement("mark");
        mark.className = "local";
        if (changed.has(part)) mark.dataset.change = "";
        mark.textContent = part;
        return mark;
      }),
    );
  }
}

async function loaded(name) {
  const scripts = () => window.dsdemos_code ?? {};
  if (!(name in scripts()))
    await new Promise((resolve) => {
      const script = document.createElement("script");
      script.src = "code/" + name + ".js";
      script.onload = script.onerror = () => resolve();
      document.head.append(script);
    });
  return scripts()[name] ?? null;
}

// The pane follows the timeline: each step shown is lit, the locals the
// picture drew as changed marked so in the code, and the answers that
// started it named (answerText(n): answer n as typed); a line chosen in
// the pane takes the timeline to the next step at it, or the one before.
export function followTimeline(code, timeline, picture, answerText) {
  const answersAt = (entry) => answersOf(timeline.entries, timeline.kept.placeOf(entry.number), answerText);
  timeline.where = (entry, description) => whereSaid(entry, description, answersAt(entry));
  code.addEventListener("choose", ({ detail: { file, line, backwards } }) => {
    const place = chosenStep(timeline.entries, timeline.at, file, line, backwards, (entry) => placeOf(entry, textOf));
    if (place < 0) code.none(file, line);
    else timeline.showAt(place);
  });
  timeline.addEventListener("show", ({ detail }) => {
    const changedLocals = [...picture.querySelectorAll(".marker[data-local][data-change]")];
    code.show(
      detail.entry,
      detail.description,
      detail.previousDescription,
      answersAt(detail.entry),
      changedLocals.map((marker) => marker.dataset.marker),
    );
  });
}
