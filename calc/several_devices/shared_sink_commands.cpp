// SPDX-License-Identifier: GPL-3.0-or-later
#include "several_devices/shared_sink_commands.h"
#include "several_devices/shared_sink_controls.h"
#include "several_devices/shared_sink_plot.h"
#include "several_devices/shared_sink_texts.h"

#include "common/formulas.h"
#include "common/notices.h"
#include "engine/calculation.h"
#include "engine/numbered_rows.h"
#include "engine/texts.h"
#include "engine/window.h"
#include "language/catalogue.h"
#include "language/text_mark.h"
#include "numbers/number_rules.h"
#include "several_devices/shared_sink.h"
#include "several_devices/shared_sink_data.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace calc::shared_sink {
namespace {

namespace c = controls::shared_sink;
using controls::Name;

// What the user typed, read through the window so that the record holds it.
struct Typed {
    std::string ta, rsa;
    std::vector<TypedDevice> devices;
    std::vector<std::string> names;
};

Typed readTyped(Window& window, bool withRsa) {
    Typed typed{.ta = window.fieldText(c::kTa),
                .rsa = withRsa ? window.fieldText(c::kRsa) : "",
                .devices = {},
                .names = {}};
    for (const c::DeviceControls& device : c::kDevices) {
        typed.names.push_back(window.fieldText(device.name));
        typed.devices.push_back({window.fieldText(device.pd), window.fieldText(device.rjc),
                                 window.fieldText(device.rcs), window.fieldText(device.tjMax)});
    }
    return typed;
}

// The device as notices and the picture name it: its number, and its name.
std::string deviceName(const Typed& typed, int row) {
    const std::string& name = typed.names[size_t(row - 1)];
    const std::string number = std::to_string(row);
    return name.empty() ? number : fillFormula(text::kNamedDevice, {number, name});
}

// Each device's results headed by its number and, when one is typed, its
// name; with no results, by the number alone.
void headResults(Window& window, const std::vector<std::string>* names) {
    for (int i = 0; i < c::kMostDevices; ++i) {
        const std::string name = names ? (*names)[size_t(i)] : std::string();
        window.setLabelText(
            c::kDevices[i].resultsGroup,
            name.empty() ? std::string(language::numberedRowText(text::kDeviceHeading, i + 1))
                         : fillFormula(language::translated(text::kNamedDeviceResults),
                                       {std::to_string(i + 1), name}));
    }
}

void clearResults(Window& window) {
    headResults(window, nullptr);
    window.setLabelText(c::kRsaMax, "");
    window.setLabelText(c::kTs, "");
    for (const c::DeviceControls& device : c::kDevices)
        for (Name display : {device.tc, device.tj, device.margin, device.limiting})
            window.setLabelText(display, "");
}

// The temperatures as this window shows them, in tenths of a degree on the
// safe side: each temperature rounded up, each margin (Tj max - Tj) rounded
// down; so no margin is shown larger than it is and, for a Tj max typed with
// at most one decimal, Tj max - Tj = margin as shown.
struct Shown {
    std::string ts;
    std::vector<std::string> tc, tj, margin;
    std::vector<long long> marginTenths;
};

// Every temperature of the result as it will be shown, or none when any
// cannot be: then the notice says so and the results are emptied.
std::optional<Shown> showable(const Temperatures& t, Window& window) {
    const std::string separator = window.decimalSeparator();
    Shown shown;
    bool ok = true;
    auto take = [&](std::optional<long long> tenths) {
        ok = ok && tenths.has_value();
        return tenthsText(tenths.value_or(0), separator);
    };
    shown.ts = take(tenthsUp(t.ts));
    for (size_t k = 0; k < t.devices.size(); ++k) {
        const auto margin =
            tenthsDown(t.devices[k].margin, std::max(std::fabs(t.devices[k].tj), std::fabs(t.ts)));
        shown.tc.push_back(take(tenthsUp(t.devices[k].tc)));
        shown.tj.push_back(take(tenthsUp(t.devices[k].tj)));
        shown.margin.push_back(take(margin));
        shown.marginTenths.push_back(margin.value_or(0));
    }
    if (!ok) {
        window.showNotice(notice::kTemperatureOutOfRange);
        clearResults(window);
        return std::nullopt;
    }
    return shown;
}

void writeDevices(Window& window, const SinkData& data, const Shown& shown) {
    for (size_t k = 0; k < data.devices.size(); ++k) {
        const c::DeviceControls& device = c::kDevices[data.rowNumbers[k] - 1];
        window.setLabelText(device.tc, shown.tc[k]);
        window.setLabelText(device.tj, shown.tj[k]);
        window.setLabelText(device.margin, shown.margin[k]);
    }
}

// The star with its numbers as the results show them, and the formulas
// every result shares, with the numbers computed: each formula reads true.
Calculation calculation(const Typed& typed, const SinkData& data, const Shown& shown,
                        const Temperatures& t, const std::string& rsaText,
                        std::string_view separator) {
    Calculation done;
    Circuit& circuit = done.circuit;
    const std::string taText = typedInText(typed.ta, separator);
    std::string sum, pdList;
    for (size_t k = 0; k < data.devices.size(); ++k) {
        const int row = data.rowNumbers[k];
        const TypedDevice& typedDevice = typed.devices[size_t(row - 1)];
        const std::string pd = typedInText(typedDevice.pd, separator),
                          rjc = typedInText(typedDevice.rjc, separator);
        const std::string rcs = typedInText(typedDevice.rcs, separator);
        circuit.branches.push_back({deviceName(typed, row), watts(pd), degrees(shown.tj[k]),
                                    degrees(shown.tc[k]), degreesPerWatt(rjc),
                                    degreesPerWatt(rcs)});
        sum += (k ? " + " : "") + pd;
        pdList += (k ? " + " : "") + std::string(N_("Pd")) + std::to_string(row);
    }
    const std::string powerText = derivedNumber(t.power, separator);
    circuit.pd = watts(powerText);
    circuit.ts = degrees(shown.ts);
    circuit.rsa = degreesPerWatt(rsaText);
    circuit.ta = degrees(taText);
    done.formulas.push_back(fillFormula(formula::kTotalPower, {pdList + " = " + sum, powerText}));
    return done;
}

void sinkFormulas(Calculation& done, const Typed& typed, const SinkData& data,
                  const Temperatures& t, const std::string& rsaText, std::string_view separator) {
    done.formulas.push_back(fillFormula(
        formula::kTsShared, {typedInText(typed.ta, separator), rsaText,
                             derivedNumber(t.power, separator), derivedNumber(t.ts, separator)}));
    for (size_t k = 0; k < data.devices.size(); ++k) {
        const int row = data.rowNumbers[k];
        const TypedDevice& typedDevice = typed.devices[size_t(row - 1)];
        const std::string n = std::to_string(row);
        const std::string pd = typedInText(typedDevice.pd, separator);
        const std::string tc = derivedNumber(t.devices[k].tc, separator);
        done.formulas.push_back(
            fillFormula(formula::kTcOfDevice, {n, derivedNumber(t.ts, separator),
                                               typedInText(typedDevice.rcs, separator), pd, tc}));
        done.formulas.push_back(
            fillFormula(formula::kTjOfDevice, {n, tc, typedInText(typedDevice.rjc, separator), pd,
                                               derivedNumber(t.devices[k].tj, separator)}));
    }
}

// Each junction against the sink's Rsa, marked at Rsa max as shown (with the
// device that limits it) or at the sink's given Rsa.
std::shared_ptr<const plot::Plot> junctionsPlot(const Typed& typed, const SinkData& data,
                                                const Shown& shown, const Temperatures& t,
                                                double rsa, const std::string& rsaText,
                                                std::optional<size_t> limiting,
                                                const std::string& separator) {
    plot::DevicesOnSink plotted{.ta = data.ta,
                                .power = t.power,
                                .devices = {},
                                .rsa = rsa,
                                .rsaText = rsaText,
                                .limiting = limiting,
                                .separator = separator};
    for (size_t k = 0; k < data.devices.size(); ++k) {
        const int row = data.rowNumbers[k];
        const TypedDevice& typedDevice = typed.devices[size_t(row - 1)];
        plotted.devices.push_back({.name = deviceName(typed, row),
                                   .rise = riseAboveSink(data.devices[k]),
                                   .tjMax = data.devices[k].tjMax,
                                   .pdText = typedInText(typedDevice.pd, separator),
                                   .tjMaxText = typedInText(typedDevice.tjMax, separator),
                                   .tjText = shown.tj[k]});
    }
    return std::make_shared<plot::Plot>(plot::sharedSinkPlot(plotted));
}

// Why no sink is good enough for the device that limits: its own path
// exceeds its Tj max by a visible amount, or just reaches it.
// An excess within the arithmetic's noise of 0 just reaches it.
void noSinkGoodEnough(Window& window, const std::string& device, double excess) {
    const auto tenths = tenthsUp(excess);
    if (!tenths) {
        window.showNotice(notice::kTemperatureOutOfRange);
        return;
    }
    if (*tenths <= 0) {
        window.showNotice(fillFormula(notice::shared_sink::kReachesTjMaxWithSinkAtTa, {device}));
        return;
    }
    window.showNotice(fillFormula(notice::shared_sink::kNoSinkGoodEnough,
                                  {device, tenthsText(*tenths, window.decimalSeparator())}));
}

} // namespace

void sizeSink(Window& window) {
    const Typed typed = readTyped(window, false);
    const auto data = checkSinkData(typed.ta, typed.devices, nullptr, window);
    if (!data) {
        clearResults(window);
        return;
    }
    const SinkSizing sizing = size(data->devices, data->ta);
    const int limitingRow = data->rowNumbers[sizing.limiting];
    if (!std::isfinite(sizing.tsMax)) { // a device's own path is beyond any number
        window.showNotice(notice::kTemperatureOutOfRange);
        clearResults(window);
        return;
    }
    if (!sizing.rsaMax) {
        noSinkGoodEnough(window, deviceName(typed, limitingRow), sizing.excess);
        clearResults(window);
        return;
    }
    const std::string separator = window.decimalSeparator();
    double rsa = 0; // the Rsa shown, never above Rsa max: the sink the temperatures are on
    const auto rsaText = roundedDownText(*sizing.rsaMax, separator, &rsa);
    if (!rsaText) {
        window.showNotice(notice::kRsaOutOfRange);
        clearResults(window);
        return;
    }
    const Temperatures t = onSink(data->devices, data->ta, rsa);
    const auto shown = showable(t, window);
    if (!shown)
        return;
    clearResults(window);
    window.setLabelText(c::kRsaMax, *rsaText);
    window.setLabelText(c::kTs, shown->ts);
    writeDevices(window, *data, *shown);
    headResults(window, &typed.names);
    window.setLabelText(c::kDevices[limitingRow - 1].limiting, text::kLimitingMark);

    Calculation done = calculation(typed, *data, *shown, t, *rsaText, separator);
    for (size_t k = 0; k < data->devices.size(); ++k) {
        const Device& d = data->devices[k];
        const TypedDevice& row = typed.devices[size_t(data->rowNumbers[k] - 1)];
        // The Tj max the sizing held the junction to: as typed, or its tenth
        // below when typed with more decimals.
        const double tjMax = sizingTjMax(d);
        const std::string tjMaxText =
            tjMax == d.tjMax ? typedInText(row.tjMax, separator) : derivedNumber(tjMax, separator);
        done.formulas.push_back(fillFormula(
            formula::kTsMaxOfDevice,
            {std::to_string(data->rowNumbers[k]), tjMaxText, typedInText(row.pd, separator),
             typedInText(row.rjc, separator), typedInText(row.rcs, separator),
             derivedNumber(tjMax - riseAboveSink(d), separator)}));
    }
    const std::string tsMax = derivedNumber(sizing.tsMax, separator);
    done.formulas.push_back(
        fillFormula(formula::kLimitingDevice, {std::to_string(limitingRow), tsMax}));
    done.formulas.push_back(
        fillFormula(formula::kRsaMaxShared,
                    {tsMax, typedInText(typed.ta, separator), derivedNumber(t.power, separator),
                     derivedNumber(*sizing.rsaMax, separator), *rsaText}));
    sinkFormulas(done, typed, *data, t, *rsaText, separator);
    done.plot = junctionsPlot(typed, *data, *shown, t, rsa, *rsaText, sizing.limiting, separator);
    window.recordCalculation(done);
}

void verifySink(Window& window) {
    const Typed typed = readTyped(window, true);
    const auto data = checkSinkData(typed.ta, typed.devices, &typed.rsa, window);
    if (!data) {
        clearResults(window);
        return;
    }
    const Temperatures t = onSink(data->devices, data->ta, *data->rsa);
    const auto shown = showable(t, window);
    if (!shown)
        return;
    // Every junction shown above its own limit, then the program's 200 °C
    // warning.
    const std::string separator = window.decimalSeparator();
    double hottest = -INFINITY;
    for (size_t k = 0; k < data->devices.size(); ++k) {
        hottest = std::max(hottest, t.devices[k].tj);
        if (shown->marginTenths[k] < 0)
            window.showNotice(fillFormula(notice::shared_sink::kTjExceeded,
                                          {deviceName(typed, data->rowNumbers[k]),
                                           tenthsText(-shown->marginTenths[k], separator)}));
    }
    if (hottest > 200)
        window.showNotice(notice::kVerifiedTjAbove200);
    else if (hottest == 200)
        window.showNotice(notice::kVerifiedTjAt200);

    clearResults(window);
    window.setLabelText(c::kTs, shown->ts);
    writeDevices(window, *data, *shown);
    headResults(window, &typed.names);
    const std::string rsaText = typedInText(typed.rsa, separator);
    Calculation done = calculation(typed, *data, *shown, t, rsaText, separator);
    sinkFormulas(done, typed, *data, t, rsaText, separator);
    done.plot =
        junctionsPlot(typed, *data, *shown, t, *data->rsa, rsaText, std::nullopt, separator);
    window.recordCalculation(done);
}

namespace {

const RowKind kDeviceRows{c::kMostDevices, c::kAddDevice, c::kRemoveDevice, [](int i) {
                              const c::DeviceControls& d = c::kDevices[i];
                              return RowControls{{d.group, d.resultsGroup},
                                                 {d.name, d.pd, d.rjc, d.rcs, d.tjMax},
                                                 {d.tc, d.tj, d.margin, d.limiting}};
                          }};

} // namespace

void keepDeviceRows(Window& window, int rows) {
    keepRows(window, kDeviceRows, rows);
}

void keepDesignRows(Window& window, int rows) {
    keepDeviceRows(window, rows);
    headResults(window, nullptr);
}

void restoreStartRows(Window& window) {
    keepDesignRows(window, c::kDevicesAtStart);
    for (int i = 0; i < c::kDevicesAtStart; ++i)
        window.setFieldText(c::kDevices[i].rcs, "1");
}

void addDevice(Window& window) {
    const int rows = rowsShown(window, kDeviceRows);
    if (rows == c::kMostDevices)
        return;
    keepDeviceRows(window, rows + 1);
    window.setFieldText(c::kDevices[rows].rcs, "1"); // as the rows at start
}

void removeDevice(Window& window) {
    if (const int rows = rowsShown(window, kDeviceRows); rows > 1)
        keepDeviceRows(window, rows - 1);
}

bool holdsData(Name field, const FieldTexts& texts) {
    const auto text = [&texts](Name name) {
        const auto it = texts.find(name);
        return it == texts.end() ? std::string() : it->second;
    };
    for (const c::DeviceControls& device : c::kDevices)
        for (Name own : {device.name, device.pd, device.rjc, device.rcs, device.tjMax})
            if (own == field)
                return countsAsDevice(
                    {text(device.pd), text(device.rjc), text(device.rcs), text(device.tjMax)});
    return true; // Ta and Rsa
}

} // namespace calc::shared_sink
