// SPDX-License-Identifier: GPL-3.0-or-later
// @ts-check
// The pictures the core lays out, painted as inline SVG: each primitive one
// element, in the core's order, its inks by class so that the style sheet
// gives their colours. The core fits each text in its room, measuring it
// with textWidth, in the pictures' font.
/** @typedef {import('./core_types.js').Drawing} Drawing */
/** @typedef {import('./core_types.js').Primitive} Primitive */
/** @typedef {import('./core_types.js').Line} Line */
/** @typedef {import('./core_types.js').Polyline} Polyline */
/** @typedef {import('./core_types.js').FittedText} FittedText */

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

/** @type {CanvasRenderingContext2D | undefined} */
let measuring;
let family = '';

/**
 * How wide `text` is in the pictures' font at `size` pixels, in picture
 * units: measured on a canvas, which lays nothing out, so that fitting a
 * picture's texts never waits for the page's layout. The core calls it as it
 * fits each text.
 * @param {string} text
 * @param {number} size
 * @param {boolean} bold
 */
export function textWidth(text, size, bold) {
    if (!measuring) {
        measuring = /** @type {CanvasRenderingContext2D} */ (
            document.createElement('canvas').getContext('2d'));
        family = getComputedStyle(document.documentElement).getPropertyValue('--picture-font');
    }
    const font = `${bold ? 'bold ' : ''}${size}px ${family}`;
    if (measuring.font !== font) // setting a font is the slow part of measuring
        measuring.font = font;
    return measuring.measureText(text).width;
}

/**
 * @param {Element} parent
 * @param {FittedText} t
 */
function text(parent, t) {
    const e =
        element('text', {x: t.x, y: t.y, 'font-size': t.size, class: `fill-${t.ink}`}, parent);
    if (t.bold)
        e.setAttribute('font-weight', 'bold');
    e.textContent = t.text;
}

/**
 * @param {Element} svg
 * @param {Primitive} p
 */
function paint(svg, p) {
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
        return text(svg, p);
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
    for (const primitive of drawing.primitives)
        paint(svg, primitive);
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
