// SPDX-License-Identifier: GPL-3.0-or-later
// @ts-check
// Designs: opened from a file (the picker, or one dropped on the page) or a
// link, saved as a file, and copied as a link.
import {pageAddress} from './address.js';
import {askQuestion, noticeOpen, showNotice} from './notice.js';

/** @typedef {import('./core_types.js').Chosen} Chosen */
/** @typedef {import('./page_state.js').PageState} PageState */
/** @typedef {import('./address.js').KeptAddress} KeptAddress */
/** @typedef {import('./language.js').PageLanguage} PageLanguage */

/**
 * A design to open, as the core reads it: first unasked, then once the user
 * has chosen to replace the typing it would replace.
 * @typedef {(asked: boolean) => import('./core_types.js').OpenedDesign} DesignReader
 */

/**
 * @param {PageState} page
 * @param {PageLanguage} language
 * @param {KeptAddress} address
 * @param {(chosen: Chosen, opener: HTMLElement | null) => void} show shows
 *     the calculator a design opened or brought forward
 */
export function designActions(page, language, address, show) {
    const {core} = page;
    /** @type {{read: DesignReader, link: string} | null} */
    let waitingDesign = null;

    /**
     * Opens a design, from a file's bytes or from a link: its calculator
     * opens, or comes forward, with its fields. When it cannot, the core's
     * notice says why and nothing changes; when it would replace typing not
     * saved, the user is asked first. The address then names what is on
     * screen.
     * @param {DesignReader} read the core reading it
     * @param {string} link the link's part of the address, "#" included;
     *     empty for a file
     */
    async function openDesign(read, link) {
        await language.whole(page);
        if (page.open?.calculator.busy || noticeOpen()) {
            // Never dropped: it opens once the notice is closed and the
            // command that showed it has ended; a later design takes its
            // place.
            if (!waitingDesign)
                document.getElementById('notice')?.addEventListener(
                    'close', openWaitingDesign, {once: true});
            waitingDesign = {read, link};
            return;
        }
        let opened = read(false);
        if ('question' in opened) {
            if (!(await askQuestion(
                    opened.question, page.texts.replaceOpen, page.texts.replaceKeep))) {
                address.show(address.shown);
                return;
            }
            opened = read(true);
        }
        if ('notice' in opened) {
            address.show(address.shown);
            await showNotice(opened.notice);
        } else if (!('question' in opened)) {
            show(opened, null);
            address.show(address.inLanguageShown(link));
        }
    }

    function openWaitingDesign() {
        // After the command that showed the notice has gone on.
        setTimeout(() => {
            const waiting = waitingDesign;
            waitingDesign = null;
            if (waiting)
                openDesign(waiting.read, waiting.link);
        });
    }

    /** @param {string} link what follows "#" in the address, with the "#" */
    function openLink(link) {
        openDesign((asked) => core.openDesign(link, true, language.separator(), asked), link);
    }

    // A design file chosen by the picker or dropped on the page, its bytes as
    // they are: the core decides what they hold, in which encoding, as on the
    // desktop. Only the first bytes past the core's bound are read: enough
    // for it to refuse a large file.
    /** @param {File} file */
    async function openFile(file) {
        const bytes =
            new Uint8Array(await file.slice(0, page.texts.designMostBytes + 1).arrayBuffer());
        openDesign((asked) => core.openDesignFile(bytes, language.separator(), asked), '');
    }

    const picker = document.createElement('input');
    picker.type = 'file';
    picker.accept = `${page.texts.designExtension},${page.texts.designType},application/json`;
    picker.hidden = true;
    picker.addEventListener('change', () => {
        const file = picker.files?.[0];
        picker.value = '';
        if (file)
            openFile(file);
    });
    document.body.append(picker);

    // A design file dropped anywhere on the page opens.
    document.addEventListener('dragover', (event) => {
        if (event.dataTransfer?.types.includes('Files')) {
            event.preventDefault();
            event.dataTransfer.dropEffect = 'copy';
        }
    });
    document.addEventListener('drop', (event) => {
        const file = event.dataTransfer?.files[0];
        if (!file)
            return;
        event.preventDefault();
        openFile(file);
    });

    // A link pasted into the address of the open page.
    window.addEventListener('hashchange', () => {
        if (location.hash && location.hash !== address.shown)
            openLink(location.hash);
    });

    return {
        openLink,
        /**
         * A design's file a command hands on, as a chosen file opens.
         * @param {string} design
         */
        openHandedOn(design) {
            openDesign((asked) => core.openDesign(design, false, language.separator(), asked), '');
        },
        chooseFile() {
            if (!page.open?.calculator.busy && !noticeOpen())
                picker.click();
        },
        // Saving is a download of the design's file.
        save() {
            if (!page.open || page.open.calculator.busy)
                return;
            const design = core.design(page.open.calculator.handle);
            if ('notice' in design) {
                showNotice(design.notice);
                return;
            }
            const {file, name} = design;
            const url = URL.createObjectURL(new Blob([file], {type: page.texts.designType}));
            const link = Object.assign(document.createElement('a'), {href: url, download: name});
            link.hidden = true;
            document.body.append(link);
            link.click();
            link.remove();
            setTimeout(() => URL.revokeObjectURL(url), 0);
        },
        // The page's address with the design after "#": put in the address
        // bar and copied; opening it shows the same calculator filled in.
        async copyLink() {
            const {open} = page;
            if (!open || open.calculator.busy)
                return;
            const whole = pageAddress();
            const copied = core.copiedLink(open.calculator.handle, whole);
            if ('notice' in copied) {
                await showNotice(copied.notice);
                return;
            }
            const {link} = copied;
            address.show(link.slice(whole.length));
            await navigator.clipboard.writeText(link);
            open.calculator.view.tell(page.texts.linkCopied);
        },
    };
}
