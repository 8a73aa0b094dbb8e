// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_check.h"

#include "check_entry.h"
#include "number_rules.h"
#include "window.h"

namespace calc {

double Entries::operator[](std::string_view field) const {
    return values_.at(std::string(field)).value;
}

const std::string& Entries::typed(std::string_view field) const {
    return values_.at(std::string(field)).typed;
}

bool checkFields(Window& window, std::span<const FieldRow> rows, Entries& entries) {
    Entries accepted;
    for (const FieldRow& row : rows) {
        const std::string text = window.fieldText(row.field);
        const std::string malformed = std::string(row.malformed) + std::string(kMalformedSuffix);
        const EntryVerdict verdict = CheckEntry(text, row.missing, malformed, window);
        if (verdict.rejected)
            return false;
        accepted.values_[std::string(row.field)] = {verdict.value, numberAsTyped(text)};
    }
    // Nothing is handed on until every field has been accepted.
    entries = std::move(accepted);
    return true;
}

} // namespace calc
