// SPDX-License-Identifier: GPL-3.0-or-later
// The window of a device's losses and the working temperature: the device
// and how it works, its data by kind, the path as on the verification
// window, the two commands, and those that hand the losses on to another
// calculator, which is why it is the program's and not the losses' own.
#include "losses/losses_calculator.h"
#include "losses/losses_commands.h"
#include "losses/losses_controls.h"
#include "losses/losses_examples.h"
#include "losses/losses_reading.h"
#include "losses/losses_texts.h"

#include "common/common_rows.h"
#include "language/text_mark.h"
#include "program/losses_handoff.h"

namespace calc {
namespace {

namespace c = controls::losses;
namespace text = losses_text;
namespace example = losses_examples;
using Kind = Row::Kind;
using common_rows::kBlack;
using common_rows::kDegrees;
using common_rows::kDegreesPerWatt;
using common_rows::kGreen;
using common_rows::kSand;
using common_rows::kWatts;

constexpr Caption kCaptions[] = {
    {c::kIntroduction, text::kIntroduction},
    {c::kExampleBuck, example::kBuckCaption},
    {c::kExampleSchottky, example::kSchottkyCaption},
    {c::kClear, N_("Azzera")},
    {c::kWorkingTj, text::kWorkingTj},
    {c::kSize, text::kSize},
    {c::kToVerification, text::kToVerification},
    {c::kToResistanceSizing, text::kToResistanceSizing},
    {c::kToSeveralDevices, text::kToSeveralDevices},
    {c::kToBoardCopper, text::kToBoardCopper},
    {c::kClose, N_("Esci")},
};

constexpr ChoiceItem kDevices[] = {
    {losses::kMosfetSwitching, text::kMosfetSwitching},
    {losses::kMosfetConducting, text::kMosfetConducting},
    {losses::kDiode, text::kDiode},
    {losses::kLinear, text::kLinear},
};

constexpr Row kInputs[] = {
    {.kind = Kind::Choice,
     .control = c::kDevice,
     .symbol = text::kDeviceSymbol,
     .unit = "",
     .description = text::kDeviceDescription,
     .initial = losses::kMosfetSwitching,
     .items = kDevices},
    {Kind::Field, c::kCurrentOn, text::kCurrentOn, text::kAmperes, text::kCurrentOnDescription},
    {Kind::Field, c::kRipple, text::kRipple, text::kAmperes, text::kRippleDescription},
    {Kind::Field, c::kDuty, text::kDuty, "", text::kDutyDescription},
    {Kind::Field, c::kVoltage, text::kVoltage, text::kVolts, text::kVoltageDescription},
    {Kind::Field, c::kFrequency, text::kFrequency, text::kKilohertz, text::kFrequencyDescription},
    {Kind::Field, c::kCurrentRms, text::kCurrentRms, text::kAmperes, text::kCurrentRmsDescription},
    {Kind::Field, c::kRds25, text::kRds25, text::kMilliohms, text::kRds25Description},
    {Kind::Lines, c::kRdsCurve, text::kRdsCurve, "", text::kRdsCurveDescription},
    {Kind::Field, c::kHotTj, text::kHotTj, kDegrees, text::kHotTjDescription},
    {Kind::Field, c::kRdsHot, text::kRdsHot, text::kMilliohms, text::kRdsHotDescription},
    {Kind::Field, c::kEnergy, text::kEnergy, text::kMicrojoules, text::kEnergyDescription},
    {Kind::Field, c::kTestVoltage, text::kTestVoltage, text::kVolts, text::kTestVoltageDescription},
    {Kind::Field, c::kTestCurrent, text::kTestCurrent, text::kAmperes,
     text::kTestCurrentDescription},
    {Kind::Field, c::kRise, text::kRise, text::kNanoseconds, text::kRiseDescription},
    {Kind::Field, c::kFall, text::kFall, text::kNanoseconds, text::kFallDescription},
    {Kind::Field, c::kEoss, text::kEoss, text::kMicrojoules, text::kEossDescription},
    {Kind::Field, c::kCoer, text::kCoer, text::kPicofarads, text::kCoerDescription},
    {Kind::Field, c::kMeanCurrent, text::kMeanCurrent, text::kAmperes,
     text::kMeanCurrentDescription},
    {Kind::Field, c::kDiodeRms, text::kDiodeRms, text::kAmperes, text::kDiodeRmsDescription},
    {Kind::Field, c::kConducting, text::kConducting, "", text::kConductingDescription},
    {Kind::Field, c::kThreshold, text::kThreshold, text::kVolts, text::kThresholdDescription},
    {Kind::Field, c::kSlope, text::kSlope, text::kMilliohms, text::kSlopeDescription},
    {Kind::Field, c::kReverseVoltage, text::kReverseVoltage, text::kVolts,
     text::kReverseVoltageDescription},
    {Kind::Field, c::kBlocking, text::kBlocking, "", text::kBlockingDescription},
    {Kind::Field, c::kLeakage, text::kLeakage, text::kMilliamperes, text::kLeakageDescription},
    {Kind::Field, c::kLeakageTj, text::kLeakageTj, kDegrees, text::kLeakageTjDescription},
    {Kind::Field, c::kLeakageGrowth, text::kLeakageGrowth, text::kPercentPerDegree,
     text::kLeakageGrowthDescription},
    {Kind::Field, c::kLeakageDoubling, text::kLeakageDoubling, kDegrees,
     text::kLeakageDoublingDescription},
    {Kind::Field, c::kVin, text::kVin, text::kVolts, text::kVinDescription},
    {Kind::Field, c::kVout, text::kVout, text::kVolts, text::kVoutDescription},
    {Kind::Field, c::kLoad, text::kLoad, text::kAmperes, text::kLoadDescription},
    {Kind::Field, c::kGround, text::kGround, text::kMilliamperes, text::kGroundDescription},
    {Kind::Field, c::kTa, N_("Ta"), kDegrees, N_("Temperatura dell'aria ambiente")},
    {Kind::Field, c::kTjMax, N_("Tj max"), kDegrees,
     N_("Temperatura max ammessa per la giunzione")},
    {Kind::Field, c::kRjc, N_("Rjc"), kDegreesPerWatt, text::kRjcDescription},
    {Kind::Field, c::kRcs, N_("Rcs"), kDegreesPerWatt,
     N_("Resistenza termica contenitore-dissipatore ( circa 1 °C / W )")},
    {Kind::Field, c::kRsa, N_("Rsa"), kDegreesPerWatt, text::kRsaDescription},
    {Kind::Field, c::kRja, N_("Rja"), kDegreesPerWatt, text::kRjaDescription},
};

constexpr Row kResults[] = {
    {Kind::Display, c::kConduction, text::kConduction, kWatts, text::kConductionDescription},
    {Kind::Display, c::kSwitching, text::kSwitching, kWatts, text::kSwitchingDescription},
    {Kind::Display, c::kCapacitance, text::kCapacitance, kWatts, text::kCapacitanceDescription},
    {Kind::Display, c::kReverse, text::kReverse, kWatts, text::kReverseDescription},
    {Kind::Display, c::kPd, N_("Pd"), kWatts, text::kPdDescription},
    {Kind::Display, c::kTj, N_("Tj"), kDegrees, text::kTjDescription},
    {Kind::Display, c::kTc, N_("Tc"), kDegrees, N_("Temperatura del contenitore")},
    {Kind::Display, c::kMargin, N_("Margine"), kDegrees, N_("Tj max meno Tj")},
    {Kind::Display, c::kLoop, text::kLoop, "", text::kLoopDescription},
    {Kind::Display, c::kRsaMax, N_("Rsa max"), kDegreesPerWatt, text::kRsaMaxDescription},
    {Kind::Display, c::kRthLimit, text::kRthLimit, kDegreesPerWatt, text::kRthLimitDescription},
};

// Every field but the device, whose choice stays.
constexpr std::span<const Name> kClearedFields = std::span<const Name>(c::kFields).subspan(1);
constexpr Name kClearedDisplays[] = {c::kConduction, c::kSwitching, c::kCapacitance, c::kReverse,
                                     c::kPd,         c::kTj,        c::kTc,          c::kMargin,
                                     c::kLoop,       c::kRsaMax,    c::kRthLimit};

constexpr Action kActions[] = {
    {c::kWorkingTj, losses::workingTj},
    {c::kSize, losses::sizeSink},
    {c::kToVerification, losses::carryToVerification, false},
    {c::kToResistanceSizing, losses::carryToResistanceSizing, false},
    {c::kToSeveralDevices, losses::carryToSeveralDevices, false},
    {c::kToBoardCopper, losses::carryToBoardCopper, false},
};

constexpr Tint kCommandGrounds[] = {{c::kWorkingTj, kGreen}, {c::kSize, kGreen}};

} // namespace

const Blueprint kLosses = {
    .form = c::kForm,
    .inDesign = "losses",
    .caption = text::kCaption,
    .question = text::kQuestion,
    .introduction = c::kIntroduction,
    .background = kSand,
    .text = kBlack,
    .placement = {70, 40, 980, 760},
    .picture = c::kPicture,
    .pictureShape = CircuitShape::Chain,
    .captions = kCaptions,
    .inputs = kInputs,
    .results = kResults,
    .commandGrounds = kCommandGrounds,
    .examples = {{c::kExampleBuck, example::kBuckWrites},
                 {c::kExampleSchottky, example::kSchottkyWrites}},
    .clear = {c::kClear, kClearedFields, kClearedDisplays},
    .actions = kActions,
    .close = c::kClose,
    .holdsData = losses::holdsData,
};

} // namespace calc
