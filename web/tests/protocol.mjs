// SPDX-License-Identifier: GPL-3.0-or-later
// Checks an answer of the core against the one description of what it hands
// the page (site/protocol_types.js, written from calc/engine/face_protocol.h):
// every key known, every key present but those that may be missing, each
// value of its type. Each check returns what is wrong, at which path; none
// when nothing is.
import {objects, operations} from '../site/protocol_types.js';

// A picture and a plot have their own notes (core_types.js): here only that
// they are objects, with the keys every painter reads first.
const opaque = {
    Drawing: ['width', 'height', 'primitives'],
    Plot: ['drawing', 'tables']
};

/**
 * @param {unknown} value
 * @param {string} type as protocol_types.js writes it
 * @param {string} path
 * @returns {string[]}
 */
function wrongOf(value, type, path) {
    const union = type.split(' | ');
    if (union.length > 1) {
        if (union.every((t) => t.startsWith("'")))
            return typeof value === 'string' && union.includes(`'${value}'`)
                       ? []
                       : [`${path}: ${JSON.stringify(value)} is not ${type}`];
        const each = union.map((t) => wrongOf(value, t, path));
        return each.some((wrong) => wrong.length === 0) ? [] : each.flat();
    }
    if (type === 'null')
        return value === null ? [] : [`${path}: not null`];
    if (type === 'string' || type === 'boolean' || type === 'number')
        return typeof value === type ? [] : [`${path}: not a ${type}`];
    if (type === 'Colour')
        return typeof value === 'string' && /^#[0-9A-F]{6}$/.test(value)
                   ? []
                   : [`${path}: not a colour`];
    if (type === 'CircuitShape')
        return wrongOf(value, "'chain' | 'star'", path);
    if (type === '[string, string]')
        return Array.isArray(value) && value.length === 2
                   ? value.flatMap((v, i) => wrongOf(v, 'string', `${path}[${i}]`))
                   : [`${path}: not two strings`];
    if (type.endsWith('[]'))
        return Array.isArray(value)
                   ? value.flatMap((v, i) => wrongOf(v, type.slice(0, -2), `${path}[${i}]`))
                   : [`${path}: not a list`];
    if (type in opaque) {
        if (typeof value !== 'object' || value === null)
            return [`${path}: not a ${type}`];
        return opaque[type].filter((key) => !(key in value)).map((key) => `${path}: no ${key}`);
    }
    if (type in objects)
        return wrongKeys(value, objects[type], path);
    throw new Error(`${path}: the description has no type ${type}`);
}

/**
 * @param {unknown} value
 * @param {Record<string, string>} keys
 * @param {string} path
 * @param {string[]} beside keys that are checked elsewhere
 */
function wrongKeys(value, keys, path, beside = []) {
    if (typeof value !== 'object' || value === null || Array.isArray(value))
        return [`${path}: not an object`];
    const wrong = [];
    const known = new Set(beside);
    for (const [written, type] of Object.entries(keys)) {
        const optional = written.endsWith('?');
        const key = optional ? written.slice(0, -1) : written;
        known.add(key);
        if (key in value)
            wrong.push(...wrongOf(value[key], type, `${path}.${key}`));
        else if (!optional)
            wrong.push(`${path}: no ${key}`);
    }
    for (const key of Object.keys(value))
        if (!known.has(key))
            wrong.push(`${path}: ${key} is not in the description`);
    return wrong;
}

/** What is wrong with an object of the description named `type`. */
export const wrongObject = (value, type, path = type) => wrongOf(value, type, path);

/** What is wrong with a window operation. */
export function wrongOperation(operation, path = 'operation') {
    const keys = operations[operation?.op];
    if (!keys)
        return [`${path}: ${JSON.stringify(operation?.op)} is no operation`];
    return wrongKeys(operation, keys, `${path} ${operation.op}`, ['op']);
}
