// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/controls.h"

#include <iterator>
#include <string_view>

namespace calc::controls {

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

} // namespace calc::controls
