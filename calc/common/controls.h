// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iterator>
#include <string_view>

// Each window's controls by what they hold. The names are the windows' own
// object names; a command reads and writes a control only through these.
namespace calc::controls {

using Name = std::string_view;

// What every calculator window has: its examples, its clear action, its
// calculation, "Esci" and the circuit picture.
namespace calculator {
inline constexpr Name kExample2N3055 = "Option1";
inline constexpr Name kExampleTBA800 = "Option2";
inline constexpr Name kClear = "Option3";
inline constexpr Name kCalculate = "Command1";
inline constexpr Name kClose = "Command3";
inline constexpr Name kPicture = "Picture1";
} // namespace calculator

// What the two sizing windows share: the same names hold the same quantities.
namespace sizing {
using namespace calculator;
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
inline constexpr Name kForm = "Form2";
inline constexpr Name kRja = "Text1";
inline constexpr Name kRjc = "Text5";
} // namespace resistances

// The dissipable-power window.
namespace powers {
using namespace sizing;
inline constexpr Name kForm = "Form3";
inline constexpr Name kManufacturerHeading = "ManufacturerHeading";
inline constexpr Name kDesignHeading = "DesignHeading";
inline constexpr Name kTjMaxMaker = "Text10";
inline constexpr Name kTaMaker = "Text9";
inline constexpr Name kTcMaker = "Text7";
inline constexpr Name kPdFreeAir = "Text1";
inline constexpr Name kPdCase = "Text5";
} // namespace powers

// The verification window.
namespace verification {
using namespace calculator;
inline constexpr Name kForm = "Form4";
inline constexpr Name kIntroduction = "Label8"; // the question the window answers
inline constexpr Name kRsa = "Text1";
inline constexpr Name kPd = "Text2";
inline constexpr Name kTa = "Text4";
inline constexpr Name kRjc = "Text5";
inline constexpr Name kRcs = "Text6";
inline constexpr Name kTj = "Label27";
inline constexpr Name kTc = "Label7";
} // namespace verification

} // namespace calc::controls
