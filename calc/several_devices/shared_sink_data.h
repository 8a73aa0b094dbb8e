// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "several_devices/shared_sink.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace calc {
class Window;
}

namespace calc::shared_sink {

// A device's row of the table, as typed.
struct TypedDevice {
    std::string pd, rjc, rcs, tjMax;
};

// A row counts as a device once it holds Pd, Rjc or Tj max; its name and its
// Rcs alone (a new row starts with Rcs 1) do not make it one.
bool countsAsDevice(const TypedDevice& row);

// What the check step and the rules accepted: Ta, the devices of the rows
// that were not wholly empty, each row's number (from 1) for the notices and
// results, and Rsa when a known sink is checked.
struct SinkData {
    double ta = 0;
    std::vector<Device> devices;
    std::vector<int> rowNumbers;
    std::optional<double> rsa;
};

// The check step for Ta (with the rows of the verification window), then for
// each row that counts (countsAsDevice), in order, Pd, Rjc, Rcs and Tj max,
// each with notices that name the device; then Rsa when `rsaText` is given
// (a known sink is checked). Then the rules: at least one device, Tj max at
// most 200 °C and a total power a number can hold; for the sizing also Pd,
// Rjc and Rcs not negative, a total power above zero, the question when Ta
// is below 40 °C (the command goes on) and Tj max above Ta. The first
// refusal shows its notice and gives nothing.
std::optional<SinkData> checkSinkData(std::string_view taText, std::span<const TypedDevice> rows,
                                      const std::string* rsaText, Window& window);

} // namespace calc::shared_sink
