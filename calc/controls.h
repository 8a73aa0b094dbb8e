// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

#include <string_view>

// Each window's controls by what they hold. The names are the windows' own
// object names; a command reads and writes a control only through these.
namespace calc::controls {

using Name = std::string_view;

// What the two sizing windows share: the same names hold the same quantities.
namespace sizing {
inline constexpr Name kPd = "Text2";
inline constexpr Name kTjMax = "Text3";
inline constexpr Name kTaMax = "Text4";
inline constexpr Name kRcs = "Text6";
inline constexpr Name kTc = "Text8"; // a result, but a field the user may change
inline constexpr Name kRsa = "Label19";
inline constexpr Name kRsaSymbol = "Label20";
inline constexpr Name kRsaUnit = "Label21";
inline constexpr Name kRsaDescription = "Label22";
inline constexpr Name kTj = "Label27";
inline constexpr Name kRecalculate = "Command2";
inline constexpr Name kHint = "Label23"; // how to recalculate, under the results

// The Rsa result row: the display, its symbol, unit and description.
inline constexpr Name kRsaRow[] = {kRsa, kRsaSymbol, kRsaUnit, kRsaDescription};
} // namespace sizing

// The thermal-resistance window.
namespace resistances {
using namespace sizing;
inline constexpr Name kRja = "Text1";
inline constexpr Name kRjc = "Text5";
} // namespace resistances

// The dissipable-power window.
namespace powers {
using namespace sizing;
inline constexpr Name kTjMaxMaker = "Text10";
inline constexpr Name kTaMaker = "Text9";
inline constexpr Name kTcMaker = "Text7";
inline constexpr Name kPdFreeAir = "Text1";
inline constexpr Name kPdCase = "Text5";
} // namespace powers

// The verification window.
namespace verification {
inline constexpr Name kRsa = "Text1";
inline constexpr Name kPd = "Text2";
inline constexpr Name kTa = "Text4";
inline constexpr Name kRjc = "Text5";
inline constexpr Name kRcs = "Text6";
inline constexpr Name kTj = "Label27";
inline constexpr Name kTc = "Label7";
} // namespace verification

} // namespace calc::controls
