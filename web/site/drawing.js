// SPDX-License-Identifier: GPL-3.0-or-later
// @ts-check
// The pictures the core lays out, painted as inline SVG: each primitive one
// element, in the core's order, its inks by class so that the style sheet
// gives their colours. Each text stays in its room: at its largest size when
// it fits, smaller down to the smallest, and then cut in the middle with "…".
/** @typedef {import('./core_types.js').Drawing} Drawing */
/** @typedef {import('./core_types.js').Primitive} Primitive */
/** @typedef {import('./core_types.js').Line} Line */
/** @typedef {import('./core_types.js').Polyline} Polyline */
/** @typedef {import('./core_types.js').TextSlot} TextSlot */

const SVG = 'http://www.w3.org/2000/svg';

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
 * Breaks a stroke as its dash asks, in proportion to its width.
 * @param {Element} e
 * @param {import('./core_types.js').Dash} dash
 * @param {number} width
 */
function dashed(e, dash, width) {
    if (dash === 'dashed')
        e.setAttribute('stroke-dasharray', `${4 * width} ${3 * width}`);
    else if (dash === 'dotted')
        e.setAttribute('stroke-dasharray', `${width} ${2 * width}`);
}

/**
 * @param {Element} parent
 * @param {Line} l
 */
function line(parent, l) {
    const [x1, y1] = l.from;
    const [x2, y2] = l.to;
    const e = element(
        'line', {x1, y1, x2, y2, 'stroke-width': l.width, class: `stroke-${l.ink}`}, parent);
    dashed(e, l.dash, l.width);
}

/**
 * @param {Element} parent
 * @param {Polyline} p
 */
function polyline(parent, p) {
    const points = p.points.map(([x, y]) => `${x},${y}`).join(' ');
    /** @type {Record<string, string | number>} */
    const look = p.filled ? {class: `fill-${p.ink}`}
                          : {class: `stroke-${p.ink} unfilled`, 'stroke-width': p.width};
    const e = element(p.closed || p.filled ? 'polygon' : 'polyline', {points, ...look}, parent);
    if (!p.filled)
        dashed(e, p.dash, p.width);
}

/**
 * How wide texts are in the pictures' font: measured on a canvas, which
 * lays nothing out, so that painting a picture never waits for the page's
 * layout, however many texts it fits.
 */
class TextMeasure {
    /**
     * @param {string} family the pictures' font, as the style sheet gives it
     * @param {number} smallest the smallest size a text may shrink to, the
     *     core's
     */
    constructor(family, smallest) {
        this.family = family;
        this.smallest = smallest;
        /** @type {string | undefined} */
        this.font = undefined;
        const canvas = document.createElement('canvas');
        /** @type {CanvasRenderingContext2D} */
        this.context = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d'));
    }

    /**
     * @param {string} text
     * @param {number} size in pixels
     * @param {boolean} bold
     */
    width(text, size, bold) {
        const font = `${bold ? 'bold ' : ''}${size}px ${this.family}`;
        if (font !== this.font) { // setting a font is the slow part of measuring
            this.context.font = font;
            this.font = font;
        }
        return this.context.measureText(text).width;
    }
}

/**
 * `content` with characters taken from its middle, and a "…" in their place,
 * until it fits `room`.
 * @param {TextMeasure} measure
 * @param {string} content
 * @param {number} size
 * @param {boolean} bold
 * @param {number} room
 */
function elided(measure, content, size, bold, room) {
    let shown = content;
    for (let keep = content.length - 1; keep > 1; --keep) {
        const head = Math.ceil(keep / 2);
        shown = content.slice(0, head) + '…' + content.slice(content.length - (keep - head));
        if (measure.width(shown, size, bold) <= room)
            break;
    }
    return shown;
}

/**
 * A text in its room, anchored as far as the room allows: at its largest
 * size when it fits, else at the first smaller one that does, else at the
 * smallest, cut in the middle.
 * @param {Element} parent
 * @param {TextSlot} slot
 * @param {TextMeasure} measure
 */
function text(parent, {text: content, anchor, at: [x, y], from, to, largest, bold, ink}, measure) {
    const room = to - from;
    let size = largest;
    while (size > measure.smallest && measure.width(content, size, bold) > room)
        --size;
    const shown = measure.width(content, size, bold) > room
                      ? elided(measure, content, size, bold, room)
                      : content;
    const width = Math.min(measure.width(shown, size, bold), room);
    const anchored = anchor === 'start' ? x : anchor === 'end' ? x - width : x - width / 2;
    const left = Math.max(from, Math.min(anchored, to - width));
    const t = element('text', {x: left, y, 'font-size': size, class: `fill-${ink}`}, parent);
    if (bold)
        t.setAttribute('font-weight', 'bold');
    t.textContent = shown;
}

/**
 * @param {Element} svg
 * @param {Primitive} p
 * @param {TextMeasure} measure
 */
function paint(svg, p, measure) {
    switch (p.kind) {
    case 'line':
        return line(svg, p);
    case 'box': {
        const edge = p.edgeWidth > 0 ? ` stroke-${p.edge}` : '';
        return element(
            'rect', {
                x: p.left,
                y: p.top,
                width: p.width,
                height: p.height,
                'stroke-width': p.edgeWidth,
                class: `fill-${p.fill}${edge}`
            },
            svg);
    }
    case 'dot':
        return element(
            'circle', {cx: p.centre[0], cy: p.centre[1], r: p.radius, class: `fill-${p.ink}`}, svg);
    case 'polyline':
        return polyline(svg, p);
    case 'arrow': {
        const g = element('g', {}, svg);
        line(g, p.shaft);
        return polyline(g, p.head);
    }
    case 'text':
        return text(svg, p, measure);
    }
}

/**
 * Paints `drawing` into `svg`, in the page, with its name and its
 * description for a screen reader.
 * @param {SVGSVGElement} svg
 * @param {Drawing} drawing
 */
export function paintDrawing(svg, drawing) {
    svg.replaceChildren();
    const {width, height} = drawing;
    svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
    svg.setAttribute('role', 'img');
    svg.setAttribute('aria-label', drawing.name);
    svg.style.setProperty('--aspect', `${width} / ${height}`);
    element('title', {}, svg).textContent = drawing.name;
    element('desc', {}, svg).textContent = drawing.description;
    const measure = new TextMeasure(getComputedStyle(svg).fontFamily, drawing.smallestText);
    for (const primitive of drawing.primitives)
        paint(svg, primitive, measure);
}

/** An empty picture of the circuit, for paintDrawing. */
export function newCircuit() {
    return element('svg', {xmlns: SVG, class: 'drawing circuit'});
}

/** An empty plot, for paintDrawing. */
export function newPlot() {
    return element('svg', {xmlns: SVG, class: 'drawing plot'});
}

/**
 * A plot's numbers as tables, each headed by its columns: what the plot
 * shows, for whoever reads it rather than sees it.
 * @param {HTMLElement} place
 * @param {import('./core_types.js').PlotTable[]} tables
 */
export function fillPlotTables(place, tables) {
    place.replaceChildren(...tables.map((numbers) => {
        const table = document.createElement('table');
        table.className = 'plot-numbers';
        fillPlotTable(table, numbers);
        return table;
    }));
}

/**
 * @param {HTMLTableElement} table
 * @param {import('./core_types.js').PlotTable} numbers
 */
function fillPlotTable(table, numbers) {
    table.createCaption().textContent = numbers.caption;
    const head = table.createTHead().insertRow();
    for (const heading of numbers.header) {
        const th = document.createElement('th');
        th.scope = 'col';
        th.textContent = heading;
        head.append(th);
    }
    const body = table.createTBody();
    for (const row of numbers.rows) {
        const tr = body.insertRow();
        for (const cell of row)
            tr.insertCell().textContent = cell;
    }
}
