#include "field_table.h"

#include "check_entry.h"
#include "number_rules.h"
#include "window.h"

namespace calc {

bool checkFields(Window& window, std::span<const FieldRow> rows, Entries& entries) {
    std::map<std::string_view, std::string> texts;
    for (const FieldRow& row : rows) {
        EntryText = window.fieldText(row.field);
        MissingMessage = row.missing;
        MalformedMessage = std::string(row.malformed) + std::string(kMalformedSuffix);
        CheckEntry(EntryText, window);
        if (EntryRejected == 1)
            return false;
        texts[row.field] = EntryText;
    }
    // Nothing is converted until every field has been accepted.
    for (const auto& [field, text] : texts)
        entries.set(field, textToNumber(text).value_or(0.0));
    return true;
}

} // namespace calc
