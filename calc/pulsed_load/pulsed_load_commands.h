// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/blueprint.h"

// The commands of the pulsed-load window.
namespace calc::pulsed_load {

// "Calcola Tj di picco": the temperatures of the pulse or train on the sink
// given.
void peakTemperature(Window& window);
// "Calcola potenza di picco massima": the largest Ppk that keeps the peak
// within Tj max, rounded down, with the temperatures it gives.
void peakPowerMax(Window& window);
// "Calcola Rsa massima": the largest sink for the pulse given, rounded down,
// with the temperatures on it.
void sizeSink(Window& window);

// Empties the displays of the peak commands: the temperatures, Ppk max and
// Rsa max, which belong to the pairs they were computed on.
void clearPeakResults(Window& window);

// The rows of the network: the first `rows` shown, the others hidden and
// emptied.
void keepStageRows(Window& window, int rows);
void addStage(Window& window);
void removeStage(Window& window);
// What "Azzera" puts back beyond empty fields: the rows at start.
void restoreStartRows(Window& window);

// A stage's field holds data when its row counts; every other field does.
bool holdsData(Name field, const FieldTexts& texts);

} // namespace calc::pulsed_load
