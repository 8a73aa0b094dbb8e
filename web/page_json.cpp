// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_json.h"

#include "texts.h"

#include <string_view>
#include <vector>

namespace web {
namespace {

// A JSON string literal.
std::string quoted(std::string_view text) {
    static const char* digits = "0123456789abcdef";
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += "\\u00";
            out += digits[(c >> 4) & 15];
            out += digits[c & 15];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string colourJson(calc::Colour c) {
    static const char* digits = "0123456789ABCDEF";
    std::string text = "#";
    for (unsigned char part : {c.red, c.green, c.blue}) {
        text += digits[part >> 4];
        text += digits[part & 15];
    }
    return quoted(text);
}

template <class Items, class F> std::string list(const Items& items, F each) {
    std::string out = "[";
    for (const auto& item : items)
        out += (out.size() > 1 ? "," : "") + each(item);
    return out + "]";
}

std::string nameJson(calc::Name name) {
    return quoted(name);
}

std::string stringJson(const std::string& text) {
    return quoted(text);
}

// A label of a row: the name the row gives it, or the control's name with
// the label's part after it.
std::string labelName(const calc::Row& row, calc::Name own, std::string_view part) {
    return quoted(own.empty() ? std::string(row.control) + std::string(part) : std::string(own));
}

std::string rowJson(const calc::Row& row) {
    return "{\"kind\":" + quoted(row.kind == calc::Row::Kind::Field ? "field" : "display") +
           ",\"control\":" + quoted(row.control) + ",\"symbol\":" + quoted(row.symbol) +
           ",\"unit\":" + quoted(row.unit) + ",\"description\":" + quoted(row.description) +
           ",\"symbolLabel\":" + labelName(row, row.symbolLabel, "Symbol") +
           ",\"unitLabel\":" + labelName(row, row.unitLabel, "Unit") +
           ",\"descriptionLabel\":" + labelName(row, row.descriptionLabel, "Description") +
           ",\"heading\":" + quoted(row.heading) + ",\"group\":" + quoted(row.group) + "}";
}

std::string captionJson(const calc::Caption& c) {
    return "{\"control\":" + quoted(c.control) + ",\"text\":" + quoted(c.text) + "}";
}

std::string tintJson(const calc::Tint& t) {
    return "{\"control\":" + quoted(t.control) + ",\"colour\":" + colourJson(t.colour) + "}";
}

std::string branchJson(const calc::Branch& b) {
    return "{\"device\":" + quoted(b.device) + ",\"pd\":" + quoted(b.pd) +
           ",\"tj\":" + quoted(b.tj) + ",\"tc\":" + quoted(b.tc) + ",\"rjc\":" + quoted(b.rjc) +
           ",\"rcs\":" + quoted(b.rcs) + "}";
}

std::string recordRowJson(const calc::RecordLine& row) {
    return "{\"symbol\":" + quoted(row.symbol) + ",\"description\":" + quoted(row.description) +
           ",\"value\":" + quoted(row.value) + ",\"unit\":" + quoted(row.unit) + "}";
}

} // namespace

std::string mainBlueprintJson(const calc::MainBlueprint& m) {
    auto choice = [](const calc::Choice& c) {
        return "{\"option\":" + quoted(c.option) + ",\"background\":" + colourJson(c.background) +
               ",\"text\":" + colourJson(c.text) + "}";
    };
    return "{\"form\":" + quoted(m.form) + ",\"caption\":" + quoted(m.caption) +
           ",\"background\":" + colourJson(m.background) + ",\"text\":" + colourJson(m.text) +
           ",\"header\":" + quoted(m.header) + ",\"captions\":" + list(m.captions, captionJson) +
           ",\"choices\":" + list(m.choices, choice) + ",\"close\":" + quoted(m.close) + "}";
}

std::string blueprintJson(const calc::Blueprint& b) {
    auto action = [](const calc::Action& a) { return quoted(a.command); };
    std::vector<calc::Action> changingRows;
    for (const calc::Action& a : b.actions)
        if (!a.calculates)
            changingRows.push_back(a);
    return "{\"form\":" + quoted(b.form) + ",\"caption\":" + quoted(b.caption) +
           ",\"question\":" + quoted(b.question) + ",\"background\":" + colourJson(b.background) +
           ",\"text\":" + colourJson(b.text) + ",\"picture\":" + quoted(b.picture) +
           ",\"starPicture\":" + (b.pictureShape == calc::CircuitShape::Star ? "true" : "false") +
           ",\"captions\":" + list(b.captions, captionJson) +
           ",\"inputs\":" + list(b.inputs, rowJson) + ",\"results\":" + list(b.results, rowJson) +
           ",\"commandGrounds\":" + list(b.commandGrounds, tintJson) +
           ",\"labelLetters\":" + list(b.labelLetters, tintJson) +
           ",\"bold\":" + list(b.bold, nameJson) +
           ",\"keepingPlace\":" + list(b.keepingPlace, nameJson) + ",\"examples\":[" +
           quoted(b.examples[0].option) + "," + quoted(b.examples[1].option) +
           "],\"clear\":" + quoted(b.clear.option) + ",\"actions\":" + list(b.actions, action) +
           ",\"rowCommands\":" + list(changingRows, action) + ",\"close\":" + quoted(b.close) +
           ",\"changeRule\":{\"command\":" + quoted(b.changeRule.command) +
           ",\"hint\":" + quoted(b.changeRule.hint) + "}}";
}

std::string textsJson() {
    namespace t = calc::text;
    const std::pair<std::string_view, std::string_view> texts[] = {
        {"noticeCaption", t::kNoticeCaption},
        {"openCalculatorHowTo", t::kOpenCalculatorHowTo},
        {"exampleHowTo", t::kExampleHowTo},
        {"clearHowTo", t::kClearHowTo},
        {"circuitName", t::kCircuitName},
        {"circuitFreeAir", t::kCircuitFreeAir},
        {"plainCircuitDescription", t::kCircuitDescription},
        {"plainStarDescription", t::kStarDescription},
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
    };
    std::string out = "{";
    for (const auto& [key, text] : texts)
        out += (out.size() > 1 ? "," : "") + quoted(key) + ":" + quoted(text);
    return out + "}";
}

std::string shapeJson(calc::CircuitShape shape) {
    return quoted(shape == calc::CircuitShape::Star ? "star" : "chain");
}

std::string circuitJson(const calc::Circuit& n) {
    return "{\"shape\":" + shapeJson(n.shape) +
           ",\"withSink\":" + std::string(n.withSink ? "true" : "false") +
           ",\"pd\":" + quoted(n.pd) + ",\"tj\":" + quoted(n.tj) + ",\"tc\":" + quoted(n.tc) +
           ",\"ts\":" + quoted(n.ts) + ",\"ta\":" + quoted(n.ta) + ",\"rjc\":" + quoted(n.rjc) +
           ",\"rcs\":" + quoted(n.rcs) + ",\"rsa\":" + quoted(n.rsa) + ",\"rja\":" + quoted(n.rja) +
           ",\"branches\":" + list(n.branches, branchJson) +
           ",\"description\":" + quoted(calc::circuitDescription(n.shape, &n)) + "}";
}

std::string recordJson(const calc::Record& r) {
    return "{\"caption\":" + quoted(r.caption) + ",\"question\":" + quoted(r.question) +
           ",\"inputs\":" + list(r.inputs, recordRowJson) +
           ",\"results\":" + list(r.results, recordRowJson) +
           ",\"notices\":" + list(r.notices, stringJson) +
           ",\"formulas\":" + list(r.calculation.formulas, stringJson) +
           ",\"circuit\":" + circuitJson(r.calculation.circuit) +
           ",\"changedSince\":" + (r.changedSince ? "true" : "false") +
           ",\"copiedText\":" + quoted(calc::copiedText(r)) + "}";
}

std::string noRecordJson(std::string_view why) {
    return "{\"none\":" + quoted(why) + "}";
}

std::string fieldOperationJson(std::string_view field, std::string_view text) {
    return "{\"op\":\"field\",\"name\":" + quoted(field) + ",\"text\":" + quoted(text) + "}";
}

std::string labelOperationJson(std::string_view label, std::string_view text) {
    return "{\"op\":\"label\",\"name\":" + quoted(label) + ",\"text\":" + quoted(text) + "}";
}

std::string visibleOperationJson(std::string_view label, bool visible) {
    return "{\"op\":\"visible\",\"name\":" + quoted(label) +
           ",\"visible\":" + (visible ? "true" : "false") + "}";
}

std::string enabledOperationJson(std::string_view command, bool enabled) {
    return "{\"op\":\"enabled\",\"name\":" + quoted(command) +
           ",\"enabled\":" + (enabled ? "true" : "false") + "}";
}

std::string noticeOperationJson(std::string_view text) {
    return "{\"op\":\"notice\",\"text\":" + quoted(text) + "}";
}

std::string circuitOperationJson(calc::CircuitShape shape, const calc::Circuit* numbers) {
    return "{\"op\":\"circuit\",\"shape\":" + shapeJson(shape) +
           ",\"numbers\":" + (numbers ? circuitJson(*numbers) : "null") +
           ",\"description\":" + quoted(calc::circuitDescription(shape, numbers)) + "}";
}

std::string quotedJson(std::string_view text) {
    return quoted(text);
}

} // namespace web
