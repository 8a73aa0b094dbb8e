// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands of the window of several devices on one heat sink.
#include "controls.h"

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
void checkSink(Window& window);
// Shows the next device row, or takes the last one away with its data.
void addDevice(Window& window);
void removeDevice(Window& window);

// What marks the limiting device: emptied once a field changes after it.
inline constexpr std::span<const controls::Name> kMarks = controls::shared_sink::kLimiting;

} // namespace calc::shared_sink
