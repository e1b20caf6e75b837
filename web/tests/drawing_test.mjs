// The renderer over a sample description of each shape: what it draws
// must read back, through the data attributes, as the structure described.
// Plain node, no dependencies: node --test web/drawing_test.mjs
import assert from "node:assert/strict";
import test from "node:test";

import { changes, inBrief } from "../changes.js";
import { draw, markup } from "../drawing.js";
import { inWords } from "../pictureText.js";

// The attributes of every element whose class list starts with `kind`, in
// the order drawn, within the figure of one part.
function elements(html, kind) {
  const found = [];
  const pattern = new RegExp(`<(?:g|li|path) class="${kind}(?: [^"]*)?"([^>]*)>`, "g");
  for (const match of html.matchAll(pattern)) {
    const attributes = {};
    for (const pair of match[1].matchAll(/([\w-]+)="([^"]*)"/g)) {
      attributes[pair[1]] = pair[2];
    }
    found.push(attributes);
  }
  return found;
}

function figure(html, title) {
  const start = html.indexOf(`<figure class="picture-part" data-part="${title}"`);
  assert.notEqual(start, -1, `no part ${title}`);
  return html.slice(start, html.indexOf("</figure>", start));
}

function values(html) {
  return elements(html, "item").map((item) => item["data-value"] ?? null);
}

function arrows(html) {
  return elements(html, "link").map((link) => `${link["data-from"] ?? "-"}>${link["data-to"] ?? "null"}`);
}

function markers(html) {
  return elements(html, "marker").map((marker) => `${marker["data-marker"]}@${marker["data-at"] ?? "null"}`);
}

function part(shape, title, items, extra = {}) {
  return { shape, title, count: items.length, items, links: [], markers: [], facts: [], ...extra };
}

function chain(values, extra = {}) {
  const links = values.map((_, index) => ({
    from: index,
    to: index + 1 < values.length ? index + 1 : null,
    kind: "next",
  }));
  return part(
    "chain",
    "list",
    values.map((value) => ({ value })),
    { links, ...extra },
  );
}

test("a chain: values in index order, an arrow to each next node and to null after the last", () => {
  const html = markup({
    program: "sortchain",
    parts: [chain(["9", "2", "5"], { markers: [{ name: "head", at: 0 }] })],
  });
  const list = figure(html, "list");
  assert.deepEqual(values(list), ["9", "2", "5"]);
  assert.deepEqual(
    elements(list, "item").map((item) => item["data-index"]),
    ["0", "1", "2"],
  );
  assert.deepEqual(arrows(list), ["0>1", "1>2", "2>null"]);
  assert.deepEqual(markers(list), ["head@0"]);
  assert.match(list, /<text class="null"[^>]*>null<\/text>/);
});

test("a ring closes from its last record back to the first", () => {
  const ring = part("ring", "ring", [{ value: "ann" }, { value: "bob" }], {
    links: [
      { from: 0, to: 1, kind: "next" },
      { from: 1, to: 0, kind: "next" },
    ],
    markers: [
      { name: "first", at: 0 },
      { name: "rear", at: 1 },
    ],
  });
  const html = figure(markup({ program: "namering", parts: [ring] }), "ring");
  assert.deepEqual(arrows(html), ["0>1", "1>0"]);
  assert.deepEqual(markers(html), ["first@0", "rear@1"]);
});

test("both links of a doubly linked node, and a null marker of an empty structure", () => {
  const queue = part("chain", "queue", [{ value: "1" }, { value: "2" }], {
    links: [
      { from: 0, to: 1, kind: "next" },
      { from: 0, to: null, kind: "back" },
      { from: 1, to: null, kind: "next" },
      { from: 1, to: 0, kind: "back" },
    ],
    facts: [{ name: "count", value: "2 of 5" }],
  });
  const html = figure(markup({ program: "twoends", parts: [queue] }), "queue");
  assert.deepEqual(arrows(html), ["0>1", "0>null", "1>null", "1>0"]);
  assert.deepEqual(
    elements(html, "link").map((link) => link["data-kind"]),
    ["next", "back", "next", "back"],
  );
  assert.match(html, /<li data-fact="count" data-value="2 of 5">count: 2 of 5<\/li>/);
  const empty = figure(
    markup({ program: "rankline", parts: [part("chain", "queue", [], { markers: [{ name: "front", at: null }] })] }),
    "queue",
  );
  assert.deepEqual(values(empty), []);
  assert.deepEqual(markers(empty), ["front@null"]);
});

test("cells: a free cell has an empty value, notes stand under their cells", () => {
  const items = [
    { value: "4", note: "1" },
    { value: "7", note: "2" },
    { value: null, note: "3" },
  ];
  const html = figure(
    markup({ program: "slotput", parts: [part("cells", "array", items, { markers: [{ name: "inserted", at: 1 }] })] }),
    "array",
  );
  assert.deepEqual(values(html), ["4", "7", ""]);
  assert.deepEqual(
    elements(html, "item").map((item) => "data-free" in item),
    [false, false, true],
  );
  assert.deepEqual(arrows(html), []);
  for (const note of ["1", "2", "3"]) {
    assert.match(html, new RegExp(`<text class="note"[^>]*>${note}</text>`));
  }
});

test("a table counts its cells row by row", () => {
  const items = ["1", "2", "3", "4", "5", "6"].map((value) => ({ value }));
  const html = figure(markup({ program: "gridecho", parts: [part("table", "grid", items, { columns: 3 })] }), "grid");
  assert.deepEqual(values(html), ["1", "2", "3", "4", "5", "6"]);
  // The fourth cell opens the second row, under the first.
  const corner = (index) =>
    html
      .match(new RegExp(`data-index="${index}"[^>]*><rect x="([\\d.]+)" y="([\\d.]+)"`))
      .slice(1)
      .map(Number);
  assert.equal(corner(3)[0], corner(0)[0]);
  assert.ok(corner(3)[1] > corner(0)[1]);
});

test("a long structure: the window drawn, and how many are left out", () => {
  const shown = Array.from({ length: 100 }, (_, index) => String(index));
  const long = chain(shown, { count: 10000 });
  long.links[99].to = 100;
  const html = figure(markup({ program: "sortchain", parts: [long] }), "list");
  assert.equal(values(html).length, 100);
  assert.deepEqual(elements(html, "hidden"), [{ "data-hidden": "9900", "data-side": "after" }]);
  assert.equal(arrows(html).at(-1), "99>100");
  assert.match(html, /9900 more, not shown/);
  // A marker past the window is listed where it stands: a node by its
  // index in the list, a cell as the code names it.
  long.markers = [{ name: "rear", at: 9999 }];
  assert.match(markup({ parts: [long] }), />rear at item 9999, not shown</);
  const cells = part("cells", "array", [{ value: "1", index: 0 }], { count: 100, markers: [{ name: "k", at: 57 }] });
  assert.match(markup({ parts: [cells] }), />k at array\[57\], not shown</);
});

test("values are text, never markup", () => {
  const html = markup({ program: "namering", parts: [chain(["<b>&\"'"])] });
  assert.match(html, /data-value="&lt;b&gt;&amp;&quot;&#39;"/);
  assert.doesNotMatch(html, /<b>/);
});

test("several parts each keep their own indexes", () => {
  const line = part("cells", "expression", [{ value: "a", note: "2" }, { value: "+" }]);
  const stack = part("cells", "stack", [{ value: "20" }, { value: null }], { markers: [{ name: "top", at: 0 }] });
  const html = markup({ program: "rpneval", parts: [line, stack] });
  assert.deepEqual(values(figure(html, "expression")), ["a", "+"]);
  assert.deepEqual(values(figure(html, "stack")), ["20", ""]);
  assert.deepEqual(
    elements(figure(html, "stack"), "item").map((item) => item["data-index"]),
    ["0", "1"],
  );
});

test("no description draws a short note, and nothing malformed throws", () => {
  const container = { innerHTML: "old" };
  draw(container, null);
  assert.match(container.innerHTML, /Nothing to draw yet/);
  const stray = chain(["1", "2"], {
    links: [
      { from: 0, to: 7, kind: "next" },
      { from: 5, to: 0, kind: "next" },
    ],
    markers: [{ name: "m", at: 9 }],
  });
  assert.match(markup({ parts: [stray] }), /data-from="0" data-to="7"[^]*>not shown<\/text>/);
  for (const odd of [{}, { parts: "x" }, { parts: [null, {}, { title: "x" }] }, { parts: [stray] }]) {
    assert.doesNotThrow(() => draw(container, odd));
  }
});

test("every element opened is closed", () => {
  const html = markup({ program: "sortchain", parts: [chain(["1", "2"], { markers: [{ name: "head", at: 0 }] })] });
  for (const tag of ["g", "svg", "figure", "text", "marker"]) {
    const opened = html.match(new RegExp(`<${tag}[ >]`, "g"))?.length ?? 0;
    const closed = html.match(new RegExp(`</${tag}>`, "g"))?.length ?? 0;
    assert.equal(opened, closed, tag);
  }
});

// sortchain adding 5 into 1 3 7 9, as its steps describe it: nodes by
// address, the new node apart until 3's link reaches it.
const node = (value, index, id, extra = {}) => ({ value, index, id, ...extra });
const list = (items, links, markers, extra = {}) => ({
  program: "sortchain",
  parts: [
    {
      shape: "chain",
      title: "list",
      count: 4,
      items,
      links,
      markers,
      facts: [{ name: "nodes", value: "4" }],
      ...extra,
    },
  ],
});
const before = list(
  [node("1", 0, "0xa"), node("3", 1, "0xb"), node("7", 2, "0xc"), node("9", 3, "0xd")],
  [
    { from: 0, to: 1 },
    { from: 1, to: 2 },
    { from: 2, to: 3 },
    { from: 3, to: null },
  ].map((link) => ({ ...link, kind: "next" })),
  [{ name: "head", at: 0 }],
);
const withNew = list(
  [...before.parts[0].items, node("5", 4, "0xe", { apart: true })],
  [...before.parts[0].links, { from: 4, to: null, kind: "next" }],
  [
    { name: "head", at: 0 },
    { name: "current", at: 1, local: true },
    { name: "newNode", at: 4, local: true },
  ],
);
withNew.step = "a new node holds 5";
const newLinked = list(
  withNew.parts[0].items,
  [...before.parts[0].links, { from: 4, to: 2, kind: "next" }],
  withNew.parts[0].markers,
);
const relinked = {
  program: "sortchain",
  parts: [
    {
      ...before.parts[0],
      count: 5,
      items: [node("1", 0, "0xa"), node("3", 1, "0xb"), node("5", 2, "0xe"), node("7", 3, "0xc"), node("9", 4, "0xd")],
      links: [0, 1, 2, 3]
        .map((from) => ({ from, to: from + 1, kind: "next" }))
        .concat([{ from: 4, to: null, kind: "next" }]),
      markers: [
        { name: "head", at: 0 },
        { name: "current", at: 1, local: true },
      ],
      facts: [{ name: "nodes", value: "5" }],
    },
  ],
};

const brief = (previous, next) => changes(previous, next).map(({ kind, text }) => `${kind}: ${text}`);

test("what changed, step by step: a node added apart, its link, the relink that takes it in", () => {
  assert.deepEqual(
    brief(before, withNew),
    ["added: 5 added", "current at 3", "newNode at 5"].map((text, at) => (at ? "added: " + text : text)),
  );
  assert.deepEqual(brief(withNew, newLinked), ["added: 5's next points to 7"]);
  // Renumbered items keep their ids: the relink, a fact and a marker gone.
  assert.deepEqual(brief(newLinked, relinked), [
    "relinked: 3's next now points to 5 (was 7)",
    "value: nodes now 5 (was 4)",
  ]);
  assert.deepEqual(brief(relinked, relinked), []);
  assert.deepEqual(changes(null, relinked), []);
});

test("what changed in cells: a value, a free cell filled, a marker moved, a node removed", () => {
  const cells = (values, top) => ({
    program: "pilefixed",
    parts: [
      {
        ...part(
          "cells",
          "stack",
          values.map((value, index) => ({ value, index, id: String(index) })),
        ),
        markers: [{ name: "top", at: top }],
      },
    ],
  });
  assert.deepEqual(brief(cells(["4", null, null], 0), cells(["4", "7", null], 1)), [
    "value: stack[1] now 7 (was empty)",
    "moved: top moves to stack[1]",
  ]);
  assert.deepEqual(brief(cells(["4", "7"], 1), cells(["4", "8"], null)), [
    "value: stack[1] now 8 (was 7)",
    "moved: top moves to null",
  ]);
  // At null, the marker's label says what null is to the program: an int
  // index is never null.
  const emptied = cells([null, null], null);
  emptied.parts[0].markers[0].label = "top is -1 (empty)";
  assert.deepEqual(brief(cells(["4", null], 0), emptied), [
    "value: stack[0] now empty (was 4)",
    "moved: top is -1 (empty)",
  ]);
  assert.deepEqual(brief(relinked, before), [
    "removed: 5 removed",
    "relinked: 3's next now points to 7 (was 5)",
    "value: nodes now 4 (was 5)",
  ]);
  assert.equal(
    inBrief(changes(relinked, before), 2),
    "5 removed; 3's next now points to 7 (was 5); and 1 more change.",
  );
});

test("a window that moves along a long list is no change of the items it leaves or reaches", () => {
  const window = (first) => ({
    program: "sortchain",
    parts: [
      {
        ...chain(
          Array.from({ length: 50 }, (_, at) => String(first + at)),
          { count: 1000 },
        ),
        items: Array.from({ length: 50 }, (_, at) => node(String(first + at), first + at, "n" + (first + at))),
        links: Array.from({ length: 50 }, (_, at) => ({ from: first + at, to: first + at + 1, kind: "next" })),
        markers: [
          { name: "head", at: 0 },
          { name: "current", at: first + 25, local: true },
        ],
      },
    ],
  });
  assert.deepEqual(brief(window(100), window(101)), ["moved: current moves to 126"]);
  // head stays at the first node, in the window or out of it.
  assert.deepEqual(brief(window(0), window(100)), ["moved: current moves to 125"]);
  assert.deepEqual(brief(window(100), window(0)), ["moved: current moves to 25"]);
  const html = markup(window(500), window(499));
  assert.deepEqual(
    elements(html, "hidden").map((hidden) => [hidden["data-side"], hidden["data-hidden"]]),
    [
      ["before", "500"],
      ["after", "450"],
    ],
  );
  assert.deepEqual(values(html).slice(0, 2), ["500", "501"]);
  assert.deepEqual(markers(html), ["current@525", "head@0"]);
});

test("the words of cells changed side by side stand clear of each other", () => {
  // An operator's pop and push in one step changed both cells of the two.
  const stack = (values) => ({
    program: "rpneval",
    parts: [
      part(
        "cells",
        "stack",
        values.map((value, index) => ({ value, index, id: String(index), note: String(index) })),
      ),
    ],
  });
  const html = markup(stack(["5", null]), stack(["2", "3"]));
  const words = [...html.matchAll(/<text class="change-word" x="([\d.]+)"[^>]*>([^<]*)</g)];
  assert.deepEqual(
    words.map((word) => word[2]),
    ["changed", "changed"],
  );
  // Monospace 12 px: each word about 7.4 px a character, centred under its box.
  const apart = Number(words[1][1]) - Number(words[0][1]);
  assert.ok(apart >= "changed".length * 7.4, `the words' centres stand ${apart} px apart`);
});

test("each change is marked on its element, with a word and an outline, and what was removed is listed", () => {
  const html = markup(newLinked, withNew);
  assert.deepEqual(
    elements(html, "link")
      .filter((link) => link["data-change"])
      .map((link) => [link["data-from"], link["data-to"], link["data-change"]]),
    [["4", "2", "added"]],
  );
  assert.match(html, /class="change-word"[^>]*>new</);
  const taken = markup(relinked, newLinked);
  const changed = (kind) =>
    elements(taken, kind)
      .filter((each) => each["data-change"])
      .map((each) => each["data-id"] ?? each["data-marker"] ?? each["data-fact"]);
  assert.deepEqual(
    elements(taken, "link")
      .filter((link) => link["data-change"])
      .map((link) => `${link["data-from"]}>${link["data-to"]}`),
    ["1>2"],
  );
  assert.deepEqual(changed("item"), []);
  assert.doesNotMatch(taken, /removed: newNode/);
  assert.match(markup(before, relinked), /<li class="removed" data-id="0xe" data-change="removed">removed: 5<\/li>/);
  assert.match(
    taken,
    /<li data-fact="nodes" data-value="5" data-change="value">nodes: 5 <em class="change-word">\(changed, was 4\)<\/em><\/li>/,
  );
  const added = markup(withNew, before);
  assert.deepEqual(
    elements(added, "item")
      .filter((item) => item["data-change"])
      .map((item) => [item["data-id"], item["data-change"], "data-apart" in item]),
    [["0xe", "added", true]],
  );
  assert.match(
    added,
    /data-id="0xe"[^>]*data-change="added"><rect[^>]*\/><text class="value"[^>]*>5<\/text><rect class="change-outline"/,
  );
  assert.doesNotMatch(markup(before, before), /data-change/);
  assert.doesNotMatch(markup(before), /data-change/);
});

test("local variables are markers of their own, labels are shown with the member named", () => {
  const html = markup(withNew);
  assert.deepEqual(
    elements(html, "marker").map((marker) => [marker["data-marker"], marker["data-at"], "data-local" in marker]),
    [
      ["head", "0", false],
      ["current", "1", true],
      ["newNode", "4", true],
    ],
  );
  assert.match(html, /class="marker local"[^>]*font-style="italic"/);
  const empty = markup({
    program: "pilefixed",
    parts: [
      part("cells", "stack", [{ value: null }], {
        markers: [{ name: "top", at: null, label: "top: -1 (empty)" }],
        facts: [{ name: "frontCount", value: "2", label: "values at the front" }],
      }),
    ],
  });
  assert.match(
    empty,
    /data-marker="top" data-label="top: -1 \(empty\)" font-weight="bold"><text[^>]*>top: -1 \(empty\)<\/text>/,
  );
  assert.match(empty, />values at the front \(frontCount\): 2</);
});

test("a long value is cut with an ellipsis in its box and given whole in its title and text", () => {
  const name = "A".repeat(79);
  const ring = part("ring", "ring", [{ value: name }, { value: "Bo" }], {
    links: [
      { from: 0, to: 1, kind: "next" },
      { from: 1, to: 0, kind: "next" },
    ],
  });
  const html = markup({ program: "namering", parts: [ring] }, null, 800);
  assert.match(html, new RegExp(`<title>${name}</title>`));
  assert.match(html, />A{11}…<\/text>/);
  assert.match(html, new RegExp(`aria-label="ring, 2 nodes: ${name}, Bo, then back to ${name}"`));
  // The drawing is as wide as its boxes, drawn at the size of its text.
  const [, width] = html.match(/width="(\d+)"/);
  assert.ok(Number(width) <= 800, width);
  assert.doesNotMatch(html, /max-width/);
});

test("the picture in words: each shape with its markers and its values in order", () => {
  const cases = [
    [
      { parts: [chain(["1", "5", "9"], { markers: [{ name: "head", at: 0 }] })] },
      "list, 3 nodes: head at 1; 1, 5, 9, then null",
    ],
    [{ parts: [chain(["4"])] }, "list, 1 node: 4, then null"],
    [
      { parts: [part("chain", "queue", [], { markers: [{ name: "front", at: null }] })] },
      "queue, empty: front is null",
    ],
    [
      {
        parts: [
          part("cells", "stack", [{ value: "4" }, { value: null }, { value: null }], {
            markers: [{ name: "top", at: 0 }],
            facts: [{ name: "capacity", value: "3" }],
          }),
        ],
      },
      "stack, 3 cells: top at stack[0]; 4, 2 empty cells; capacity: 3",
    ],
    [
      withNew,
      "list, 4 nodes: head at 1; current at 3; newNode at 5; 1, 3, 7, 9, then null; 5 apart, its next null; nodes: 4",
    ],
    [
      {
        parts: [
          {
            ...chain(["7", "8"]),
            count: 10,
            items: [
              { value: "7", index: 3 },
              { value: "8", index: 4 },
            ],
            links: [
              { from: 3, to: 4, kind: "next" },
              { from: 4, to: 5, kind: "next" },
            ],
          },
        ],
      },
      "list, 10 nodes: 3 nodes not shown, then 7, 8, and 5 more not shown",
    ],
    [
      {
        parts: [
          part(
            "table",
            "grid",
            ["1", "2", "3", "4", "5", "6"].map((value) => ({ value })),
            { columns: 3 },
          ),
        ],
      },
      "grid, 6 cells in rows of 3: 1, 2, 3; 4, 5, 6",
    ],
    [
      {
        parts: [
          part("cells", "stack", [{ value: null }], { markers: [{ name: "top", at: null, label: "top: -1 (empty)" }] }),
        ],
      },
      "stack, 1 cell: top: -1 (empty); empty",
    ],
    [
      { parts: [chain(["4"], { markers: [{ name: "start", at: 0, label: "the top" }] })] },
      "list, 1 node: the top (start) at 4; 4, then null",
    ],
    [null, "Nothing to draw yet."],
  ];
  for (const [description, words] of cases) assert.equal(inWords(description), words);
});

test("the kinds of arrow a part draws have a key beside it", () => {
  assert.match(markup({ parts: [chain(["1"])] }), /class="picture-legend"><span>.*solid: a next link<\/span><\/p>/);
  assert.doesNotMatch(markup({ parts: [chain(["1"])] }), /dashed/);
  assert.doesNotMatch(markup({ parts: [part("cells", "array", [{ value: "1" }])] }), /picture-legend/);
  assert.match(markup(withNew), /solid: a next link<\/span> <span><i>italic<\/i>: a local variable/);
});

test("no element carries an attribute twice, which markup would drop", () => {
  for (const html of [markup(withNew, before), markup(relinked, newLinked), markup(before, relinked)]) {
    for (const [tag] of html.matchAll(/<[a-z][^>]*>/g)) {
      const names = [...tag.matchAll(/\s([\w-]+)=/g)].map((match) => match[1]);
      assert.equal(new Set(names).size, names.length, tag);
    }
  }
});
