// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/controls.h"
#include "engine/blueprint.h"
#include "language/text_mark.h"

// What every calculator window may show alike: units and colours, each
// written once, and the green of the calculation command.
namespace calc::common_rows {

inline constexpr Colour kBlack{0x00, 0x00, 0x00};
inline constexpr Colour kWhite{0xFF, 0xFF, 0xFF};
inline constexpr Colour kOrange{0xFF, 0x80, 0x00};
inline constexpr Colour kGreen{0x00, 0xC0, 0x00};
inline constexpr Colour kBlue{0x00, 0x00, 0xFF};
inline constexpr Colour kYellow{0xFF, 0xFF, 0x00};
// Several devices on one sink: a violet no other window wears, under black
// letters (contrast about 8:1).
inline constexpr Colour kViolet{0xC0, 0x80, 0xFF};
// A pulsed load: a teal of its own, under black letters (contrast about 9:1).
inline constexpr Colour kTeal{0x40, 0xC8, 0xC0};
// A device on the board's copper: a rose of its own, under black letters
// (contrast about 10:1).
inline constexpr Colour kRose{0xF4, 0xA6, 0xB8};
// A device's losses and its working temperature: a sand of its own, under
// black letters (contrast about 14:1).
inline constexpr Colour kSand{0xE8, 0xD0, 0x90};
inline constexpr std::string_view kDegrees = N_("[°C]");
inline constexpr std::string_view kDegreesPerWatt = N_("[°C / W]");
inline constexpr std::string_view kWatts = N_("[W]");

// The calculation command stands on green on every calculator window.
inline constexpr Tint kCalculateOnGreen[] = {{controls::calculator::kCalculate, kGreen}};

} // namespace calc::common_rows
