// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_check.h"

#include "check_entry.h"
#include "number_rules.h"
#include "window.h"

namespace calc {

double CheckedFields::operator[](std::string_view field) const {
    return numbers_.at(std::string(field)).value;
}

const std::string& CheckedFields::typed(std::string_view field) const {
    return numbers_.at(std::string(field)).typed;
}

bool checkFields(Window& window, std::span<const FieldCheck> checks, CheckedFields& checked) {
    CheckedFields accepted;
    for (const FieldCheck& check : checks) {
        const std::string text = window.fieldText(check.field);
        const std::string malformed = std::string(check.malformed) + std::string(kMalformedSuffix);
        const EntryVerdict verdict = CheckEntry(text, check.missing, malformed, window);
        if (verdict.rejected)
            return false;
        accepted.numbers_[std::string(check.field)] = {
            verdict.value, typedInText(text, window.decimalSeparator())};
    }
    // Nothing is handed on until every field has been accepted.
    checked = std::move(accepted);
    return true;
}

} // namespace calc
