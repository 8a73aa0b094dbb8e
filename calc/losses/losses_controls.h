// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/controls.h"

namespace calc::controls {

// A device's losses and the working temperature they lead to.
namespace losses {
inline constexpr Name kForm = "Form8";
inline constexpr Name kIntroduction = "Introduction";
inline constexpr Name kDevice = "DeviceChoice"; // the device and how it works
// A MOSFET switching in a DC-DC converter.
inline constexpr Name kCurrentOn = "CurrentOnField";
inline constexpr Name kRipple = "RippleField";
inline constexpr Name kDuty = "DutyField";
inline constexpr Name kVoltage = "VoltageField";
inline constexpr Name kFrequency = "FrequencyField";
// A MOSFET or transistor conducting.
inline constexpr Name kCurrentRms = "CurrentRmsField";
// Rds(on) and how it grows with Tj: the normalised curve, or a hot value.
inline constexpr Name kRds25 = "Rds25Field";
inline constexpr Name kRdsCurve = "RdsCurveField";
inline constexpr Name kHotTj = "HotTjField";
inline constexpr Name kRdsHot = "RdsHotField";
// The switching losses: energies at the data sheet's test point, or times.
inline constexpr Name kEnergy = "EnergyField";
inline constexpr Name kTestVoltage = "TestVoltageField";
inline constexpr Name kTestCurrent = "TestCurrentField";
inline constexpr Name kRise = "RiseField";
inline constexpr Name kFall = "FallField";
inline constexpr Name kEoss = "EossField";
inline constexpr Name kCoer = "CoerField";
// A diode or rectifier.
inline constexpr Name kMeanCurrent = "MeanCurrentField";
inline constexpr Name kDiodeRms = "DiodeRmsField";
inline constexpr Name kConducting = "ConductingField"; // δ, the share of time it conducts
inline constexpr Name kThreshold = "ThresholdField";
inline constexpr Name kSlope = "SlopeField";
inline constexpr Name kReverseVoltage = "ReverseVoltageField";
inline constexpr Name kBlocking = "BlockingField";
inline constexpr Name kLeakage = "LeakageField";
inline constexpr Name kLeakageTj = "LeakageTjField";
inline constexpr Name kLeakageGrowth = "LeakageGrowthField";
inline constexpr Name kLeakageDoubling = "LeakageDoublingField";
// A linear regulator or pass transistor.
inline constexpr Name kVin = "VinField";
inline constexpr Name kVout = "VoutField";
inline constexpr Name kLoad = "LoadField";
inline constexpr Name kGround = "GroundField";
// The path, as on the verification window.
inline constexpr Name kTa = "TaField";
inline constexpr Name kTjMax = "TjMaxField";
inline constexpr Name kRjc = "RjcField";
inline constexpr Name kRcs = "RcsField";
inline constexpr Name kRsa = "RsaField";
inline constexpr Name kRja = "RjaField";
// The results.
inline constexpr Name kConduction = "ConductionDisplay";
inline constexpr Name kSwitching = "SwitchingDisplay";
inline constexpr Name kCapacitance = "CapacitanceDisplay";
inline constexpr Name kReverse = "ReverseDisplay";
inline constexpr Name kPd = "PdDisplay";
inline constexpr Name kTj = "TjDisplay";
inline constexpr Name kTc = "TcDisplay";
inline constexpr Name kMargin = "MarginDisplay";
inline constexpr Name kLoop = "LoopDisplay";
inline constexpr Name kRsaMax = "RsaMaxDisplay";
inline constexpr Name kRthLimit = "RthLimitDisplay";
inline constexpr Name kExampleBuck = "ExampleBuck";
inline constexpr Name kExampleSchottky = "ExampleSchottky";
inline constexpr Name kClear = "Clear";
inline constexpr Name kWorkingTj = "WorkingTj";
inline constexpr Name kSize = "SizeSink";
// The losses handed on to another calculator.
inline constexpr Name kToVerification = "ToVerification";
inline constexpr Name kToResistanceSizing = "ToResistanceSizing";
inline constexpr Name kToSeveralDevices = "ToSeveralDevices";
inline constexpr Name kToBoardCopper = "ToBoardCopper";
inline constexpr Name kClose = "Close";
inline constexpr Name kPicture = "Picture";
// Every field of the window, in its order: the device first, then its data.
inline constexpr Name kFields[] = {kDevice,
                                   kCurrentOn,
                                   kRipple,
                                   kDuty,
                                   kVoltage,
                                   kFrequency,
                                   kCurrentRms,
                                   kRds25,
                                   kRdsCurve,
                                   kHotTj,
                                   kRdsHot,
                                   kEnergy,
                                   kTestVoltage,
                                   kTestCurrent,
                                   kRise,
                                   kFall,
                                   kEoss,
                                   kCoer,
                                   kMeanCurrent,
                                   kDiodeRms,
                                   kConducting,
                                   kThreshold,
                                   kSlope,
                                   kReverseVoltage,
                                   kBlocking,
                                   kLeakage,
                                   kLeakageTj,
                                   kLeakageGrowth,
                                   kLeakageDoubling,
                                   kVin,
                                   kVout,
                                   kLoad,
                                   kGround,
                                   kTa,
                                   kTjMax,
                                   kRjc,
                                   kRcs,
                                   kRsa,
                                   kRja};

} // namespace losses

} // namespace calc::controls
