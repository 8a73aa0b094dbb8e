// SPDX-License-Identifier: GPL-3.0-or-later
// @ts-check
// The views, built from the core's blueprints: the main view with its
// options, and a calculator view with its rows, options, commands and
// picture. A view only draws; what its controls do is the core's.
import {fillPlotTables, newCircuit, newPlot, paintDrawing} from './drawing.js';

/** @typedef {import('./core_types.js').Blueprint} Blueprint */
/** @typedef {import('./core_types.js').CircuitPicture} CircuitPicture */
/** @typedef {import('./core_types.js').MainBlueprint} MainBlueprint */
/** @typedef {import('./core_types.js').Plot} Plot */
/** @typedef {import('./core_types.js').Row} Row */
/** @typedef {import('./core_types.js').Texts} Texts */

/**
 * What the user does in a calculator's view.
 * @typedef {object} CalculatorEvents
 * @property {(field: string, text: string) => void} typed
 * @property {(option: string) => void} option
 * @property {(command: string) => void} command
 * @property {() => void} copy
 * @property {() => void} save
 * @property {() => void} saveDesign
 * @property {() => void} openDesign
 * @property {(field: string, name: string, bytes: Uint8Array) => void}
 *     linesFile a file of a table chosen for a field of several lines, and its
 *     bytes
 * @property {() => void} copyLink
 * @property {() => void} close
 */

/**
 * A calculator's view as the page drives it: the window operations of the
 * core, by the names of the controls.
 * @typedef {object} CalculatorView
 * @property {HTMLElement} element
 * @property {() => HTMLElement} firstField
 * @property {(field: string, text: string) => void} writeField
 * @property {(label: string, text: string) => void} writeLabel
 * @property {(label: string, visible: boolean) => void} showLabel
 * @property {(command: string, enabled: boolean) => void} enableCommand
 * @property {(picture: CircuitPicture) => void} drawCircuit
 * @property {(plot: Plot | null) => void} drawPlot the plot of a calculation, or none
 * @property {(busy: boolean) => void} setBusy while a command's writes and notices are shown
 * @property {(text: string) => void} tell a line the screen reader reads politely
 */

/**
 * An element with its attributes ('text' its text, 'class' its classes) and
 * children.
 * @template {keyof HTMLElementTagNameMap} K
 * @param {K} tag
 * @param {Record<string, string>} [attributes]
 * @param {Node[]} children
 * @returns {HTMLElementTagNameMap[K]}
 */
function make(tag, attributes = {}, ...children) {
    const e = document.createElement(tag);
    for (const [key, value] of Object.entries(attributes)) {
        if (key === 'text')
            e.textContent = value;
        else if (key === 'class')
            e.className = value;
        else
            e.setAttribute(key, value);
    }
    e.append(...children.filter(Boolean));
    return e;
}

/**
 * @param {{captions: import('./core_types.js').Caption[]}} blueprint
 * @param {string} control
 */
const captionOf = (blueprint, control) =>
    blueprint.captions.find((c) => c.control === control)?.text ?? '';

/**
 * @param {HTMLElement} e
 * @param {string} ground
 * @param {string} letters
 */
function paint(e, ground, letters) {
    e.style.setProperty('--ground', ground);
    e.style.setProperty('--letters', letters);
}

// Opening a calculator moves the options on a wide page, and puts the
// calculator where they were: so only the first click of a double click opens
// one, and the later presses of it do nothing at all, wherever they land, and
// leave the keyboard where the calculator put it. A choice sets
// `openedByClick` of the state returned when a click of it opened one.
function swallowLaterClicks() {
    const state = {openedByClick: false};
    /** @param {MouseEvent} event */
    const swallow = (event) => {
        if (event.detail <= 1) {
            if (event.type === 'mousedown')
                state.openedByClick = false;
        } else if (state.openedByClick) {
            event.preventDefault();
            event.stopImmediatePropagation();
        }
    };
    for (const type of /** @type {const} */ (['mousedown', 'mouseup', 'click', 'dblclick']))
        window.addEventListener(type, swallow, {capture: true});
    return state;
}

/**
 * The main view: the program's name, what the data sheet gives, and one
 * option for each calculator; `onChoose(option, button)` asks for one. Under
 * them, the choice of language; `onLanguage(code)` asks for another.
 * @param {MainBlueprint} blueprint
 * @param {Texts} texts
 * @param {(option: string, opener: HTMLButtonElement) => void} onChoose
 * @param {(code: string) => void} onLanguage
 */
export function mainView(blueprint, texts, onChoose, onLanguage) {
    const view = make(
        'section',
        {class: 'view main-view', 'aria-labelledby': 'main-title', 'data-form': blueprint.form});
    paint(view, blueprint.background, blueprint.text);
    const languages = make('select', {id: 'language'});
    for (const {code, name} of texts.languages) {
        const option = make('option', {value: code, lang: code, text: name});
        // In the markup, so that the view written into the page in each
        // language (web/write_first_view.mjs) shows its own as chosen.
        option.defaultSelected = code === texts.language;
        languages.append(option);
    }
    languages.addEventListener('change', () => onLanguage(languages.value));
    const languageChoice = make('p', {class: 'language'});
    languageChoice.append(
        make('label', {'for': 'language', text: texts.languageChoice}), ' ', languages);
    const choices = new Map(blueprint.choices.map((choice, index) => [choice.option, index]));
    const clicks = swallowLaterClicks();
    for (const {control, text} of blueprint.captions) {
        const calculator = choices.get(control);
        if (control === blueprint.header) {
            view.append(make('h1', {id: 'main-title', text, 'data-control': control}));
        } else if (calculator !== undefined) {
            const choice = blueprint.choices[calculator];
            const howTo = make(
                'span',
                {class: 'how-to', id: `main-${control}-how-to`, text: texts.openCalculatorHowTo});
            const button = make('button', {
                type: 'button',
                class: 'option choice',
                'data-control': control,
                'aria-describedby': howTo.id,
                text
            });
            paint(button, choice.background, choice.text);
            button.addEventListener('click', (event) => {
                if (event.detail > 1)
                    return;
                clicks.openedByClick = event.detail === 1;
                onChoose(choice.option, button);
            });
            view.append(button, howTo);
        } else if (control !== blueprint.close) {
            view.append(make('p', {class: 'explanation', text, 'data-control': control}));
        }
    }
    // Shown by the page's first lines (first_lines.js) when an option is pressed
    // before the script and the core have loaded: the press is kept.
    const waiting = make(
        'p',
        {class: 'first-press', id: 'first-press', role: 'status', text: texts.openingWhenLoaded});
    waiting.hidden = true;
    view.append(waiting);
    const picture = newCircuit();
    // The choice of language last, after the options, in reading order.
    view.append(make('figure', {}, picture), languageChoice);
    return {
        element: view,
        /** The plain chain, which never changes. */
        drawCircuit: () => paintDrawing(picture, blueprint.drawing)
    };
}

// What the builders of one calculator's view share: its blueprint and texts,
// where the user's actions go, and its controls by name as the core knows
// them.
class Parts {
    /**
     * @param {Blueprint} blueprint
     * @param {Texts} texts
     * @param {CalculatorEvents} events
     */
    constructor(blueprint, texts, events) {
        this.blueprint = blueprint;
        this.texts = texts;
        this.events = events;
        // The picture is one of them, by its name, beside the HTML controls.
        /** @type {Map<string, HTMLElement | SVGSVGElement>} */
        this.controls = new Map();
        // The line of each group of rows, by the group's name.
        /** @type {Map<string, HTMLElement>} */
        this.groupLines = new Map();
    }

    /**
     * The element id of a control, unique on the page.
     * @param {string} control
     */
    id(control, part = '') {
        return `${this.blueprint.form}-${control}${part}`;
    }

    /** @param {string} control */
    caption(control) {
        return captionOf(this.blueprint, control);
    }

    /**
     * `e` as the control the core calls `control`.
     * @template {HTMLElement | SVGSVGElement} E
     * @param {string} control
     * @param {E} e
     * @returns {E}
     */
    register(control, e) {
        e.dataset.control = control;
        this.controls.set(control, e);
        return e;
    }

    /**
     * A button with a control's caption that tells the core it was pressed.
     * @param {string} command
     */
    commandButton(command) {
        const button =
            make('button', {type: 'button', class: 'command', text: this.caption(command)});
        button.addEventListener('click', () => this.events.command(command));
        return button;
    }
}

/**
 * The title and the introduction under it, if the calculator has one.
 * @param {Parts} parts
 */
function titleAndExplanations(parts) {
    const {blueprint} = parts;
    const title = [make('h2', {id: parts.id('title'), text: blueprint.caption})];
    const {introduction} = blueprint;
    if (introduction)
        title.push(parts.register(
            introduction, make('p', {class: 'explanation', text: parts.caption(introduction)})));
    return title;
}

/**
 * The examples and the option that clears, each with its how-to for a screen
 * reader.
 * @param {Parts} parts
 */
function optionButtons(parts) {
    const {blueprint, texts} = parts;
    const options = make('div', {class: 'options', role: 'group', 'aria-label': blueprint.caption});
    for (const option of [...blueprint.examples, blueprint.clear]) {
        const howTo = option === blueprint.clear ? texts.clearHowTo : texts.exampleHowTo;
        const hint = make('span', {class: 'how-to', id: parts.id(option, 'HowTo'), text: howTo});
        const button = make('button', {
            type: 'button',
            class: 'option',
            'aria-describedby': hint.id,
            text: parts.caption(option)
        });
        button.addEventListener('click', () => parts.events.option(option));
        options.append(parts.register(option, button), hint);
    }
    return options;
}

/**
 * A row's field, or its display, labelled by its symbol and unit and
 * described by its description.
 * @param {Parts} parts
 * @param {Row} row
 * @param {{symbol: HTMLElement, unit: HTMLElement, description: HTMLElement}} labels
 */
function rowControl(parts, row, {symbol, unit, description}) {
    const named = {
        id: parts.id(row.control),
        'aria-labelledby': `${symbol.id} ${unit.id}`,
        'aria-describedby': description.id
    };
    if (row.kind === 'toggle') {
        const toggle = make('input', {type: 'checkbox', ...named, class: 'toggle'});
        toggle.addEventListener(
            'change', () => parts.events.typed(row.control, toggle.checked ? '1' : ''));
        return toggle;
    }
    if (row.kind === 'choice') {
        // Where the browser lays a list out as the page's own content, its
        // entry wraps whole in this button rather than being cut.
        // (An element the type notes do not know yet, so made by its name.)
        const entry = document.createElement('selectedcontent');
        const choice = make('select', named, make('button', {}, entry));
        for (const item of row.items ?? [])
            choice.append(make('option', {value: item.key, text: item.text}));
        choice.addEventListener('change', () => parts.events.typed(row.control, choice.value));
        return choice;
    }
    if (row.kind === 'lines') {
        // Points pasted as a table's two columns, one per line.
        const lines = make(
            'textarea',
            {...named, rows: '6', autocomplete: 'off', spellcheck: 'false', wrap: 'off'});
        lines.addEventListener('input', () => parts.events.typed(row.control, lines.value));
        return lines;
    }
    if (row.kind !== 'field')
        return make('output', {...named, class: row.unit ? 'display' : 'display wide'});
    const field = make(
        'input',
        {type: 'text', ...named, inputmode: 'decimal', autocomplete: 'off', spellcheck: 'false'});
    field.addEventListener('input', () => parts.events.typed(row.control, field.value));
    return field;
}

/**
 * A row's symbol, control, unit and description, each registered by its name.
 * @param {Parts} parts
 * @param {Row} row
 */
function rowCells(parts, row) {
    /**
     * @param {string} name
     * @param {string} className
     * @param {string} text
     */
    const label = (name, className, text) =>
        parts.register(name, make('span', {class: className, id: parts.id(name), text}));
    const symbol = label(row.symbolLabel, 'symbol', row.symbol);
    const unit = label(row.unitLabel, 'unit', row.unit);
    const description = label(row.descriptionLabel, 'description', row.description);
    const control = rowControl(parts, row, {symbol, unit, description});
    // Clicking a field's symbol puts the keyboard in the field.
    const symbolCell = make('label', {class: 'symbol-cell'}, symbol);
    if (row.kind !== 'display')
        symbolCell.htmlFor = control.id;
    return {symbolCell, control: parts.register(row.control, control), unit, description};
}

/**
 * A file for a field of several lines, chosen or dropped on it: its bytes up
 * to one past the core's bound, enough for it to refuse a large file.
 * @param {Parts} parts
 * @param {Row} row
 * @param {File} file
 */
async function readLinesFile(parts, row, file) {
    const bytes =
        new Uint8Array(await file.slice(0, parts.texts.linesFileMostBytes + 1).arrayBuffer());
    parts.events.linesFile(row.control, file.name, bytes);
}

/**
 * A file dropped on a field of several lines fills it, as its button does,
 * rather than opening as a design as a file dropped elsewhere does.
 * @param {Parts} parts
 * @param {Row} row
 * @param {HTMLElement} field
 */
function takeDroppedFiles(parts, row, field) {
    field.addEventListener('dragover', (event) => {
        if (event.dataTransfer?.types.includes('Files')) {
            event.preventDefault();
            event.stopPropagation();
            event.dataTransfer.dropEffect = 'copy';
        }
    });
    field.addEventListener('drop', (event) => {
        const file = event.dataTransfer?.files[0];
        if (!file)
            return;
        event.preventDefault();
        event.stopPropagation();
        readLinesFile(parts, row, file);
    });
}

/**
 * The button under a field of several lines that fills it from a file of a
 * table, with its hidden file picker. Only the bytes up to one past the
 * core's bound are read: enough for it to refuse a large file.
 * @param {Parts} parts
 * @param {Row} row
 */
function linesFileButton(parts, row) {
    const {texts} = parts;
    const picker = make('input', {type: 'file', accept: texts.linesFileAccept, hidden: ''});
    picker.tabIndex = -1;
    picker.addEventListener('change', () => {
        const file = picker.files?.[0];
        picker.value = '';
        if (file)
            readLinesFile(parts, row, file);
    });
    const button = make('button', {
        type: 'button',
        id: parts.id(`${row.control}File`),
        'aria-describedby': parts.id(row.symbolLabel),
        text: texts.linesFileOpen
    });
    button.addEventListener('click', () => picker.click());
    return make(
        'span', {class: 'lines-file'}, parts.register(`${row.control}File`, button), picker);
}

/**
 * The line of a group's rows in `table`: a fieldset named by the group's
 * caption, made when the group's first row comes, and shown or hidden whole.
 * @param {Parts} parts
 * @param {HTMLElement} table
 * @param {string} group
 */
function groupLine(parts, table, group) {
    let line = parts.groupLines.get(group);
    if (!line) {
        line = make('div', {class: 'group-line'});
        const legend = make('legend', {text: parts.caption(group)});
        table.append(parts.register(group, make('fieldset', {class: 'group'}, legend, line)));
        parts.groupLines.set(group, line);
    }
    return line;
}

/**
 * The rows of the data or of the results, named by `heading`. A row that
 * opens a group of rows comes under its heading; rows of a group stand on one
 * line.
 * @param {Parts} parts
 * @param {Row[]} rows
 * @param {HTMLElement} heading
 */
function rowTable(parts, rows, heading) {
    const table = make('div', {class: 'rows', role: 'group', 'aria-labelledby': heading.id});
    for (const row of rows) {
        if (row.heading) {
            const text = parts.caption(row.heading);
            table.append(parts.register(row.heading, make('h3', {class: 'row-heading', text})));
        }
        const {symbolCell, control, unit, description} = rowCells(parts, row);
        if (row.group) {
            // On a device's line the description is for the screen reader.
            description.classList.add('sr-only');
            groupLine(parts, table, row.group)
                .append(make('span', {class: 'cell'}, symbolCell, control, unit, description));
        } else if (row.kind === 'lines') {
            takeDroppedFiles(parts, row, control);
            const lines =
                make('div', {class: 'lines-cell'}, control, linesFileButton(parts, row), unit);
            table.append(make('div', {class: 'row lines-row'}, symbolCell, lines, description));
        } else {
            const kind = row.kind === 'toggle'   ? 'row toggle-row'
                         : row.kind === 'choice' ? 'row choice-row'
                                                 : 'row';
            table.append(make('div', {class: kind}, symbolCell, control, unit, description));
        }
    }
    return table;
}

/**
 * The rows of the data, or of the results, under a heading for the screen
 * reader.
 * @param {Parts} parts
 * @param {'inputs' | 'results'} which
 */
function rowsPart(parts, which) {
    const text = which === 'inputs' ? parts.texts.inputsHeading : parts.texts.resultsHeading;
    const heading = make('h3', {class: 'sr-only', id: parts.id(which), text});
    return make('div', {class: which}, heading, rowTable(parts, parts.blueprint[which], heading));
}

/**
 * The commands that change the rows (add or remove a device), on a line of
 * their own under the data; null when the calculator has none.
 * @param {Parts} parts
 */
function rowCommandLine(parts) {
    const {rowCommands} = parts.blueprint;
    if (!rowCommands.length)
        return null;
    const line = make('div', {class: 'commands'});
    for (const command of rowCommands)
        line.append(parts.register(command, parts.commandButton(command)));
    return line;
}

/**
 * The commands that calculate, each on its ground, with the hint of the
 * change rule before the command it rules.
 * @param {Parts} parts
 */
function calculatingCommands(parts) {
    const {blueprint} = parts;
    const rowCommands = new Set(blueprint.rowCommands);
    const grounds = new Map(blueprint.commandGrounds.map((t) => [t.control, t.colour]));
    const {command: ruled, hint} = blueprint.changeRule;
    const commands = make('div', {class: 'commands'});
    for (const command of blueprint.actions.filter((c) => !rowCommands.has(c))) {
        const button = parts.commandButton(command);
        const ground = grounds.get(command);
        if (ground !== undefined) {
            button.classList.add('tinted');
            button.style.setProperty('--command-ground', ground);
        }
        if (command === ruled && hint)
            commands.append(
                parts.register(hint, make('p', {class: 'hint', text: parts.caption(hint)})));
        commands.append(parts.register(command, button));
    }
    return commands;
}

/**
 * Copy and save the record of the calculation, save, open and share the
 * design, and close the calculator.
 * @param {Parts} parts
 */
function recordActions(parts) {
    const {blueprint, texts, events} = parts;
    /**
     * @param {string} keys
     * @param {string} text
     * @param {() => void} act
     */
    const action = (keys, text, act) => {
        const button = make('button', {
            type: 'button',
            class: 'record-action',
            ...(keys ? {'aria-keyshortcuts': keys} : {}),
            text,
        });
        button.addEventListener('click', act);
        return button;
    };
    const copy = action('Control+C', texts.copyAction, () => events.copy());
    const save = action('Control+S', texts.saveAction, () => events.save());
    const saveDesign = action('Control+Shift+S', texts.saveDesign, () => events.saveDesign());
    const openDesign = action('Control+O', texts.openDesign, () => events.openDesign());
    const copyLink = action('', texts.copyLink, () => events.copyLink());
    const close = parts.register(
        blueprint.close,
        make('button', {type: 'button', class: 'close', text: parts.caption(blueprint.close)}));
    close.addEventListener('click', () => events.close());
    const status = make('p', {class: 'action-status', role: 'status'});
    return make(
        'div', {class: 'record-actions'}, copy, save, saveDesign, openDesign, copyLink, close,
        status);
}

/**
 * The labels' own letters, and the labels in bold.
 * @param {Parts} parts
 */
function applyLabelStyles(parts) {
    for (const {control, colour} of parts.blueprint.labelLetters)
        parts.controls.get(control)?.style.setProperty('--letters', colour);
    for (const control of parts.blueprint.bold)
        parts.controls.get(control)?.classList.add('bold');
}

/**
 * Where the keyboard goes when the command that has it disables itself: the
 * nearest enabled command on its line, else the nearest enabled control after
 * it in the view, else before it.
 * @param {HTMLElement} view
 * @param {HTMLButtonElement} e
 * @returns {HTMLElement | undefined}
 */
function nearestEnabled(view, e) {
    /** @param {HTMLButtonElement | HTMLInputElement} c */
    const usable = (c) => c !== e && !c.disabled && c.offsetParent !== null;
    const line = [...(e.parentElement?.children ?? [])];
    const at = line.indexOf(e);
    /** @type {[number, HTMLButtonElement][]} */
    const byDistance = [];
    line.forEach((c, i) => {
        if (c instanceof HTMLButtonElement && usable(c))
            byDistance.push([Math.abs(i - at), c]);
    });
    byDistance.sort((a, b) => a[0] - b[0]);
    if (byDistance.length)
        return byDistance[0][1];
    /** @type {NodeListOf<HTMLButtonElement | HTMLInputElement>} */
    const controls = view.querySelectorAll('button, input');
    const all = [...controls].filter((c) => c === e || usable(c));
    const index = all.indexOf(e);
    return all[index + 1] ?? all[index - 1];
}

/**
 * A calculator's view: its title and explanations, its options, its data and
 * picture, its commands, its results and the record's actions. `events`
 * receives what the user does.
 * @param {Blueprint} blueprint
 * @param {Texts} texts
 * @param {CalculatorEvents} events
 * @returns {CalculatorView}
 */
export function calculatorView(blueprint, texts, events) {
    const parts = new Parts(blueprint, texts, events);
    const view = make('section', {
        class: 'view calculator',
        'aria-labelledby': parts.id('title'),
        'data-form': blueprint.form
    });
    paint(view, blueprint.background, blueprint.text);
    view.append(...titleAndExplanations(parts), optionButtons(parts));
    const inputs = rowsPart(parts, 'inputs');
    const picture = parts.register(blueprint.picture, newCircuit());
    view.append(make('div', {class: 'body'}, inputs, make('figure', {class: 'picture'}, picture)));
    const rowCommands = rowCommandLine(parts);
    if (rowCommands)
        view.append(rowCommands);
    const commands = calculatingCommands(parts);
    const plot = plotPart(texts);
    view.append(rowsPart(parts, 'results'), commands, plot.figure, recordActions(parts));
    applyLabelStyles(parts);
    return windowOperations(view, parts, picture, plot);
}

/**
 * The plot of the last calculation, with its numbers as a table for whoever
 * reads rather than sees it; hidden while there is none.
 * @param {Texts} texts
 */
function plotPart(texts) {
    const plot = newPlot();
    const numbers = make('div', {class: 'plot-tables'});
    const figure = make(
        'figure', {class: 'plot-figure'}, plot,
        make('details', {}, make('summary', {text: texts.plotData}), numbers));
    figure.hidden = true;
    return {plot, numbers, figure};
}

/**
 * The window operations of a calculator's view, which the core's answers
 * play on it.
 * @param {HTMLElement} view
 * @param {Parts} parts
 * @param {SVGSVGElement} picture
 * @param {ReturnType<typeof plotPart>} plot
 * @returns {CalculatorView}
 */
function windowOperations(view, parts, picture, plot) {
    const blueprint = parts.blueprint;
    const keep = new Set(blueprint.keepingPlace);
    // The core's window operations name the HTML controls, never the picture.
    /** @param {string} name */
    const control = (name) => {
        const e = parts.controls.get(name);
        if (!e)
            throw new Error(`${blueprint.form} has no control ${name}`);
        return /** @type {HTMLElement} */ (e);
    };
    return {
        element: view,
        firstField: () => control(blueprint.inputs[0].control),
        writeField(field, text) {
            const e = /** @type {HTMLInputElement} */ (control(field));
            if (e.type === 'checkbox')
                e.checked = text !== '';
            else if (e.value !== text)
                e.value = text;
        },
        writeLabel(label, text) {
            const e = control(label);
            if (e instanceof HTMLFieldSetElement) { // a group of rows: its caption
                /** @type {HTMLElement} */ (e.firstElementChild).textContent = text;
                return;
            }
            e.textContent = text;
            e.title = text;
        },
        showLabel(label, visible) {
            const e = control(label);
            if (keep.has(label))
                e.classList.toggle('concealed', !visible);
            else
                e.hidden = !visible;
        },
        enableCommand(command, enabled) {
            const e = /** @type {HTMLButtonElement} */ (control(command));
            const focused = !enabled && document.activeElement === e;
            e.disabled = !enabled;
            if (focused)
                nearestEnabled(view, e)?.focus();
        },
        drawCircuit(shown) {
            picture.dataset.numbers = String(shown.withNumbers);
            paintDrawing(picture, shown.drawing);
        },
        drawPlot(shown) {
            plot.figure.hidden = !shown;
            plot.plot.dataset.shown = String(Boolean(shown));
            if (!shown)
                return;
            paintDrawing(plot.plot, shown.drawing);
            fillPlotTables(plot.numbers, shown.tables);
        },
        setBusy: (busy) => view.setAttribute('aria-busy', String(busy)),
        tell: (text) => {
            const status = /** @type {HTMLElement} */ (view.querySelector('.action-status'));
            status.textContent = text;
        },
    };
}
