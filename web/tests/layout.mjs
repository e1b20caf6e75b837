// The page's layout as a learner meets it: one screen at laptop sizes, the
// terminal and the picture together on a phone, a picture that stays put
// while its steps are walked, and the small controls beside the terminal.
// Usage: node layout.mjs CHECK, one of screens, steady, motion, keys, tools.
import { join } from "node:path";

import {
  out,
  check,
  same,
  openPage,
  openReplayed,
  settle,
  startProgram,
  typeLines,
  accessibilityViolations,
  runChecks,
} from "./harness.mjs";

const laptops = [
  [1366, 768],
  [1280, 720],
  [1440, 900],
  [1920, 1080],
];
const phones = [
  [390, 844],
  [360, 740],
];

// Two frames on: what the page laid out anew is on the screen.
const nextFrames = (page) =>
  page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));

// sortchain's answers that build the list 1 3 5 9, and the two that add 7
// between 5 and 9.
const fourNodes = "1\n5\n1\n3\n1\n1\n3\n9\n";
const seven = "3\n7\n";

// Where the four parts stand, the page's own size, and every control
// outside the terminal that is shown, with its size.
function whereAll(page) {
  return page.evaluate(() => {
    const box = (selector) => {
      const { left, top, right, bottom } = document.querySelector(selector).getBoundingClientRect();
      return { left, top, right, bottom };
    };
    const controls = [...document.querySelectorAll("a[href], button, summary, input, select")]
      .filter((control) => !control.closest("#terminal") && control.getClientRects().length > 0)
      .map((control) => {
        const { width, height } = control.getBoundingClientRect();
        return { name: control.id || control.dataset.control || control.textContent.trim(), width, height };
      });
    return {
      parts: {
        terminal: box("#terminal .xterm-screen"),
        picture: box("#picture"),
        code: box("#code-pane"),
        timeline: box("#timeline"),
      },
      page: { width: document.documentElement.scrollWidth, height: document.documentElement.scrollHeight },
      controls,
    };
  });
}

const inside = (box, width, height) =>
  box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height && box.bottom > box.top;

// At each laptop size the terminal, the picture, the code pane and the
// timeline stand in the window, and the page does not scroll; at a
// phone's the terminal, the picture and the timeline do, and the page
// does not scroll sideways.  Every control is at least 24 px each way,
// before a program is chosen too, and axe-core finds nothing wrong.  A
// screenshot of each size.
async function screens() {
  for (const [width, height] of [...laptops, ...phones]) {
    const where = `at ${width} x ${height}`;
    const page = await openReplayed("sortchain", fourNodes);
    await page.setViewportSize({ width, height });
    await nextFrames(page);
    const at = await whereAll(page);
    const shown = phones.some(([w]) => w === width) ? ["terminal", "picture", "timeline"] : Object.keys(at.parts);
    for (const part of shown)
      check(
        `${where}: the ${part} stands in the window`,
        inside(at.parts[part], width, height),
        JSON.stringify(at.parts),
      );
    check(`${where}: the page does not scroll sideways`, at.page.width <= width, JSON.stringify(at.page));
    if (shown.length === 4)
      check(`${where}: the page does not scroll`, at.page.height <= height, JSON.stringify(at.page));
    const small = at.controls.filter((control) => control.width < 24 || control.height < 24);
    check(`${where}: every control is at least 24 px each way`, small.length === 0, JSON.stringify(small));
    const landing = await openPage();
    await landing.setViewportSize({ width, height });
    const before = (await whereAll(landing)).controls.filter((control) => control.width < 24 || control.height < 24);
    check(`${where}: before a program is chosen too`, before.length === 0, JSON.stringify(before));
    await landing.close();
    const violations = await accessibilityViolations(page);
    check(`${where}: axe-core finds no violation`, violations.length === 0, violations.join("\n"));
    await page.screenshot({ path: join(out, `layout-${width}x${height}.png`) });
    check(`${where}: the page threw no error`, page.errors.length === 0, page.errors.join("\n"));
    await page.close();
  }
  await performing();
}

// A question open, each step's and a prediction's: at a laptop's size
// the terminal, the code pane with a dozen lines of code in view, the
// picture, the timeline and the question all stand in the window, and
// the picture keeps room to be read; at a phone's the terminal, the
// question, the picture and the timeline do, the picture with room and
// every item of it inside its box, and nothing stands out sideways.
const pictureBox = (page) =>
  page.$eval("#picture", (picture) => {
    const { x, y, width, height } = picture.getBoundingClientRect();
    return [x, y, width, height].map(Math.round).join(" ");
  });

async function performing() {
  for (const [query, panel] of [
    ["&perform=1", "#step-panel"],
    ["&predict=1", "#prediction-panel"],
  ]) {
    for (const [width, height] of [laptops[0], ...phones]) {
      const where = `${panel} open at ${width} x ${height}`;
      const page = await openReplayed("sortchain", fourNodes, query);
      await page.setViewportSize({ width, height });
      await typeLines(page, seven);
      await page.waitForSelector(`${panel}:not([hidden])`);
      await nextFrames(page);
      const at = await whereAll(page);
      const question = await page.$eval(panel, (element) => {
        const { left, top, right, bottom } = element.getBoundingClientRect();
        return { left, top, right, bottom };
      });
      const laptop = width === laptops[0][0];
      const parts = { ...at.parts, question };
      if (!laptop) delete parts.code;
      for (const [part, box] of Object.entries(parts))
        check(`${where}: the ${part} stands in the window`, inside(box, width, height), JSON.stringify(parts));
      check(`${where}: the page does not scroll sideways`, at.page.width <= width, JSON.stringify(at.page));
      const small = at.controls.filter((control) => control.width < 24 || control.height < 24);
      check(`${where}: every control is at least 24 px each way`, small.length === 0, JSON.stringify(small));
      if (laptop) {
        check(`${where}: the page does not scroll`, at.page.height <= height, JSON.stringify(at.page));
        const lines = await page.$eval("#code", (code) => {
          const line = code.querySelector(".line:not([hidden])");
          return line ? code.clientHeight / line.getBoundingClientRect().height : 0;
        });
        check(`${where}: the code pane shows a dozen lines (${lines.toFixed(1)})`, lines >= 11.5);
      }
      const picture = at.parts.picture.bottom - at.parts.picture.top;
      check(`${where}: the picture keeps room (${picture} px)`, picture >= 200);
      const outside = await page.$$eval("#picture .item", (items) => {
        const box = document.getElementById("picture").getBoundingClientRect();
        return items
          .map((item) => [item.dataset.value, item.getBoundingClientRect()])
          .filter(([, at]) => at.top < box.top || at.bottom > box.bottom || at.left < box.left || at.right > box.right)
          .map(([value]) => value);
      });
      check(`${where}: every item stands inside the picture's box`, outside.length === 0, outside.join(", "));
      const violations = await accessibilityViolations(page);
      check(`${where}: axe-core finds no violation`, violations.length === 0, violations.join("\n"));
      await page.screenshot({ path: join(out, `layout-${panel.slice(1, -6)}-${width}x${height}.png`) });
      if (panel === "#step-panel") {
        // The steps checked one after another, wrong ones skipped: the
        // picture's box keeps its size while the form changes.
        const boxes = [await pictureBox(page)];
        for (let steps = 0; steps < 3; steps++) {
          await page.click("#step-exercise [type=submit]");
          if (await page.isVisible("#step-exercise [data-action=again]"))
            await page.click("#step-exercise [data-action=skip]");
          await nextFrames(page);
          boxes.push(await pictureBox(page));
        }
        check(
          `${where}: the picture's box keeps its size from step to step`,
          new Set(boxes).size === 1,
          boxes.join("\n"),
        );
      }
      check(`${where}: the page threw no error`, page.errors.length === 0, page.errors.join("\n"));
      await page.close();
    }
  }
}

// What the timeline shows, and where the Forward button, the picture's
// box and each item stand.
function stepShown(page) {
  return page.evaluate(() => {
    const box = (element) => {
      const { x, y, width, height } = element.getBoundingClientRect();
      return [x, y, width, height].map((n) => Math.round(n * 10) / 10).join(" ");
    };
    const items = {};
    for (const item of document.querySelectorAll("#picture .item")) items[item.dataset.id] = box(item);
    return {
      text: document.getElementById("timeline-text").textContent,
      answer: document.getElementById("timeline").dataset.answer,
      forward: box(document.querySelector('[data-control="forward"]')),
      picture: box(document.getElementById("picture")),
      items,
    };
  });
}

// Each program's answers replayed, the answers then typed, and a pattern
// that names two steps of the last answer one after the other that move
// only markers (none for slotput, whose steps move values).
const answersWalked = [
  ["sortchain", fourNodes, seven, [/current moves to 3,/, /current moves to 5,/]],
  ["namering", "1\nAnn Bob Eve *\n", "4\nEve\nDan\n", [/node moves to Bob,/, /node moves to Eve,/]],
  ["slotput", "4\n10 20 30 40\n25\n", "3\n", null],
];

// The last answer's steps, walked back from its wait with the Back
// button: from step to step the Forward button and the picture's box keep
// their places, at a laptop's size and at a phone's; between two steps
// that only move a marker every item keeps its box.
async function steady() {
  for (const [width, height] of [laptops[1], phones[0]]) {
    for (const [program, replayed, typed, markerSteps] of answersWalked) {
      const where = `${program} at ${width} x ${height}`;
      const page = await openReplayed(program, replayed);
      await page.emulateMedia({ reducedMotion: "reduce" });
      await page.setViewportSize({ width, height });
      await typeLines(page, typed);
      await settle(page);
      await nextFrames(page);
      const last = (await stepShown(page)).answer;
      const walked = [];
      for (let shown = await stepShown(page); shown.answer === last; ) {
        walked.unshift(shown);
        if (await page.isDisabled('[data-control="back"]')) break;
        await page.click('[data-control="back"]');
        shown = await stepShown(page);
      }
      check(`${where}: the last answer took steps`, walked.length >= 3, walked.map((step) => step.text).join("\n"));
      for (const what of ["forward", "picture"]) {
        const places = [...new Set(walked.map((step) => step[what]))];
        check(
          `${where}: the ${what === "forward" ? "Forward button" : "picture's box"} keeps its place at every step`,
          places.length === 1,
          walked.map((step) => `${step[what]}  ${step.text}`).join("\n"),
        );
      }
      if (markerSteps) {
        const first = walked.findIndex((step) => markerSteps[0].test(step.text));
        const [before, after] = [walked[first], walked[first + 1]];
        check(
          `${where}: two steps that only move markers follow one another`,
          first >= 0 && markerSteps[1].test(after?.text ?? ""),
          walked.map((step) => step.text).join("\n"),
        );
        if (before && after)
          same(`${where}: every item keeps its box`, JSON.stringify(before.items), JSON.stringify(after.items));
      }
      check(`${where}: the page threw no error`, page.errors.length === 0, page.errors.join("\n"));
      await page.close();
    }
  }
  await rescaled();
  await deepStepInView();
}

// On a phone a long list scrolls inside the picture's box: a step deep in
// it has the box scrolled to its locals, not left at the list's start.
async function deepStepInView() {
  const [width, height] = phones[0];
  let answers = "";
  for (let value = 2; value <= 200; value += 2) answers += "3\n" + value + "\n";
  const page = await openReplayed("sortchain", answers);
  await page.emulateMedia({ reducedMotion: "reduce" });
  await page.setViewportSize({ width, height });
  await typeLines(page, "3\n101\n");
  await settle(page);
  for (let presses = 0; presses < 100; presses++) {
    if (/the new node's next is 102/.test(await page.textContent("#timeline-text"))) break;
    await page.click('[data-control="back"]');
  }
  const where = await page.evaluate(() => {
    const box = document.getElementById("picture").getBoundingClientRect();
    const marker = document.querySelector('#picture [data-marker="node"][data-local]').getBoundingClientRect();
    return {
      box: [box.top, box.bottom],
      marker: [marker.top, marker.bottom],
      text: document.getElementById("timeline-text").textContent,
    };
  });
  check(
    "on a phone, a step deep in a long list has its locals in the picture's view",
    where.marker[0] >= where.box[0] && where.marker[1] <= where.box[1],
    JSON.stringify(where),
  );
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();
}

// A picture drawn smaller while a form over it was big is drawn larger
// again when its box grows, also where the next step is drawn before the
// box is seen to grow: its scale is then the one a box of that size is
// fitted to anew (after the window is turned and turned back).
async function rescaled() {
  const [width, height] = laptops[0];
  const page = await openReplayed("sortchain", fourNodes + seven);
  await page.setViewportSize({ width, height });
  for (let presses = 0; presses < 20; presses++) {
    if (/current moves to 5,/.test(await page.textContent("#timeline-text"))) break;
    await page.click('[data-control="back"]');
  }
  const scale = () => page.$eval("#picture .picture", (picture) => Number(picture.dataset.scale));
  // A form 300 px tall over the picture.
  await page.evaluate(() => {
    const form = document.createElement("div");
    form.id = "big-form";
    form.style.height = "300px";
    document.getElementById("picture").before(form);
  });
  await nextFrames(page);
  const small = await scale();
  check(`under the big form the picture is drawn smaller (${small})`, small < 1);
  // The form goes, and the step before is drawn at once.
  await page.evaluate(() => {
    document.getElementById("big-form").remove();
    document.querySelector('[data-control="back"]').click();
  });
  await nextFrames(page);
  const grown = await scale();
  check(`then larger (${grown})`, grown > small, await page.textContent("#timeline-text"));
  await page.setViewportSize({ width: height, height: width });
  await nextFrames(page);
  await page.setViewportSize({ width, height });
  await nextFrames(page);
  same("as large as its box is fitted to anew", String(await scale()), String(grown));
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();
}

// The elements of the picture that were given a slide, by what they are.
const sliding = (page) =>
  page.evaluate(() =>
    [...document.querySelectorAll("#picture [style]")]
      .filter((element) => element.style.transition !== "")
      .map((element) =>
        element.matches(".item")
          ? "item " + element.dataset.value
          : element.matches(".marker")
            ? "marker " + element.dataset.marker
            : element.closest(".link")
              ? "link " + element.closest(".link").dataset.from
              : element.tagName,
      ),
  );

// Where 7's next is set to 9, 7 slides up from the row of nodes apart to
// stand before 9, 9 slides right to make room, and nothing else; where
// current moves on, its marker slides; with reduced motion nothing does.
async function motion() {
  for (const reduced of [false, true]) {
    const page = await openReplayed("sortchain", fourNodes + seven);
    if (reduced) await page.emulateMedia({ reducedMotion: "reduce" });
    const to = async (pattern) => {
      for (let presses = 0; presses < 20; presses++) {
        if (pattern.test(await page.textContent("#timeline-text"))) break;
        await page.click('[data-control="back"]');
      }
      // The step before, drawn and still (its slides begun at a frame and
      // ended): the slides start from it.
      await page.click('[data-control="back"]');
      await page.waitForFunction(
        () => document.getAnimations().length === 0 && !document.querySelector('#picture [style*="translate"]'),
      );
      await page.click('[data-control="forward"]');
      await nextFrames(page);
      return (await sliding(page)).sort();
    };
    const linked = await to(/the new node's next is 9/);
    const moved = await to(/current moves to 5,/);
    if (reduced) {
      same("with reduced motion nothing slides", "", [...linked, ...moved].join(", "));
    } else {
      check(
        "as 7 is linked to 9, 9 and 7 slide, and 1, 3 and 5 stay",
        linked.includes("item 9") && linked.includes("item 7") && !/item [135]\b/.test(linked.join()),
        linked.join(", "),
      );
      check(
        "as current moves on, its marker slides and no item does",
        moved.includes("marker current") && !moved.some((what) => what.startsWith("item")),
        moved.join(", "),
      );
    }
    check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
    await page.close();
  }
}

// The on-screen keys send what the keyboard's do: the same keys, once
// typed and once tapped, make the same session; Escape leaves the
// terminal for its pane.
async function keys() {
  const sessions = [];
  for (const tapped of [false, true]) {
    const page = await openPage();
    await startProgram(page, "sortchain");
    await settle(page);
    const press = async (key, button) => {
      if (tapped) await page.click(`#screen-keys [data-key="${button}"]`);
      else await page.keyboard.press(key);
    };
    // Enter a choice, Ctrl-D in the middle of a line sends it, Enter ends
    // it; Ctrl-C ends the program.
    await page.keyboard.type("1");
    await press("Enter", "enter");
    await settle(page);
    await page.keyboard.type("4");
    await press("Control+D", "ctrl-d");
    await page.keyboard.type("2");
    await press("Enter", "enter");
    await settle(page);
    await page.keyboard.type("8");
    await press("Control+C", "ctrl-c");
    await page.waitForFunction(() => document.body.dataset.state === "ended");
    sessions.push({ text: await page.textContent("#screen-text"), status: await page.textContent("#status") });
    if (tapped) {
      await page.click("#again");
      await settle(page);
      await page.click('#screen-keys [data-key="escape"]');
      const focused = await page.evaluate(() => document.activeElement.id);
      same("the on-screen Escape leaves the terminal for its pane", "terminal", focused);
    }
    check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
    await page.close();
  }
  same("the tapped keys make the session the typed keys make", sessions[0].text, sessions[1].text);
  same("the tapped Ctrl-C ends the program as the typed one", sessions[0].status, sessions[1].status);
  check("the session holds the answer 42", sessions[1].text.includes("Enter data: 42\n"), sessions[1].text);
}

// Copy link puts the session's link on the clipboard; the first visit's
// line shows until it is dismissed, and stays away after a reload.
async function tools() {
  const page = await openReplayed("sortchain", fourNodes);
  await page.context().grantPermissions(["clipboard-read", "clipboard-write"]);
  await page.click("#copy-link");
  await page.waitForFunction(() => document.getElementById("copied").textContent !== "");
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  same("Copy link copies the session's link", await page.evaluate(() => document.getElementById("share").href), copied);
  same("Copy link says it copied", "Copied.", await page.textContent("#copied"));

  check("a first visit shows its line", await page.isVisible("#first-visit"));
  await page.click("#first-visit [data-action=dismiss]");
  check("the line goes when dismissed", !(await page.isVisible("#first-visit")));
  await page.reload();
  await page.waitForSelector("body[data-ready]");
  check("a dismissed line stays away on the next visit", !(await page.isVisible("#first-visit")));
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();
}

await runChecks({ screens, steady, motion, keys, tools });
