// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON Schema of a design file, from the calculators' own rows: a file
// written by hand or by a script is checked against it before Calvento opens
// it, and every key is described as the window describes its field.
#include "files/design_file.h"

#include "engine/texts.h"
#include "files/json_writer.h"
#include "program/calculators.h"

namespace calc::design {
namespace {

constexpr std::string_view kDialect = "https://json-schema.org/draft/2020-12/schema";

// A field's text as typed: any text on one line, or on several for a field of
// several lines (line ends and tabs, as pasted).
void typedText(json::JsonWriter& out, const Row& row) {
    out.beginObject();
    std::string about(row.description);
    if (!row.unit.empty())
        about = "[" + std::string(row.unit) + "] " + about;
    out.key("description").string(about);
    if (row.kind == Row::Kind::Toggle) {
        out.key("enum").beginArray().string("").string(kToggleOn).endArray();
    } else if (row.kind == Row::Kind::Choice) {
        // Nothing chosen, or one entry.
        out.key("enum").beginArray().string("");
        for (const ChoiceItem& item : row.items)
            out.string(item.key);
        out.endArray();
    } else {
        out.key("type").string("string");
        out.key("pattern").string(row.kind == Row::Kind::Lines
                                      ? "^[^\\u0000-\\u0008\\u000B\\u000C\\u000E-\\u001F\\u007F]*$"
                                      : "^[^\\u0000-\\u001F\\u007F]*$");
    }
    out.endObject();
}

// The fields of the calculator's window, or of its numbered row `row`.
void fieldsOf(json::JsonWriter& out, const Blueprint& calculator, int row) {
    out.beginObject();
    out.key("type").string("object");
    out.key("additionalProperties").boolean(false);
    out.key("properties").beginObject();
    for (const Row* input : inputsOf(calculator))
        if (const Place place = placeOf(calculator, *input); place.row == row)
            typedText(out.key(place.key), *input);
    const NumberedRows& rows = calculator.numberedRows;
    if (row == 0 && !rows.inDesign.empty()) {
        out.key(rows.inDesign).beginObject();
        out.key("type").string("array");
        out.key("maxItems").number(rows.most);
        out.key("items");
        fieldsOf(out, calculator, 1);
        out.endObject();
    }
    out.endObject().endObject();
}

} // namespace

std::string schema() {
    json::JsonWriter out("  ");
    out.beginObject();
    out.key("$schema").string(kDialect);
    out.key("$comment").string("SPDX-License-Identifier: GPL-3.0-or-later");
    out.key("title").string(text::design::kFileKind);
    out.key("description").string(text::design::kSchemaAbout);
    out.key("type").string("object");
    out.key("required").beginArray().string("format").string("version").string("calculator");
    out.string("fields").endArray();
    out.key("properties").beginObject();
    out.key("format").beginObject().key("const").string(kFormat).endObject();
    out.key("version").beginObject().key("const").number(kVersion).endObject();
    out.key("program").beginObject().key("type").string("string").endObject();
    out.key("calculator").beginObject().key("enum").beginArray();
    for (const Choice& choice : kMainWindow.choices)
        out.string(choice.opens->inDesign);
    out.endArray().endObject();
    out.key("fields").beginObject().key("type").string("object").endObject();
    out.key(kPdOriginKey).beginObject();
    out.key("description").string(text::design::kPdOriginAbout);
    out.key("type").string("string");
    out.key("pattern").string("^[^\\u0000-\\u001F\\u007F]*$");
    out.endObject();
    out.endObject();
    // The fields each calculator's window has.
    out.key("allOf").beginArray();
    for (const Choice& choice : kMainWindow.choices) {
        const Blueprint& calculator = *choice.opens;
        out.beginObject();
        out.key("if").beginObject().key("properties").beginObject();
        out.key("calculator").beginObject().key("const").string(calculator.inDesign).endObject();
        out.endObject().endObject();
        out.key("then").beginObject().key("properties").beginObject();
        fieldsOf(out.key("fields"), calculator, 0);
        out.endObject().endObject();
        out.endObject();
    }
    out.endArray();
    out.endObject();
    return out.text() + "\n";
}

} // namespace calc::design
