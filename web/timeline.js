// The timeline: every picture of the session, in order, each tagged with
// the answer that caused it, to walk back and forth under the picture.
//
// What it keeps, in bounded memory, and what it lets go: see steps.js.
// Where it has let pictures go, the timeline says so.
//
// What others use (web/page.js): the pictures are recorded in a store
// (steps.js's Steps, the run's) handed to clear(); an entry is { number,
// answer, kind }: answer is the number of answers typed before it (0
// before the first).
//   timeline.addEventListener("show", (e) => ...)  a step was drawn;
//       e.detail is { entry, previous, description, previousDescription }
//       (previous: the kept entry before it, or null; the descriptions
//       parsed, as drawn).
//   timeline.newest()      the newest entry, or null
//   timeline.shown()       the entry drawn
//   timeline.show(K)       draws step K (the nearest kept one after it)
//   timeline.following     true while the newest step is drawn as it comes
//   timeline.hold()        draws the newest step and stays there, whatever
//                          comes, until follow()
//   descriptionOf(entry)   the entry's description, parsed, or null
//
// On the page: the element #timeline carries data-count (the newest
// step's number), data-first (the first step kept) and data-at (the step
// drawn); its buttons, slider and the keys Left, Right, Home and End on
// the picture move through the steps; play steps forward at a speed.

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
    this.clear();
    this.control("first").addEventListener("click", () => this.first());
    this.control("back").addEventListener("click", () => this.back());
    this.control("play").addEventListener("click", () => (this.timer ? this.pause() : this.play()));
    this.control("speed").addEventListener("change", () => {
      if (this.timer) this.play();
    });
    this.control("forward").addEventListener("click", () => this.forward());
    this.control("last").addEventListener("click", () => this.last());
    this.control("slider").addEventListener("input", (e) => this.showAt(Number(e.target.value) - 1));
    picture.addEventListener("keydown", (e) => this.key(e));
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
      const description = descriptionOf(entry);
      const previousDescription = descriptionOf(previous);
      try {
        draw(this.picture, description, previousDescription);
      } catch (error) {
        console.warn("picture " + entry.number + ": " + error.message);
      }
      this.drawn = entry;
      this.drawnDescription = description;
      this.dispatchEvent(new CustomEvent("show", { detail: { entry, previous, description, previousDescription } }));
    }
    this.update();
  }

  play() {
    this.pause();
    const perSecond = Number(this.control("speed").value) || 2;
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
    };
    const move = moves[event.key];
    if (!move || event.altKey || event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    this.pause();
    move();
  }

  // The controls and the text as the timeline now stands.
  update() {
    const entry = this.shown();
    const kept = this.entries.length;
    const root = this.root;
    root.dataset.count = this.count;
    root.dataset.first = this.entries[0]?.number ?? 0;
    root.dataset.at = entry?.number ?? 0;
    const slider = this.control("slider");
    slider.max = Math.max(1, kept);
    slider.value = this.at + 1;
    slider.disabled = kept < 2;
    slider.setAttribute("aria-valuetext", entry ? "step " + entry.number + " of " + this.count : "no steps");
    this.control("first").disabled = this.control("back").disabled = this.at <= 0;
    this.control("forward").disabled = this.control("last").disabled = this.at >= kept - 1;
    this.control("play").disabled = kept < 2;
    this.control("play").textContent = this.timer ? "Pause" : "Play";
    this.control("play").setAttribute("aria-pressed", String(this.timer !== null));
    this.control("text").textContent = entry ? this.said(entry) : "";
    const cut = this.control("cut");
    cut.hidden = this.entries.length === this.count;
    if (!cut.hidden) cut.textContent = this.letGo();
  }

  // "step 14 of 52, after answer 3: current moves to 3"; where the step
  // names its calls and where(entry, description) is given, "step 14 of
  // 52, answer 3 (`3`, `65`), in addNode(65): current moves to 70".
  said(entry) {
    const description =
      entry.kind !== "step" ? null : entry === this.drawn ? this.drawnDescription : descriptionOf(entry);
    let when = entry.answer === 0 ? "before any answer" : "after answer " + entry.answer;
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
    if (passed > 0) why.push(number(passed) + " of answers typed ahead, not taken");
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
