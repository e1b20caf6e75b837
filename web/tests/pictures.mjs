// Each program's picture in a real browser, typed at as a person types,
// compared element by element with the pictures of the native program
// built with its picture, given the same answers: at each wait as it is
// drawn, then every picture of the timeline (waits and steps) walked with
// its keys; every item's value, id, note and place, every arrow, marker
// and fact, and what the drawing marks as changed since the picture
// before it.  Ids are compared up to a
// consistent renaming, since the addresses of a node differ between the
// two builds.  And at the steps of the session that change the structure,
// what it holds is what the program should hold (structures.mjs): the
// native build is no proof of itself.  The answers are those of a
// transcript of the program's, which structures.mjs names.
// Usage: node pictures.mjs PROGRAM, or reading.
import { join } from "node:path";

import { backLinks, contents, links } from "./structures.mjs";
import {
  answersPart,
  check,
  failures,
  nativePictures,
  openPage,
  openReplayed,
  out,
  programs,
  runChecks,
  same,
  settle,
  startProgram,
  transcriptAnswers,
  typeLines,
  typeSession,
} from "./harness.mjs";

import { changes, itemsOf, linkKey, markerKey } from "../changes.js";

// A picture as its elements read, in the form both sides are brought to.
// One line for each element, so that a difference shows where it is.
function lines(picture) {
  const out = [];
  for (const part of picture) {
    const say = (what) => out.push(`${part.title}: ${what}`);
    say(`${part.shape}, ${part.count}`);
    for (const item of part.items)
      say(
        `item ${item.index} ${item.id} ${JSON.stringify(item.value)}${item.note ? " note " + JSON.stringify(item.note) : ""}` +
          `${item.apart ? " apart" : ""}${item.change ? " " + item.change : ""}`,
      );
    for (const link of part.links)
      say(`${link.kind} ${link.from}>${link.to ?? "null"}${link.change ? " " + link.change : ""}`);
    for (const marker of part.markers)
      say(
        `${marker.local ? "local " : ""}marker ${marker.name} at ${marker.at ?? "null"}` +
          `${marker.label ? " label " + JSON.stringify(marker.label) : ""}${marker.change ? " " + marker.change : ""}`,
      );
    for (const fact of part.facts)
      say(
        `fact ${fact.name} ${JSON.stringify(fact.value)}${fact.label ? " label " + JSON.stringify(fact.label) : ""}${fact.change ? " " + fact.change : ""}`,
      );
    for (const gone of part.removed) say(`removed ${gone}`);
  }
  return out;
}

// Ids renamed by the order of the items that carry them: two pictures
// whose ids differ only by a consistent renaming read the same.  Removed
// items take their names from the picture before.
function renamed(picture, before) {
  const names = new Map();
  for (const part of picture)
    for (const item of part.items)
      if (!names.has(part.title + " " + item.id)) names.set(part.title + " " + item.id, "#" + names.size);
  const name = (title, id) => names.get(title + " " + id) ?? before?.get(title + " " + id) ?? "?" + id;
  // An address in a note (addrwalk's) is renamed the same way.
  const addresses = new Map();
  const address = (text) =>
    text.replace(/0x[0-9a-f]+/g, (hex) => addresses.get(hex) ?? addresses.set(hex, "@" + addresses.size).get(hex));
  const shown = picture.map((part) => ({
    ...part,
    items: part.items.map((item) => ({ ...item, id: name(part.title, item.id), note: address(item.note) })),
    removed: part.removed.map((gone) =>
      gone.replace(/^(\S+) (\S+)/, (all, what, id) => (what === "marker" ? all : `${what} ${name(part.title, id)}`)),
    ),
  }));
  return { shown, names };
}

// The picture the native program described, with the changes since the
// one before it, in the form of the drawing's elements.
function expected(description, previous) {
  const found = changes(previous, description);
  return (description?.parts ?? []).map((part) => {
    const mine = found.filter((change) => change.part === part.title);
    const kindOf = (test) => mine.find((change) => change.kind !== "removed" && test(change))?.kind;
    const items = itemsOf(part).sort((a, b) => a.apart - b.apart || a.index - b.index);
    const byIndex = new Map(items.map((item) => [item.index, item]));
    return {
      title: part.title,
      shape: part.shape,
      count: part.count,
      items: items.map((item) => ({
        index: item.index,
        id: item.id,
        value: item.value ?? "",
        note: item.note ?? "",
        apart: Boolean(item.apart),
        change: kindOf((change) => change.id === item.id && change.link === undefined),
      })),
      links: part.links
        .filter((link) => byIndex.has(link.from))
        .map((link) => ({
          from: link.from,
          to: link.to ?? null,
          kind: link.kind ?? "next",
          change: kindOf(
            (change) =>
              change.link !== undefined &&
              linkKey(change.id, change.link) === linkKey(byIndex.get(link.from).id, link.kind ?? "next"),
          ),
        })),
      markers: part.markers.map((marker) => ({
        name: marker.name,
        at: marker.at ?? null,
        local: Boolean(marker.local),
        label: marker.label ?? "",
        change: kindOf(
          (change) =>
            change.marker !== undefined &&
            markerKey({ name: change.marker, local: change.local }) === markerKey(marker),
        ),
      })),
      facts: part.facts.map((fact) => ({
        name: fact.name,
        value: fact.value,
        label: fact.label ?? "",
        change: kindOf((change) => change.fact === fact.name),
      })),
      removed: mine
        .filter((change) => change.kind === "removed" && change.fact === undefined)
        .map((change) =>
          change.marker !== undefined
            ? `marker ${change.marker}`
            : `${change.link ? "link" : "item"} ${change.id}${change.link ? " " + change.link : ""}`,
        ),
    };
  });
}

// The picture as the page drew it, read back from its elements.
function drawn(page) {
  return page.evaluate(() =>
    [...document.querySelectorAll("#picture .picture-part")].map((figure) => {
      const all = (selector) => [...figure.querySelectorAll(selector)].map((element) => element.dataset);
      const number = (text) => (text === undefined ? null : Number(text));
      const items = all("g.item").map((item) => ({
        index: Number(item.index),
        id: item.id,
        value: item.value,
        note: item.note ?? "",
        apart: "apart" in item,
        change: item.change,
      }));
      return {
        title: figure.dataset.part,
        shape: figure.dataset.shape,
        count: Number(figure.dataset.count),
        items: items.sort((a, b) => a.apart - b.apart || a.index - b.index),
        links: all("g.link").map((link) => ({
          from: Number(link.from),
          to: number(link.to),
          kind: link.kind,
          change: link.change,
        })),
        markers: all(".marker").map((marker) => ({
          name: marker.marker,
          at: number(marker.at),
          local: "local" in marker,
          label: marker.label ?? "",
          change: marker.change,
        })),
        facts: all("li[data-fact]").map((fact) => ({
          name: fact.fact,
          value: fact.value,
          label: fact.label ?? "",
          change: fact.change,
        })),
        removed: all("li.removed").map((gone) =>
          gone.marker !== undefined
            ? `marker ${gone.marker}`
            : `${gone.kind ? "link" : "item"} ${gone.id}${gone.kind ? " " + gone.kind : ""}`,
        ),
      };
    }),
  );
}

// What the program should hold (structures.mjs), against the first part
// drawn: its values, markers and facts, and its links by the shape's rule.
function holds(program, picture, expectation, when) {
  const agrees = (what, expected, got) => check(what, expected === got, `  expected: ${expected}\n  drawn:    ${got}`);
  const [part] = picture;
  if (!part) {
    failures.push(`${program} ${when}: no picture drawn`);
    return;
  }
  let values = part.items.filter((item) => !item.apart).map((item) => item.value);
  while (values.length > expectation.values.length && values[values.length - 1] === "") values = values.slice(0, -1);
  agrees(`${program} ${when}: the values drawn in order`, JSON.stringify(expectation.values), JSON.stringify(values));
  const markers = Object.fromEntries(
    part.markers.filter((marker) => !marker.local && marker.at !== null).map((marker) => [marker.name, marker.at]),
  );
  agrees(
    `${program} ${when}: the markers at their items`,
    JSON.stringify(expectation.markers),
    JSON.stringify(markers),
  );
  const facts = Object.fromEntries(part.facts.map((fact) => [fact.name, fact.value]));
  agrees(`${program} ${when}: the facts`, JSON.stringify(expectation.facts), JSON.stringify(facts));
  const arrows = (kind) =>
    part.links
      .filter((link) => link.kind === kind)
      .map((link) => `${link.from}>${link.to ?? "null"}`)
      .sort();
  agrees(
    `${program} ${when}: the next links`,
    JSON.stringify(links(part.shape, values.length).sort()),
    JSON.stringify(arrows("next")),
  );
  if (part.links.some((link) => link.kind === "back"))
    agrees(
      `${program} ${when}: the back links`,
      JSON.stringify(backLinks(values.length).sort()),
      JSON.stringify(arrows("back")),
    );
}

// The step the timeline shows, and how many it holds.
const timelineAt = (page) =>
  page.evaluate(() => {
    const timeline = document.getElementById("timeline");
    return { at: Number(timeline.dataset.at), count: Number(timeline.dataset.count) };
  });

async function picturesOf(program) {
  const session = contents[program];
  check(`${program}: a session to check its picture with`, session !== undefined);
  if (!session) return;
  const answers = transcriptAnswers(program, session.session);
  // Every picture the program shows: at each wait, each step and its end.
  const native = await nativePictures(program, answers);
  check(
    `${program}: the native program describes its end`,
    native.at(-1)?.kind === "end",
    JSON.stringify(native.map((picture) => picture.kind)),
  );

  const page = await openPage();
  let names = { native: null, drawn: null };
  // The picture drawn, against the native program's picture numbered as
  // the timeline numbers it; a step's changes are marked since the one
  // before, a wait's and the end's since the wait before the answer.
  const since = (at) => {
    let before = at - 2;
    if (native[at - 1]?.kind !== "step") while (before >= 0 && native[before].kind === "step") before--;
    return native[before]?.description ?? null;
  };
  const compare = async (when) => {
    const { at } = await timelineAt(page);
    const ours = renamed(expected(native[at - 1]?.description ?? null, since(at)), names.native);
    const theirs = renamed(await drawn(page), names.drawn);
    const [expectedLines, drawnLines] = [lines(ours.shown), lines(theirs.shown)];
    const first = expectedLines.findIndex((line, at) => line !== drawnLines[at]);
    const differs = first >= 0 || drawnLines.length !== expectedLines.length;
    const line = first >= 0 ? first : expectedLines.length;
    check(
      `${program} ${when} (step ${at}): the picture drawn equals the native program's, element by element`,
      !differs,
      `  native: ${expectedLines[line] ?? "(nothing more)"}\n  drawn:  ${drawnLines[line] ?? "(nothing more)"}`,
    );
    names = { native: ours.names, drawn: theirs.names };
    return theirs.shown;
  };

  await startProgram(page, program);
  let typed = "";
  let answered = 0;
  const checked = new Set();
  await settle(page);
  await compare("at its first wait");
  await typeSession(page, answers, async (line) => {
    typed += line;
    answered++;
    if ((await settle(page)) !== "waiting") return;
    const picture = await compare(`after ${JSON.stringify(typed)}`);
    if (session.after[answered]) {
      holds(program, picture, session.after[answered], `after ${answered} answers, ${JSON.stringify(typed)}`);
      checked.add(String(answered));
    }
  });
  const end = await compare("at its end");
  if (session.after.end) {
    holds(program, end, session.after.end, "at its end");
    checked.add("end");
  }
  // A key the session never reaches, once its transcript is changed,
  // would check nothing.
  const missed = Object.keys(session.after).filter((key) => !checked.has(key));
  check(
    `${program}: every step of ${session.session} whose contents are given is reached`,
    missed.length === 0,
    `  not reached: ${missed.join(", ")}`,
  );

  // Then every step again, walked from the first with the keys.
  const { count } = await timelineAt(page);
  same(`${program}: the timeline holds every picture the native program shows`, String(native.length), String(count));
  await page.emulateMedia({ reducedMotion: "reduce" });
  await page.focus("#picture");
  await page.keyboard.press("Home");
  const unclear = [];
  for (let step = 1; step <= count; step++) {
    if (step > 1) await page.keyboard.press("ArrowRight");
    await compare("walked back to");
    unclear.push(...(await clashes(page)).map((clash) => `step ${step}: ${clash}`));
  }
  same(`${program}: every picture drawn clear, no arrow across another, no word on a line`, "", unclear.join("\n"));
  const steps = native.filter((picture) => picture.kind === "step").length;
  console.log(`${program}: ${count} pictures compared, ${steps} of them steps`);
  check(`${program}: the page threw no error`, page.errors.length === 0, page.errors.join("\n"));
  await page.close();
}

// The picture read as a person reads it: its text alternative, what the
// page says changed after an answer, and text that stays readable
// however long a value is.  The first six answers of sortchain's session
// add 5, 1 and 9.
async function reading() {
  const added = answersPart("sortchain", "5-1-and-9-added-at-their-places-then-counted", 0, 6);
  const page = await openReplayed("sortchain", added);
  same(
    "the picture in words",
    "list, 3 nodes: head at 1; 1, 5, 9, then null; nodes: 3",
    await page.getAttribute("#picture svg", "aria-label"),
  );
  check("what changed is said politely", (await page.getAttribute("#changes", "aria-live")) === "polite");
  const said = await page.textContent("#changes");
  check("what the last answer changed, in words", said.includes("nodes now 3 (was 2)"), said);
  await page.close();

  // The ring of namering's session, its first two answers.
  const name = "N".repeat(79);
  const created = answersPart("namering", "a-name-of-79-characters-between-two-short-ones", 0, 2);
  const ring = await openReplayed("namering", created);
  const heights = await ring.$$eval("#picture svg text", (texts) =>
    texts.map((text) => text.getBoundingClientRect().height),
  );
  check(
    `the picture's text at least 12 px high with a 79-character name (lowest ${Math.min(...heights).toFixed(1)} px)`,
    heights.length > 0 && Math.min(...heights) >= 12,
  );
  const box = await ring.$eval("#picture g.item[data-index='1']", (item) => ({
    shown: item.querySelector("text.value").textContent,
    title: item.querySelector("title")?.textContent,
  }));
  same("a long name is cut in its box", "NNNNNNNNNNN…", box.shown);
  same("and given whole in its title", name, box.title);
  check(
    "and in the text alternative",
    (await ring.getAttribute("#picture svg", "aria-label")).includes(`Ann, ${name}, Cy, then back to Ann`),
  );
  check(
    "the page scrolls no picture sideways",
    await ring.$eval("#picture", (picture) => picture.scrollWidth <= picture.clientWidth),
  );
  await ring.locator("#picture").screenshot({ path: join(out, "screenshot-long-name.png") });
  check(
    "the page threw no error",
    page.errors.length + ring.errors.length === 0,
    [...page.errors, ...ring.errors].join("\n"),
  );
  await ring.close();
}

// What a picture draws on top of something else: two arrows that cross or
// run along each other (points of the two closer than 2 units, away from
// their ends), a word or a marker's name that a line runs through, and
// two names over one another.  Each problem in words.
function clashes(page) {
  return page.evaluate(() => {
    const found = [];
    for (const svg of document.querySelectorAll("#picture svg")) {
      const toUser = svg.getScreenCTM().inverse();
      const paths = [...svg.querySelectorAll("g.link path")].map((path) => {
        const length = path.getTotalLength();
        const points = [];
        for (let at = 0; at <= length; at += 1.5) points.push(path.getPointAtLength(at));
        // Away from the ends, where two arrows may meet at one box.
        return { name: `link ${path.parentNode.dataset.from}`, all: points, inner: points.slice(4, -4) };
      });
      for (const [k, a] of paths.entries())
        for (const b of paths.slice(k + 1))
          if (a.inner.some((p) => b.inner.some((q) => Math.hypot(p.x - q.x, p.y - q.y) < 2)))
            found.push(`${a.name} and ${b.name} cross or run along each other`);
      const words = [...svg.querySelectorAll(".marker text, .change-word, text.null, .hidden text")].map((text) => {
        const box = text.getBoundingClientRect();
        const corner = (x, y) => new DOMPoint(x, y).matrixTransform(toUser);
        const [low, high] = [corner(box.left + 1, box.top + 1), corner(box.right - 1, box.bottom - 1)];
        return { text: text.textContent, low, high };
      });
      const inBox = (p, w) => p.x > w.low.x && p.x < w.high.x && p.y > w.low.y && p.y < w.high.y;
      for (const word of words)
        for (const path of paths)
          if (path.all.some((p) => inBox(p, word))) found.push(`"${word.text}" stands on ${path.name}`);
      for (const [k, a] of words.entries())
        for (const b of words.slice(k + 1))
          if (a.low.x < b.high.x && b.low.x < a.high.x && a.low.y < b.high.y && b.low.y < a.high.y)
            found.push(`"${a.text}" and "${b.text}" overlap`);
    }
    return found;
  });
}

// sortchain adding 5 into 1 3 7 9, step by step back from the wait after
// it: the new node's link to 7 is marked added, then 3's link, pointed at
// the new node, relinked; each with its word beside it.  The session's
// first ten answers, up to the wait after 5 is added.
async function marks() {
  const added = answersPart("sortchain", "5-added-between-3-and-7", 0, 10);
  const page = await openReplayed("sortchain", added);
  // Still pictures, so that each is measured where it stands.
  await page.emulateMedia({ reducedMotion: "reduce" });
  same(
    "at the wait after it, what the whole answer changed is said",
    "5 added; 3's next now points to 5 (was 7); nodes now 5 (was 4).",
    await page.textContent("#changes"),
  );
  await page.focus("#picture");
  const marked = () =>
    page.evaluate(() => {
      const value = (index) => document.querySelector(`#picture g.item[data-index="${index}"]`)?.dataset.value;
      return {
        step: document.getElementById("timeline-text").textContent,
        items: [...document.querySelectorAll("#picture g.item[data-change]")].map(
          (item) => `${item.dataset.value} ${item.dataset.change}`,
        ),
        links: [...document.querySelectorAll("#picture g.link[data-change]")].map(
          (link) =>
            `${value(link.dataset.from)}>${value(link.dataset.to)} ${link.dataset.change} ${link.querySelector(".change-word")?.textContent ?? "-"}`,
        ),
      };
    });
  // The picture at the wait marks what the words say: against the wait
  // before the answer, not the step before it.
  const wait = await marked();
  same(
    // The link's word would stand under the gap beside the new node's
    // own: the thick arrow alone marks it.
    "at the wait the new node is marked added and 3's link relinked",
    JSON.stringify({ items: ["5 added"], links: ["3>5 relinked -"] }),
    JSON.stringify({ items: wait.items, links: wait.links }),
  );
  const seen = [];
  for (let back = 0; back < 8; back++) {
    const step = await marked();
    seen.push(step);
    same(`drawn clear at "${step.step}"`, "", (await clashes(page)).join("\n"));
    await page.keyboard.press("ArrowLeft");
  }
  const at = (words) => seen.find((step) => step.step.endsWith(words));
  same(
    "the new node's link to 7 is marked added",
    JSON.stringify(["5>7 added new"]),
    JSON.stringify(at(": the new node's next is 7")?.links),
  );
  same(
    "3's link to the new node is marked relinked",
    JSON.stringify(["3>5 relinked relinked"]),
    JSON.stringify(at(": 3's next is the new node")?.links),
  );
  check("the page threw no error", page.errors.length === 0, page.errors.join("\n"));
  await page.close();

  // A ring's record put in before Eve, and a list's node deleted from the
  // middle and from the head: at every step each arrow, word and name
  // stands clear of the others.
  const walks = [
    ["namering", "1\nAnn Bob Eve *\n", "4\nEve\nDan\n"],
    ["sortchain", "3\n1\n3\n3\n3\n5\n", "4\n3\n2\n"],
  ];
  for (const [program, replayed, typed] of walks) {
    const walked = await openReplayed(program, replayed);
    await walked.emulateMedia({ reducedMotion: "reduce" });
    await typeLines(walked, typed);
    await settle(walked);
    await walked.focus("#picture");
    for (let back = 0; back < 12; back++) {
      const step = await walked.textContent("#timeline-text");
      same(`${program} drawn clear at "${step}"`, "", (await clashes(walked)).join("\n"));
      await walked.keyboard.press("ArrowLeft");
    }
    await walked.close();
  }

  // Past the first window of a long list: the wait after a node added at
  // the end of sixty draws the new node, marked added.
  let sixty = "";
  for (let value = 1; value <= 60; value++) sixty += `3\n${value}\n`;
  const long = await openReplayed("sortchain", sixty);
  await long.emulateMedia({ reducedMotion: "reduce" });
  await typeLines(long, "3\n61\n");
  await settle(long);
  same(
    "at the wait after 61 is added to sixty nodes, it is drawn and marked added",
    "added",
    await long
      .getAttribute('#picture g.item[data-value="61"]', "data-change", { timeout: 2000 })
      .catch(() => "not drawn"),
  );
  check("the page threw no error", long.errors.length === 0, long.errors.join("\n"));
  await long.close();
}

// Cells are numbered one way: at every step of these sessions, each cell
// the step's words or its changes name as the code does (array[3]) is the
// box labelled 3, and every box of its part is labelled with its index.
async function cells() {
  const sessions = [
    ["slotput", "position-2"],
    ["slotcut", "position-2"],
    ["pilefixed", "the-listing-goes-from-the-top-down-kept-from-pass-to-pass"],
  ];
  for (const [program, session] of sessions) {
    const page = await openReplayed(program, transcriptAnswers(program, session));
    await page.focus("#picture");
    await page.keyboard.press("Home");
    let named = 0;
    for (;;) {
      const step = await page.evaluate(() => {
        const words =
          document.getElementById("timeline-text").textContent + " " + document.getElementById("changes").textContent;
        const parts = {};
        for (const figure of document.querySelectorAll("#picture figure[data-part]"))
          parts[figure.dataset.part] = [...figure.querySelectorAll("g.item[data-index]")].map((item) => [
            item.dataset.index,
            item.dataset.note ?? "",
          ]);
        return { at: Number(document.getElementById("timeline").dataset.at), words, parts };
      });
      for (const [, name, index] of step.words.matchAll(/(\w+)\[(\d+)\]/g)) {
        named += 1;
        const boxes = step.parts[name] ?? [];
        check(
          `${program}, step ${step.at}: ${name}[${index}] is the box labelled ${index}`,
          boxes.some(([each, note]) => each === index && note === index),
          `${step.words}\n${JSON.stringify(boxes)}`,
        );
        const mislabelled = boxes.filter(([each, note]) => each !== note);
        check(
          `${program}, step ${step.at}: every box of ${name} labelled with its index`,
          mislabelled.length === 0,
          JSON.stringify(mislabelled),
        );
      }
      await page.keyboard.press("ArrowRight");
      if (Number(await page.getAttribute("#timeline", "data-at")) === step.at) break;
    }
    check(`${program}: its steps name cells`, named > 0);
    check(`${program}: the page threw no error`, page.errors.length === 0, page.errors.join("\n"));
    await page.close();
  }
}

await runChecks({
  ...Object.fromEntries(programs.map((program) => [program, () => picturesOf(program)])),
  reading,
  marks,
  cells,
});
