// SPDX-License-Identifier: GPL-3.0-or-later
// A notice: the modal dialog with the program's caption, the text and one OK
// button. Focus goes back where it was once the notice is closed.
const dialog = () => document.getElementById('notice');

export function setNoticeCaption(caption) {
    document.getElementById('notice-caption').textContent = caption;
}

export function noticeOpen() { return dialog().open; }

export function showNotice(text) {
    const box = dialog();
    const before = document.activeElement;
    document.getElementById('notice-text').textContent = text;
    return new Promise((resolve) => {
        box.addEventListener(
            'close',
            () => {
                if (before && before.isConnected && !before.disabled)
                    before.focus();
                resolve();
            },
            {once : true},
        );
        box.showModal();
    });
}
