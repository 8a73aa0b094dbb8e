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

// A text of the program, in the language in use.
void text(JsonWriter& json, std::string_view key, std::string_view source) {
    json.key(key).string(calc::language::shown(source));
}

// Where the values of face_protocol.h's lists go: one overload for each of
// its types, and one for each of its objects.
struct Writer {
    JsonWriter& json;
    double plotWidth = calc::plot::kPlotWidth;
};

namespace p = calc::protocol;

void put(Writer& w, std::string_view key, p::String*, std::string_view value) {
    w.json.key(key).string(value);
}

void put(Writer& w, std::string_view key, p::Text*, std::string_view value) {
    text(w.json, key, value);
}

void put(Writer& w, std::string_view key, p::Boolean*, bool value) {
    w.json.key(key).boolean(value);
}

void put(Writer& w, std::string_view key, p::Colour*, calc::Colour value) {
    w.json.key(key).string(colourText(value));
}

void put(Writer& w, std::string_view key, p::Shape*, calc::CircuitShape shape) {
    w.json.key(key).string(shape == calc::CircuitShape::Star ? "star" : "chain");
}

void put(Writer& w, std::string_view key, p::RowKind*, calc::Row::Kind kind) {
    w.json.key(key).string(p::kRowKinds[size_t(kind)]);
}

void put(Writer& w, std::string_view key, p::Names*, std::span<const calc::Name> names) {
    w.json.key(key).beginArray();
    for (calc::Name name : names)
        w.json.string(name);
    w.json.endArray();
}

void put(Writer& w, std::string_view key, p::Options*, const calc::Example (&examples)[2]) {
    w.json.key(key).beginArray();
    for (const calc::Example& example : examples)
        w.json.string(example.option);
    w.json.endArray();
}

void put(Writer& w, std::string_view key, p::Option*, const calc::Clear& clear) {
    w.json.key(key).string(clear.option);
}

// The commands of `actions`: all of them, or only those that change the
// window's rows rather than calculate.
void commands(Writer& w, std::string_view key, std::span<const calc::Action> actions,
              bool onlyChangingRows) {
    w.json.key(key).beginArray();
    for (const calc::Action& a : actions)
        if (!onlyChangingRows || !a.calculates)
            w.json.string(a.command);
    w.json.endArray();
}

void put(Writer& w, std::string_view key, p::Commands*, std::span<const calc::Action> actions) {
    commands(w, key, actions, false);
}

void put(Writer& w, std::string_view key, p::RowCommands*, std::span<const calc::Action> actions) {
    commands(w, key, actions, true);
}

void put(Writer& w, std::string_view key, p::Drawing*, const calc::drawing::Drawing& drawing) {
    w.json.key(key);
    writeDrawing(w.json, drawing);
}

void put(Writer& w, std::string_view key, p::PlotOrNone*, const calc::plot::Plot* plot) {
    w.json.key(key);
    if (plot)
        writePlot(w.json, *plot, w.plotWidth);
    else
        w.json.null();
}

// Each object of face_protocol.h, with its keys; lists of them hold them.
#define CALVENTO_DECLARE_OBJECT(Type, keys, note) void writeObject(Writer& w, const calc::Type& o);
CALVENTO_PAGE_OBJECTS(CALVENTO_DECLARE_OBJECT)

template <class Object, class Objects>
void put(Writer& w, std::string_view key, p::List<Object>*, const Objects& objects) {
    w.json.key(key).beginArray();
    for (const Object& object : objects)
        writeObject(w, object);
    w.json.endArray();
}

template <class Object, class Objects>
void put(Writer& w, std::string_view key, p::ListIfAny<Object>*, const Objects& objects) {
    if (!std::empty(objects))
        put(w, key, static_cast<p::List<Object>*>(nullptr), objects);
}

template <class Object>
void put(Writer& w, std::string_view key, p::One<Object>*, const Object& o) {
    w.json.key(key);
    writeObject(w, o);
}

#define CALVENTO_PUT_KEY(key, Type, value, note)                                                   \
    put(w, #key, static_cast<p::Type*>(nullptr), value);
#define CALVENTO_WRITE_OBJECT(Type, keys, note)                                                    \
    void writeObject(Writer& w, const calc::Type& o) {                                             \
        w.json.beginObject();                                                                      \
        keys(CALVENTO_PUT_KEY) w.json.endObject();                                                 \
    }
CALVENTO_PAGE_OBJECTS(CALVENTO_WRITE_OBJECT)

template <class Object> std::string objectJson(const Object& o) {
    JsonWriter json;
    Writer w{json};
    writeObject(w, o);
    return json.text();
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

} // namespace

std::string mainBlueprintJson(const calc::MainBlueprint& main) {
    return objectJson(main);
}

std::string blueprintJson(const calc::Blueprint& blueprint) {
    return objectJson(blueprint);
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

// Each operation as face_protocol.h writes it: its "op", then its keys.
#define CALVENTO_WRITE_OPERATION(op, member, parameters, keys)                                     \
    void OperationsJson::member parameters {                                                       \
        Writer w{json_, plotWidth_};                                                               \
        json_.beginObject().key("op").string(#op);                                                 \
        keys(CALVENTO_PUT_KEY) json_.endObject();                                                  \
    }
CALVENTO_FACE_OPERATIONS(CALVENTO_WRITE_OPERATION)

std::string OperationsJson::take() {
    json_.endArray();
    std::string taken = json_.text();
    json_ = JsonWriter();
    json_.beginArray();
    return taken;
}

} // namespace web
