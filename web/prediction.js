// Predicting: after an answer that changed the structure, the learner is
// shown the structure as it was and edits it into what the program will
// hold; Check then sets that beside the program's own picture and names
// each difference.  What the program holds is read from its descriptions
// alone (the form documented at the top of drawing.js): the page keeps no
// model of any program.
//
// A prediction covers, for each part of the picture, its values in order
// and where each of its markers stands.  Facts, notes and links are the
// picture's to show, not the learner's to predict.

import { changes, isCells, itemName } from "./changes.js";

// A place as the learner reads it: a cell by its index, as the code names
// it (stack[2]), a node by its position from the first, counted from 1.
export function placeName(part, at) {
  return isCells(part) ? itemName(part, { index: at }) : `position ${at + 1}`;
}

// The values of a part as a learner reads them: a cell that holds none is
// null; free cells after the last used one are no part of the structure.
export function valuesOf(part) {
  const values = part.items.filter((item) => !item.apart).map((item) => item.value ?? null);
  while (values.length > 0 && values[values.length - 1] === null) values.pop();
  return values;
}

const shownItems = (part) => part.items.filter((item) => !item.apart).length;

// The structure's own markers, each at its item's place or at null; the
// locals a step names come and go with the step.
function markersOf(part) {
  return part.markers.filter((marker) => !marker.local).map(({ name, at }) => ({ name, at }));
}

// The parts a learner can predict: those drawn from their start.  Past
// the drawn window of a long structure nothing is predicted, as nothing
// of it is shown.
function partsOf(description) {
  const parts = Array.isArray(description?.parts) ? description.parts : [];
  return parts.filter(
    (part) => Array.isArray(part.items) && Array.isArray(part.markers) && (part.items[0]?.index ?? 0) === 0,
  );
}

const free = "_";

// The values as the text field holds them: blank-separated, or, where a
// value holds a blank (greeter's "How are"), comma-separated.
export function valuesText(values) {
  const words = values.map((value) => (value === null ? free : value));
  return words.some((word) => /[\s,]/.test(word)) ? words.join(", ") : words.join(" ");
}

export function parseValues(text) {
  const words = text.includes(",") ? text.split(",") : text.split(/\s+/);
  return words
    .map((word) => word.trim())
    .filter((word) => word !== "")
    .map((word) => (word === free ? null : word));
}

// What is asked after an answer, or null when the answer left the
// structure as it was: for each part of the new picture, the values and
// markers it had before (none where it is new), the markers to place,
// those it had and those it has now, and for cells their number, as a
// marker may stand at a cell that holds none.
export function question(previous, description) {
  const parts = partsOf(description);
  if (parts.length === 0) return null;
  const before = new Map(partsOf(previous).map((part) => [part.title, part]));
  const asked = parts.map((part) => {
    const old = before.get(part.title);
    let markers = old ? markersOf(old) : [];
    for (const { name } of markersOf(part)) {
      if (!markers.some((marker) => marker.name === name)) markers.push({ name, at: null });
    }
    // A marker past the drawn window, before or now, is not asked for.
    const beyond = new Set(
      [part, old].filter(Boolean).flatMap((each) =>
        markersOf(each)
          .filter(({ at }) => at !== null && at >= shownItems(each))
          .map(({ name }) => name),
      ),
    );
    markers = markers.filter(({ name }) => !beyond.has(name));
    const cells = isCells(part) ? shownItems(part) : 0;
    // A table's width, so that its cells are named by row and column.
    const columns = part.columns ? { columns: part.columns } : {};
    return { title: part.title, shape: part.shape, ...columns, values: old ? valuesOf(old) : [], markers, cells };
  });
  return changed(previous, description, asked) ? asked : null;
}

// Whether the answer changed what a learner predicts: an item, or where
// one of the structure's own markers stands.  changes.js knows a node by
// its id; where it cannot match them (a picture without ids, a part that
// is new), the structure as it was, taken as the prediction, is checked.
function changed(previous, description, asWas) {
  const predictable = (change) => change.fact === undefined && change.link === undefined && !change.local;
  return changes(previous, description).some(predictable) || differences(asWas, description).length > 0;
}

const inWords = (value) => (value === null || value === undefined ? "nothing" : value);

// The differences between a prediction ({ title, values, markers } for
// each part) and what the program holds: one for each place and each
// marker that is not as predicted, with the words a learner reads.
export function differences(prediction, description) {
  const holds = new Map(partsOf(description).map((part) => [part.title, part]));
  // Where the picture has several parts, each difference says whose it is.
  const whose = prediction.length > 1 ? (part) => part.title + ", " : () => "";
  const found = [];
  for (const predicted of prediction) {
    const part = holds.get(predicted.title);
    if (!part) continue;
    const actual = valuesOf(part);
    const length = Math.max(actual.length, predicted.values.length);
    for (let at = 0; at < length; at++) {
      const said = predicted.values[at] ?? null;
      const is = actual[at] ?? null;
      if (said !== is) {
        found.push({
          part: part.title,
          at,
          wrong: placeName(part, at),
          // A cell's name says its part already.
          text: `${isCells(part) ? "" : whose(part)}${placeName(part, at)}: you said ${inWords(said)}, the program holds ${inWords(is)}`,
        });
      }
    }
    const markers = markersOf(part);
    for (const { name, at } of predicted.markers) {
      const where = markers.find((marker) => marker.name === name)?.at ?? null;
      if (where !== at) {
        found.push({
          part: part.title,
          wrong: name,
          text: `${whose(part)}${name}: you said ${place(part, predicted.values, at)}, it is ${place(part, actual, where)}`,
        });
      }
    }
  }
  return found;
}

// A marker's place in words: the value it stands at, and where.
function place(part, values, at) {
  if (at === null) return "nothing (null)";
  return `${values[at] ?? "a cell that holds none"} (${placeName(part, at)})`;
}

// How each shape's values are read in order.
const order = {
  chain: "from the first node",
  ring: "from the first record, once round",
  cells: "cell by cell, from the first",
  table: "row by row, from the first cell",
};

// What a wait asks for, in its own words ("the node's value", "element 1
// of 3", "the menu choice"): whether an answer given there is a value,
// not a choice, a length or a position that shapes the run.
export function asksForValue(waiting) {
  return /value|element|data/i.test(waiting ?? "") && !/choice|length|position|how many|number of/i.test(waiting);
}

// What the answer just run did, for the question to name: the answer's
// text, what the wait it was given at asked for, and the outermost call
// of its first step drawn after the step shown, which the program ran
// (describe(entry): a kept picture's description).
export function justDone(timeline, answer, describe) {
  const entries = timeline.entries;
  const waiting = describe(entries[timeline.at])?.waiting;
  for (let place = timeline.at + 1; place < entries.length; place++) {
    if (entries[place].kind !== "step") continue;
    const calls = describe(entries[place])?.calls ?? [];
    if (calls.length > 0) return { answer, waiting, call: calls[0] };
  }
  return { answer, waiting, call: undefined };
}

// The verbs of the calls the programs mark, by the first word of the
// call's name (addNode, delete_array, insert1, rem), each with the word
// that leads to the structure.
const verbs = {
  add: ["added", "to"],
  insert: ["inserted", "into"],
  push: ["pushed", "onto"],
  enqueue: ["enqueued", "into"],
  create: ["created", ""],
  delete: ["deleted", "from"],
  delet: ["deleted", "from"],
  remove: ["removed", "from"],
  rem: ["removed", "from"],
  pop: ["popped", "from"],
  dequeue: ["dequeued", "from"],
};

// What was done with a known verb: "You added 65 with addNode: ", the
// answer named where the call was given it as a value; "You popped from
// the stack with pop: " otherwise.  Null where the call has no verb.
function doneWith(done, whose) {
  const named = /^([A-Za-z_]\w*)\((.*)\)$/.exec(done?.call ?? "");
  const word = named?.[1].match(/^[A-Za-z][a-z]*/)?.[0].toLowerCase();
  if (!word || !Object.hasOwn(verbs, word)) return null;
  const [past, to] = verbs[word];
  const given = named[2].split(",").map((argument) => argument.trim().replace(/^"(.*)"$/, "$1"));
  const answer = done.answer;
  const value =
    answer !== undefined &&
    answer !== "" &&
    given.includes(answer) &&
    (done.waiting === undefined || asksForValue(done.waiting));
  const object = value ? answer : to ? `${to} ${whose}` : whose;
  return `You ${past} ${object} with ${named[1]}: `;
}

// What the question says was done: "You added 65 with addNode: what does
// the list hold now?", where the call's verb is known; else "You answered
// 65, and addNode(65) ran: ...", from the answer typed and the outermost
// call of the answer's first step, as far as they are known.
export function questionText(done, parts) {
  const whose = parts.length === 1 ? "the " + parts[0].title : "the structures";
  const what = parts.length === 1 ? "does " + whose : "do the structures";
  const answer = done?.answer === undefined || done.answer === "" ? null : done.answer;
  const call = done?.call ?? null;
  let said = "";
  const verbed = doneWith(done, whose);
  if (verbed !== null) said = verbed;
  else if (answer !== null && call !== null) said = `You answered ${answer}, and ${call} ran: `;
  else if (answer !== null) said = `You answered ${answer}: `;
  else if (call !== null) said = `${call} ran: `;
  const ask = `what ${what} hold now?`;
  return said === "" ? ask[0].toUpperCase() + ask.slice(1) : said + ask;
}

// The form beside the picture, and the count of the session's predictions.
// The page hands it each picture an answer led to (offer), says when a
// new answer or key is sent (answered), when the timeline draws a step
// (seen) and when a run starts afresh (reset); it has the page draw the
// picture it held back (draw), give the keyboard back to the terminal
// (leave), say what was just done (said(): { answer, call }, either
// undefined where unknown), tell the number of the step drawn (shown) and
// the answer the picture offered followed (answer(): an entry's answer);
// checked({ predicted, found, after }) hears of each prediction checked,
// for the session's transcript.
// The question never takes the focus: Escape at the terminal moves to it
// (enter), and typing there passes it over.
// What a question's form does, whichever asks: its switch (toggle), the
// form's Check (check()), its Skip and Escape (dismiss()); turned off, an
// open question is closed.  A subclass also has close() and showCount().
// A question allows attempts tries (an exercise's &attempts): a wrong one
// before the last offers Try again ([data-action=again]), which gives the
// form back to be changed and checked again.
export class AskingForm {
  constructor({ toggle, panel, form }) {
    Object.assign(this, { toggle, panel, form });
    this.attempts = 1;
    this.again = form.querySelector("[data-action=again]");
    this.again.addEventListener("click", () => this.tryAgain());
    this.toggle.addEventListener("change", () => {
      if (!this.toggle.checked) this.close();
      this.showCount();
    });
    this.form.addEventListener("submit", (event) => {
      event.preventDefault();
      this.check();
    });
    this.form.querySelector("[data-action=skip]").addEventListener("click", () => this.dismiss());
    this.panel.addEventListener("keydown", (event) => {
      if (event.key === "Escape") {
        event.preventDefault();
        this.dismiss();
      }
    });
  }

  get on() {
    return this.toggle.checked;
  }

  // After a wrong attempt with more left: Check gives way to Try again.
  offerAgain(shown) {
    this.form.querySelector("[type=submit]").hidden = shown;
    this.again.hidden = !shown;
    if (shown && this.panel.contains(document.activeElement)) this.again.focus();
  }

  tryAgain() {
    this.offerAgain(false);
    this.form.querySelector("input, select")?.focus();
  }

  set on(value) {
    this.toggle.checked = value;
    this.showCount();
  }
}

export class Prediction extends AskingForm {
  constructor({ elements, draw, leave, said = () => null, shown = () => 0, answer = () => 0, checked = () => {} }) {
    super(elements);
    this.draw = draw;
    this.leave = leave;
    this.said = said;
    this.answerRead = answer;
    this.checked = checked;
    this.shownNumber = shown;
    // The #predict checkbox, the #prediction-panel with its #prediction
    // form, #verdict and #prediction-done, and the count #predictions.
    const { form, verdict, done, count, panel } = elements;
    this.parts = form.querySelector(".prediction-parts");
    this.verdict = verdict;
    this.doneButton = done;
    this.heading = panel.querySelector("h3");
    this.count = count;
    this.held = null;
    this.doneButton.addEventListener("click", () => this.dismiss());
    this.reset();
  }

  // A new session: nothing asked, nothing counted, and a picture held
  // for the run before is dropped.
  reset() {
    this.held = null;
    this.made = 0;
    this.right = 0;
    this.close();
    this.showCount();
  }

  // The picture an answer led to, and the one the learner saw before it.
  // True when it is held back for a question; the page then draws nothing.
  offer(previous, description) {
    this.close();
    if (!this.on) return false;
    const asked = question(previous, description);
    if (!asked) return false;
    this.held = description;
    // The answer whose picture is held, as the program read them.
    this.after = this.answerRead();
    // The step the learner sees: a later one shows the answer.
    this.from = this.shownNumber();
    this.showQuestion(asked);
    return true;
  }

  // Whether a question waits for its answer.
  get open() {
    return this.held !== null && !this.panel.hidden;
  }

  // A key or an answer went to the program: an open question is passed
  // over.  Answers come by the thousand in a paste: nothing open, nothing
  // done.
  answered() {
    if (!this.panel.hidden) this.close();
  }

  // The timeline drew the step numbered number: past the one the question
  // was asked at, it shows the answer, and the question is withdrawn,
  // unscored, the timeline left where the learner took it.
  seen(number) {
    if (this.held === null || number <= this.from) return;
    this.held = null;
    this.afterwards = null;
    this.panel.hidden = true;
  }

  // The focus to the question, if one is open; false where none is.
  enter() {
    if (this.panel.hidden) return false;
    (this.open ? this.form.querySelector("[name=values]") : this.doneButton).focus();
    return true;
  }

  showQuestion(asked) {
    this.asked = asked.map(({ title, values, markers }) => ({ title, values, markers }));
    this.attempt = 0;
    this.lastSaid = null;
    this.again.hidden = true;
    this.heading.textContent = "Predict: " + questionText(this.said(), asked);
    this.parts.replaceChildren(...asked.map((part, number) => this.fieldsFor(part, number)));
    // Kept in the page, empty, so that a screen reader announces the
    // verdict as it is filled in.
    delete this.verdict.dataset.right;
    delete this.verdict.dataset.unchanged;
    delete this.verdict.dataset.attemptsLeft;
    this.verdict.replaceChildren();
    this.doneButton.hidden = true;
    this.form.querySelector("[type=submit]").hidden = false;
    this.form.querySelector("[data-action=skip]").hidden = false;
    this.panel.hidden = false;
  }

  // One part's fields: its values, and a choice for each marker among the
  // values as the learner has them.
  fieldsFor(part, number) {
    const set = document.createElement("fieldset");
    set.dataset.part = part.title;
    const legend = document.createElement("legend");
    legend.textContent = part.title;
    const values = document.createElement("input");
    values.type = "text";
    values.name = "values";
    values.id = `prediction-values-${number}`;
    values.value = valuesText(part.values);
    values.autocomplete = "off";
    values.spellcheck = false;
    const label = labelFor(values, `Values in order, ${order[part.shape] ?? "from the start"}`);
    const hint = document.createElement("span");
    hint.className = "hint";
    hint.id = values.id + "-hint";
    hint.textContent =
      "Separated by blanks, or by commas where a value holds a blank" +
      (isCells(part) ? "; _ for a cell that holds none." : ".");
    values.setAttribute("aria-describedby", hint.id);
    set.append(legend, label, hint);
    const selects = part.markers.map(({ name, at }) => {
      const select = document.createElement("select");
      select.name = "marker:" + name;
      select.id = `prediction-marker-${number}-${name}`;
      select.dataset.at = at === null ? "" : String(at);
      set.append(labelFor(select, `Where ${name} stands`));
      return select;
    });
    const offer = () => {
      const listed = parseValues(values.value);
      for (const select of selects) fillChoices(select, listed, part);
    };
    values.addEventListener("input", offer);
    offer();
    return set;
  }

  // The prediction as the form holds it.
  predicted() {
    return [...this.parts.querySelectorAll("fieldset")].map((set) => ({
      title: set.dataset.part,
      values: parseValues(set.querySelector("[name=values]").value),
      markers: [...set.querySelectorAll("select")].map((select) => ({
        name: select.name.slice("marker:".length),
        at: select.value === "" ? null : Number(select.value),
      })),
    }));
  }

  // The program's picture drawn, the prediction left beside it, and each
  // difference named; or, wrong with attempts left, the places that differ
  // named, and the form left to try again.
  check() {
    if (!this.held) return;
    const predicted = this.predicted();
    const said = JSON.stringify(predicted);
    // The form as it was filled, the structure before the answer, is no
    // prediction, nor the attempt checked last again: it is not scored.
    if (said === JSON.stringify(this.asked) || said === this.lastSaid) {
      delete this.verdict.dataset.right;
      this.verdict.dataset.unchanged = "";
      const note = document.createElement("p");
      note.textContent =
        said === this.lastSaid
          ? "The form holds the prediction you checked last: change it, or Skip."
          : "The form still holds the structure as it was before the answer: change it to what you expect, or Skip.";
      this.verdict.replaceChildren(note);
      return;
    }
    delete this.verdict.dataset.unchanged;
    this.lastSaid = said;
    this.attempt += 1;
    const holds = new Map(partsOf(this.held).map((part) => [part.title, part]));
    const found = differences(predicted, this.held);
    this.checked({ predicted, found, after: this.after });
    // A question is made at its first attempt, right at its last.
    if (this.attempt === 1) this.made += 1;
    if (found.length > 0 && this.attempt < this.attempts) {
      this.showCount();
      this.showRetry(found);
      return;
    }
    this.again.hidden = true;
    this.release();
    if (found.length === 0) this.right += 1;
    this.showCount();
    for (const field of this.form.elements) {
      if (field.name === "values") field.readOnly = true;
      else if (field.tagName === "SELECT") field.disabled = true;
    }
    for (const [number, set] of [...this.parts.querySelectorAll("fieldset")].entries()) {
      const wrong = new Set(
        found
          .filter((difference) => difference.part === set.dataset.part && difference.at !== undefined)
          .map((difference) => difference.at),
      );
      set.querySelector("[name=values]").setAttribute("aria-invalid", String(wrong.size > 0));
      set.append(comparison(predicted[number], holds.get(set.dataset.part), wrong));
    }
    this.form.querySelector("[type=submit]").hidden = true;
    this.form.querySelector("[data-action=skip]").hidden = true;
    this.showVerdict(found);
    this.doneButton.hidden = false;
    this.doneButton.focus();
  }

  // Which places differ, not what the program holds there.
  showRetry(found) {
    const several = new Set(found.map((difference) => difference.part)).size > 1;
    const places = found.map((difference) => (several ? difference.part + ", " : "") + difference.wrong);
    const summary = document.createElement("p");
    summary.textContent =
      `Not quite: ${places.join("; ")} ${found.length === 1 ? "differs" : "differ"} from what the program holds. ` +
      `Attempt ${this.attempt} of ${this.attempts}: try again.`;
    this.verdict.dataset.right = "no";
    this.verdict.dataset.attemptsLeft = String(this.attempts - this.attempt);
    this.verdict.replaceChildren(summary);
    this.offerAgain(true);
  }

  showVerdict(found) {
    delete this.verdict.dataset.attemptsLeft;
    const summary = document.createElement("p");
    summary.textContent =
      found.length === 0
        ? "Right: the program holds what you predicted."
        : `Not quite: ${found.length} ${found.length === 1 ? "difference" : "differences"} from what the program holds.`;
    this.verdict.dataset.right = found.length === 0 ? "yes" : "no";
    this.verdict.replaceChildren(summary);
    if (found.length > 0) {
      const list = document.createElement("ul");
      for (const difference of found) {
        const item = document.createElement("li");
        item.dataset.wrong = difference.wrong;
        item.dataset.part = difference.part;
        item.textContent = difference.text;
        list.append(item);
      }
      this.verdict.append(list);
    }
  }

  showCount() {
    this.count.hidden = !this.on;
    this.count.dataset.made = String(this.made);
    this.count.dataset.right = String(this.right);
    this.count.textContent = `Predictions: ${this.made} made, ${this.right} right`;
  }

  // The held picture, drawn now.
  release() {
    if (this.held === null) return;
    this.held = null;
    this.draw();
  }

  // Skip before Check, done after it: back to the terminal either way.
  dismiss() {
    const afterwards = this.afterwards;
    this.close();
    this.leave();
    afterwards?.();
  }

  // afterwards: what follows the question once it is done, if anything.
  close() {
    this.afterwards = null;
    this.release();
    this.panel.hidden = true;
  }
}

// The prediction beside what the program holds, place by place: the
// values, then where each marker stands.  A difference is marked by a sign
// as well as by its look.
function comparison(predicted, part, wrong) {
  const named = part ?? { shape: "chain" };
  const said = predicted.values;
  const holds = part ? valuesOf(part) : [];
  const markers = part ? markersOf(part) : [];
  const placed = predicted.markers.map(({ name, at }) => ({
    name,
    said: at,
    is: markers.find((marker) => marker.name === name)?.at ?? null,
  }));
  const length = Math.max(
    said.length,
    holds.length,
    ...placed.flatMap(({ said: at, is }) => [at ?? -1, is ?? -1]).map((at) => at + 1),
  );
  const table = document.createElement("table");
  table.className = "comparison";
  const row = (heading, text, marked = wrong, header = false) => {
    const line = document.createElement("tr");
    const head = document.createElement("th");
    head.scope = "row";
    head.textContent = heading;
    line.append(head);
    for (let at = 0; at < length; at++) {
      const cell = document.createElement(header ? "th" : "td");
      if (header) {
        cell.scope = "col";
        cell.dataset.place = placeName(named, at);
      }
      cell.textContent = text(at);
      if (marked.has(at)) cell.className = "wrong";
      line.append(cell);
    }
    return line;
  };
  table.append(
    row(
      isCells(named) ? "cell" : "position",
      (at) => (isCells(named) ? placeName(named, at) : String(at + 1)),
      wrong,
      true,
    ),
    row("you said", (at) => said[at] ?? "–"),
    row("the program holds", (at) => holds[at] ?? "–"),
    row("differs", (at) => (wrong.has(at) ? "✗" : "")),
  );
  for (const { name, said: at, is } of placed) {
    const nulls = [at === null ? "you said null" : "", is === null ? "it is null" : ""].filter(Boolean);
    const heading = name + (nulls.length ? ` (${nulls.join(", ")})` : "");
    const marked = new Set(at === is ? [] : [at, is].filter((place) => place !== null));
    table.append(
      row(
        heading,
        (place) => {
          if (place === at && place === is) return "✓ both";
          return place === at ? "✗ you said" : place === is ? "✗ it is" : "";
        },
        marked,
      ),
    );
  }
  const frame = document.createElement("div");
  frame.className = "comparison-frame";
  frame.append(table);
  return frame;
}

function labelFor(field, text) {
  const label = document.createElement("label");
  label.htmlFor = field.id;
  const words = document.createElement("span");
  words.textContent = text;
  label.append(words, field);
  return label;
}

// A marker's choices: nothing, or each place with its value, the values
// as the learner has them and, for cells, every cell.  The choice made
// stays where its place still is.
function fillChoices(select, values, part) {
  const chosen = select.options.length > 0 ? select.value : select.dataset.at;
  const places = Math.max(values.length, part.cells);
  const choices = [new Option("nothing (null)", "")];
  for (let at = 0; at < places; at++)
    choices.push(new Option(`${placeName(part, at)}: ${values[at] ?? "holds none"}`, String(at)));
  select.replaceChildren(...choices);
  select.value = chosen !== "" && Number(chosen) < places ? chosen : "";
}
