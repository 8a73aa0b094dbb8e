// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/controls.h"

namespace calc::controls {

// A surface-mount device cooled by the board's copper.
namespace board_copper {
inline constexpr Name kForm = "Form7";
inline constexpr Name kIntroduction = "Introduction";
inline constexpr Name kCurve = "CurveChoice"; // the package and its board
inline constexpr Name kArea = "AreaField";
inline constexpr Name kPd = "PdField";
inline constexpr Name kTa = "TaField";
inline constexpr Name kTjMax = "TjMaxField";
inline constexpr Name kRjc = "RjcField";
// Another board than the curve's, for an estimate.
inline constexpr Name kBoardArea = "BoardAreaField";
inline constexpr Name kBoardThickness = "BoardThicknessField";
inline constexpr Name kCopperThickness = "CopperThicknessField";
inline constexpr Name kRja = "RjaDisplay";
inline constexpr Name kBand = "BandDisplay"; // an estimate's band
inline constexpr Name kTj = "TjDisplay";
inline constexpr Name kTc = "TcDisplay";
inline constexpr Name kMargin = "MarginDisplay";
inline constexpr Name kAreaMin = "AreaMinDisplay";
inline constexpr Name kPdMax = "PdMaxDisplay";
inline constexpr Name kSource = "SourceDisplay";
inline constexpr Name kExampleRegulator = "ExampleRegulator";
inline constexpr Name kExampleMosfet = "ExampleMosfet";
inline constexpr Name kClear = "Clear";
inline constexpr Name kTjOnCopper = "TjOnCopper";
inline constexpr Name kLeastCopper = "LeastCopper";
inline constexpr Name kMostPower = "MostPower";
inline constexpr Name kClose = "Close";
inline constexpr Name kPicture = "Picture";
} // namespace board_copper

} // namespace calc::controls
