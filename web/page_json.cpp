// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_json.h"

#include "files/design_file.h"

#include "drawing/circuit_drawing.h"
#include "drawing_json.h"
#include "engine/text_file.h"
#include "engine/texts.h"
#include "files/json_writer.h"
#include "language/catalogue.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace web {
namespace {

// '#RRGGBB', as CSS takes a colour.
std::string colourText(calc::Colour c) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (unsigned char part : {c.red, c.green, c.blue}) {
        text += kDigits[part >> 4];
        text += kDigits[part & 15];
    }
    return text;
}

// A label of a row: the name the row gives it, or the control's name with
// the label's part after it.
std::string labelName(const calc::Row& row, calc::Name own, std::string_view part) {
    return own.empty() ? std::string(row.control) + std::string(part) : std::string(own);
}

// Each thing the page is handed, as a JSON value; the lists of them below.
void write(JsonWriter& json, std::string_view text) {
    json.string(text);
}

// A text of the program, in the language in use.
void text(JsonWriter& json, std::string_view key, std::string_view source) {
    json.key(key).string(calc::language::shown(source));
}

void write(JsonWriter& json, const calc::Caption& c) {
    json.beginObject();
    json.key("control").string(c.control);
    text(json, "text", c.text);
    json.endObject();
}

void write(JsonWriter& json, const calc::Tint& t) {
    json.beginObject();
    json.key("control").string(t.control);
    json.key("colour").string(colourText(t.colour));
    json.endObject();
}

void write(JsonWriter& json, const calc::Choice& c) {
    json.beginObject();
    json.key("option").string(c.option);
    json.key("background").string(colourText(c.background));
    json.key("text").string(colourText(c.text));
    json.key("opens").string(c.opens->form);
    json.endObject();
}

void write(JsonWriter& json, const calc::Row& row) {
    json.beginObject();
    json.key("kind").string(row.kind == calc::Row::Kind::Field    ? "field"
                            : row.kind == calc::Row::Kind::Toggle ? "toggle"
                            : row.kind == calc::Row::Kind::Lines  ? "lines"
                            : row.kind == calc::Row::Kind::Choice ? "choice"
                                                                  : "display");
    json.key("control").string(row.control);
    text(json, "symbol", row.symbol);
    text(json, "unit", row.unit);
    text(json, "description", row.description);
    json.key("symbolLabel").string(labelName(row, row.symbolLabel, "Symbol"));
    json.key("unitLabel").string(labelName(row, row.unitLabel, "Unit"));
    json.key("descriptionLabel").string(labelName(row, row.descriptionLabel, "Description"));
    json.key("heading").string(row.heading);
    json.key("group").string(row.group);
    if (!row.items.empty()) {
        json.key("items").beginArray();
        for (const calc::ChoiceItem& item : row.items) {
            json.beginObject().key("key").string(item.key);
            text(json, "text", item.text);
            json.endObject();
        }
        json.endArray();
    }
    json.endObject();
}

void write(JsonWriter& json, const calc::RecordLine& row) {
    json.beginObject();
    json.key("symbol").string(row.symbol);
    json.key("description").string(row.description);
    json.key("value").string(row.value);
    json.key("unit").string(row.unit);
    json.endObject();
}

template <class Items> void list(JsonWriter& json, std::string_view key, const Items& items) {
    json.key(key).beginArray();
    for (const auto& item : items)
        write(json, item);
    json.endArray();
}

std::string_view shapeName(calc::CircuitShape shape) {
    return shape == calc::CircuitShape::Star ? "star" : "chain";
}

// The circuit picture of `shape` as the core lays it out.
void circuit(JsonWriter& json, calc::CircuitShape shape, const calc::Circuit* numbers) {
    json.key("drawing");
    writeDrawing(json, calc::circuitDrawing(shape, numbers));
}

// The commands of `actions`: all of them, or only those that change the
// window's rows rather than calculate.
void commands(JsonWriter& json, std::string_view key, std::span<const calc::Action> actions,
              bool onlyChangingRows) {
    json.key(key).beginArray();
    for (const calc::Action& a : actions)
        if (!onlyChangingRows || !a.calculates)
            json.string(a.command);
    json.endArray();
}

} // namespace

std::string mainBlueprintJson(const calc::MainBlueprint& m) {
    JsonWriter json;
    json.beginObject();
    json.key("form").string(m.form);
    text(json, "caption", m.caption);
    json.key("background").string(colourText(m.background));
    json.key("text").string(colourText(m.text));
    json.key("header").string(m.header);
    list(json, "captions", m.captions);
    list(json, "choices", m.choices);
    json.key("close").string(m.close);
    circuit(json, calc::CircuitShape::Chain, nullptr); // the plain chain
    json.endObject();
    return json.text();
}

std::string blueprintJson(const calc::Blueprint& b) {
    JsonWriter json;
    json.beginObject();
    json.key("form").string(b.form);
    text(json, "caption", b.caption);
    text(json, "question", b.question);
    json.key("background").string(colourText(b.background));
    json.key("text").string(colourText(b.text));
    json.key("picture").string(b.picture);
    json.key("pictureShape").string(shapeName(b.pictureShape));
    list(json, "captions", b.captions);
    list(json, "inputs", b.inputs);
    list(json, "results", b.results);
    list(json, "commandGrounds", b.commandGrounds);
    list(json, "labelLetters", b.labelLetters);
    list(json, "bold", b.bold);
    list(json, "keepingPlace", b.keepingPlace);
    json.key("examples").beginArray();
    for (const calc::Example& example : b.examples)
        json.string(example.option);
    json.endArray();
    json.key("clear").string(b.clear.option);
    commands(json, "actions", b.actions, false);
    commands(json, "rowCommands", b.actions, true);
    json.key("close").string(b.close);
    json.key("changeRule").beginObject();
    json.key("command").string(b.changeRule.command);
    json.key("hint").string(b.changeRule.hint);
    json.endObject();
    json.endObject();
    return json.text();
}

std::string textsJson() {
    namespace t = calc::text;
    const std::pair<std::string_view, std::string_view> texts[] = {
        {"noticeCaption", t::kNoticeCaption},
        {"openCalculatorHowTo", t::kOpenCalculatorHowTo},
        {"openingWhenLoaded", t::kOpeningWhenLoaded},
        {"updateReady", t::kUpdateReady},
        {"exampleHowTo", t::kExampleHowTo},
        {"clearHowTo", t::kClearHowTo},
        {"copyAction", t::kCopyAction},
        {"saveAction", t::kSaveAction},
        {"changedSince", t::kChangedSince},
        {"inputsHeading", t::kInputsHeading},
        {"resultsHeading", t::kResultsHeading},
        {"noticesHeading", t::kNoticesHeading},
        {"noNotices", t::kNoNotices},
        {"formulasHeading", t::kFormulasHeading},
        {"circuitHeading", t::kCircuitHeading},
        {"reportTitle", t::kReportTitle},
        {"reportDate", t::kReportDate},
        {"plotHeading", t::kPlotHeading},
        {"plotData", t::kPlotData},
        {"saveDesign", t::design::kSave},
        {"openDesign", t::design::kOpen},
        {"copyLink", t::design::kCopyLink},
        {"linkCopied", t::design::kLinkCopied},
        {"designFileKind", t::design::kFileKind},
        {"replaceOpen", t::design::kReplaceOpen},
        {"replaceKeep", t::design::kReplaceKeep},
        {"linesFileOpen", t::lines_file::kOpen},
    };
    JsonWriter json;
    json.beginObject();
    for (const auto& [key, source] : texts)
        text(json, key, source);
    // The languages to choose from, each by its own name, under the choice's
    // words in both.
    json.key("languageChoice").string(t::kLanguageChoice);
    json.key("languages").beginArray();
    for (size_t i = 0; i < std::size(calc::language::kLanguages); ++i)
        json.beginObject()
            .key("code")
            .string(calc::language::kLanguages[i])
            .key("name")
            .string(t::kLanguageNames[i])
            .endObject();
    json.endArray();
    json.key("language").string(calc::language::inUse());
    // What a design file is, for the page's file picker and its download.
    json.key("designExtension").string(calc::design::kExtension);
    json.key("designType").string(calc::design::kMimeType);
    json.key("designMostBytes").number(double(calc::design::kMostBytes));
    // What a table of points read into a field of several lines may be.
    json.key("linesFileAccept").string(calc::text_file::kTableTypes);
    json.key("linesFileMostBytes").number(double(calc::text_file::kMostLinesBytes));
    // The pictures' inks, which the site's build writes into its style sheet.
    json.key("inks").beginArray();
    for (const calc::drawing::InkLook& look : calc::drawing::kInkLooks) {
        static constexpr char kHex[] = "0123456789abcdef";
        std::string rgb = "#";
        for (const unsigned char byte : {look.colour.red, look.colour.green, look.colour.blue}) {
            rgb += kHex[byte >> 4];
            rgb += kHex[byte & 15];
        }
        json.beginObject().key("name").string(look.name).key("colour").string(rgb).endObject();
    }
    json.endArray();
    json.endObject();
    return json.text();
}

std::string recordJson(const calc::Record& r) {
    JsonWriter json;
    json.beginObject().key("copiedText").string(calc::copiedText(r)).endObject();
    return json.text();
}

std::string printedJson(const std::vector<calc::record_layout::Part>& parts) {
    using calc::record_layout::Block;
    using Holds = calc::record_layout::Column::Holds;
    static constexpr std::string_view kHolds[] = {"symbol", "value", "unit", "description"};
    static constexpr std::string_view kKinds[] = {"title", "caption", "question", "changed",
                                                  "text",  "formula", "rows",     "picture"};
    static_assert(std::size(kKinds) == size_t(Block::Kind::Picture) + 1);
    static_assert(std::size(kHolds) == size_t(Holds::Description) + 1);
    JsonWriter json;
    json.beginObject().key("columns").beginArray();
    for (const calc::record_layout::Column& column : calc::record_layout::kColumns)
        json.beginObject()
            .key("holds")
            .string(kHolds[size_t(column.holds)])
            .key("share")
            .number(column.share)
            .endObject();
    json.endArray().key("parts").beginArray();
    for (const calc::record_layout::Part& part : parts) {
        json.beginObject().key("heading").string(part.heading).key("whole").boolean(part.whole);
        json.key("blocks").beginArray();
        for (const Block& block : part.blocks) {
            json.beginObject().key("kind").string(kKinds[size_t(block.kind)]);
            if (block.kind == Block::Kind::Rows)
                list(json, "rows", block.rows);
            else if (block.kind == Block::Kind::Picture) {
                json.key("plot").boolean(block.isPlot).key("drawing");
                writeDrawing(json, block.picture);
            } else
                json.key("text").string(block.text);
            json.endObject();
        }
        json.endArray().endObject();
    }
    json.endArray().endObject();
    return json.text();
}

OperationsJson::OperationsJson() {
    json_.beginArray();
}

void OperationsJson::field(std::string_view field, std::string_view text) {
    json_.beginObject().key("op").string("field");
    json_.key("name").string(field).key("text").string(text).endObject();
}

void OperationsJson::label(std::string_view label, std::string_view text) {
    json_.beginObject().key("op").string("label");
    json_.key("name").string(label).key("text").string(text).endObject();
}

void OperationsJson::visible(std::string_view label, bool visible) {
    json_.beginObject().key("op").string("visible");
    json_.key("name").string(label).key("visible").boolean(visible).endObject();
}

void OperationsJson::enabled(std::string_view command, bool enabled) {
    json_.beginObject().key("op").string("enabled");
    json_.key("name").string(command).key("enabled").boolean(enabled).endObject();
}

void OperationsJson::notice(std::string_view text) {
    json_.beginObject().key("op").string("notice").key("text").string(text).endObject();
}

void OperationsJson::circuit(calc::CircuitShape shape, const calc::Circuit* numbers) {
    json_.beginObject().key("op").string("circuit").key("withNumbers").boolean(numbers != nullptr);
    web::circuit(json_, shape, numbers);
    json_.endObject();
}

void OperationsJson::plot(const calc::plot::Plot* plot, double width) {
    json_.beginObject().key("op").string("plot").key("plot");
    if (plot)
        writePlot(json_, *plot, width);
    else
        json_.null();
    json_.endObject();
}

std::string OperationsJson::take() {
    json_.endArray();
    std::string taken = json_.text();
    json_ = JsonWriter();
    json_.beginArray();
    return taken;
}

} // namespace web
