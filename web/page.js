// The page: the list of programs, and the chosen one running in a
// terminal, with its picture and the timeline of its steps, its session as
// text, a link that replays it and a button that saves it.
// index.html?program=NAME&input=TEXT&step=K starts NAME, types TEXT's
// lines (Enter as LF, Ctrl-D as \x04), each once the program waits for
// it, and then shows step K of the timeline (&line=FILE:N instead: the
// first step at line N of FILE, repository-relative); &predict=1 turns
// predicting on (see prediction.js) for the answers typed after those;
// &exercise=TITLE makes the link an exercise (see exercise.js).  Choosing a
// program puts it in the address, so that reload and Back work.
//
// While answers are typed ahead (a link's replay, a paste) the page only
// records: the terminal, the picture, the session's text and the link are
// brought up to date at a frame now and then, and when the program waits
// for a person.

import { changes, inBrief } from "./changes.js";
import { CodeView, followTimeline } from "./code.js";
import { Controller } from "./controller.js";
import { run } from "./run.js";
import { Prediction, justDone } from "./prediction.js";
import { StepExercise, asking as askingOf, freshRun, freshSession } from "./stepExercise.js";
import { programs } from "./programs.js";
import { Timeline, descriptionOf } from "./timeline.js";
import { ShareLink, ShownText, Spoken, download, lineOf, listen, settled, stepOf } from "./views.js";
import { copyLink, firstVisit, screenKeys } from "./pageTools.js";
import { ExerciseMaker, exerciseOf, handInName, inputOf, performedText, predictionText } from "./exercise.js";
import { Terminal } from "./terminal.js";

const element = (id) => document.getElementById(id);

// Emscripten ends a program by throwing its ExitStatus, which is no
// fault of the page's: it is not reported as one.
for (const event of ["error", "unhandledrejection"]) {
  window.addEventListener(event, (e) => {
    const reason = e.error ?? e.reason;
    if (reason && reason.name === "ExitStatus") e.preventDefault();
  });
}

let terminal = null;
let timeline = null;
let current = null;
let shareLink = null;
let prediction = null;
// The exercise the address names, while its program runs.
let exercise = null;
// The steps the learner does, where that is on.
let stepExercise = null;
// Whether the next run, an exercise's set-up, is to be run again on fresh values.
let drawFresh = false;
let asking = null;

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

function start(name, input, started = performance.now(), step = 0, line = null) {
  if (!programs.some((p) => p.name === name)) {
    landing(name === "" ? "The address names no program." : "There is no program named \u201c" + name + "\u201d.");
    return;
  }
  element("notice").hidden = true;
  const previous = current;
  current = new Controller({
    name,
    input,
    step,
    line,
    started,
    timeline,
    prediction: asking,
    run,
    frame: (f) => requestAnimationFrame(f),
  });
  shareLink = new ShareLink(element("share"), name, {
    stepNamed: () => timeline.stepNamed(),
    predicting: () => prediction.on,
    performing: () => stepExercise.on,
    typing: () => current?.discipline.line ?? "",
  });
  listen(current, {
    body: document.body,
    picture: element("picture"),
    status: element("status"),
    again: element("again"),
    text: new ShownText(element("screen-text"), element("screen-text-cut")),
    spoken: new Spoken(element("spoken")),
    link: shareLink,
    terminal,
    timeline,
  });
  current.addEventListener("noStep", ({ detail }) => code.none(detail.file, detail.line));
  if (drawFresh) freshen(current);
  drawFresh = false;
  previous?.discard();
  prediction.reset();
  stepExercise.reset();
  if (exercise && exercise.program !== name) showExercise(null);
  if (exercise) current.session.cameFrom(exercise);
  for (const link of document.querySelectorAll("#programs a"))
    link.toggleAttribute("aria-current", link.dataset.program === name);
  element("run").hidden = false;
  element("title").textContent = name;
  element("status").textContent = "";
  element("again").hidden = true;
  timeline.clear(current.steps);
  code.open(name);
  element("changes").textContent = "";
  current.addEventListener("running", showFresh);
  showFresh();
  if (asking.on) current.hold(null);
  delete document.body.dataset.exit;
  delete document.body.dataset.playback;
  document.body.dataset.state = "running";
  terminal.reset(programs.find((program) => program.name === name).columns);
  terminal.focus();
  current.begin();
}

// The page without a program, as it opens; notice, if any, says why.
function landing(notice = "") {
  const previous = current;
  current = null;
  previous?.discard();
  for (const link of document.querySelectorAll("#programs a")) link.removeAttribute("aria-current");
  element("run").hidden = true;
  element("notice").textContent = notice ? notice + " Choose one from the list." : "";
  element("notice").hidden = !notice;
  delete document.body.dataset.state;
}

// The program the address names, with the answers it types.
function fromAddress(started) {
  const query = new URLSearchParams(location.search);
  if (query.has("predict")) prediction.on = query.get("predict") === "1";
  showExercise(exerciseOf(query));
  if (query.has("perform")) stepExercise.on = query.get("perform") === "1";
  if (query.has("program"))
    start(
      query.get("program"),
      query.get("input") ?? "",
      started,
      stepOf(query.get("step")),
      lineOf(query.get("line")),
    );
  else landing();
}

// An exercise with &values=fresh: once its set-up is replayed, the same
// answers with each value drawn afresh are run instead, through the real
// program, so that each learner and each opening gets values of its own.
function freshen(run) {
  run.addEventListener(
    "replayed",
    () => {
      const fresh = freshSession(timeline.entries, run, descriptionOf);
      setTimeout(() => {
        if (run !== current || !fresh) return;
        start(run.name, inputOf(fresh));
        element("exercise-brief").dataset.values = "fresh";
      });
    },
    { once: true },
  );
}

// The exercise's title and instructions over the run, or none; its
// attempts at each question.
function showExercise(shown) {
  exercise = shown;
  drawFresh = shown?.fresh === true && shown.setup.length > 0;
  delete element("exercise-brief").dataset.values;
  prediction.attempts = stepExercise.attempts = shown?.attempts ?? 1;
  element("exercise-brief").hidden = !shown;
  element("exercise-title").textContent = shown ? "Exercise: " + (shown.title || shown.program) : "";
  element("exercise-instructions").textContent = shown?.instructions ?? "";
}

// The session's transcript, saved as a file of that name.
async function save(fileName) {
  if (current) download(await current.session.transcript(), fileName);
}

listPrograms();
// A key typed at the terminal passes an open question over; Escape there
// leads to an open question first.
class PageTerminal extends Terminal {
  leave() {
    if (!prediction.enter() && !stepExercise.enter()) super.leave();
  }
}
terminal = new PageTerminal(element("terminal"), element("run"), (data) => {
  asking.answered();
  current?.discipline.keys(data);
});
timeline = new Timeline(element("timeline"), element("picture"));
// The timeline's words name each answer as it was typed.
timeline.answerText = (number) => current?.answerText(number);
// The code pane follows the timeline; a line chosen there takes the
// timeline to the next step at it (or the one before).
const code = new CodeView(element("code"), element("call"), element("code-said"));
followTimeline(code, timeline, element("picture"), (n) => current?.answerText(n));
timeline.addEventListener("show", ({ detail }) => {
  // What changed is said to a screen reader as the picture marks it: at
  // a step, what that step changed; at a wait or the end, what the whole
  // answer changed, since the wait before it.  Answers typed ahead (a
  // paste) are not announced one by one.  The link carries the step.
  if (!current?.discipline.hasInput())
    element("changes").textContent = inBrief(changes(detail.sinceDescription, detail.description));
  shareLink?.show();
  prediction.seen(detail.entry.number);
  stepExercise.seen(detail.entry.number);
});
prediction = new Prediction({
  elements: {
    toggle: element("predict"),
    panel: element("prediction-panel"),
    form: element("prediction"),
    verdict: element("verdict"),
    done: element("prediction-done"),
    count: element("predictions"),
  },
  draw: () => {
    timeline.follow();
    timeline.refresh();
  },
  leave: () => terminal.focus(),
  checked: ({ predicted, found, after }) =>
    current?.session.predicted({
      performed: false,
      after,
      right: found.length === 0,
      mistake: found.find((difference) => difference.mistake)?.mistake ?? "",
      said: predictionText(predicted),
    }),
  said: () => justDone(timeline, current?.answerText(timeline.newest()?.answer), descriptionOf),
  shown: () => timeline.shown()?.number ?? 0,
  answer: () => timeline.newest()?.answer ?? 0,
});
stepExercise = new StepExercise({
  elements: {
    toggle: element("perform"),
    panel: element("step-panel"),
    form: element("step-exercise"),
    verdict: element("step-verdict"),
    count: element("step-counts"),
  },
  timeline,
  describe: descriptionOf,
  leave: () => terminal.focus(),
  picture: element("picture"),
  checked: ({ after, step, fields, right, mistake }) =>
    current?.session.predicted({ performed: true, after, right, mistake, said: performedText(step, fields) }),
});
asking = askingOf(prediction, stepExercise);
for (const id of ["predict", "perform"]) element(id).addEventListener("change", () => current?.refreshText());
// Try another: the session run afresh with new values, through the real
// program, its last answer typed once the rest are, as the learner's.
const showFresh = () => (element("fresh").hidden = !(stepExercise.on && current?.answers > 0));
element("perform").addEventListener("change", showFresh);
element("fresh").addEventListener("click", () => {
  const fresh = current && freshRun(timeline.entries, current, descriptionOf);
  if (!fresh) return;
  start(current.name, fresh.input);
  const run = current;
  run.addEventListener("waiting", () => setTimeout(() => run === current && run.keys(fresh.last + "\n")), {
    once: true,
  });
  terminal.focus();
});
element("again").addEventListener("click", () => {
  history.replaceState(null, "", "?program=" + encodeURIComponent(current.name));
  start(current.name, "");
});
// After Save the keys go to the program again.  A session saved while
// the program works through answers typed ahead is saved once it waits or
// ends, so that the transcript holds what those answers brought.
element("save").addEventListener("click", () => {
  settled(document.body).then(() => save(current?.name + ".t"));
  terminal.focus();
});
// Hand in saves what Save does, named for the exercise.
element("hand-in").addEventListener("click", () => {
  const name = handInName(exercise);
  settled(document.body).then(() => save(name));
  terminal.focus();
});
const maker = new ExerciseMaker(element("exercise-maker"), {
  programs,
  current: () => ({ name: current?.name ?? "", input: current ? decodeURIComponent(shareLink.input ?? "") : "" }),
  base: location.href.split(/[?#]/)[0],
  qrcode: globalThis.qrcode,
});
element("make-exercise").addEventListener("click", () => maker.open());
screenKeys(element("screen-keys"), {
  send: (keys) => {
    current?.discipline.keys(keys);
    terminal.focus();
  },
  leave: () => terminal.leave(),
});
copyLink(element("copy-link"), element("share"), element("copied"));
firstVisit(element("first-visit"));
window.addEventListener("popstate", () => fromAddress());
fromAddress(0);
document.body.dataset.ready = "true";
