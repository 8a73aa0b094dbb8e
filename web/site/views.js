// SPDX-License-Identifier: GPL-3.0-or-later
// The views, built from the core's blueprints: the main view with its
// options, and a calculator view with its rows, options, commands and
// picture. A view only draws; what its controls do is the core's.
import {drawCircuit, newCircuit} from './circuit.js';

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

const captionOf = (blueprint, control) =>
    blueprint.captions.find((c) => c.control === control)?.text ?? '';

function paint(e, ground, letters) {
    e.style.setProperty('--ground', ground);
    e.style.setProperty('--letters', letters);
}

// The main view: the program's name, what the data sheet gives, and one
// option for each calculator.
export function mainView(blueprint, texts, onChoose) {
    const view = make(
        'section',
        {class : 'view main-view', 'aria-labelledby' : 'main-title', 'data-form' : blueprint.form});
    paint(view, blueprint.background, blueprint.text);
    const choices = new Set(blueprint.choices.map((c) => c.option));
    // Opening a calculator moves the options on a wide page, and puts the
    // calculator where they were: so only the first click of a double click
    // opens one, and the later presses of it do nothing at all, wherever they
    // land, and leave the keyboard where the calculator put it.
    let openedByClick = false;
    const swallow = (event) => {
        if (event.detail <= 1) {
            if (event.type === 'mousedown')
                openedByClick = false;
        } else if (openedByClick) {
            event.preventDefault();
            event.stopImmediatePropagation();
        }
    };
    for (const type of ['mousedown', 'mouseup', 'click', 'dblclick'])
        window.addEventListener(type, swallow, {capture : true});
    for (const {control, text} of blueprint.captions) {
        if (control === blueprint.header) {
            view.append(make('h1', {id : 'main-title', text, 'data-control' : control}));
        } else if (choices.has(control)) {
            const choice = blueprint.choices.find((c) => c.option === control);
            const howTo = make('span', {
                class : 'how-to',
                id : `main-${control}-how-to`,
                text : texts.openCalculatorHowTo
            });
            const button = make('button', {
                type : 'button',
                class : 'option choice',
                'data-control' : control,
                'aria-describedby' : howTo.id,
                text
            });
            paint(button, choice.background, choice.text);
            button.addEventListener('click', (event) => {
                if (event.detail > 1)
                    return;
                openedByClick = event.detail === 1;
                onChoose(blueprint.choices.indexOf(choice), button);
            });
            view.append(button, howTo);
        } else if (control !== blueprint.close) {
            view.append(make('p', {class : 'explanation', text, 'data-control' : control}));
        }
    }
    const picture = newCircuit();
    view.append(make('figure', {}, picture));
    return {element : view, drawCircuit : (numbers) => drawCircuit(picture, numbers, texts)};
}

// A calculator's view. `events` receives what the user does: typed(field,
// text), option(name), command(name), copy(), save(), close().
export function calculatorView(blueprint, texts, events) {
    const id = (control, part = '') => `${blueprint.form}-${control}${part}`;
    const view = make(
        'section',
        {class : 'view calculator', 'aria-labelledby' : id('title'), 'data-form' : blueprint.form});
    paint(view, blueprint.background, blueprint.text);
    const controls = new Map();
    const keep = new Set(blueprint.keepingPlace);
    const register = (control, e) => {
        e.dataset.control = control;
        controls.set(control, e);
        return e;
    };
    const used = new Set([
        ...blueprint.examples, blueprint.clear, ...blueprint.actions, blueprint.close,
        blueprint.changeRule.hint
    ]);
    for (const row of [...blueprint.inputs, ...blueprint.results]) {
        if (row.heading)
            used.add(row.heading);
        if (row.group)
            used.add(row.group);
    }

    view.append(make('h2', {id : id('title'), text : blueprint.caption}));
    for (const {control, text} of blueprint.captions)
        if (!used.has(control))
            view.append(register(control, make('p', {class : 'explanation', text})));

    const options =
        make('div', {class : 'options', role : 'group', 'aria-label' : blueprint.caption});
    for (const option of [...blueprint.examples, blueprint.clear]) {
        const howTo = option === blueprint.clear ? texts.clearHowTo : texts.exampleHowTo;
        const hint = make('span', {class : 'how-to', id : id(option, 'HowTo'), text : howTo});
        const button = make('button', {
            type : 'button',
            class : 'option',
            'aria-describedby' : hint.id,
            text : captionOf(blueprint, option)
        });
        button.addEventListener('click', () => events.option(option));
        options.append(register(option, button), hint);
    }
    view.append(options);

    // Rows of a group stand on one line in a fieldset named by the group's
    // caption; the group is shown or hidden whole.
    const groups = new Map();
    const lineOf = (table, group) => {
        if (!groups.has(group)) {
            const line = make('div', {class : 'group-line'});
            const fieldset =
                register(group, make('fieldset', {class : 'group'},
                                     make('legend', {text : captionOf(blueprint, group)}), line));
            table.append(fieldset);
            groups.set(group, line);
        }
        return groups.get(group);
    };
    const rowsOf = (rows, heading) => {
        const table = make('div', {class : 'rows', role : 'group', 'aria-labelledby' : heading.id});
        for (const row of rows) {
            if (row.heading) {
                table.append(register(
                    row.heading,
                    make('h3', {class : 'row-heading', text : captionOf(blueprint, row.heading)})));
            }
            const symbol = register(
                row.symbolLabel,
                make('span', {class : 'symbol', id : id(row.symbolLabel), text : row.symbol}));
            const unit =
                register(row.unitLabel,
                         make('span', {class : 'unit', id : id(row.unitLabel), text : row.unit}));
            const description = register(row.descriptionLabel, make('span', {
                                             class : 'description',
                                             id : id(row.descriptionLabel),
                                             text : row.description
                                         }));
            let control;
            if (row.kind === 'field') {
                control = make('input', {
                    type : 'text',
                    id : id(row.control),
                    inputmode : 'decimal',
                    autocomplete : 'off',
                    spellcheck : 'false',
                    'aria-labelledby' : `${symbol.id} ${unit.id}`,
                    'aria-describedby' : description.id
                });
                control.addEventListener('input', () => events.typed(row.control, control.value));
            } else {
                control = make('output', {
                    id : id(row.control),
                    class : row.unit ? 'display' : 'display wide',
                    'aria-labelledby' : `${symbol.id} ${unit.id}`,
                    'aria-describedby' : description.id
                });
            }
      const label = make('label', { for: id(row.control), class: 'symbol-cell' }, symbol);
                if (row.kind !== 'field')
                    label.removeAttribute('for');
                if (row.group) {
                    // On a device's line the description is for the screen reader.
                    description.classList.add('sr-only');
                    lineOf(table, row.group)
                        .append(make('span', {class : 'cell'}, label,
                                     register(row.control, control), unit, description));
                } else {
                    table.append(make('div', {class : 'row'}, label, register(row.control, control),
                                      unit, description));
                }
    }
    return table;
        };

        const body = make('div', {class : 'body'});
        const inputsHeading =
            make('h3', {class : 'sr-only', id : id('inputs'), text : texts.inputsHeading});
        const resultsHeading =
            make('h3', {class : 'sr-only', id : id('results'), text : texts.resultsHeading});
        const picture = newCircuit();
        body.append(
            make('div', {class : 'inputs'}, inputsHeading, rowsOf(blueprint.inputs, inputsHeading)),
            make('figure', {class : 'picture'}, register(blueprint.picture, picture)));
        view.append(body);
        const rowCommands = new Set(blueprint.rowCommands);
        if (rowCommands.size) {
            const line = make('div', {class : 'commands'});
            for (const command of blueprint.rowCommands) {
                const button = make(
                    'button',
                    {type : 'button', class : 'command', text : captionOf(blueprint, command)});
                button.addEventListener('click', () => events.command(command));
                line.append(register(command, button));
            }
            view.append(line);
        }

        const commands = make('div', {class : 'commands'});
        const grounds = new Map(blueprint.commandGrounds.map((t) => [t.control, t.colour]));
        for (const command of blueprint.actions.filter((c) => !rowCommands.has(c))) {
            const button =
                make('button',
                     {type : 'button', class : 'command', text : captionOf(blueprint, command)});
            if (grounds.has(command)) {
                button.classList.add('tinted');
                button.style.setProperty('--command-ground', grounds.get(command));
            }
            button.addEventListener('click', () => events.command(command));
            if (command === blueprint.changeRule.command && blueprint.changeRule.hint) {
                commands.append(register(blueprint.changeRule.hint, make('p', {
                                             class : 'hint',
                                             text : captionOf(blueprint, blueprint.changeRule.hint)
                                         })));
            }
            commands.append(register(command, button));
        }
        view.append(make('div', {class : 'results'}, resultsHeading,
                         rowsOf(blueprint.results, resultsHeading)),
                    commands);

        const copy = make('button', {
            type : 'button',
            class : 'record-action',
            'aria-keyshortcuts' : 'Control+C',
            text : texts.copyAction
        });
        const save = make('button', {
            type : 'button',
            class : 'record-action',
            'aria-keyshortcuts' : 'Control+S',
            text : texts.saveAction
        });
        const close = register(
            blueprint.close,
            make('button',
                 {type : 'button', class : 'close', text : captionOf(blueprint, blueprint.close)}));
        copy.addEventListener('click', () => events.copy());
        save.addEventListener('click', () => events.save());
        close.addEventListener('click', () => events.close());
        view.append(make('div', {class : 'record-actions'}, copy, save, close));

        for (const {control, colour} of blueprint.labelLetters)
            controls.get(control)?.style.setProperty('--letters', colour);
        for (const control of blueprint.bold)
            controls.get(control)?.classList.add('bold');

        // Where the keyboard goes when the command that has it disables itself:
        // the nearest enabled command on its line, else the nearest enabled
        // control after it in the view, else before it.
        const nearestEnabled = (e) => {
            const usable = (c) => c !== e && !c.disabled && c.offsetParent !== null;
            const line = [...e.parentElement.children ];
            const at = line.indexOf(e);
            const byDistance = line.map((c, i) => [Math.abs(i - at), c])
                                   .filter(([, c ]) => c instanceof HTMLButtonElement && usable(c))
                                   .sort((a, b) => a[0] - b[0]);
            if (byDistance.length)
                return byDistance[0][1];
            const all =
                [...view.querySelectorAll('button, input') ].filter((c) => c === e || usable(c));
            const index = all.indexOf(e);
            return all[index + 1] ?? all[index - 1];
        };

        const control = (name) => {
            const e = controls.get(name);
            if (!e)
                throw new Error(`${blueprint.form} has no control ${name}`);
            return e;
        };
        return {
            element : view,
            firstField : () => control(blueprint.inputs[0].control),
            writeField(field, text) {
                const e = control(field);
                if (e.value !== text)
                    e.value = text;
            },
            writeLabel(label, text) {
                const e = control(label);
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
                const e = control(command);
                const focused = !enabled && document.activeElement === e;
                e.disabled = !enabled;
                if (focused)
                    nearestEnabled(e)?.focus();
            },
            drawCircuit : (numbers) => drawCircuit(picture, numbers, texts, blueprint.starPicture),
            // While a command's writes and notices are being shown.
            setBusy : (busy) => view.setAttribute('aria-busy', String(busy)),
        };
    }
