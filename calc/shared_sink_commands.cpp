// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared_sink_commands.h"

#include "calculation.h"
#include "formulas.h"
#include "notices.h"
#include "number_rules.h"
#include "shared_sink.h"
#include "shared_sink_entry.h"
#include "texts.h"
#include "window.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace calc::shared_sink {
namespace {

namespace c = controls::shared_sink;
using controls::Name;
// Bounds the loops over controls, which visit hidden rows as well as visible ones.
constexpr int kDevices = c::kMostDevices;

// What the user typed, read through the window so that the record holds it.
struct Typed {
    // `rsa` stays empty when the caller sizes a sink, since that calculation does not use it.
    std::string ta, rsa;
    // Holds one element for each possible row, blank ones included, so index i is row i + 1.
    // `names` runs parallel to it. This differs from Entry, whose devices are reached through
    // rowNumbers.
    std::vector<DeviceRow> rows;
    std::vector<std::string> names;
};

// Gathers text only; judging it is left to readEntry. Visibility is not tested, which is why
// removeDevice has to empty a row before hiding it.
Typed readTyped(Window& window, bool withRsa) {
    Typed typed{window.fieldText(c::kTa), withRsa ? window.fieldText(c::kRsa) : "", {}, {}};
    for (int i = 0; i < kDevices; ++i) {
        typed.names.push_back(window.fieldText(c::kName[i]));
        typed.rows.push_back({window.fieldText(c::kPd[i]), window.fieldText(c::kRjc[i]),
                              window.fieldText(c::kRcs[i]), window.fieldText(c::kTjMax[i])});
    }
    return typed;
}

// The device as notices and the picture name it: its number, and its name.
std::string deviceName(const Typed& typed, int row) {
    // `row` is the number the user sees, counted from 1, while the vector counts from 0.
    const std::string& name = typed.names[size_t(row - 1)];
    const std::string number = std::to_string(row);
    return name.empty() ? number : fillFormula(text::kNamedDevice, {number, name});
}

// Covers every row rather than those of the current entry, so that a device counted last time but
// blank now does not keep its old temperatures or its mark.
void clearResults(Window& window) {
    window.setLabelText(c::kRsaMax, "");
    window.setLabelText(c::kTs, "");
    for (int i = 0; i < kDevices; ++i)
        for (Name display : {c::kTc[i], c::kTj[i], c::kMargin[i], c::kLimiting[i]})
            window.setLabelText(display, "");
}

// The vectors are indexed like Entry::devices, not by window row; writeDevices makes the
// conversion.
struct Shown {
    std::string ts;
    std::vector<std::string> tc, tj, margin;
};

// Every temperature of the result as it will be shown, or none when any
// cannot be: then the notice says so and the results are emptied.
std::optional<Shown> showable(const Temperatures& t, Window& window) {
    Shown shown;
    bool ok = true;
    // Once false, `ok` stays false, whatever later values give. A value without a text adds an
    // empty string, so the vectors keep their lengths while the loop goes on.
    auto take = [&ok](double value) {
        const auto text = wholeNumberText(value);
        ok = ok && text.has_value();
        return text.value_or("");
    };
    shown.ts = take(t.ts);
    for (const DeviceTemperatures& d : t.devices) {
        shown.tc.push_back(take(d.tc));
        shown.tj.push_back(take(d.tj));
        shown.margin.push_back(take(d.margin));
    }
    // Tested after the loop, so several values out of range still raise a single notice.
    if (!ok) {
        window.showNotice(notice::kTemperatureOutOfRange);
        clearResults(window);
        return std::nullopt;
    }
    return shown;
}

void writeDevices(Window& window, const Entry& entry, const Shown& shown) {
    for (size_t k = 0; k < entry.devices.size(); ++k) {
        // With only rows 1 and 3 filled in, k = 1 stands for row 3, so rowNumbers[1] - 1 gives
        // control index 2. Using k itself would write the result beside the blank row.
        const int i = entry.rowNumbers[k] - 1;
        window.setLabelText(c::kTc[i], shown.tc[k]);
        window.setLabelText(c::kTj[i], shown.tj[k]);
        window.setLabelText(c::kMargin[i], shown.margin[k]);
    }
}

// The star with its numbers, and the formulas every result shares; `power`
// is the total the temperatures were computed with.
Calculation calculation(const Typed& typed, const Entry& entry, const Shown& shown, double power,
                        const std::string& rsaText, std::string_view separator) {
    // Entered values are quoted from the typed text and computed ones from the text on screen, so
    // the formulas agree with what the user sees.
    Calculation done;
    Circuit& circuit = done.circuit;
    const std::string taText = numberAsTyped(typed.ta);
    std::string sum, pdList;
    for (size_t k = 0; k < entry.devices.size(); ++k) {
        const int row = entry.rowNumbers[k];
        const DeviceRow& typedRow = typed.rows[size_t(row - 1)];
        const std::string pd = numberAsTyped(typedRow.pd), rjc = numberAsTyped(typedRow.rjc);
        const std::string rcs = numberAsTyped(typedRow.rcs);
        circuit.branches.push_back({deviceName(typed, row), watts(pd), degrees(shown.tj[k]),
                                    degrees(shown.tc[k]), degreesPerWatt(rjc),
                                    degreesPerWatt(rcs)});
        sum += (k ? " + " : "") + pd;
        // The explicit std::string is needed: without it two character pointers would be added,
        // which does not compile. For the amplifier example the lists become "Pd1 + Pd2 + Pd3" and
        // "10 + 10 + 3".
        pdList += (k ? " + " : "") + std::string("Pd") + std::to_string(row);
    }
    const std::string powerText = derivedNumber(power, separator);
    circuit.pd = watts(powerText);
    circuit.ts = degrees(shown.ts);
    circuit.rsa = degreesPerWatt(rsaText);
    circuit.ta = degrees(taText);
    done.formulas.push_back(fillFormula(formula::kTotalPower, {pdList + " = " + sum, powerText}));
    return done;
}

// Follows the heat path backwards from the sink: the Tc shown by the first formula is the starting
// value of the second, so the two must stay in this order.
void deviceFormulas(Calculation& done, const Typed& typed, const Entry& entry, const Shown& shown) {
    for (size_t k = 0; k < entry.devices.size(); ++k) {
        const int row = entry.rowNumbers[k];
        const DeviceRow& t = typed.rows[size_t(row - 1)];
        const std::string n = std::to_string(row);
        done.formulas.push_back(
            fillFormula(formula::kTcOfDevice,
                        {n, shown.ts, numberAsTyped(t.rcs), numberAsTyped(t.pd), shown.tc[k]}));
        done.formulas.push_back(
            fillFormula(formula::kTjOfDevice,
                        {n, shown.tc[k], numberAsTyped(t.rjc), numberAsTyped(t.pd), shown.tj[k]}));
    }
}

} // namespace

void sizeSink(Window& window) {
    const Typed typed = readTyped(window, false);
    // The null pointer stands for "no Rsa in this calculation"; checkSink passes the typed text
    // instead.
    const auto entry = readEntry(typed.ta, typed.rows, nullptr, window);
    if (!entry) {
        clearResults(window);
        return;
    }
    const Sizing sizing = size(entry->devices, entry->ta);
    // `limiting` is an index into the accepted devices and must be turned into a row number before
    // it names a device or a control.
    const int limitingRow = entry->rowNumbers[sizing.limiting];
    if (!sizing.rsaMax) {
        // If the excess has no whole-number text, the notice falls back on derivedNumber, so it
        // still carries a figure.
        const auto excess = wholeNumberText(sizing.excess);
        window.showNotice(fillFormula(
            notice::shared_sink::kNoSinkGoodEnough,
            {deviceName(typed, limitingRow), excess.value_or(derivedNumber(sizing.excess))}));
        clearResults(window);
        return;
    }
    const std::string separator = window.decimalSeparator();
    const auto rsaText = oneDecimalText(*sizing.rsaMax, separator);
    // Uses the unrounded Rsa max, so the limiting device lands on its limit: in the amplifier
    // example Ts is 107, Tc 110 and Tj 125 °C for the regulator. The one-decimal text would shift
    // these values.
    const Temperatures t = onSink(entry->devices, entry->ta, *sizing.rsaMax);
    const auto shown = showable(t, window);
    if (!shown)
        return;
    // Comes before the first write and guards the uses of *rsaText below.
    if (!rsaText || !std::isfinite(*sizing.rsaMax)) {
        window.showNotice(notice::kTemperatureOutOfRange);
        clearResults(window);
        return;
    }
    // Old results go only now that the new ones are known to be showable, and before the mark is
    // set, so a mark on another row cannot remain.
    clearResults(window);
    window.setLabelText(c::kRsaMax, *rsaText);
    window.setLabelText(c::kTs, shown->ts);
    writeDevices(window, *entry, *shown);
    window.setLabelText(c::kLimiting[limitingRow - 1], text::kLimitingMark);

    Calculation done = calculation(typed, *entry, *shown, t.power, *rsaText, separator);
    // Repeats for display the subtraction that size() makes for each device; a change to the
    // thermal path there has to be made here too.
    for (size_t k = 0; k < entry->devices.size(); ++k) {
        const Device& d = entry->devices[k];
        const DeviceRow& row = typed.rows[size_t(entry->rowNumbers[k] - 1)];
        done.formulas.push_back(
            fillFormula(formula::kTsMaxOfDevice,
                        {std::to_string(entry->rowNumbers[k]), numberAsTyped(row.tjMax),
                         numberAsTyped(row.pd), numberAsTyped(row.rjc), numberAsTyped(row.rcs),
                         derivedNumber(d.tjMax - d.pd * (d.rjc + d.rcs), separator)}));
    }
    const std::string tsMax = derivedNumber(sizing.tsMax, separator);
    done.formulas.push_back(
        fillFormula(formula::kLimitingDevice, {std::to_string(limitingRow), tsMax}));
    // The formulas are pushed in reading order: this one uses the limiting Ts max and the total
    // power already listed, and the Ts that follows uses its result.
    done.formulas.push_back(
        fillFormula(formula::kRsaMaxShared,
                    {tsMax, numberAsTyped(typed.ta), derivedNumber(t.power, separator), *rsaText}));
    done.formulas.push_back(
        fillFormula(formula::kTsShared, {numberAsTyped(typed.ta), *rsaText,
                                         derivedNumber(t.power, separator), shown->ts}));
    deviceFormulas(done, typed, *entry, *shown);
    window.showCalculation(done);
}

void checkSink(Window& window) {
    const Typed typed = readTyped(window, true);
    const auto entry = readEntry(typed.ta, typed.rows, &typed.rsa, window);
    if (!entry) {
        clearResults(window);
        return;
    }
    // Dereferenced without a test: this relies on readEntry filling in rsa whenever it accepts an
    // entry and was given the Rsa text.
    const Temperatures t = onSink(entry->devices, entry->ta, *entry->rsa);
    const auto shown = showable(t, window);
    if (!shown)
        return;
    // Every junction above its own limit, then the program's 200 °C warning.
    double hottest = -INFINITY;
    // Starting `hottest` at minus infinity lets the first junction replace it, whatever its
    // temperature. A margin of exactly 0 raises no notice, as the limit itself is allowed.
    for (size_t k = 0; k < entry->devices.size(); ++k) {
        const DeviceTemperatures& d = t.devices[k];
        hottest = std::max(hottest, d.tj);
        if (d.margin < 0)
            window.showNotice(fillFormula(notice::shared_sink::kTjExceeded,
                                          {deviceName(typed, entry->rowNumbers[k]),
                                           wholeNumberText(-d.margin).value_or("")}));
    }
    // Judged once, on the hottest junction, and in addition to the notices above: a device can be
    // within its own Tj max and still reach 200 °C.
    if (hottest > 200)
        window.showNotice(notice::kVerifiedTjAbove200);
    else if (hottest == 200)
        window.showNotice(notice::kVerifiedTjAt200);

    // Rsa max and the limiting marks belong to sizing, so they are emptied here and not written
    // again.
    clearResults(window);
    window.setLabelText(c::kTs, shown->ts);
    writeDevices(window, *entry, *shown);
    const std::string rsaText = numberAsTyped(typed.rsa);
    Calculation done =
        calculation(typed, *entry, *shown, t.power, rsaText, window.decimalSeparator());
    done.formulas.push_back(fillFormula(
        formula::kTsShared, {numberAsTyped(typed.ta), rsaText,
                             derivedNumber(t.power, window.decimalSeparator()), shown->ts}));
    deviceFormulas(done, typed, *entry, *shown);
    window.showCalculation(done);
}

// Shows the lowest hidden row, while removeDevice hides the highest visible one, so between them
// the visible rows stay an unbroken block from row 1. With no hidden row left, nothing happens.
void addDevice(Window& window) {
    for (int i = 0; i < kDevices; ++i)
        if (!window.labelVisible(c::kDevice[i])) {
            window.setLabelVisible(c::kDevice[i], true);
            window.setLabelVisible(c::kDeviceResults[i], true);
            window.setFieldText(c::kRcs[i], "1");
            // False once index 7, the eighth row, has been shown.
            window.setCommandEnabled(c::kAddDevice, i + 1 < kDevices);
            window.setCommandEnabled(c::kRemoveDevice, true);
            return;
        }
}

void removeDevice(Window& window) {
    // Stops before index 0, so the first device can never be taken away.
    for (int i = kDevices - 1; i > 0; --i)
        if (window.labelVisible(c::kDevice[i])) {
            // The row goes with its data, so that no hidden device counts.
            for (Name field : {c::kName[i], c::kPd[i], c::kRjc[i], c::kRcs[i], c::kTjMax[i]})
                window.setFieldText(field, "");
            for (Name display : {c::kTc[i], c::kTj[i], c::kMargin[i], c::kLimiting[i]})
                window.setLabelText(display, "");
            window.setLabelVisible(c::kDevice[i], false);
            window.setLabelVisible(c::kDeviceResults[i], false);
            // Taking away row 2 (i = 1) leaves only the first, so the command is disabled.
            window.setCommandEnabled(c::kRemoveDevice, i > 1);
            window.setCommandEnabled(c::kAddDevice, true);
            return;
        }
}

} // namespace calc::shared_sink
