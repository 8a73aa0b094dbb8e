// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_face.h"

#include "page_json.h"

namespace web {

void PageFace::setFieldText(std::string_view field, std::string_view text) {
    operations_.push_back(fieldOperationJson(field, text));
}

void PageFace::setLabelText(std::string_view label, std::string_view text) {
    operations_.push_back(labelOperationJson(label, text));
}

void PageFace::setLabelVisible(std::string_view label, bool visible) {
    operations_.push_back(visibleOperationJson(label, visible));
}

void PageFace::setCommandEnabled(std::string_view command, bool enabled) {
    operations_.push_back(enabledOperationJson(command, enabled));
}

void PageFace::showNotice(std::string_view text) {
    operations_.push_back(noticeOperationJson(text));
}

void PageFace::showCircuit(calc::CircuitShape shape, const calc::Circuit* numbers) {
    operations_.push_back(circuitOperationJson(shape, numbers));
}

std::string PageFace::takeOperations() {
    std::string out = "[";
    for (const std::string& operation : operations_)
        out += (out.size() > 1 ? "," : "") + operation;
    operations_.clear();
    return out + "]";
}

} // namespace web
