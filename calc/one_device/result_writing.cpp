// SPDX-License-Identifier: GPL-3.0-or-later
#include "one_device/result_writing.h"

#include "common/controls.h"
#include "engine/calculation.h"
#include "engine/window.h"
#include "numbers/number_rules.h"
#include "one_device/one_device_notices.h"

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

} // namespace calc
