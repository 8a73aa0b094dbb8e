// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the page's first lines (web/site/first_lines.js, as the build has
// minified it) into the built site's index.html as its one inline script, and
// their hash into its content policy, which allows that script alone: the
// policy always names the lines the page holds.
// Usage (scripts/web.sh runs it): node web/write_first_lines.mjs SITE LINES
import {createHash} from 'node:crypto';
import {readFileSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

const [site, linesFile] = process.argv.slice(2);
const placeholder = '<script>/* web/site/first_lines.js */</script>';
const policyPlaceholder = '\'sha256-of-first-lines\'';

const lines = readFileSync(linesFile, 'utf8').trim();
// Inside <script> the HTML parser ends the script at "</script" and treats
// "<!--" apart.
if (/<\/script|<!--/i.test(lines))
    throw new Error(`${linesFile} holds what would end its <script> early`);
const index = join(site, 'index.html');
const html = readFileSync(index, 'utf8');
for (const expected of [placeholder, policyPlaceholder])
    if (html.split(expected).length !== 2)
        throw new Error(`${index} holds no single ${expected} to write the first lines into`);
const hash = createHash('sha256').update(lines).digest('base64');
writeFileSync(
    index, html.replace(placeholder, () => `<script>${lines}</script>`)
               .replace(policyPlaceholder, () => `'sha256-${hash}'`));
console.log(`The first lines are written into ${index}, sha256-${hash}`);
