// SPDX-License-Identifier: GPL-3.0-or-later
#include "several_devices/shared_sink_data.h"
#include "several_devices/shared_sink_controls.h"
#include "several_devices/shared_sink_texts.h"

#include "common/notices.h"
#include "common/quantity_checks.h"
#include "engine/calculation.h"
#include "engine/window.h"
#include "numbers/check_entry.h"
#include "numbers/field_check.h"

#include <cmath>

namespace calc::shared_sink {
namespace {

namespace text = notice::shared_sink;

std::optional<Device> readDevice(const TypedDevice& row, int number, Window& window) {
    const auto pd = checkText(row.pd, numbered(text::kMissingPd, number),
                              numbered(text::kMalformedPd, number), window);
    if (!pd)
        return std::nullopt;
    const auto rjc = checkText(row.rjc, numbered(text::kMissingRjc, number),
                               numbered(text::kMalformedRjc, number), window);
    if (!rjc)
        return std::nullopt;
    const auto rcs = checkText(row.rcs, numbered(text::kMissingRcs, number),
                               numbered(text::kMalformedRcs, number), window);
    if (!rcs)
        return std::nullopt;
    const auto tjMax = checkText(row.tjMax, numbered(text::kMissingTjMax, number),
                                 numbered(text::kMalformedTjMax, number), window);
    if (!tjMax)
        return std::nullopt;
    return Device{*pd, *rjc, *rcs, *tjMax};
}

// The rules on accepted numbers; false after the notice that refuses them.
// A known sink is checked as the verification window checks one device:
// every sign and any power are taken as given, and a junction above its
// Tj max is told by the results' notices. Only the sizing divides by the
// power and compares the sink with the ambient.
bool passesRules(const SinkData& data, Window& window) {
    if (data.devices.empty()) {
        window.showNotice(text::kNoDevice);
        return false;
    }
    const bool sizing = !data.rsa;
    for (std::size_t i = 0; i < data.devices.size(); ++i) {
        const Device& device = data.devices[i];
        const int number = data.rowNumbers[i];
        if (sizing && device.pd < 0) {
            window.showNotice(numbered(text::kPdNegative, number));
            return false;
        }
        if (sizing && (device.rjc < 0 || device.rcs < 0)) {
            window.showNotice(numbered(text::kResistanceNegative, number));
            return false;
        }
        if (device.tjMax > 200) {
            window.showNotice(numbered(text::kTjAbove200, number));
            return false;
        }
    }
    const double power = totalPower(data.devices);
    if (!std::isfinite(power)) {
        window.showNotice(text::kPowerOutOfRange);
        return false;
    }
    if (!sizing)
        return true;
    if (!(power > 0)) {
        window.showNotice(text::kNoPower);
        return false;
    }
    if (data.ta < 40)
        window.showNotice(notice::kTaBelow40); // a question only: the command goes on
    for (std::size_t i = 0; i < data.devices.size(); ++i)
        if (data.devices[i].tjMax <= data.ta) {
            window.showNotice(numbered(text::kTaNotBelowTj, data.rowNumbers[i]));
            return false;
        }
    return true;
}

} // namespace

bool countsAsDevice(const TypedDevice& row) {
    return !row.pd.empty() || !row.rjc.empty() || !row.tjMax.empty();
}

std::optional<SinkData> checkSinkData(std::string_view taText, std::span<const TypedDevice> rows,
                                      const std::string* rsaText, Window& window) {
    SinkData data;
    const FieldCheck& taCheck = checks::quantity::kTa;
    const auto ta = checkText(taText, taCheck.missing, taCheck.malformed, window);
    if (!ta)
        return std::nullopt;
    data.ta = *ta;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!countsAsDevice(rows[i]))
            continue;
        const int number = int(i) + 1;
        const auto device = readDevice(rows[i], number, window);
        if (!device)
            return std::nullopt;
        data.devices.push_back(*device);
        data.rowNumbers.push_back(number);
    }
    if (rsaText) {
        const FieldCheck& rsaCheck = checks::quantity::kRsa;
        data.rsa = checkText(*rsaText, rsaCheck.missing, rsaCheck.malformed, window);
        if (!data.rsa)
            return std::nullopt;
    }
    if (!passesRules(data, window))
        return std::nullopt;
    return data;
}

} // namespace calc::shared_sink
