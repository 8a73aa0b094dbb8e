// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/blueprint.h"
#include "losses/loss_laws.h"

#include <optional>
#include <string>
#include <vector>

// The window's fields read into a device's losses and its thermal path,
// with no window: what a command and a hand-off both start from.
namespace calc::losses {

// The choice's keys, as designs hold them.
inline constexpr std::string_view kMosfetSwitching = "mosfet_switching";
inline constexpr std::string_view kMosfetConducting = "mosfet_conducting";
inline constexpr std::string_view kDiode = "diode";
inline constexpr std::string_view kLinear = "linear";

// What a command needs of the path: Rth for the loop, or Rjc and Rcs alone
// for the sink it sizes.
enum class PathNeed { Whole, ForSizing };

struct Device {
    std::string kind;
    LossLaw law;
    double ta = 0, tjMax = 0;
    std::optional<double> rjc;
    double rcs = 0, rsa = 0, rth = 0;
    bool freeAir = false;
    // How far up the loop is looked for: past Tj max and every temperature
    // the data name, by a margin.
    double reach = 0;
    std::optional<double> curveEnd; // the last Tj of a normalised curve
    // The record's lines on the losses, with the numbers as typed.
    std::vector<std::string> lines;
    // What the data could not decide, taken the hot way: each a notice.
    std::vector<std::string> assumed;
};

// The device, or the notice that refuses its data (filled, in the language
// in use). `separator`: the user's decimal separator, for the record.
struct Reading {
    std::optional<Device> device;
    std::string refusal;
};
Reading readDevice(const FieldTexts& fields, PathNeed need, const std::string& separator);

// Whether a field holds data of the device chosen (or of the path).
bool holdsData(Name field, const FieldTexts& texts);

// Every field of the window, in its order.
std::span<const Name> fieldNames();

} // namespace calc::losses
