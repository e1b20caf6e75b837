// Doing each step: with the switch on, after an answer the picture stands
// at the step before the program's next one, and the learner does on it
// what that step does (moves a marker, points a link, puts a value in a
// cell, frees a node); the page checks that against the program's own
// next picture, draws the program's step either way, and asks the step
// after it.  What is right is read from the program's pictures alone (the
// form documented at the top of drawing.js), never from a model of the
// algorithm: a fault in the program changes what is right.
//
// A step is asked in the indexes of the picture drawn (data-index), the
// step before: fields named
//   marker:NAME   where a marker of the structure's, or a local, stands:
//                 an item's index, or "" for null;
//   link:INDEX    where item INDEX's next link points (back:INDEX for its
//                 back link), an index or "";
//   cell:INDEX    the value cell INDEX holds ("" for none);
//   free          the node freed, an index or "" for none;
// of the first part (of a later part N, the name ends in @N).  A step that
// only displays (no value, link or marker of the structure changes), or
// one the learner cannot do on the picture (it reaches past the drawn
// window, or makes more than one node), is drawn without a question.  A
// step that makes one node has the program's node drawn first, apart, and
// asks the rest (withNodeMade).

import { itemsOf, isCells } from "./changes.js";
import { draw } from "./drawing.js";
import { AskingForm, asksForValue } from "./prediction.js";

const linked = (part) => part.shape === "chain" || part.shape === "ring";

function partsOf(description) {
  return Array.isArray(description?.parts) ? description.parts : [];
}

// A part's items, links and markers by the ids of the items they reach.
function byIds(part) {
  const items = itemsOf(part);
  const idAt = new Map(items.map((item) => [item.index, item.id]));
  const target = (at) => (at === null || at === undefined ? null : (idAt.get(at) ?? "#" + at));
  const links = new Map();
  for (const link of part.links ?? []) {
    const from = idAt.get(link.from);
    if (from !== undefined) links.set(from + " " + (link.kind ?? "next"), target(link.to));
  }
  const markers = new Map((part.markers ?? []).map((marker) => [marker.name, target(marker.at)]));
  return { items, links, markers };
}

// The question for the step from before to after: its fields, each with
// the value it holds in the picture drawn (was) and the one the program's
// step gives it (is), or null where nothing is to be asked.
export function stepAsked(before, after) {
  const parts = partsOf(after);
  const fields = [];
  for (const [number, part] of parts.entries()) {
    const old = partsOf(before).find((each) => each.title === part.title);
    if (!old) return null;
    const suffix = number === 0 ? "" : "@" + number;
    const was = byIds(old);
    const now = byIds(part);
    const indexOf = new Map(was.items.map((item) => [item.id, String(item.index)]));
    // An id the drawn picture does not show cannot be chosen on it.
    const place = (id) => (id === null ? "" : (indexOf.get(id) ?? undefined));
    const add = (name, from, to, extra = {}) => {
      if (to === undefined) throw new Unaskable();
      fields.push({ name: name + suffix, part: part.title, was: from, is: to, ...extra });
    };
    const nowIds = new Set(now.items.map((item) => item.id));
    try {
      // A node the step made is not on the picture drawn (see withNodeMade).
      if (now.items.some((item) => !indexOf.has(item.id))) return null;
      for (const [name, id] of now.markers) {
        // Past the drawn window: nothing to ask of it.
        if (String(id).startsWith("#")) continue;
        const local = part.markers.find((marker) => marker.name === name)?.local === true;
        add("marker:" + name, was.markers.has(name) ? (place(was.markers.get(name)) ?? "") : "", place(id), {
          marker: name,
          local,
        });
      }
      if (linked(part)) {
        for (const item of was.items) {
          for (const kind of ["next", "back"]) {
            const key = item.id + " " + kind;
            if (!was.links.has(key) && !now.links.has(key)) continue;
            if (!nowIds.has(item.id)) continue;
            const [before, after] = [was.links.get(key) ?? null, now.links.get(key) ?? null];
            if (after !== null && (after.startsWith("#") || (before === after && place(after) === undefined))) continue;
            const from = was.links.has(key) ? place(was.links.get(key)) : "";
            add((kind === "next" ? "link:" : "back:") + item.index, from ?? "", place(now.links.get(key) ?? null), {
              from: String(item.index),
            });
          }
        }
        // A node gone from the window is freed where the structure shrank or
        // it stood apart; otherwise it left the window.
        const freed = was.items.filter(
          (item) => !nowIds.has(item.id) && (item.apart || (part.count ?? 0) < (old.count ?? 0)),
        );
        if (freed.length > 1) return null;
        add("free", "", freed.length === 1 ? String(freed[0].index) : "");
      } else if (isCells(part)) {
        const values = new Map(now.items.map((item) => [item.id, item.value ?? null]));
        for (const item of was.items) {
          if (!values.has(item.id)) continue;
          add("cell:" + item.index, item.value ?? "", values.get(item.id) ?? "", { cell: item.index });
        }
      }
    } catch (error) {
      if (error instanceof Unaskable) return null;
      throw error;
    }
  }
  const asked = fields.some((field) => field.was !== field.is);
  return asked ? fields : null;
}

class Unaskable extends Error {}

// Where a step makes one node, in a linked part, the picture its question
// stands on: the one before with that node added as the program made it,
// apart and unlinked, at the index after the last, and the markers the
// step brings at null, so that what the step also sets (the node's link,
// a marker moved to it) is the learner's to do.  Null where the step
// makes no node, or more than one.
export function withNodeMade(before, after) {
  let made = 0;
  const parts = partsOf(before).map((old) => {
    const part = partsOf(after).find((each) => each.title === old.title);
    if (!part || !linked(part)) return old;
    const items = itemsOf(old);
    const ids = new Set(items.map((item) => item.id));
    const now = itemsOf(part);
    const fresh = now.filter((item) => !ids.has(item.id));
    if (fresh.length === 0) return old;
    // A window of a long structure that slid on lets items go as it takes
    // others: only a node apart, or one the structure grew by, is made.
    const kept = items.every((item) => now.some((each) => each.id === item.id));
    const grew = fresh.length === 1 && (fresh[0].apart || (part.count ?? 0) === (old.count ?? 0) + 1);
    made += kept && grew ? 1 : 2;
    const index = Math.max(old.count ?? 0, ...items.map((item) => item.index + 1));
    // A marker the step brings stands at null, drawn, to be moved.
    const markers = old.markers ?? [];
    const brought = (part.markers ?? []).filter((marker) => !markers.some((each) => each.name === marker.name));
    return {
      ...old,
      items: [...items, { ...fresh[0], index, apart: true }],
      markers: [...markers, ...brought.map((marker) => ({ ...marker, at: null }))],
    };
  });
  return made === 1 ? { ...before, parts } : null;
}

// The question for the step from before to after ({ fields, before }:
// stepAsked's fields, and the picture they are asked on), or null.
export function stepQuestion(before, after) {
  const fields = stepAsked(before, after);
  if (fields) return { fields, before };
  const made = withNodeMade(before, after);
  const asked = made && stepAsked(made, after);
  return asked ? { fields: asked, before: made } : null;
}

// The fields the learner's answer (a name → value map) gets wrong.
export function wrongFields(fields, answer) {
  return fields.filter((field) => (answer[field.name] ?? field.was) !== field.is);
}

// The mistakes learners are known to make, by their stable names, each
// with the sentence that explains it.
export const misconceptions = {
  "link-overwritten-first":
    "A link was pointed elsewhere before what it pointed to was saved: the rest of the structure behind it is lost.",
  "freed-while-linked": "A node was freed while a link or pointer still reaches it: that link now dangles.",
  "never-freed": "The node taken out is never freed: its memory leaks.",
  "ring-not-closed": "The ring's last node must point back at the first, or the ring is broken.",
  "pointer-not-moved": "The structure's own pointer (head, top, front or rear) has to move here, and it stayed.",
  "pointer-moved-early": "The structure's own pointer moved before the value was stored and linked: it must move last.",
  "shift-wrong-way": "The shift runs the wrong way: it overwrites the cells it should move.",
  "index-one-off": "One place off: the index is one more or one less than the program's.",
};

// The named mistake a wrong answer makes, or null: read from the fields
// the program's step changes and those the learner changed.
export function misconception(fields, answer, shape) {
  const value = (field) => answer[field.name] ?? field.was;
  const changed = fields.filter((field) => value(field) !== field.was);
  const wrong = wrongFields(fields, answer);
  const named = (name) => fields.find((field) => field.name.split("@")[0] === name);
  const free = named("free");
  // What the learner's picture still reaches: links and the structure's
  // own markers, as the learner left them.
  const reached = (index, except) =>
    fields.some(
      (field) =>
        field !== except &&
        (field.name.startsWith("link:") || field.name.startsWith("back:") || (field.marker && !field.local)) &&
        value(field) === index,
    );
  if (free && value(free) !== "" && value(free) !== free.is && reached(value(free))) return "freed-while-linked";
  if (free && free.is !== "" && value(free) === "") return "never-freed";
  for (const field of changed) {
    if (!field.from || field.is === value(field) || field.is !== field.was) continue;
    // A link the program leaves alone, turned away from a node nothing
    // else reaches.
    if (field.was !== "" && !reached(field.was, field)) return "link-overwritten-first";
  }
  for (const field of wrong) {
    // A ring has no null link.
    if (shape === "ring" && field.from && (value(field) === "" || field.is === firstOf(fields)))
      return "ring-not-closed";
  }
  const own = wrong.filter((field) => field.marker && !field.local);
  if (own.some((field) => field.is !== field.was && value(field) === field.was)) return "pointer-not-moved";
  if (own.some((field) => field.is === field.was)) return "pointer-moved-early";
  const cells = fields.filter((field) => field.cell !== undefined);
  const cellValue = (index) => cells.find((field) => field.cell === index)?.was;
  // A neighbour's value moved into a cell the program's step does not
  // write: the shift started from the wrong end, over a value not yet moved.
  const written = cells.filter((field) => field.is !== field.was);
  for (const field of wrong) {
    if (field.cell === undefined || field.is !== field.was || written.length === 0) continue;
    if ([cellValue(field.cell - 1), cellValue(field.cell + 1)].includes(value(field))) return "shift-wrong-way";
  }
  for (const field of wrong) {
    if (
      field.marker &&
      field.is !== "" &&
      value(field) !== "" &&
      Math.abs(Number(value(field)) - Number(field.is)) === 1
    )
      return "index-one-off";
    // The value put one cell off where the program puts it.
    if (field.cell !== undefined && field.is !== field.was) {
      const beside = cells.find(
        (other) => Math.abs(other.cell - field.cell) === 1 && value(other) === field.is && other.is === other.was,
      );
      if (beside) return "index-one-off";
    }
  }
  return null;
}

// The ring's first node: where its own "first" marker (or the like) points.
function firstOf(fields) {
  return fields.find((field) => field.marker && !field.local && field.name.startsWith("marker:first"))?.is ?? "0";
}

// A field's value in words.
function inWords(field, value) {
  if (field.cell !== undefined) return value === "" ? "none" : value;
  return value === "" ? (field.name.startsWith("free") ? "none" : "null") : "item " + value;
}

// What the program's step does, in words: the picture's own words, or,
// where it has none (a step that ends at a wait: a pointer set once the
// call has returned, as namering's first), what the step changes.
export function stepWords(description, fields) {
  if (typeof description?.step === "string") return description.step;
  const changes = fields
    .filter((field) => field.was !== field.is)
    .map((field) => {
      const to = inWords(field, field.is);
      if (field.cell !== undefined) return `cell ${field.cell} takes ${to}`;
      if (field.marker) return `${field.marker} moves to ${to}`;
      if (field.name.startsWith("free")) return `item ${field.is} is freed`;
      return `the ${field.name.startsWith("back:") ? "back link" : "link"} of item ${field.from} points at ${to}`;
    });
  return changes.length > 0 ? changes.join(", ") : "the step";
}

// Each wrong field in words: "link:2: you said null, the program's step
// gives item 0" (without what the step gives, unless shown).
export function wrongInWords(fields, answer, shown = true) {
  return wrongFields(fields, answer).map(
    (field) =>
      `${field.name}: you said ${inWords(field, answer[field.name] ?? field.was)}` +
      (shown ? `, the program's step gives ${inWords(field, field.is)}` : ""),
  );
}

// The number of the picture at place among its answer's, as the
// transcript's performed lines count them: 1 for the first picture the
// program showed after it read the answer (answer 0: its first picture),
// one past the answer's last step for the wait or the end after them.
// The pictures of an answer a person typed are all kept, the first 500
// of its steps (the rest are passed, and none is asked); a wait before
// the program names its structure is passed, as it has nothing to draw.
// Null where the picture before the answer's is another answer's step.
export function stepNumber(entries, place) {
  const entry = entries[place];
  let first = place;
  while (
    first > 0 &&
    entries[first - 1].answer === entry.answer &&
    entries[first - 1].number === entries[first].number - 1
  )
    first--;
  const before = entries[first - 1];
  if (entry.answer === 0) return entry.number;
  if (!before || before.number !== entries[first].number - 1) return entry.number - entries[first].number + 1;
  return before.kind === "wait" && before.answer === entry.answer - 1 ? entry.number - before.number : null;
}

// What a run asks after an answer: the prediction, or each step done by
// the learner; with both on, the prediction first, and once it is done
// (checked or skipped, not passed over by typing) the answer's steps from
// the picture it was asked at.
export function asking(prediction, stepExercise) {
  return {
    get on() {
      return stepExercise.on || prediction.on;
    },
    answered() {
      stepExercise.answered();
      prediction.answered();
    },
    offer(previous, description) {
      if (!prediction.on) return stepExercise.offer();
      const place = stepExercise.timeline.at;
      if (!prediction.offer(previous, description)) return stepExercise.offer();
      if (stepExercise.on) prediction.afterwards = () => stepExercise.offer(place);
      return true;
    },
  };
}

// Try another: the run's answers with each value drawn afresh, all but
// the last as a link's input, the last to be typed as the learner's
// (describe(entry): a kept picture's description); null where the run's
// answers are not all known.
export function freshRun(entries, run, describe) {
  const fresh = freshSession(entries, run, describe);
  if (!fresh) return null;
  const last = fresh.pop();
  return { input: fresh.map((text) => text + "\n").join(""), last };
}

// The run's answers, each value drawn afresh; null where they are not all
// known.  An exercise's &values=fresh gives its set-up so.
export function freshSession(entries, run, describe) {
  const waiting = new Map();
  for (const entry of entries) if (entry.kind === "wait") waiting.set(entry.answer, describe(entry)?.waiting);
  const answers = Array.from({ length: run.answers }, (_, at) => ({
    text: run.answerText(at + 1),
    waiting: waiting.get(at),
  }));
  if (answers.length === 0 || answers.some(({ text }) => text === undefined)) return null;
  return freshAnswers(answers);
}

// The answers of a session ({ text, waiting }: what the wait it was given
// at asked for), with each whole number given for a value drawn afresh
// (random() as Math.random), no two the same and none as it was.
export function freshAnswers(answers, random = Math.random) {
  const drawn = new Set();
  return answers.map(({ text, waiting }) => {
    // An answer given for a value is one a learner may be given afresh.
    if (!asksForValue(waiting)) return text;
    return text.replace(/-?\d+/g, (number) => {
      let fresh;
      do fresh = String(1 + Math.floor(random() * 99));
      while (drawn.has(fresh) || fresh === number);
      drawn.add(fresh);
      return fresh;
    });
  });
}

// The form, its verdict and the session's counts.  The page hands it the
// timeline (its entries, the step drawn, showAt) when an answer's run is
// done (offer), says when a key or an answer is sent (answered), when the
// timeline draws a step (seen) and when a run starts afresh (reset); it
// has the page give the keyboard back to the terminal (leave).  Like the
// prediction, it never takes the focus from the terminal: Escape there
// moves to it (enter), and typing there passes it over.
export class StepExercise extends AskingForm {
  // checked({ after, step, fields, right, mistake }) hears of each step
  // checked, for the session's transcript: after, the answer it is a step
  // of; step, its number there (stepNumber); fields, the form's values.
  constructor({ elements, timeline, describe, leave, picture = null, checked = () => {} }) {
    // The #perform checkbox, the #step-panel with its #step-exercise
    // form, #step-verdict and the counts #step-counts.
    super(elements);
    const { panel, form, verdict, count } = elements;
    Object.assign(this, { verdict, count, timeline, describe, leave, checked, picture });
    this.fields = form.querySelector(".step-fields");
    this.heading = panel.querySelector("h3");
    this.asked = null;
    this.moving = false;
    // By pointer or touch: the item or marker tapped first, then where it
    // goes (see tapped).
    this.tap = panel.querySelector("#step-tap");
    this.chosen = null;
    picture?.addEventListener("click", (event) => this.tapped(event));
    this.reset();
  }

  reset() {
    this.done = 0;
    this.right = 0;
    this.attemptsMade = 0;
    this.met = new Map();
    this.close();
    this.showCount();
  }

  get open() {
    return this.asked !== null;
  }

  // The answer's run is done and the timeline stands at the step before
  // it (or place is that step's): true when a step is asked, and the
  // timeline is then the exercise's to move until the last step is drawn.
  offer(place = this.timeline.at) {
    this.close();
    if (!this.on) return false;
    this.place = place;
    this.verdict.replaceChildren();
    delete this.verdict.dataset.right;
    delete this.verdict.dataset.misconception;
    return this.next();
  }

  // On to the next step that asks something, past those that do not; the
  // one before it drawn.  Only a step of the program's is asked: from one
  // wait to the next with none between, answers were typed ahead (a
  // paste), and each is its own answer, not a step.
  next() {
    const entries = this.timeline.entries;
    let place = this.place;
    for (; place + 1 < entries.length; place++) {
      const [from, to] = [entries[place], entries[place + 1]];
      if (from?.kind !== "step" && to.kind !== "step") continue;
      // Pictures passed between them: what changed is no one step.
      if (from && to.number !== from.number + 1) continue;
      const step = stepNumber(entries, place + 1);
      if (step === null) continue;
      const drawn = this.describe(from);
      const asked = stepQuestion(drawn, this.describe(to));
      if (asked) {
        if (place !== this.place) this.draw(place);
        // The node the step makes, drawn as the program made it.
        if (asked.before !== drawn && this.picture) draw(this.picture, asked.before, drawn);
        this.ask(asked, to, step);
        return true;
      }
    }
    this.place = place;
    this.finish();
    return false;
  }

  draw(place) {
    this.moving = true;
    this.place = place;
    this.timeline.showAt(place, place === this.timeline.entries.length - 1);
    this.moving = false;
  }

  ask({ fields, before }, entry, step) {
    this.asked = { fields, before, entry, step, attempt: 0, lastSaid: null };
    this.offerAgain(false);
    this.choose(null);
    const focused = this.panel.contains(document.activeElement);
    this.heading.textContent = "Do the next step: what does the program do now?";
    this.fields.replaceChildren(...fields.map((field) => this.fieldFor(field)));
    this.form.hidden = false;
    this.panel.hidden = false;
    if (focused) this.enter();
  }

  fieldFor(field) {
    const label = document.createElement("label");
    const words = document.createElement("span");
    const id = "step-" + field.name.replace(/[^A-Za-z0-9_-]/g, "-");
    let input;
    if (field.cell !== undefined) {
      input = document.createElement("input");
      input.type = "text";
      input.autocomplete = "off";
      input.value = field.was;
      words.textContent = `The value in cell ${field.cell} (${field.part})`;
    } else {
      input = document.createElement("select");
      const items = [...this.itemChoices(field)];
      input.replaceChildren(new Option(field.name === "free" ? "none" : "null", ""), ...items);
      input.value = field.was;
      words.textContent = field.marker
        ? `Where ${field.marker} stands`
        : field.name === "free"
          ? "The node freed"
          : `Where ${field.name.startsWith("back:") ? "the back link" : "the link"} of item ${field.from} points`;
    }
    input.name = field.name;
    input.id = id;
    label.htmlFor = id;
    label.append(words, input);
    return label;
  }

  // The items of the picture drawn, by index and value.
  *itemChoices(field) {
    const part = partsOf(this.asked.before).find((each) => each.title === field.part);
    for (const item of itemsOf(part ?? {}))
      yield new Option(
        `item ${item.index}: ${item.value ?? "holds none"}${item.apart ? " (apart)" : ""}`,
        String(item.index),
      );
  }

  // On the picture: a marker tapped chooses where it stands, a node its
  // next link, a cell its value's field; then an item tapped is where the
  // marker or the link goes, and the picture's empty room is null.
  tapped(event) {
    if (!this.asked) return;
    const field = (name) => this.form.elements.namedItem(name);
    const item = event.target.closest("[data-index]");
    if (this.chosen) {
      const value = item ? item.dataset.index : "";
      if ([...this.chosen.options].some((option) => option.value === value)) this.chosen.value = value;
      this.choose(null);
      return;
    }
    const marker = event.target.closest("[data-marker]");
    if (marker) return this.choose(field("marker:" + marker.dataset.marker));
    if (!item) return;
    const cell = field("cell:" + item.dataset.index);
    if (cell) cell.focus();
    else this.choose(field("link:" + item.dataset.index));
  }

  choose(select) {
    this.chosen?.removeAttribute("data-chosen");
    this.chosen = select instanceof HTMLSelectElement ? select : null;
    this.chosen?.setAttribute("data-chosen", "");
    if (this.tap)
      this.tap.textContent = this.chosen
        ? `${this.chosen.labels[0]?.firstChild.textContent}: tap the item it goes to, or empty room for null.`
        : "";
  }

  answer() {
    return Object.fromEntries(
      [...this.form.elements].filter((field) => field.name).map((field) => [field.name, field.value.trim()]),
    );
  }

  // The learner's step beside the program's: right or wrong, the program's
  // step is drawn and the next asked.  Unlike a prediction, a form checked
  // as it stands is an answer, that the step changes nothing: every step
  // asked changes something, and leaving it undone is a known mistake
  // (a node never freed, a head never moved).
  check() {
    if (!this.asked) return;
    const { fields, entry, step } = this.asked;
    const answer = this.answer();
    const said = JSON.stringify(answer);
    // The attempt checked last, checked again, is not scored again.
    if (said === this.asked.lastSaid) {
      this.verdict.replaceChildren(paragraph("The form holds the step you checked last: change it, or Skip."));
      return;
    }
    this.asked.lastSaid = said;
    this.asked.attempt += 1;
    this.attemptsMade += 1;
    const wrong = wrongInWords(fields, answer);
    const part = (this.describe(entry)?.parts ?? [])[0];
    const name = wrong.length > 0 ? misconception(fields, answer, part?.shape) : null;
    this.checked({ after: entry.answer, step, fields: answer, right: wrong.length === 0, mistake: name ?? "" });
    // A step is done at its first attempt, right at its last.
    if (this.asked.attempt === 1) this.done += 1;
    if (name) this.met.set(name, (this.met.get(name) ?? 0) + 1);
    if (wrong.length > 0 && this.asked.attempt < this.attempts) {
      this.showCount();
      this.showRetry(wrongInWords(fields, answer, false), name);
      return;
    }
    if (wrong.length === 0) this.right += 1;
    this.showVerdict(wrong, name, this.describe(entry), fields);
    this.showCount();
    this.asked = null;
    this.draw(this.timeline.kept.placeOf(entry.number));
    this.next();
  }

  // The mistake named and the fields wrong, not what the program's step
  // gives them.
  showRetry(wrong, name) {
    this.verdict.dataset.right = "no";
    this.verdict.dataset.attemptsLeft = String(this.attempts - this.asked.attempt);
    if (name) this.verdict.dataset.misconception = name;
    else delete this.verdict.dataset.misconception;
    const said = name ? misconceptions[name] : "Not one of the known mistakes.";
    const list = document.createElement("ul");
    for (const text of wrong) list.append(Object.assign(document.createElement("li"), { textContent: text }));
    this.verdict.replaceChildren(
      paragraph(`Not quite: ${said} Attempt ${this.asked.attempt} of ${this.attempts}: try again.`),
      list,
    );
    this.offerAgain(true);
  }

  showVerdict(wrong, name, description, fields) {
    delete this.verdict.dataset.attemptsLeft;
    this.verdict.dataset.right = wrong.length === 0 ? "yes" : "no";
    if (name) this.verdict.dataset.misconception = name;
    else delete this.verdict.dataset.misconception;
    const at = description?.at ? ` (${description.at.file}, line ${description.at.line}, lit in the code)` : "";
    const step = stepWords(description, fields);
    if (wrong.length === 0) {
      this.verdict.replaceChildren(paragraph(`Right: ${step}.`));
      return;
    }
    const said = name ? misconceptions[name] : "Not one of the known mistakes.";
    const list = document.createElement("ul");
    for (const text of wrong) list.append(Object.assign(document.createElement("li"), { textContent: text }));
    this.verdict.replaceChildren(paragraph(`Not quite: ${said} The program's step${at}: ${step}.`), list);
  }

  finish() {
    this.asked = null;
    const was = this.panel.contains(document.activeElement);
    this.form.hidden = true;
    this.fields.replaceChildren();
    this.timeline.follow();
    this.timeline.refresh();
    // The last verdict stays in view until the next key.
    this.panel.hidden = this.verdict.childElementCount === 0;
    if (!this.panel.hidden) this.heading.textContent = "The operation is done";
    if (was) this.leave();
  }

  // A key or an answer went to the program: an open exercise is passed
  // over, the program's steps drawn.
  answered() {
    if (this.panel.hidden) return;
    if (this.asked) this.finish();
    this.close();
  }

  // The timeline drew a step of its own accord: past the one asked, the
  // exercise is withdrawn, and the timeline left where it was taken.
  seen(number) {
    if (this.moving || !this.asked || number < this.asked.entry.number) return;
    this.asked = null;
    this.panel.hidden = true;
  }

  enter() {
    if (this.panel.hidden || this.form.hidden) return false;
    this.form.querySelector("input, select")?.focus();
    return true;
  }

  dismiss() {
    const open = this.asked !== null;
    this.asked = null;
    if (open) this.finish();
    this.close();
    this.leave();
  }

  close() {
    this.asked = null;
    this.panel.hidden = true;
  }

  showCount() {
    this.count.hidden = !this.on;
    this.count.dataset.done = String(this.done);
    this.count.dataset.right = String(this.right);
    this.count.dataset.attempts = String(this.attemptsMade);
    const met = [...this.met.keys()];
    this.count.dataset.met = met.join(" ");
    this.count.textContent = `Steps: ${this.done} done, ${this.right} right; mistakes met: ${met.length ? met.join(", ") : "none"}`;
  }
}

function paragraph(text) {
  return Object.assign(document.createElement("p"), { textContent: text });
}
