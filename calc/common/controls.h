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

// The window of several devices on one heat sink. Its devices are numbered
// from 1; device n's controls are kDevices[n - 1].
namespace shared_sink {
inline constexpr Name kForm = "Form5";
inline constexpr Name kIntroduction = "Introduction";
inline constexpr Name kTa = "TaField";
inline constexpr Name kRsa = "RsaField";

// One device's controls: its fields under its heading, and its results.
struct DeviceControls {
    Name group; // the device's fields, shown or hidden together
    Name name, pd, rjc, rcs, tjMax;
    Name resultsGroup; // the device's results, shown or hidden together
    Name tc, tj, margin;
    Name limiting; // marks the device that limits the sink
};
// Each device's names in the order of DeviceControls.
inline constexpr DeviceControls kDevices[] = {
    {"Device1", "Device1Name", "Device1Pd", "Device1Rjc", "Device1Rcs", "Device1TjMax",
     "Device1Results", "Device1Tc", "Device1Tj", "Device1Margin", "Device1Limiting"},
    {"Device2", "Device2Name", "Device2Pd", "Device2Rjc", "Device2Rcs", "Device2TjMax",
     "Device2Results", "Device2Tc", "Device2Tj", "Device2Margin", "Device2Limiting"},
    {"Device3", "Device3Name", "Device3Pd", "Device3Rjc", "Device3Rcs", "Device3TjMax",
     "Device3Results", "Device3Tc", "Device3Tj", "Device3Margin", "Device3Limiting"},
    {"Device4", "Device4Name", "Device4Pd", "Device4Rjc", "Device4Rcs", "Device4TjMax",
     "Device4Results", "Device4Tc", "Device4Tj", "Device4Margin", "Device4Limiting"},
    {"Device5", "Device5Name", "Device5Pd", "Device5Rjc", "Device5Rcs", "Device5TjMax",
     "Device5Results", "Device5Tc", "Device5Tj", "Device5Margin", "Device5Limiting"},
    {"Device6", "Device6Name", "Device6Pd", "Device6Rjc", "Device6Rcs", "Device6TjMax",
     "Device6Results", "Device6Tc", "Device6Tj", "Device6Margin", "Device6Limiting"},
    {"Device7", "Device7Name", "Device7Pd", "Device7Rjc", "Device7Rcs", "Device7TjMax",
     "Device7Results", "Device7Tc", "Device7Tj", "Device7Margin", "Device7Limiting"},
    {"Device8", "Device8Name", "Device8Pd", "Device8Rjc", "Device8Rcs", "Device8TjMax",
     "Device8Results", "Device8Tc", "Device8Tj", "Device8Margin", "Device8Limiting"},
};
inline constexpr int kMostDevices = int(std::size(kDevices));
inline constexpr int kDevicesAtStart = 3;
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
inline constexpr Name kPulsedOption = "Option5";
inline constexpr Name kAnalogy = "Label3";
inline constexpr Name kPdMeaning = "Label4";
inline constexpr Name kClose = "Command1";
inline constexpr Name kPicture = "Picture1";
} // namespace main

} // namespace calc::controls
