// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the commands of one device write their results: the Rsa row shown or
// hidden whole, the temperatures all or none, and the numbers of the formulas.

#include <initializer_list>
#include <string>
#include <string_view>

#include "numbers/field_check.h"
#include "numbers/number_rules.h"

namespace calc {

class Window;

// Shows or hides the four labels of the sizing windows' Rsa result row.
void setRsaRowVisible(Window& window, bool visible);

// A temperature a command is about to write, into a field or a display.
struct TemperatureOutput {
    enum class Kind { Field, Display };
    Kind kind;
    std::string_view control;
    double value;
};
using TemperatureOutputs = std::initializer_list<TemperatureOutput>;

bool allShowable(TemperatureOutputs temperatures);

// How a command writes the numbers of its formulas and picture: what the user
// typed as typed, a derived temperature as its display shows it, other
// derived numbers with the decimal separator of the results.
class NumberTexts {
  public:
    NumberTexts(const CheckedFields& checked, std::string separator)
        : checked_(checked), separator_(std::move(separator)) {}

    const std::string& typed(std::string_view field) const { return checked_.typed(field); }
    std::string derived(double value) const { return derivedNumber(value, separator_); }
    std::string rsa(double value) const { return derivedRsa(value, separator_); }
    std::string temperature(double value) const;
    const std::string& separator() const { return separator_; }

  private:
    const CheckedFields& checked_;
    std::string separator_;
};

// Writes each temperature, in order, with the whole-number display. When any
// of them cannot be shown, writes none: tells the user, empties each of their
// controls and returns false.
bool writeTemperatures(Window& window, TemperatureOutputs temperatures);

// The end of a sizing or recalculation whose temperatures cannot be shown:
// the Rsa display is emptied with them, since an Rsa beside empty
// temperatures would pass for a result.
void refuseOutOfRange(Window& window, TemperatureOutputs temperatures);

} // namespace calc
