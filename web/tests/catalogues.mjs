// SPDX-License-Identifier: GPL-3.0-or-later
// The site's catalogues as the tests read them: the page's core has ids in
// place of its texts, so a catalogue is keyed by ids (and by the short texts
// kept as written); the Italian catalogue gives each id its text.
import {readFileSync} from 'node:fs';
import {join} from 'node:path';

/** @returns {[string, string][]} the entries of catalogue `name` of `site` */
function entriesOf(site, name) {
    return JSON.parse(readFileSync(join(site, name), 'utf8')).entries;
}

/**
 * Each text of language `code` with its Italian: [Italian, text].
 * @param {string} site
 * @param {string} code
 * @returns {[string, string][]}
 */
export function italianAnd(site, code) {
    const italian = new Map(entriesOf(site, 'it.json'));
    return entriesOf(site, `${code}.json`).map(([key, text]) => [italian.get(key) ?? key, text]);
}
