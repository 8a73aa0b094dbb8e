// SPDX-License-Identifier: GPL-3.0-or-later
// The window operations of the core, carried out by the page: each goes to
// Module.face, an object the page supplies, with the calculator's handle.
mergeInto(LibraryManager.library, {
    js_field_text : function(handle, field) {
        const text = String(Module.face.fieldText(handle, UTF8ToString(field)));
        const size = lengthBytesUTF8(text) + 1;
        const copy = _malloc(size);
        stringToUTF8(text, copy, size);
        return copy;
    },
    js_field_text__deps : [ 'malloc' ],
    js_set_field_text : function(
        handle, field,
        text) { Module.face.setFieldText(handle, UTF8ToString(field), UTF8ToString(text)); },
    js_set_label_text : function(
        handle, label,
        text) { Module.face.setLabelText(handle, UTF8ToString(label), UTF8ToString(text)); },
    js_set_label_visible : function(
        handle, label,
        visible) { Module.face.setLabelVisible(handle, UTF8ToString(label), visible !== 0); },
    js_set_command_enabled : function(
        handle, command,
        enabled) { Module.face.setCommandEnabled(handle, UTF8ToString(command), enabled !== 0); },
    js_show_notice : function(handle, text) { Module.face.showNotice(handle, UTF8ToString(text)); },
    js_show_circuit : function(
        handle,
        json) { Module.face.showCircuit(handle, json ? JSON.parse(UTF8ToString(json)) : null); },
    js_decimal_separator : function(handle) {
        const text = String(Module.face.decimalSeparator(handle));
        const size = lengthBytesUTF8(text) + 1;
        const copy = _malloc(size);
        stringToUTF8(text, copy, size);
        return copy;
    },
    js_decimal_separator__deps : [ 'malloc' ],
});
