// SPDX-License-Identifier: GPL-3.0-or-later
// @ts-check
// A notice: the modal dialog with the program's caption, the text and one OK
// button. Focus goes back where it was once the notice is closed.
const dialog = () => /** @type {HTMLDialogElement} */ (document.getElementById('notice'));
/** @param {string} id */
const part = (id) => /** @type {HTMLElement} */ (document.getElementById(id));

/** @param {string} caption */
export function setNoticeCaption(caption) {
    part('notice-caption').textContent = caption;
}

export function noticeOpen() {
    return dialog().open;
}

/**
 * Shows `text`; resolves once the user has closed it.
 * @param {string} text
 * @returns {Promise<void>}
 */
export function showNotice(text) {
    const box = dialog();
    // Whatever had the keyboard: a control, perhaps disabled meanwhile.
    const before =
        /** @type {(HTMLElement & {disabled?: boolean}) | null} */ (document.activeElement);
    part('notice-text').textContent = text;
    return new Promise((resolve) => {
        box.addEventListener(
            'close',
            () => {
                if (before && before.isConnected && !before.disabled)
                    before.focus();
                resolve();
            },
            {once: true},
        );
        box.showModal();
    });
}
