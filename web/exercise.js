// An exercise is a link: the program, the answers that set its structure
// up (replayed as a session's link replays them), what the learner then
// does (&predict=1, &perform=1 or both), and &exercise=TITLE with
// &instructions, &attempts and &values=fresh.  The page opens it with
// the title and instructions shown; Hand in saves the session's
// transcript, named for the exercise, with the exercise's lines and the
// learner's predictions (dsdemos-transcript(5)).  No server is asked
// anything: the link is the whole exercise.

const does = ["predict", "perform", "both"];

// The exercise a link names, or null for a link with no &exercise.
export function exerciseOf(query) {
  if (!query.has("exercise") || !query.has("program")) return null;
  const predict = query.get("predict") === "1";
  const perform = query.get("perform") === "1";
  const attempts = Number(query.get("attempts"));
  return {
    program: query.get("program"),
    title: query.get("exercise"),
    instructions: query.get("instructions") ?? "",
    setup: answersOf(query.get("input") ?? ""),
    does: predict && perform ? "both" : perform ? "perform" : "predict",
    fresh: query.get("values") === "fresh",
    attempts: Number.isInteger(attempts) && attempts >= 1 && attempts <= 99 ? attempts : 1,
  };
}

// A link's typed text as its answers: each line without its line feed; a
// Ctrl-D (\x04) ends the answer before it too, and stays in it.
export function answersOf(input) {
  const answers = [];
  for (const piece of input.match(/[^\n\x04]*(\x04|\n|$)/g) ?? []) {
    if (piece === "") continue;
    answers.push(piece.endsWith("\n") ? piece.slice(0, -1) : piece);
  }
  return answers;
}

// The answers as a link types them.
export function inputOf(answers) {
  return answers.map((answer) => (answer.endsWith("\x04") ? answer : answer + "\n")).join("");
}

// The link to an exercise, from base (the page's address without its query).
export function exerciseLink(base, exercise) {
  const query = new URLSearchParams();
  query.set("program", exercise.program);
  query.set("input", inputOf(exercise.setup));
  if (exercise.does !== "perform") query.set("predict", "1");
  if (exercise.does !== "predict") query.set("perform", "1");
  query.set("exercise", exercise.title);
  if (exercise.instructions) query.set("instructions", exercise.instructions);
  if (exercise.attempts !== 1) query.set("attempts", String(exercise.attempts));
  if (exercise.fresh) query.set("values", "fresh");
  return base + "?" + query.toString().replace(/\+/g, "%20");
}

// The file an exercise is handed in as: its title in lower-case words
// joined by hyphens, or the program's name where the title has none.
export function handInName(exercise) {
  const words = exercise.title.toLowerCase().match(/[a-z0-9]+/g);
  return (words ? words.join("-").slice(0, 60) : exercise.program) + ".t";
}

// A prediction (prediction.js's: { title, values, markers } for each
// part) as its transcript line says it: compact JSON, which reads back
// whatever the values hold (blanks, commas, brackets).
export function predictionText(predicted) {
  return JSON.stringify(
    predicted.map(({ title, values, markers }) => ({
      title,
      values,
      markers: markers.map(({ name, at }) => ({ name, at })),
    })),
  );
}

// A performed step as its transcript line says it: step, its number among
// the step pictures of its answer (stepExercise.js's stepNumber), and
// fields, each field asked with the value the learner left it at.
export function performedText(step, fields) {
  return JSON.stringify({ step, fields });
}

const svgNS = "http://www.w3.org/2000/svg";

// The link as a QR code, an SVG of one path, drawn with the page's
// encoder (qrcode-generator's qrcode); null where the link is too long
// for one.
export function qrPicture(text, qrcode, label) {
  let code;
  try {
    code = qrcode(0, "M");
    code.addData(text, "Byte");
    code.make();
  } catch {
    return null;
  }
  const count = code.getModuleCount();
  const margin = 4;
  let path = "";
  for (let row = 0; row < count; row++)
    for (let column = 0; column < count; column++)
      if (code.isDark(row, column)) path += `M${column + margin} ${row + margin}h1v1h-1z`;
  const svg = document.createElementNS(svgNS, "svg");
  const size = count + 2 * margin;
  svg.setAttribute("viewBox", `0 0 ${size} ${size}`);
  svg.setAttribute("role", "img");
  svg.setAttribute("aria-label", label);
  svg.setAttribute("shape-rendering", "crispEdges");
  const back = document.createElementNS(svgNS, "rect");
  back.setAttribute("width", String(size));
  back.setAttribute("height", String(size));
  back.setAttribute("fill", "#fff");
  const dark = document.createElementNS(svgNS, "path");
  dark.setAttribute("d", path);
  dark.setAttribute("fill", "#000");
  svg.append(back, dark);
  return svg;
}

// The "Make an exercise" form, in its dialog: programs, the page's list;
// current() the program running and its answers so far; base, the page's
// address without its query; qrcode, the encoder.
export class ExerciseMaker {
  constructor(dialog, { programs, current, base, qrcode }) {
    this.dialog = dialog;
    this.current = current;
    this.base = base;
    this.qrcode = qrcode;
    this.form = dialog.querySelector("form");
    const select = this.form.elements.program;
    select.replaceChildren(...programs.map(({ name }) => new Option(name, name)));
    this.result = dialog.querySelector(".exercise-made");
    this.form.addEventListener("submit", (event) => {
      event.preventDefault();
      this.make();
    });
    this.form.querySelector("[data-action=take]").addEventListener("click", () => this.take());
    this.form.querySelector("[data-action=close]").addEventListener("click", () => dialog.close());
  }

  open() {
    const { name } = this.current();
    if (name) this.form.elements.program.value = name;
    this.result.hidden = true;
    this.dialog.showModal();
    this.form.elements.program.focus();
  }

  // The set-up answers, the running session's so far (Ctrl-D as ^D).
  take() {
    const { name, input } = this.current();
    if (name) this.form.elements.program.value = name;
    this.form.elements.setup.value = answersOf(input)
      .map((answer) => answer.replace(/\x04/g, "^D"))
      .join("\n");
  }

  exercise() {
    const fields = this.form.elements;
    const lines = fields.setup.value.split(/\r?\n/);
    while (lines.length > 0 && lines[lines.length - 1] === "") lines.pop();
    return {
      program: fields.program.value,
      title: fields.title.value.trim(),
      instructions: fields.instructions.value.replace(/\s+/g, " ").trim(),
      setup: lines.map((line) => line.replace(/\^D/g, "\x04")),
      does: does.includes(fields.does.value) ? fields.does.value : "predict",
      fresh: fields.values.value === "fresh",
      attempts: Math.min(99, Math.max(1, Math.trunc(Number(fields.attempts.value)) || 1)),
    };
  }

  make() {
    const exercise = this.exercise();
    const link = exerciseLink(this.base, exercise);
    const anchor = this.result.querySelector("a");
    anchor.href = link;
    anchor.textContent = exercise.title || "The exercise";
    this.result.querySelector("[name=link]").value = link;
    const picture = qrPicture(link, this.qrcode, "QR code of the exercise's link");
    const place = this.result.querySelector(".exercise-qr");
    if (picture) place.replaceChildren(picture);
    else place.textContent = "The link is too long for a QR code.";
    this.result.hidden = false;
    this.result.querySelector("[name=link]").focus();
    this.result.querySelector("[name=link]").select();
  }
}
