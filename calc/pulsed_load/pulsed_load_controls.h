// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/controls.h"

#include <iterator>
#include <string_view>

namespace calc::controls {

// The pulsed-load window: a Foster network of up to eight stages (R, τ),
// numbered from 1; stage n's controls are kStages[n - 1].
namespace pulsed {
inline constexpr Name kForm = "Form6";
inline constexpr Name kIntroduction = "Introduction";
inline constexpr Name kToAmbient = "ToAmbientToggle"; // the network ends in the air
// The data sheet's Zth curve, from which the network may be fitted.
inline constexpr Name kCurvePoints = "CurvePointsField"; // one point per line
inline constexpr Name kNormalised = "NormalisedToggle";  // r(t), times Rth max
inline constexpr Name kRthMax = "RthMaxField";
inline constexpr Name kFit = "FitNetwork";
inline constexpr Name kFitPairs = "FitPairsDisplay";
inline constexpr Name kFitDeviation = "FitDeviationDisplay";
inline constexpr Name kFitRaise = "FitRaiseDisplay";
struct StageControls {
    Name group; // the stage's fields, shown or hidden together
    Name r, tau;
};
inline constexpr StageControls kStages[] = {
    {"Stage1", "Stage1R", "Stage1Tau"}, {"Stage2", "Stage2R", "Stage2Tau"},
    {"Stage3", "Stage3R", "Stage3Tau"}, {"Stage4", "Stage4R", "Stage4Tau"},
    {"Stage5", "Stage5R", "Stage5Tau"}, {"Stage6", "Stage6R", "Stage6Tau"},
    {"Stage7", "Stage7R", "Stage7Tau"}, {"Stage8", "Stage8R", "Stage8Tau"},
};
inline constexpr int kMostStages = int(std::size(kStages));
inline constexpr int kStagesAtStart = 4;
inline constexpr Name kTjMax = "TjMaxField";
inline constexpr Name kTa = "TaField";
inline constexpr Name kRcs = "RcsField";
inline constexpr Name kRsa = "RsaField";
inline constexpr Name kCsa = "CsaField";
inline constexpr std::string_view kRcsAtStart = "1"; // and after "Azzera"
inline constexpr Name kPpk = "PpkField";
inline constexpr Name kTp = "TpField";
inline constexpr Name kPeriod = "PeriodField";
inline constexpr Name kRth = "RthDisplay";
inline constexpr Name kDuty = "DutyDisplay";
inline constexpr Name kZeff = "ZeffDisplay";
inline constexpr Name kTc = "TcDisplay";
inline constexpr Name kTjPeak = "TjPeakDisplay";
inline constexpr Name kTjLowest = "TjLowestDisplay";
inline constexpr Name kMargin = "MarginDisplay";
inline constexpr Name kPpkMax = "PpkMaxDisplay";
inline constexpr Name kRsaMax = "RsaMaxDisplay";
inline constexpr Name kExampleMosfet = "ExampleMosfet";
inline constexpr Name kExampleBoard = "ExampleBoard";
inline constexpr Name kClear = "Clear";
inline constexpr Name kAddStage = "AddStage";
inline constexpr Name kRemoveStage = "RemoveStage";
inline constexpr Name kPeak = "PeakTemperature";
inline constexpr Name kPeakPowerMax = "PeakPowerMax";
inline constexpr Name kSize = "SizeSink";
inline constexpr Name kClose = "Close";
inline constexpr Name kPicture = "Picture";
} // namespace pulsed

} // namespace calc::controls
