// SPDX-License-Identifier: GPL-3.0-or-later
// The page driven as a user drives it, in Debian's chromium (the browser and
// the site's server are ../headless_chromium.mjs, re-exported here).
export {
    chromiumPath,
    coreLoaded,
    flags,
    fromCore,
    italianContext,
    languageContext,
    newPageWithProblems,
    openPage,
    startBrowser
} from '../headless_chromium.mjs';

// Waits until the open calculator has shown everything of the last action,
// closing each notice with OK on the way; returns the notices' texts, and in
// `page.underNotices` what the window showed under each.
export async function settle(page) {
    const notices = [];
    page.underNotices = [];
    for (;;) {
        const state = await page.waitForFunction(() => {
            if (document.getElementById('notice').open)
                return 'notice';
            const view = document.querySelector('.calculator');
            return !view || view.getAttribute('aria-busy') !== 'true' ? 'done' : null;
        });
        if ((await state.jsonValue()) === 'done')
            return notices;
        notices.push(await page.textContent('#notice-text'));
        page.underNotices.push(await snapshot(page));
        await page.click('#notice button');
    }
}

export async function openCalculator(page, calculator) {
    await page.click(`.main-view [data-control=Option${calculator + 1}]`);
    await page.waitForSelector('.calculator');
    return settle(page);
}

const inView = (control) => `.calculator [data-control="${control}"]`;

// One action of a script in the native player's words, done with the mouse
// and the keyboard; returns the notices it showed and what it copied.
export async function act(page, line) {
    const [verb, ...words] = line.split(' ');
    let copied;
    if (verb === 'type') {
        const field = page.locator(inView(words[0]));
        const text = words.slice(1).join(' ');
        if (await field.getAttribute('type') === 'checkbox') {
            await field.setChecked(text !== '');
        } else if (await field.evaluate((e) => e instanceof HTMLSelectElement)) {
            // An entry of a list, or none ('').
            await field.evaluate((e, value) => {
                e.value = value;
                e.dispatchEvent(new Event('change'));
            }, text);
        } else if (await field.isVisible()) {
            await field.fill(text);
        } else {
            // A random script may type into the row of a device taken away, which
            // no user can: the field gets the text as the core would see it.
            await field.evaluate((e, value) => {
                e.value = value;
                e.dispatchEvent(new Event('input'));
            }, text);
        }
    } else if (verb === 'option' || verb === 'command') {
        const button = page.locator(inView(words.join(' ')));
        if (await button.isDisabled())
            return {notices: []};
        await button.click();
    } else if (verb === 'copy') {
        await page.evaluate(() => navigator.clipboard.writeText('(nothing copied)'));
        await page.click('.calculator .record-action >> nth=0');
        const notices = await settle(page);
        copied = await page.evaluate(() => navigator.clipboard.readText());
        return {notices, copied: copied === '(nothing copied)' ? undefined : copied};
    }
    return {notices: await settle(page)};
}

// What the open calculator shows: each field's and display's text, which
// labels are hidden, which commands are disabled, the picture's description
// and how many primitives it painted.
export function snapshot(page) {
    return page.evaluate(() => {
        const shown = {};
        for (const e of document.querySelectorAll('.calculator [data-control]')) {
            const name = e.dataset.control;
            if (e instanceof HTMLInputElement)
                shown[`field ${name}`] = e.type === 'checkbox' ? (e.checked ? '1' : '') : e.value;
            else if (e instanceof HTMLTextAreaElement || e instanceof HTMLSelectElement)
                shown[`field ${name}`] = e.value;
            else if (e instanceof HTMLOutputElement)
                shown[`label ${name}`] = e.textContent;
            else if (e instanceof HTMLFieldSetElement) // a group of rows: its caption
                shown[`label ${name}`] = e.querySelector('legend')?.textContent;
            if (e instanceof HTMLButtonElement)
                shown[`enabled ${name}`] = !e.disabled;
            else
                shown[`visible ${name}`] = !e.hidden && !e.classList.contains('concealed');
        }
        // As the native player logs it, with the count of the primitives
        // painted: every child of the picture but its title and description.
        const picture = document.querySelector('.calculator svg.circuit');
        const words = picture?.dataset.numbers === 'true'
                          ? picture.querySelector('desc').textContent
                          : 'plain';
        const painted = picture ? picture.children.length - 2 : 0;
        shown.circuit = `${words} (${painted} primitives)`;
        // The plot likewise, once the core has shown or taken one.
        const plot = document.querySelector('.calculator svg.plot');
        if (plot?.dataset.shown === 'true')
            shown.plot = `${plot.querySelector('title').textContent} (${
                plot.children.length - 2} primitives)`;
        else if (plot?.dataset.shown === 'false')
            shown.plot = 'none';
        return shown;
    });
}
