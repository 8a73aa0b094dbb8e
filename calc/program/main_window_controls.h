// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/controls.h"

// The main window's controls by what they hold; an option of a calculator
// added since is named by its choice alone.
namespace calc::controls {

// The main window.
namespace main {
inline constexpr Name kForm = "Form1";
inline constexpr Name kTitle = "Label1";
inline constexpr Name kSubtitle = "Label2";
inline constexpr Name kResistancesOption = "Option1";
inline constexpr Name kPowersOption = "Option2";
inline constexpr Name kVerificationOption = "Option3";
inline constexpr Name kSharedSinkOption = "Option4";
inline constexpr Name kPulsedOption = "Option5";
inline constexpr Name kBoardCopperOption = "Option6";
inline constexpr Name kLossesOption = "Option7";
inline constexpr Name kAnalogy = "Label3";
inline constexpr Name kPdMeaning = "Label4";
inline constexpr Name kClose = "Command1";
inline constexpr Name kPicture = "Picture1";
} // namespace main

} // namespace calc::controls
