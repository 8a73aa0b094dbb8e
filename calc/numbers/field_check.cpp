// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/field_check.h"

#include "engine/window.h"
#include "language/catalogue.h"
#include "numbers/check_entry.h"
#include "numbers/number_rules.h"

namespace calc {

double CheckedFields::operator[](std::string_view field) const {
    return numbers_.at(std::string(field)).value;
}

const std::string& CheckedFields::typed(std::string_view field) const {
    return numbers_.at(std::string(field)).typed;
}

namespace {

using Check = EntryVerdict (*)(std::string_view, std::string_view, std::string_view, Window&);

std::optional<double> checkWith(Check check, std::string_view typed, std::string_view missing,
                                std::string_view malformed, Window& window) {
    // The notice of a malformed entry is two texts of the catalogue one after
    // the other: each is put in the language in use on its own.
    const EntryVerdict verdict = check(
        typed, missing, language::shown(malformed) + language::shown(kMalformedSuffix), window);
    if (verdict.rejected)
        return std::nullopt;
    return verdict.value;
}

} // namespace

std::optional<double> checkText(std::string_view typed, std::string_view missing,
                                std::string_view malformed, Window& window) {
    return checkWith(CheckWholeEntry, typed, missing, malformed, window);
}

bool checkFields(Window& window, std::span<const FieldCheck> checks, CheckedFields& checked) {
    CheckedFields accepted;
    for (const FieldCheck& check : checks) {
        const std::string text = window.fieldText(check.field);
        const auto value = checkWith(CheckEntry, text, check.missing, check.malformed, window);
        if (!value)
            return false;
        accepted.numbers_[std::string(check.field)] = {
            *value, typedInText(text, window.decimalSeparator())};
    }
    // Nothing is handed on until every field has been accepted.
    checked = std::move(accepted);
    return true;
}

} // namespace calc
