// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

#include <string>
#include <vector>

namespace calc {

// The thermal chain a command computed when it succeeded, for the picture with
// its numbers, the copied results and the design record: Pd flowing from the
// junction (Tj) through Rjc to the case (Tc), through Rcs to the sink (Ts)
// and through Rsa to the ambient (Ta); or, with no sink, from the junction
// straight to the ambient through Rja.
struct Calculation {
    bool withSink = true;
    double pd = 0, tj = 0, tc = 0, ta = 0;
    double rjc = 0;
    double rcs = 0, rsa = 0, ts = 0; // with a sink
    double rja = 0;                  // without
    // The formulas of the branch that ran, with its numbers put in.
    std::vector<std::string> formulas;
};

// A number as the formulas write it: as short as it reads exactly, with at
// most two decimals for a derived value.
std::string formulaNumber(double value);

// Fills "%1".."%9" in a formula pattern.
std::string fillFormula(std::string_view pattern, std::initializer_list<std::string> values);

} // namespace calc
