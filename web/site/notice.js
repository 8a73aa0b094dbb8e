// SPDX-License-Identifier: GPL-3.0-or-later
// @ts-check
// A notice: the modal dialog with the program's caption, the text and one OK
// button; a question has two answers in its place. Focus goes back where it
// was once the dialog is closed.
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
    return showDialog(text).then(() => {});
}

/**
 * Asks `text`; resolves to true when the user chose `go`, false for `stay`,
 * which Enter and Escape choose too.
 * @param {string} text
 * @param {string} go
 * @param {string} stay
 * @returns {Promise<boolean>}
 */
export async function askQuestion(text, go, stay) {
    const form = /** @type {HTMLFormElement} */ (dialog().querySelector('form'));
    const ok = /** @type {HTMLButtonElement} */ (form.querySelector('button'));
    const okText = ok.textContent;
    const goButton = Object.assign(document.createElement('button'), {value: 'go', type: 'submit'});
    goButton.textContent = go;
    ok.textContent = stay;
    ok.value = 'stay';
    form.prepend(goButton, ' ');
    try {
        return (await showDialog(text)) === 'go';
    } finally {
        form.replaceChildren(ok);
        ok.textContent = okText;
        ok.value = 'ok';
    }
}

/**
 * @param {string} text
 * @returns {Promise<string>} the answer given, empty for Escape
 */
function showDialog(text) {
    const box = dialog();
    // Whatever had the keyboard: a control, perhaps disabled meanwhile.
    const before =
        /** @type {(HTMLElement & {disabled?: boolean}) | null} */ (document.activeElement);
    part('notice-text').textContent = text;
    box.returnValue = '';
    return new Promise((resolve) => {
        box.addEventListener(
            'close',
            () => {
                if (before && before.isConnected && !before.disabled)
                    before.focus();
                resolve(box.returnValue);
            },
            {once: true},
        );
        box.showModal();
    });
}
