// SPDX-License-Identifier: GPL-3.0-or-later
#include "result_writing.h"

#include "calculation.h"
#include "controls.h"
#include "notices.h"
#include "number_rules.h"
#include "window.h"

namespace calc {

void setRsaRowVisible(Window& window, bool visible) {
    for (std::string_view label : controls::sizing::kRsaRow)
        window.setLabelVisible(label, visible);
}

bool allShowable(TemperatureOutputs temperatures) {
    for (const TemperatureOutput& output : temperatures)
        if (!wholeNumberText(output.value))
            return false;
    return true;
}

std::string NumberTexts::temperature(double value) const {
    return wholeNumberText(value).value_or(derived(value));
}

namespace {

void write(Window& window, const TemperatureOutput& output, std::string_view text) {
    if (output.kind == TemperatureOutput::Kind::Field)
        window.setFieldText(output.control, text);
    else
        window.setLabelText(output.control, text);
}

void clear(Window& window, TemperatureOutputs temperatures) {
    for (const TemperatureOutput& output : temperatures)
        write(window, output, "");
}

} // namespace

bool writeTemperatures(Window& window, TemperatureOutputs temperatures) {
    if (!allShowable(temperatures)) {
        window.showNotice(notice::kTemperatureOutOfRange);
        clear(window, temperatures);
        return false;
    }
    for (const TemperatureOutput& output : temperatures)
        write(window, output, *wholeNumberText(output.value));
    return true;
}

void refuseOutOfRange(Window& window, TemperatureOutputs temperatures) {
    window.showNotice(notice::kTemperatureOutOfRange);
    window.setLabelText(controls::sizing::kRsa, "");
    clear(window, temperatures);
}

bool passesDesignTests(Window& window, double pd, double tjMax, double taMax) {
    if (pd == 0) {
        window.showNotice(notice::kPdZero);
        return false;
    }
    if (tjMax > 200) {
        window.showNotice(notice::kTjAbove200);
        return false;
    }
    if (taMax < 40)
        window.showNotice(notice::kTaBelow40); // a warning: the command goes on
    if (tjMax <= taMax) {
        window.showNotice(notice::kTaNotBelowTj);
        return false;
    }
    return true;
}

} // namespace calc
