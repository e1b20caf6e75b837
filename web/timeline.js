// The timeline: every picture of the session, in order, each tagged with
// the answer that caused it, to walk back and forth under the picture a
// step or an answer at a time.  An answer's steps are those the program
// took once it had read it, and the wait after them (answer 0: those
// before the first).
//
// What it keeps, in bounded memory, and what it lets go: see steps.js.
// Where it has let pictures go, the timeline says so.
//
// What others use (web/page.js): the pictures are recorded in a store
// (steps.js's Steps, the run's) handed to clear(); an entry is { number,
// answer, kind }: answer is the number of answers the program had read
// before it (0 before the first).
//   timeline.addEventListener("show", (e) => ...)  a step was drawn;
//       e.detail is { entry, previous, description, previousDescription,
//       sinceDescription } (previous: the kept entry before it, or null;
//       sinceDescription: what the picture's marks compare it with, the
//       step before at a step, the wait before the answer at a wait or
//       the end; the descriptions parsed, as drawn).
//   timeline.newest()      the newest entry, or null
//   timeline.shown()       the entry drawn
//   timeline.show(K)       draws step K (the nearest kept one after it)
//   timeline.answerText    answerText(n), answer n as typed, or undefined
//   timeline.progress(p)   while a link replays, p = { typed, of }: its
//                          answers typed so far and in all, said on a
//                          line while the controls wait; null once done
//   timeline.following     true while the newest step is drawn as it comes
//   timeline.hold()        draws the newest step and stays there, whatever
//                          comes, until follow()
//   descriptionOf(entry)   the entry's description, parsed, or null
//
// On the page: the element #timeline carries data-count (the newest
// step's number), data-first (the first step kept), data-at (the step
// drawn) and data-answer (its answer); its buttons and the keys Left,
// Right, Home and End on the picture move through the steps, Page Up and
// Page Down (there and on the timeline) and two buttons to the first
// step of the answer before and after; the slider goes by answers; play
// steps forward at a speed.

import { draw } from "./drawing.js";
import { Steps, descriptionOf } from "./steps.js";

export { descriptionOf } from "./steps.js";

// One formatter for the counts, as making one at each call (what
// toLocaleString does) costs more than the rest of the line.
export const thousands = new Intl.NumberFormat("en");

export class Timeline extends EventTarget {
  // root: the #timeline element, holding the controls; picture: the
  // element the pictures are drawn in.
  constructor(root, picture) {
    super();
    this.root = root;
    this.picture = picture;
    this.control = (name) => root.querySelector(`[data-control="${name}"]`);
    this.timer = null;
    // Says where a step stands, if given (see said).
    this.where = null;
    this.answerText = () => undefined;
    this.clear();
    this.control("first").addEventListener("click", () => this.first());
    this.control("back").addEventListener("click", () => this.back());
    this.control("play").addEventListener("click", () => (this.timer ? this.pause() : this.play()));
    this.control("speed").addEventListener("change", () => {
      if (this.timer) this.play();
    });
    this.control("forward").addEventListener("click", () => this.forward());
    this.control("last").addEventListener("click", () => this.last());
    this.control("previous-answer").addEventListener("click", () => this.previousAnswer());
    this.control("next-answer").addEventListener("click", () => this.nextAnswer());
    this.control("slider").addEventListener("input", (e) => this.showAnswer(Number(e.target.value)));
    picture.addEventListener("keydown", (e) => this.key(e));
    // Page Up and Page Down anywhere on the timeline but in its menu.
    root.addEventListener("keydown", (e) => {
      if (e.target.tagName !== "SELECT" && (e.key === "PageUp" || e.key === "PageDown")) this.key(e);
    });
  }

  // A new session, its pictures to be recorded in kept: nothing drawn.
  clear(kept = new Steps()) {
    if (this.timer) clearInterval(this.timer);
    this.timer = null;
    this.kept = kept;
    this.current = null;
    this.drawn = null;
    this.drawnDescription = null;
    this.following = true;
    this.picture.replaceChildren();
    this.replaying = null;
    this.control("progress").hidden = true;
    this.update();
  }

  // The place of the step chosen among those kept: letting pictures go
  // moves the rest, and a step let go gives way to the next kept.
  get at() {
    if (this.current === null) return -1;
    return Math.min(this.kept.placeOf(this.current.number), this.entries.length - 1);
  }

  // The step a link names: the one shown, but the newest (0).
  stepNamed() {
    const entry = this.shown();
    return entry && entry !== this.newest() ? entry.number : 0;
  }

  get entries() {
    return this.kept.entries;
  }

  get count() {
    return this.kept.count;
  }

  newest() {
    return this.kept.newest();
  }

  shown() {
    return this.entries[this.at] ?? null;
  }

  // Draws what is due: the newest step while following it, and the
  // controls as they now stand.
  refresh() {
    if (this.following && this.entries.length > 0) this.showAt(this.entries.length - 1, true);
    else this.update();
  }

  // From now on the newest step is drawn (an answer was typed).
  follow() {
    this.following = true;
  }

  hold() {
    this.last();
    this.following = false;
  }

  show(number) {
    this.showAt(Math.min(this.kept.placeOf(number), this.entries.length - 1));
  }

  // The place of the first kept entry of answer or a later one: the
  // entries' answers never go down.
  placeOfAnswer(answer) {
    const entries = this.entries;
    let low = 0;
    let high = entries.length;
    while (low < high) {
      const middle = (low + high) >> 1;
      if (entries[middle].answer < answer) low = middle + 1;
      else high = middle;
    }
    return low;
  }

  // The first step of answer (or of the next kept after it).
  showAnswer(answer) {
    this.showAt(Math.min(this.placeOfAnswer(answer), this.entries.length - 1));
  }

  previousAnswer() {
    const start = this.placeOfAnswer(this.shown()?.answer ?? 0);
    if (start > 0) this.showAnswer(this.entries[start - 1].answer);
  }

  nextAnswer() {
    const next = this.placeOfAnswer((this.shown()?.answer ?? 0) + 1);
    if (next < this.entries.length) this.showAt(next);
  }

  // What the picture of entry at place is marked against: at a wait or
  // the end, the wait before its answer, as what the words under it say
  // is what the whole answer changed; at a step, the step before.
  since(entry, place) {
    if (entry.kind === "step") return this.entries[place - 1] ?? null;
    for (let at = Math.min(this.placeOfAnswer(entry.answer), place) - 1; at >= 0; at--)
      if (this.entries[at].kind !== "step") return this.entries[at];
    return null;
  }

  first() {
    this.showAt(0);
  }
  back() {
    this.showAt(this.at - 1);
  }
  forward() {
    this.showAt(this.at + 1);
  }
  last() {
    this.showAt(this.entries.length - 1);
  }

  showAt(place, following = place === this.entries.length - 1) {
    if (place < 0 || place >= this.entries.length) return;
    this.following = following;
    const entry = this.entries[place];
    this.current = entry;
    if (this.drawn !== entry) {
      const previous = this.entries[place - 1] ?? null;
      const since = this.since(entry, place);
      const description = descriptionOf(entry);
      const previousDescription = descriptionOf(previous);
      const sinceDescription = since === previous ? previousDescription : descriptionOf(since);
      try {
        draw(this.picture, description, sinceDescription);
      } catch (error) {
        console.warn("picture " + entry.number + ": " + error.message);
      }
      this.drawn = entry;
      this.drawnDescription = description;
      this.dispatchEvent(
        new CustomEvent("show", { detail: { entry, previous, description, previousDescription, sinceDescription } }),
      );
    }
    this.update();
  }

  // From the step shown; right after an answer, from its first step.
  play() {
    this.pause();
    const perSecond = Number(this.control("speed").value) || 2;
    if (this.at >= this.entries.length - 1) this.showAnswer(this.newest()?.answer ?? 0);
    if (this.at >= this.entries.length - 1) this.first();
    this.timer = setInterval(() => {
      this.forward();
      if (this.at >= this.entries.length - 1) this.pause();
    }, 1000 / perSecond);
    this.update();
  }

  pause() {
    if (this.timer) clearInterval(this.timer);
    this.timer = null;
    this.update();
  }

  key(event) {
    const moves = {
      ArrowLeft: () => this.back(),
      ArrowRight: () => this.forward(),
      Home: () => this.first(),
      End: () => this.last(),
      PageUp: () => this.previousAnswer(),
      PageDown: () => this.nextAnswer(),
    };
    const move = moves[event.key];
    if (!move || event.altKey || event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    if (this.replaying) return;
    this.pause();
    move();
  }

  // The controls and the text as the timeline now stands.
  update() {
    const entry = this.shown();
    const kept = this.entries.length;
    const root = this.root;
    const at = this.at;
    root.dataset.count = this.count;
    root.dataset.first = this.entries[0]?.number ?? 0;
    root.dataset.at = entry?.number ?? 0;
    root.dataset.answer = entry?.answer ?? 0;
    const answer = entry?.answer ?? 0;
    const start = this.placeOfAnswer(answer);
    const end = this.placeOfAnswer(answer + 1);
    const slider = this.control("slider");
    slider.min = this.entries[0]?.answer ?? 0;
    slider.max = Math.max(Number(slider.min) + 1, this.newest()?.answer ?? 0);
    slider.value = answer;
    slider.disabled = (this.newest()?.answer ?? 0) === (this.entries[0]?.answer ?? 0);
    const within = entry ? this.answerName(answer) + ": step " + this.stepsOf(start, end, at) : "";
    slider.setAttribute("aria-valuetext", entry ? within : "no steps");
    this.control("within").textContent = within;
    const controls = { first: at <= 0, back: at <= 0, forward: at >= kept - 1, last: at >= kept - 1 };
    controls["previous-answer"] = start <= 0;
    controls["next-answer"] = end >= kept;
    controls.play = kept < 2;
    if (this.replaying) slider.disabled = true;
    for (const [name, off] of Object.entries(controls)) this.control(name).disabled = off || this.replaying !== null;
    // A button that has just disabled itself (Last at the last step) would
    // drop the focus to the page's start: it goes to the picture, where
    // the same keys walk on.
    if (root.contains(document.activeElement) && document.activeElement.disabled)
      this.picture.focus({ preventScroll: true });
    this.control("play").textContent = this.timer ? "Pause" : "Play";
    this.control("play").setAttribute("aria-pressed", String(this.timer !== null));
    this.control("text").textContent = entry ? this.said(entry) : "";
    const cut = this.control("cut");
    cut.hidden = this.entries.length === this.count;
    if (!cut.hidden) cut.textContent = this.letGo();
  }

  // "2 of its 6": where the step at place stands among its answer's, kept
  // from start to end; "2 of the 6 kept" where some of them were not.
  stepsOf(start, end, place) {
    const from = (this.entries[start - 1]?.number ?? 0) + 1;
    const whole = this.entries[end - 1].number - from + 1 === end - start;
    return place - start + 1 + (whole ? " of its " + (end - start) : " of the " + (end - start) + " kept");
  }

  // A link's replay, { typed, of } answers, or null once it is done: the
  // controls wait meanwhile.
  progress(replaying) {
    this.replaying = replaying;
    const line = this.control("progress");
    line.hidden = replaying === null;
    if (replaying) {
      const bar = line.querySelector("progress");
      bar.max = replaying.of;
      bar.value = replaying.typed;
      line.querySelector("span").textContent =
        "Replaying the link: answer " + thousands.format(replaying.typed) + " of " + thousands.format(replaying.of);
    }
    this.update();
  }

  // "answer 3 (`9`)": its number and, where it is kept, what was typed.
  answerName(answer) {
    if (answer === 0) return "before any answer";
    const text = this.answerText(answer);
    if (text === undefined) return "answer " + answer;
    const shown = text === "" ? "end of input" : "`" + (text.length > 40 ? text.slice(0, 39) + "\u2026" : text) + "`";
    return "answer " + answer + " (" + shown + ")";
  }

  // "step 14 of 52, answer 3 (`70`): current moves to 3", "step 17 of 52,
  // after answer 3 (`70`): waiting for answer 4"; where the step names
  // its calls and where(entry, description) is given, "step 14 of 52,
  // answer 3 (`3`, `65`), in addNode(65): current moves to 70".
  said(entry) {
    const description =
      entry.kind !== "step" ? null : entry === this.drawn ? this.drawnDescription : descriptionOf(entry);
    const name = this.answerName(entry.answer);
    let when = entry.kind === "step" || entry.answer === 0 ? name : "after " + name;
    let what;
    if (entry.kind === "wait") what = "waiting for answer " + (entry.answer + 1);
    else if (entry.kind === "end") what = "the program has ended";
    else what = description?.step ?? "a step";
    if (entry.kind === "step" && description?.calls && this.where) when = this.where(entry, description);
    return "step " + entry.number + " of " + this.count + ", " + when + ": " + what;
  }

  letGo() {
    const number = (n) => thousands.format(n);
    const passed = this.kept.passed;
    const thinned = this.count - this.entries.length - passed;
    const why = [];
    if (thinned > 0) why.push(number(thinned) + " of the oldest, let go to keep the page's memory bounded");
    if (passed > 0) why.push(number(passed) + " of answers typed ahead or replayed, not taken");
    return (
      "Kept: " +
      number(this.entries.length) +
      " of the session's " +
      number(this.count) +
      " steps; " +
      why.join(", and ") +
      "."
    );
  }
}
