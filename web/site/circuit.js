// SPDX-License-Identifier: GPL-3.0-or-later
// @ts-check
// The thermal circuit as inline SVG: Pd flowing from the junction through Rjc,
// Rcs and Rsa to the ambient, or through Rja alone in free air; after a
// calculation it carries the numbers, each in the room halfway to its
// neighbours, smaller when it is long and cut in the middle with "…" when
// even the smallest size does not fit.
/** @typedef {import('./core_types.js').Circuit} Circuit */
/** @typedef {import('./core_types.js').CircuitPicture} CircuitPicture */
/** @typedef {import('./core_types.js').Texts} Texts */

const SVG = 'http://www.w3.org/2000/svg';
const WIDTH = 366;
const PLAIN_HEIGHT = 84;
const NUMBERS_HEIGHT = 112;
const WIRE_Y = 46;
const LABEL_BASELINE = 72;
const SYMBOL_BASELINE = 31;
const VALUE_BASELINE = 89;
const NODE_VALUE_BASELINE = 107;
const PD_VALUE_BASELINE = 12;
const LARGEST = 13;
const SMALLEST = 7;

/**
 * An SVG element with its attributes, added to `parent` when given.
 * @template {keyof SVGElementTagNameMap} K
 * @param {K} name
 * @param {Record<string, string | number>} attributes
 * @param {Element} [parent]
 * @returns {SVGElementTagNameMap[K]}
 */
function element(name, attributes, parent) {
    const e = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes))
        e.setAttribute(key, String(value));
    if (parent)
        parent.appendChild(e);
    return e;
}

/**
 * @param {SVGSVGElement} svg
 * @param {number} x
 * @param {number} baseline
 * @param {string} content
 */
function text(svg, x, baseline, content, size = LARGEST) {
    const t = element('text', {x, y: baseline, 'font-size': size, 'text-anchor': 'middle'}, svg);
    t.textContent = content;
    return t;
}

/**
 * @param {SVGSVGElement} svg
 * @param {number} from
 * @param {number} to
 */
function wire(svg, from, to) {
    element('line', {x1: from, y1: WIRE_Y, x2: to, y2: WIRE_Y, class: 'wire'}, svg);
}

/**
 * @param {SVGSVGElement} svg
 * @param {number} left
 */
function resistor(svg, left) {
    element('rect', {x: left, y: WIRE_Y - 7, width: 40, height: 14, class: 'resistor'}, svg);
}

/**
 * @param {SVGSVGElement} svg
 * @param {number} x
 */
function node(svg, x) {
    element('circle', {cx: x, cy: WIRE_Y, r: 4, class: 'node'}, svg);
}

/** @param {SVGSVGElement} svg */
function arrow(svg) {
    element('line', {x1: 30, y1: 34, x2: 58, y2: 34, class: 'arrow'}, svg);
    element('path', {d: 'M62 34 L55 30.5 L55 37.5 Z', class: 'arrow-head'}, svg);
    text(svg, 44, 27, 'Pd').setAttribute('class', 'arrow-name');
}

/** @param {SVGSVGElement} svg */
function withSink(svg) {
    wire(svg, 18, 72);
    resistor(svg, 72);
    wire(svg, 112, 158);
    resistor(svg, 158);
    wire(svg, 198, 240);
    resistor(svg, 240);
    wire(svg, 280, 348);
    arrow(svg);
    for (const x of [18, 135, 219, 348])
        node(svg, x);
    /** @type {[number, string][]} */
    const nodes = [[18, 'Tj'], [135, 'Tc'], [219, 'Ts'], [348, 'Ta']];
    for (const [x, name] of nodes)
        text(svg, x, LABEL_BASELINE, name);
    /** @type {[number, string][]} */
    const resistors = [[92, 'Rjc'], [178, 'Rcs'], [260, 'Rsa']];
    for (const [x, name] of resistors)
        text(svg, x, SYMBOL_BASELINE, name);
}

/** @param {SVGSVGElement} svg */
function freeAir(svg) {
    wire(svg, 18, 163);
    resistor(svg, 163);
    wire(svg, 203, 348);
    arrow(svg);
    node(svg, 18);
    node(svg, 348);
    text(svg, 18, LABEL_BASELINE, 'Tj');
    text(svg, 348, LABEL_BASELINE, 'Ta');
    text(svg, 183, SYMBOL_BASELINE, 'Rja');
}

/**
 * Removes characters from the middle of `content` until it fits `room`.
 * @param {SVGTextElement} t
 * @param {string} content
 * @param {number} room
 */
function elided(t, content, room) {
    let keep = content.length - 1;
    while (keep > 1) {
        const head = Math.ceil(keep / 2);
        t.textContent =
            content.slice(0, head) + '…' + content.slice(content.length - (keep - head));
        if (t.getComputedTextLength() <= room)
            return;
        --keep;
    }
}

/**
 * A number centred on x as far as its room [from, to) allows.
 * @param {SVGSVGElement} svg
 * @param {string} content
 * @param {number} x
 * @param {number} baseline
 * @param {number} from
 * @param {number} to
 */
function place(svg, content, x, baseline, from, to) {
    const room = to - from - 4;
    const t = text(svg, x, baseline, content);
    t.setAttribute('text-anchor', 'start');
    let size = LARGEST;
    for (; size > SMALLEST && t.getComputedTextLength() > room; --size)
        t.setAttribute('font-size', String(size - 1));
    if (t.getComputedTextLength() > room)
        elided(t, content, room);
    const width = Math.min(t.getComputedTextLength(), room);
    t.setAttribute('x', String(Math.max(from + 2, Math.min(x - width / 2, to - 2 - width))));
}

/**
 * @param {SVGSVGElement} svg
 * @param {Circuit} n
 * @param {string} freeAirWords
 */
function placeNumbers(svg, n, freeAirWords) {
    place(svg, n.pd, 44, PD_VALUE_BASELINE, 0, WIDTH);
    if (n.withSink) {
        place(svg, n.rjc, 92, VALUE_BASELINE, 0, 135);
        place(svg, n.rcs, 178, VALUE_BASELINE, 135, 219);
        place(svg, n.rsa, 260, VALUE_BASELINE, 219, WIDTH);
        place(svg, n.tj, 18, NODE_VALUE_BASELINE, 0, 76);
        place(svg, n.tc, 135, NODE_VALUE_BASELINE, 76, 177);
        place(svg, n.ts, 219, NODE_VALUE_BASELINE, 177, 283);
        place(svg, n.ta, 348, NODE_VALUE_BASELINE, 283, WIDTH);
    } else {
        place(svg, n.rja, 183, VALUE_BASELINE, 0, WIDTH);
        place(svg, n.tj, 18, NODE_VALUE_BASELINE, 0, 100);
        place(svg, freeAirWords, 183, NODE_VALUE_BASELINE, 100, 266);
        place(svg, n.ta, 348, NODE_VALUE_BASELINE, 266, WIDTH);
    }
}

// The star of several devices on one sink: a branch for each device, Tj -
// Rjc - Tc - Rcs, joining at the sink, Ts - Rsa - Ta. Plain, three branches
// numbered 1, 2 and n.
const STAR_TOP = 30;
const BUS = 220;
const PLAIN_PITCH = 46;
const NUMBERS_PITCH = 64;
const PLAIN_BRANCHES = 3;
/** @typedef {Circuit | null} StarNumbers the numbers of the star, null for the plain one */
/**
 * @param {number} branch
 * @param {StarNumbers} numbers
 */
const branchWire = (branch, numbers) => STAR_TOP + branch * (numbers ? NUMBERS_PITCH : PLAIN_PITCH);
/** @param {StarNumbers} numbers */
const starBranches = (numbers) => (numbers ? Math.max(1, numbers.branches.length) : PLAIN_BRANCHES);
/** @param {StarNumbers} numbers */
const starHeight = (numbers) => branchWire(starBranches(numbers) - 1, numbers) + 40;

/**
 * @param {SVGSVGElement} svg
 * @param {StarNumbers} numbers
 */
function star(svg, numbers) {
    const branches = starBranches(numbers);
    /** @type {(x1: number, y1: number, x2: number, y2: number) => void} */
    const line = (x1, y1, x2, y2) => element('line', {x1, y1, x2, y2, class: 'wire'}, svg);
    /** @type {(left: number, y: number) => void} */
    const box = (left, y) =>
        element('rect', {x: left, y: y - 7, width: 40, height: 14, class: 'resistor'}, svg);
    /** @type {(x: number, y: number) => void} */
    const dot = (x, y) => element('circle', {cx: x, cy: y, r: 4, class: 'node'}, svg);
    for (let i = 0; i < branches; ++i) {
        const y = branchWire(i, numbers);
        const n = numbers || i + 1 < PLAIN_BRANCHES ? String(i + 1) : 'n';
        line(24, y, BUS, y);
        box(62, y);
        box(152, y);
        dot(24, y);
        dot(130, y);
        if (!numbers) {
            place(svg, `Pd${n}`, 24, y - 10, 0, 60);
            place(svg, `Rjc${n}`, 82, y - 10, 52, 112);
            place(svg, `Rcs${n}`, 172, y - 10, 142, 205);
            place(svg, `Tj${n}`, 24, y + 17, 0, 60);
            place(svg, `Tc${n}`, 130, y + 17, 80, 180);
            continue;
        }
        const b = numbers.branches[i];
        place(svg, b.pd, 24, y - 10, 0, 60);
        place(svg, `Rjc${n}`, 82, y - 10, 60, 104);
        place(svg, `Rcs${n}`, 172, y - 10, 142, 205);
        place(svg, b.rjc, 82, y + 20, 44, 112);
        place(svg, b.rcs, 172, y + 20, 142, 215);
        place(svg, `Tj${n} ${b.tj}`, 24, y + 34, 0, 80);
        place(svg, `Tc${n} ${b.tc}`, 130, y + 34, 80, 190);
    }
    const first = branchWire(0, numbers);
    const last = branchWire(branches - 1, numbers);
    const sink = Math.floor((first + last) / 2);
    line(BUS, first, BUS, last);
    line(BUS, sink, 340, sink);
    box(250, sink);
    dot(BUS, sink);
    dot(340, sink);
    place(svg, 'Rsa', 270, sink - 10, 240, 300);
    place(svg, numbers ? `Ts ${numbers.ts}` : 'Ts', 262, sink + 34, 224, 300);
    place(svg, numbers ? `Ta ${numbers.ta}` : 'Ta', 340, sink + 34, 300, WIDTH);
    if (numbers)
        place(svg, numbers.rsa, 270, sink + 20, 226, 300);
    place(svg, numbers ? `P ${numbers.pd}` : 'P', 325, sink - 10, 296, WIDTH);
}

/**
 * Draws the circuit picture the core shows into `svg` (already in the page,
 * so that texts can be measured).
 * @param {SVGSVGElement} svg
 * @param {CircuitPicture} picture
 * @param {Texts} texts
 */
export function drawCircuit(svg, {shape, numbers, description}, texts) {
    svg.replaceChildren();
    svg.dataset.numbers = String(Boolean(numbers));
    const starred = shape === 'star';
    const height = starred ? starHeight(numbers) : numbers ? NUMBERS_HEIGHT : PLAIN_HEIGHT;
    svg.setAttribute('viewBox', `0 0 ${WIDTH} ${height}`);
    svg.setAttribute('role', 'img');
    svg.style.setProperty('--aspect', `${WIDTH} / ${height}`);
    const title = element('title', {}, svg);
    title.textContent = texts.circuitName;
    const desc = element('desc', {}, svg);
    desc.textContent = description;
    svg.setAttribute('aria-label', texts.circuitName);
    element('rect', {width: WIDTH, height, class: 'ground'}, svg);
    if (starred)
        star(svg, numbers);
    else if (numbers && !numbers.withSink)
        freeAir(svg);
    else
        withSink(svg);
    if (numbers && !starred)
        placeNumbers(svg, numbers, texts.circuitFreeAir);
}

/** An empty picture of the circuit, for drawCircuit. */
export function newCircuit() {
    return element('svg', {xmlns: SVG, class: 'circuit'});
}
