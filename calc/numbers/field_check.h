// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/text_mark.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace calc {

class Window;

// Every malformed-entry notice ends with this text.
inline constexpr std::string_view kMalformedSuffix = N_(
    " Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3");

// The check of one field of a command: the field and its two notices (the
// malformed-entry text without the common suffix).
struct FieldCheck {
    std::string_view field;
    std::string_view missing;
    std::string_view malformed;

    // The same notices for a field of another window.
    constexpr FieldCheck on(std::string_view otherField) const {
        return {otherField, missing, malformed};
    }
};

// The numbers read from the fields a check step accepted, by field name, and
// each as the user typed it (for the formulas and the picture).
class CheckedFields {
  public:
    double operator[](std::string_view field) const;
    const std::string& typed(std::string_view field) const;

  private:
    struct Number {
        double value;
        std::string typed;
    };
    std::map<std::string, Number> numbers_;
    friend bool checkFields(Window&, std::span<const FieldCheck>, CheckedFields&);
};

// The check step on one text with its two notices (the malformed-entry text
// without the common suffix): its number, or nothing when it was refused and
// its notice shown. The text must be one whole number (CheckWholeEntry): the
// calculators that read their fields here have no rule that reads a number
// from the start of a text, and do not guess one.
std::optional<double> checkText(std::string_view typed, std::string_view missing,
                                std::string_view malformed, Window& window);

// Runs the check step on each field in order and stops at the first refusal.
// The one-device windows' rule (CheckEntry): a field's leading number counts.
// Returns false when a field was refused (its notice has been shown);
// otherwise fills `checked` with every field's number.
bool checkFields(Window& window, std::span<const FieldCheck> checks, CheckedFields& checked);

} // namespace calc
