// The renderer over a sample description of each shape: what it draws
// must read back, through the data attributes, as the structure described.
// Plain node, no dependencies: node --test web/picture_test.mjs
import assert from 'node:assert/strict';
import test from 'node:test';

import { draw, markup } from './picture.js';

// The attributes of every element whose class list starts with `kind`, in
// the order drawn, within the figure of one part.
function elements(html, kind) {
  const found = [];
  const pattern = new RegExp(`<(?:g|li|path) class="${kind}(?: [^"]*)?"([^>]*)>`, 'g');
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
  return html.slice(start, html.indexOf('</figure>', start));
}

function values(html) {
  return elements(html, 'item').map((item) => item['data-value'] ?? null);
}

function arrows(html) {
  return elements(html, 'link').map((link) => `${link['data-from'] ?? '-'}>${link['data-to'] ?? 'null'}`);
}

function markers(html) {
  return elements(html, 'marker').map((marker) => `${marker['data-marker']}@${marker['data-at'] ?? 'null'}`);
}

function part(shape, title, items, extra = {}) {
  return { shape, title, count: items.length, items, links: [], markers: [], facts: [], ...extra };
}

function chain(values, extra = {}) {
  const links = values.map((_, index) => ({ from: index, to: index + 1 < values.length ? index + 1 : null, kind: 'next' }));
  return part('chain', 'list', values.map((value) => ({ value })), { links, ...extra });
}

test('a chain: values in index order, an arrow to each next node and to null after the last', () => {
  const html = markup({ program: 'sortchain', parts: [chain(['9', '2', '5'], { markers: [{ name: 'head', at: 0 }] })] });
  const list = figure(html, 'list');
  assert.deepEqual(values(list), ['9', '2', '5']);
  assert.deepEqual(elements(list, 'item').map((item) => item['data-index']), ['0', '1', '2']);
  assert.deepEqual(arrows(list), ['0>1', '1>2', '2>null']);
  assert.deepEqual(markers(list), ['head@0']);
  assert.match(list, /<text class="null"[^>]*>null<\/text>/);
});

test('a ring closes from its last record back to the first', () => {
  const ring = part('ring', 'ring', [{ value: 'ann' }, { value: 'bob' }], {
    links: [{ from: 0, to: 1, kind: 'next' }, { from: 1, to: 0, kind: 'next' }],
    markers: [{ name: 'first', at: 0 }, { name: 'rear', at: 1 }],
  });
  const html = figure(markup({ program: 'namering', parts: [ring] }), 'ring');
  assert.deepEqual(arrows(html), ['0>1', '1>0']);
  assert.deepEqual(markers(html), ['first@0', 'rear@1']);
});

test('both links of a doubly linked node, and a null marker of an empty structure', () => {
  const queue = part('chain', 'queue', [{ value: '1' }, { value: '2' }], {
    links: [
      { from: 0, to: 1, kind: 'next' },
      { from: 0, to: null, kind: 'back' },
      { from: 1, to: null, kind: 'next' },
      { from: 1, to: 0, kind: 'back' },
    ],
    facts: [{ name: 'count', value: '2 of 5' }],
  });
  const html = figure(markup({ program: 'twoends', parts: [queue] }), 'queue');
  assert.deepEqual(arrows(html), ['0>1', '0>null', '1>null', '1>0']);
  assert.deepEqual(elements(html, 'link').map((link) => link['data-kind']), ['next', 'back', 'next', 'back']);
  assert.match(html, /<li data-fact="count">count: 2 of 5<\/li>/);
  const empty = figure(markup({ program: 'rankline', parts: [part('chain', 'queue', [], { markers: [{ name: 'front', at: null }] })] }), 'queue');
  assert.deepEqual(values(empty), []);
  assert.deepEqual(markers(empty), ['front@null']);
});

test('cells: a free cell has an empty value, notes stand under their cells', () => {
  const items = [{ value: '4', note: '1' }, { value: '7', note: '2' }, { value: null, note: '3' }];
  const html = figure(markup({ program: 'slotput', parts: [part('cells', 'array', items, { markers: [{ name: 'inserted', at: 1 }] })] }), 'array');
  assert.deepEqual(values(html), ['4', '7', '']);
  assert.deepEqual(elements(html, 'item').map((item) => 'data-free' in item), [false, false, true]);
  assert.deepEqual(arrows(html), []);
  for (const note of ['1', '2', '3']) {
    assert.match(html, new RegExp(`<text class="note"[^>]*>${note}</text>`));
  }
});

test('a table counts its cells row by row', () => {
  const items = ['1', '2', '3', '4', '5', '6'].map((value) => ({ value }));
  const html = figure(markup({ program: 'gridecho', parts: [part('table', 'grid', items, { columns: 3 })] }), 'grid');
  assert.deepEqual(values(html), ['1', '2', '3', '4', '5', '6']);
  // The fourth cell opens the second row, under the first.
  const corner = (index) => html.match(new RegExp(`data-index="${index}"[^>]*><rect x="([\\d.]+)" y="([\\d.]+)"`)).slice(1).map(Number);
  assert.equal(corner(3)[0], corner(0)[0]);
  assert.ok(corner(3)[1] > corner(0)[1]);
});

test('a long structure: the window drawn, and how many are left out', () => {
  const shown = Array.from({ length: 100 }, (_, index) => String(index));
  const long = chain(shown, { count: 10000 });
  long.links[99].to = 100;
  const html = figure(markup({ program: 'sortchain', parts: [long] }), 'list');
  assert.equal(values(html).length, 100);
  assert.deepEqual(elements(html, 'hidden'), [{ 'data-hidden': '9900' }]);
  assert.equal(arrows(html).at(-1), '99>100');
  assert.match(html, /9900 more not shown/);
});

test('values are text, never markup', () => {
  const html = markup({ program: 'namering', parts: [chain(['<b>&"\''])] });
  assert.match(html, /data-value="&lt;b&gt;&amp;&quot;&#39;"/);
  assert.doesNotMatch(html, /<b>/);
});

test('several parts each keep their own indexes', () => {
  const line = part('cells', 'expression', [{ value: 'a', note: '2' }, { value: '+' }]);
  const stack = part('cells', 'stack', [{ value: '20' }, { value: null }], { markers: [{ name: 'top', at: 0 }] });
  const html = markup({ program: 'rpneval', parts: [line, stack] });
  assert.deepEqual(values(figure(html, 'expression')), ['a', '+']);
  assert.deepEqual(values(figure(html, 'stack')), ['20', '']);
  assert.deepEqual(elements(figure(html, 'stack'), 'item').map((item) => item['data-index']), ['0', '1']);
});

test('no description draws a short note, and nothing malformed throws', () => {
  const container = { innerHTML: 'old' };
  draw(container, null);
  assert.match(container.innerHTML, /Nothing to draw yet/);
  for (const odd of [{}, { parts: 'x' }, { parts: [null, {}, { title: 'x' }] }]) {
    assert.doesNotThrow(() => draw(container, odd));
  }
});

test('every element opened is closed', () => {
  const html = markup({ program: 'sortchain', parts: [chain(['1', '2'], { markers: [{ name: 'head', at: 0 }] })] });
  for (const tag of ['g', 'svg', 'figure', 'text', 'marker']) {
    const opened = html.match(new RegExp(`<${tag}[ >]`, 'g'))?.length ?? 0;
    const closed = html.match(new RegExp(`</${tag}>`, 'g'))?.length ?? 0;
    assert.equal(opened, closed, tag);
  }
});
