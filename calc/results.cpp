/*
 * Puts the outcome of the sizing commands on the window, or refuses it with a notice. A sizing
 * first goes through the design tests, then the heat-sink branch computes Rsa, Tc and Tj and
 * writes them. Temperatures are tested as a group before the first is written, so they appear
 * together or are emptied together. Nothing is kept here between calls: what is shown lives in the
 * window's controls.
 */
#include "results.h"

#include "number_rules.h"
#include "window.h"

#include <string>

namespace calc {

void say(Window& window, std::string_view text) {
    window.showNotice(std::string(text));
}

void setRsaGroupVisible(Window& window, bool visible) {
    for (std::string_view label : {"Label19", "Label20", "Label21", "Label22"})
        window.setLabelVisible(label, visible);
}

bool allShowable(std::initializer_list<TemperatureOutput> outputs) {
    for (const TemperatureOutput& output : outputs)
        if (!wholeNumberText(output.value))
            return false;
    return true;
}

namespace {

void write(Window& window, const TemperatureOutput& output, const std::string& text) {
    if (output.kind == TemperatureOutput::Kind::Field)
        window.setFieldText(output.control, text);
    else
        window.setLabelText(output.control, text);
}

} // namespace

void clearTemperatures(Window& window, std::initializer_list<TemperatureOutput> outputs) {
    for (const TemperatureOutput& output : outputs)
        write(window, output, "");
}

bool writeTemperatures(Window& window, std::initializer_list<TemperatureOutput> outputs) {
    if (!allShowable(outputs)) {
        say(window, notice::kTemperatureOutOfRange);
        clearTemperatures(window, outputs);
        return false;
    }
    // The conversion can be dereferenced without a test because allShowable has just made the same
    // one for each output.
    for (const TemperatureOutput& output : outputs)
        write(window, output, *wholeNumberText(output.value));
    return true;
}

bool passesDesignTests(Window& window, double pd, double tjMax, double taMax) {
    if (pd == 0) {
        say(window, notice::kPdZero);
        return false;
    }
    // Exactly 200 passes.
    if (tjMax > 200) {
        say(window, notice::kTjAbove200);
        return false;
    }
    // This may be followed by a refusal: Ta 30 with Tj max 25 gives both notices.
    if (taMax < 40)
        say(window, notice::kTaBelow40); // a warning: the command goes on
    if (tjMax <= taMax) {
        say(window, notice::kTaNotBelowTj);
        return false;
    }
    return true;
}

void refuseNegativeRsa(Window& window) {
    say(window, notice::kRsaNegative);
    window.setLabelText(kRsaDisplay, "Rsa negativa!");
    window.setLabelText(kTjDisplay, "");
    window.setFieldText(kTcField, "");
}

// The notice and the Rsa row come first because they belong to the refusals too, which write into
// that row.
bool sizeHeatSink(Window& window, std::string_view notice, const HeatSinkData& data) {
    say(window, notice);
    setRsaGroupVisible(window, true);
    const double rsa = data.rjaMax - data.rjc - data.rcs;
    // Zero is refused as well, since it would ask for an ideal sink.
    if (rsa <= 0) {
        refuseNegativeRsa(window);
        return false;
    }
    // With Rja max 10, Rjc 2, Rcs 1, Ta 40 and Pd 10, Rsa is 7, Tc = 40 + 8 × 10 = 120 and Tj =
    // 120 + 20 = 140, which equals Ta + Rja max × Pd.
    const double tc = data.taMax + (rsa + data.rcs) * data.pd;
    using Kind = TemperatureOutput::Kind;
    const auto temperatures = {
        TemperatureOutput{Kind::Field, kTcField, tc},
        TemperatureOutput{Kind::Display, kTjDisplay, tc + data.rjc * data.pd}};
    // Checked before anything is written: an Rsa shown beside emptied
    // temperatures would pass for a result.
    if (!allShowable(temperatures)) {
        refuseOutOfRange(window, temperatures);
        return false;
    }
    window.setLabelText(kRsaDisplay, oneDecimalText(rsa, window.decimalSeparator()).value_or(""));
    return writeTemperatures(window, temperatures);
}

// The caller passes the same outputs it meant to write, so their controls are the ones emptied.
void refuseOutOfRange(Window& window, std::initializer_list<TemperatureOutput> temperatures) {
    say(window, notice::kTemperatureOutOfRange);
    window.setLabelText(kRsaDisplay, "");
    clearTemperatures(window, temperatures);
}

} // namespace calc
