// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands of the window of several devices on one heat sink.
#include "common/controls.h"
#include "engine/blueprint.h"
#include "several_devices/shared_sink_controls.h"

#include <array>
#include <cstddef>
#include <span>

namespace calc {
class Window;
}

namespace calc::shared_sink {

// "Calcola Rsa massima": the largest Rsa, the device that limits it, and each
// device's temperatures on that sink.
void sizeSink(Window& window);
// "Verifica con Rsa nota": each device's temperatures on the sink the user
// gives, with a notice for each junction above its Tj max.
void verifySink(Window& window);
// Shows the next device row, or takes the last one away with its data.
void addDevice(Window& window);
void removeDevice(Window& window);

// Shows the first `rows` device rows and hides the others, emptied with
// their results; the row commands follow the rows shown.
void keepDeviceRows(Window& window, int rows);
// The rows of a design opened, its results to come headed by number alone.
void keepDesignRows(Window& window, int rows);
// The rows as the window opens: three, each with Rcs 1.
void restoreStartRows(Window& window);

// Whether a field holds data of a calculation: Ta, Rsa, and the fields of a
// row that counts as a device; a row's name or Rcs alone does not.
bool holdsData(Name field, const FieldTexts& texts);

// What marks the limiting device: emptied once a field changes after it.
inline constexpr auto kMarks = [] {
    std::array<controls::Name, controls::shared_sink::kMostDevices> marks;
    for (std::size_t i = 0; i < marks.size(); ++i)
        marks[i] = controls::shared_sink::kDevices[i].limiting;
    return marks;
}();

} // namespace calc::shared_sink
