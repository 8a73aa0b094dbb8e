// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

// The window of several devices on one heat sink. Its device rows are
// numbered from 1; row i's controls are the i-1th of each list.
namespace shared_sink {
inline constexpr Name kForm = "Form5";
inline constexpr Name kIntroduction = "Introduction";
inline constexpr Name kTa = "TaField";
inline constexpr Name kRsa = "RsaField";
inline constexpr int kMostDevices = 8;
inline constexpr int kDevicesAtStart = 3;
inline constexpr Name kDevice[] = {"Device1", "Device2", "Device3", "Device4",
                                   "Device5", "Device6", "Device7", "Device8"};
inline constexpr Name kName[] = {"Device1Name", "Device2Name", "Device3Name", "Device4Name",
                                 "Device5Name", "Device6Name", "Device7Name", "Device8Name"};
inline constexpr Name kPd[] = {"Device1Pd", "Device2Pd", "Device3Pd", "Device4Pd",
                               "Device5Pd", "Device6Pd", "Device7Pd", "Device8Pd"};
inline constexpr Name kRjc[] = {"Device1Rjc", "Device2Rjc", "Device3Rjc", "Device4Rjc",
                                "Device5Rjc", "Device6Rjc", "Device7Rjc", "Device8Rjc"};
inline constexpr Name kRcs[] = {"Device1Rcs", "Device2Rcs", "Device3Rcs", "Device4Rcs",
                                "Device5Rcs", "Device6Rcs", "Device7Rcs", "Device8Rcs"};
inline constexpr Name kTjMax[] = {"Device1TjMax", "Device2TjMax", "Device3TjMax", "Device4TjMax",
                                  "Device5TjMax", "Device6TjMax", "Device7TjMax", "Device8TjMax"};
inline constexpr Name kDeviceResults[] = {"Device1Results", "Device2Results", "Device3Results",
                                          "Device4Results", "Device5Results", "Device6Results",
                                          "Device7Results", "Device8Results"};
inline constexpr Name kTc[] = {"Device1Tc", "Device2Tc", "Device3Tc", "Device4Tc",
                               "Device5Tc", "Device6Tc", "Device7Tc", "Device8Tc"};
inline constexpr Name kTj[] = {"Device1Tj", "Device2Tj", "Device3Tj", "Device4Tj",
                               "Device5Tj", "Device6Tj", "Device7Tj", "Device8Tj"};
inline constexpr Name kMargin[] = {"Device1Margin", "Device2Margin", "Device3Margin",
                                   "Device4Margin", "Device5Margin", "Device6Margin",
                                   "Device7Margin", "Device8Margin"};
inline constexpr Name kLimiting[] = {"Device1Limiting", "Device2Limiting", "Device3Limiting",
                                     "Device4Limiting", "Device5Limiting", "Device6Limiting",
                                     "Device7Limiting", "Device8Limiting"};
inline constexpr Name kTs = "TsDisplay";
inline constexpr Name kRsaMax = "RsaMaxDisplay";
inline constexpr Name kExampleAmplifier = "ExampleAmplifier";
inline constexpr Name kExamplePair = "ExamplePair";
inline constexpr Name kClear = "Clear";
inline constexpr Name kAddDevice = "AddDevice";
inline constexpr Name kRemoveDevice = "RemoveDevice";
inline constexpr Name kSize = "SizeSink";
inline constexpr Name kCheck = "CheckSink";
inline constexpr Name kClose = "Close";
inline constexpr Name kPicture = "Picture";
} // namespace shared_sink

// The main window.
namespace main {
inline constexpr Name kForm = "Form1";
inline constexpr Name kTitle = "Label1";
inline constexpr Name kSubtitle = "Label2";
inline constexpr Name kResistancesOption = "Option1";
inline constexpr Name kPowersOption = "Option2";
inline constexpr Name kVerificationOption = "Option3";
inline constexpr Name kSharedSinkOption = "Option4";
inline constexpr Name kAnalogy = "Label3";
inline constexpr Name kPdMeaning = "Label4";
inline constexpr Name kClose = "Command1";
inline constexpr Name kPicture = "Picture1";
} // namespace main

} // namespace calc::controls
