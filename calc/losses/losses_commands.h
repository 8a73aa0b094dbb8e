// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/blueprint.h"
#include "engine/window.h"

#include <optional>
#include <string>

namespace calc::losses {

// "Calcola Tj di lavoro": the Tj the device settles at from cold, the
// losses there part by part, Tc, the margin and how near the loop is to
// running away; where it runs away, the largest Rsa (or Rja) with an
// operating point.
void workingTj(Window& window);

// "Calcola Rsa massima": the sink for the losses at their largest between
// Ta and Tj max, and the Tj the device then settles at.
void sizeSink(Window& window);

// What another calculator is opened with: the path as typed, Pd as shown
// (at the Tj found, or at Tj max after a sizing) and where it came from, in
// the language in use.
struct Carried {
    std::string pd, ta, tjMax, rjc, rcs, rsa, rja;
    std::string source;
};
// None when the data are refused or the device runs away.
std::optional<Carried> carried(const FieldTexts& fields, bool afterSizing,
                               const std::string& separator);

} // namespace calc::losses
