// SPDX-License-Identifier: GPL-3.0-or-later
// @ts-check
// What the page's parts share, in one object that page.js makes and hands to
// each of them: nothing else of theirs lives beyond their own closures.

/**
 * The calculator on screen, and the option that opened it.
 * @typedef {object} OpenCalculator
 * @property {import('./page_window.js').PageWindow} calculator
 * @property {HTMLElement | null} opener
 */

/**
 * @typedef {object} PageState
 * @property {import('./core_calls.js').Core} core
 * @property {import('./core_types.js').Texts} texts the language shown's; the
 *     whole catalogue's once a calculator or a design has needed it
 * @property {OpenCalculator | null} open
 */

export {};
