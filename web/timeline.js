// The timeline: every picture of the session, in order, each tagged with
// the answer that caused it, to walk back and forth under the picture.
//
// What it keeps.  Every picture the program gives is a step, numbered from
// 1 in the order they came: "wait" (the program is about to wait for an
// answer), "step" (a step mark in the program's code ran), "end".  Memory
// is bounded: at most maxSteps pictures of kind "step" and maxCharacters
// of pictures in all.  Past either, the oldest step pictures go first (the
// pictures at waits stay), then the oldest pictures at waits; the numbers
// of the rest stay as they were, and the timeline says what it let go.
//
// What others use (web/prediction.js):
//   timeline.addEventListener("record", (e) => ...)  a picture was kept;
//       e.detail is its entry { number, answer, kind, text }: answer is the
//       number of answers typed before it (0 before the first), text the
//       description as the program wrote it (JSON).
//   timeline.addEventListener("show", (e) => ...)  a step was drawn;
//       e.detail is { entry, previous, description, previousDescription }
//       (previous: the kept entry before it, or null; the descriptions
//       parsed, as drawn).
//   timeline.newest()      the newest entry, or null
//   timeline.entry(K)      the entry numbered K, or null if not kept
//   timeline.shown()       the entry drawn
//   timeline.show(K)       draws step K (the nearest kept one after it)
//   timeline.following     true while the newest step is drawn as it comes
//   descriptionOf(entry)   the entry's description, parsed, or null
//
// On the page: the element #timeline carries data-count (the newest
// step's number), data-first (the first step kept) and data-at (the step
// drawn); its buttons, slider and the keys Left, Right, Home and End on
// the picture move through the steps; play steps forward at a speed.

import { draw } from "picture.js";

export const maxSteps = 100000;
export const maxCharacters = 16000000;

// Let go in batches, down to this share of a bound, so that keeping stays
// cheap however long the session.
const thinTo = 0.75;

// Per picture kept, besides its text: the entry and its place.
const entryCost = 64;

export function descriptionOf(entry) {
  if (!entry?.text)
    return null;
  try {
    return JSON.parse(entry.text);
  } catch (error) {
    console.warn("picture " + entry.number + ": " + error.message);
    return null;
  }
}

export class Timeline extends EventTarget {
  // root: the #timeline element, holding the controls; picture: the
  // element the pictures are drawn in.
  constructor(root, picture) {
    super();
    this.root = root;
    this.picture = picture;
    this.control = (name) => root.querySelector(`[data-control="${name}"]`);
    this.timer = null;
    this.clear();
    this.control("first").addEventListener("click", () => this.first());
    this.control("back").addEventListener("click", () => this.back());
    this.control("play").addEventListener("click", () => (this.timer ? this.pause() : this.play()));
    this.control("speed").addEventListener("change", () => { if (this.timer) this.play(); });
    this.control("forward").addEventListener("click", () => this.forward());
    this.control("last").addEventListener("click", () => this.last());
    this.control("slider").addEventListener("input", (e) => this.showAt(Number(e.target.value) - 1));
    picture.addEventListener("keydown", (e) => this.key(e));
  }

  // A new session: nothing kept, nothing drawn.
  clear() {
    if (this.timer)
      clearInterval(this.timer);
    this.timer = null;
    this.entries = [];
    this.count = 0;
    this.steps = 0;
    this.characters = 0;
    // Steps before this number have lost their step pictures, and those
    // before firstKept everything.
    this.stepsFrom = 1;
    this.at = -1;
    this.drawn = null;
    this.following = true;
    this.picture.replaceChildren();
    this.update();
  }

  record(kind, text, answer) {
    const entry = { number: ++this.count, answer, kind, text };
    this.entries.push(entry);
    this.characters += text.length + entryCost;
    if (kind === "step")
      this.steps++;
    if (this.steps > maxSteps || this.characters > maxCharacters)
      this.thin();
    this.dispatchEvent(new CustomEvent("record", { detail: entry }));
  }

  newest() {
    return this.entries[this.entries.length - 1] ?? null;
  }

  shown() {
    return this.entries[this.at] ?? null;
  }

  entry(number) {
    const entry = this.entries[this.placeOf(number)];
    return entry?.number === number ? entry : null;
  }

  // The place of the first kept entry numbered number or later.
  placeOf(number) {
    let low = 0;
    let high = this.entries.length;
    while (low < high) {
      const middle = (low + high) >> 1;
      if (this.entries[middle].number < number)
        low = middle + 1;
      else
        high = middle;
    }
    return low;
  }

  thin() {
    const shown = this.shown();
    let steps = this.steps;
    let characters = this.characters;
    const cost = (entry) => entry.text.length + entryCost;
    // The oldest step pictures first.
    let stepsFrom = this.stepsFrom;
    for (const entry of this.entries) {
      if (steps <= maxSteps * thinTo && characters <= maxCharacters * thinTo)
        break;
      stepsFrom = entry.number + 1;
      if (entry.kind === "step") {
        steps--;
        characters -= cost(entry);
      }
    }
    let kept = this.entries.filter((entry) => entry.kind !== "step" || entry.number >= stepsFrom);
    // Then the oldest of the rest, the newest always kept.
    let drop = 0;
    while (characters > maxCharacters * thinTo && drop < kept.length - 1)
      characters -= cost(kept[drop++]);
    kept = kept.slice(drop);
    this.entries = kept;
    this.steps = steps;
    this.characters = characters;
    this.stepsFrom = Math.max(stepsFrom, kept[0].number);
    if (this.at >= 0)
      this.at = Math.min(this.placeOf(shown.number), kept.length - 1);
  }

  // Draws what is due: the newest step while following it, and the
  // controls as they now stand.
  refresh() {
    if (this.following && this.entries.length > 0)
      this.showAt(this.entries.length - 1, true);
    else
      this.update();
  }

  // From now on the newest step is drawn (an answer was typed).
  follow() {
    this.following = true;
  }

  show(number) {
    this.showAt(Math.min(this.placeOf(number), this.entries.length - 1));
  }

  first() { this.showAt(0); }
  back() { this.showAt(this.at - 1); }
  forward() { this.showAt(this.at + 1); }
  last() { this.showAt(this.entries.length - 1); }

  showAt(place, following = place === this.entries.length - 1) {
    if (place < 0 || place >= this.entries.length)
      return;
    this.following = following;
    this.at = place;
    const entry = this.entries[place];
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
      this.dispatchEvent(new CustomEvent("show", { detail: { entry, previous, description, previousDescription } }));
    }
    this.update();
  }

  play() {
    this.pause();
    const perSecond = Number(this.control("speed").value) || 2;
    if (this.at >= this.entries.length - 1)
      this.first();
    this.timer = setInterval(() => {
      this.forward();
      if (this.at >= this.entries.length - 1)
        this.pause();
    }, 1000 / perSecond);
    this.update();
  }

  pause() {
    if (this.timer)
      clearInterval(this.timer);
    this.timer = null;
    this.update();
  }

  key(event) {
    const moves = { ArrowLeft: () => this.back(), ArrowRight: () => this.forward(),
      Home: () => this.first(), End: () => this.last() };
    const move = moves[event.key];
    if (!move || event.altKey || event.ctrlKey || event.metaKey)
      return;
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
    cut.hidden = this.entries.length === 0 || this.entries[0].number === 1 && this.stepsFrom === 1;
    if (!cut.hidden)
      cut.textContent = this.letGo();
  }

  // "step 14 of 52, after answer 3: current moves to 3"
  said(entry) {
    const when = entry.answer === 0 ? "before any answer" : "after answer " + entry.answer;
    let what;
    if (entry.kind === "wait")
      what = "waiting for answer " + (entry.answer + 1);
    else if (entry.kind === "end")
      what = "the program has ended";
    else
      what = descriptionOf(entry)?.step ?? "a step";
    return "step " + entry.number + " of " + this.count + ", " + when + ": " + what;
  }

  letGo() {
    const first = this.entries[0].number;
    const number = (n) => n.toLocaleString("en");
    const kept = "Kept: every step from step " + number(this.stepsFrom);
    if (first >= this.stepsFrom)
      return kept + "; the " + number(first - 1) + " before it let go.";
    return kept + ", and before it, from step " + number(first) + ", the pictures at waits; "
      + number(this.count - this.entries.length) + " older steps let go.";
  }
}
