// SPDX-License-Identifier: GPL-3.0-or-later
// The core for the browser: plain C functions a page calls. Each call that
// acts on a calculator returns what it did to the window as a list of window
// operations (page_json.h), which the page plays; the core calls into the
// page only to measure a picture's text (drawing_json.cpp). The page builds
// its controls from the blueprints and forwards the user's events here.
#include "engine/calculator.h"
#include "engine/navigation.h"
#include "engine/record.h"
#include "engine/texts.h"
#include "files/design_file.h"
#include "files/json_reader.h"
#include "files/json_writer.h"
#include "language/catalogue.h"
#include "page_face.h"
#include "page_json.h"
#include "program/calculators.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Open {
    std::unique_ptr<web::PageFace> face;
    std::unique_ptr<calc::Calculator> calculator;
};
std::vector<Open> openCalculators; // by handle; a closed one stays empty
// What the calculators closed by another option held, for the page's life.
calc::TypingLeft typingLeft;

calc::Calculator* calculatorOf(int handle) {
    if (handle < 0 || size_t(handle) >= openCalculators.size())
        return nullptr;
    return openCalculators[size_t(handle)].calculator.get();
}

int handleOf(const calc::Blueprint& blueprint) {
    for (size_t handle = 0; handle < openCalculators.size(); ++handle)
        if (const auto& open = openCalculators[handle].calculator;
            open && &open->blueprint() == &blueprint)
            return int(handle);
    return -1;
}

// The page's calculators as the navigation rule sees them, with what one
// choice did. A calculator is never busy between calls: while the page plays
// a notice, nothing else on it can be used.
class PageDesktop final : public calc::Desktop {
  public:
    explicit PageDesktop(std::string separator) : separator_(std::move(separator)) {}

    bool isOpen(const calc::Blueprint& calculator) const override {
        return handleOf(calculator) >= 0;
    }
    bool isBusy(const calc::Blueprint&) const override { return false; }
    void close(const calc::Blueprint& calculator) override {
        const int handle = handleOf(calculator);
        closed.push_back(handle);
        openCalculators[size_t(handle)] = {};
    }
    void openOrRaise(const calc::Blueprint& calculator) override {
        if (isOpen(calculator)) {
            raised = handleOf(calculator);
            return;
        }
        opened = int(openCalculators.size());
        auto face = std::make_unique<web::PageFace>(separator_);
        auto started = std::make_unique<calc::Calculator>(calculator, *face);
        started->start();
        openCalculators.push_back({std::move(face), std::move(started)});
    }
    bool holdsUnsavedTyping(const calc::Blueprint& calculator) const override {
        return calculatorOf(handleOf(calculator))->holdsUnsavedTyping();
    }
    calc::Calculator::Typing typing(const calc::Blueprint& calculator) const override {
        return calculatorOf(handleOf(calculator))->typing();
    }
    void resume(const calc::Blueprint& calculator, const calc::Calculator::Typing& left) override {
        calculatorOf(handleOf(calculator))->resume(left);
    }

    std::vector<int> closed;
    int opened = -1, raised = -1;

  private:
    std::string separator_;
};

std::string operationsOf(int handle) {
    return openCalculators[size_t(handle)].face->takeOperations();
}

std::string result; // what the last call returned, until the next

const char* answer(std::string text) {
    result = std::move(text);
    return result.c_str();
}

// {"operations": [...]} of a call on an open calculator; none for none.
template <class Act> const char* act(int handle, Act act) {
    web::JsonWriter json;
    json.beginObject().key("operations");
    if (calc::Calculator* calculator = calculatorOf(handle)) {
        act(*calculator);
        json.written(operationsOf(handle));
    } else {
        json.beginArray().endArray();
    }
    return answer(json.endObject().text());
}

// What the navigation rule did on a choice, as calvento_choose returns it;
// with `design`, the calculator shown opens it, and its operations follow.
std::string chosen(std::string_view option, const char* separator,
                   const calc::design::Opened* design) {
    PageDesktop desktop(separator ? separator : ".");
    web::JsonWriter json;
    json.beginObject();
    if (!calc::chooseCalculator(desktop, calc::kMainWindow, option, typingLeft))
        return json.key("refused").boolean(true).endObject().text();
    json.key("closed").beginArray();
    for (int handle : desktop.closed)
        json.number(handle);
    json.endArray();
    const int shown = desktop.opened >= 0 ? desktop.opened : desktop.raised;
    if (design)
        openCalculators[size_t(shown)].calculator->openDesign(design->fields, design->origin);
    if (desktop.opened >= 0) {
        const calc::Calculator& opened = *openCalculators[size_t(desktop.opened)].calculator;
        json.key("opened").beginObject();
        json.key("handle").number(desktop.opened);
        // The main view's option that opens it, for the keyboard to go back to.
        json.key("option").string(calc::optionOpening(calc::kMainWindow, opened.blueprint()));
        json.key("blueprint").written(web::blueprintJson(opened.blueprint()));
        json.key("operations").written(operationsOf(desktop.opened));
        json.endObject();
    } else {
        json.key("raised").number(desktop.raised);
        json.key("operations").written(operationsOf(desktop.raised));
    }
    return json.endObject().text();
}

// A design read: its notice, the question to ask before it replaces typing
// (unless `asked`), or its calculator chosen with its fields.
const char* openedAnswer(const calc::design::Opened& opened, const char* separator, bool asked) {
    web::JsonWriter json;
    if (!opened.calculator)
        return answer(json.beginObject().key("notice").string(opened.notice).endObject().text());
    if (const std::string question =
            asked ? std::string() : calc::questionBeforeDesign(PageDesktop("."), calc::kMainWindow);
        !question.empty())
        return answer(json.beginObject().key("question").string(question).endObject().text());
    return answer(
        chosen(calc::optionOpening(calc::kMainWindow, *opened.calculator), separator, &opened));
}

// A file's bytes, sent by the page as two hexadecimal digits each so that
// any byte crosses as it is.
std::string bytesOf(const char* hex) {
    const std::string_view digits = hex ? hex : "";
    std::string bytes;
    bytes.reserve(digits.size() / 2);
    const auto value = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : 0;
    };
    for (size_t at = 0; at + 1 < digits.size(); at += 2)
        bytes += static_cast<char>(value(digits[at]) * 16 + value(digits[at + 1]));
    return bytes;
}

} // namespace

extern "C" {

// The main window's blueprint as JSON (choice -1), or that of the calculator
// its choice `choice` opens; empty for none.
const char* calvento_blueprint(int choice) {
    const auto& choices = calc::kMainWindow.choices;
    if (choice < 0)
        return answer(web::mainBlueprintJson(calc::kMainWindow));
    if (size_t(choice) < choices.size())
        return answer(web::blueprintJson(*choices[size_t(choice)].opens));
    return answer("");
}

// The program's own texts beyond the windows' controls, as JSON.
const char* calvento_texts() {
    return answer(web::textsJson());
}

// The main window's option `option` was chosen; `separator` is the user's
// decimal separator. What the navigation rule did: {"refused": true}, or
// {"closed": [handles], "raised": handle} for a calculator already open, or
// {"closed": [handles], "opened": {"handle", "option", "blueprint", "operations"}} with
// the operations of the new calculator's start state.
const char* calvento_choose(const char* option, const char* separator) {
    return answer(chosen(option ? option : "", separator, nullptr));
}

// "Esci": the calculator closes, its data discarded.
void calvento_close(int handle) {
    if (calculatorOf(handle))
        openCalculators[size_t(handle)] = {};
}

// The user gave a field a new text.
const char* calvento_typed(int handle, const char* field, const char* text) {
    return act(handle, [&](calc::Calculator& calculator) {
        calculator.fieldTyped(field ? field : "", text ? text : "");
    });
}

const char* calvento_option(int handle, const char* option) {
    return act(handle, [&](calc::Calculator& calculator) {
        calculator.optionActivated(option ? option : "");
    });
}

const char* calvento_command(int handle, const char* command) {
    return act(handle, [&](calc::Calculator& calculator) {
        calculator.commandPressed(command ? command : "");
    });
}

// The record of the last calculation, for copy and the printed page:
// {"operations": [the notice that says why there is none], "record": record
// or null}.
const char* calvento_record(int handle) {
    web::JsonWriter json;
    json.beginObject();
    calc::Calculator* calculator = calculatorOf(handle);
    const auto record = calculator ? calculator->recordOrNotice() : std::nullopt;
    json.key("operations");
    if (calculator)
        json.written(operationsOf(handle));
    else
        json.beginArray().endArray();
    json.key("record");
    if (record)
        json.written(web::recordJson(*record));
    else
        json.null();
    return answer(json.endObject().text());
}

// The sheet the browser prints by any command, laid out by the core: the
// record of the calculation on screen, with its mark of data changed since
// and dated `year`..`minute` on the user's clock, or, when there is none, the
// line that says why. It shows no notice.
const char* calvento_printed(int handle, int year, int month, int day, int hour, int minute) {
    calc::Calculator* calculator = calculatorOf(handle);
    if (!calculator)
        return answer(
            web::printedJson(calc::record_layout::noRecordLayout(calc::text::kNothingCalculated)));
    if (const auto record = calculator->currentRecord())
        return answer(web::printedJson(
            calc::record_layout::layout(*record, {year, month, day, hour, minute})));
    return answer(web::printedJson(calc::record_layout::noRecordLayout(calculator->whyNoRecord())));
}

// The design in an open calculator, to save: {"file": its design file,
// "name": the name to save it under}, from then on counted as saved; or
// {"notice": why not} when the file could not be opened again; {} for none.
const char* calvento_design(int handle) {
    web::JsonWriter json;
    json.beginObject();
    if (calc::Calculator* calculator = calculatorOf(handle)) {
        const calc::Blueprint& blueprint = calculator->blueprint();
        const auto& origin = calculator->origin(); // Pd handed on still says where it came from
        const std::string file = calc::design::write(blueprint, calculator->design(),
                                                     origin ? origin->sentence : std::string());
        if (const std::string why = calc::design::whyNotReopened(file); !why.empty()) {
            json.key("notice").string(why);
        } else {
            calculator->designSaved();
            json.key("file").string(file);
            json.key("name").string(calc::fillFormula(calc::text::design::kFileName,
                                                      {calc::language::shown(blueprint.caption)}));
        }
    }
    return answer(json.endObject().text());
}

// The address of the page `page` that opens the calculator's design, as a
// JSON string; empty for none.
const char* calvento_link(int handle, const char* page) {
    const calc::Calculator* calculator = calculatorOf(handle);
    return answer(web::jsonString(
        calculator
            ? calc::design::link(page ? page : "", calculator->blueprint(), calculator->design())
            : ""));
}

// The link of `page` to the calculator's design, to copy: {"link": it}, or
// {"notice": why not} when it is longer than reaches whoever opens it whole;
// {} for none.
const char* calvento_copied_link(int handle, const char* page) {
    web::JsonWriter json;
    json.beginObject();
    if (const calc::Calculator* calculator = calculatorOf(handle)) {
        const std::string link =
            calc::design::link(page ? page : "", calculator->blueprint(), calculator->design());
        if (const std::string why = calc::design::whyLinkNotReopened(link); !why.empty())
            json.key("notice").string(why);
        else
            json.key("link").string(link);
    }
    return answer(json.endObject().text());
}

// Opens a design file's text (`isLink` 0), or what follows "#" in a link
// (`isLink` 1): {"notice": why not} when it cannot, and nothing changes;
// {"question": the question} when it would replace typing not saved and the
// user has not been `asked` yet, and nothing changes; otherwise what
// calvento_choose returns for its calculator, whose operations then include
// the fields written.
const char* calvento_open_design(const char* text, int isLink, const char* separator, int asked) {
    const std::string_view given = text ? text : "";
    return openedAnswer(isLink ? calc::design::readLink(given) : calc::design::read(given),
                        separator, asked != 0);
}

// A design file's bytes, each as two hexadecimal digits, so that any byte
// crosses from the page as it is; answered as calvento_open_design.
const char* calvento_open_design_file(const char* hex, const char* separator, int asked) {
    return openedAnswer(calc::design::read(bytesOf(hex)), separator, asked != 0);
}

// A file of a table chosen for the field of several lines `field`: its name
// and its bytes, each as two hexadecimal digits.
const char* calvento_lines_file(int handle, const char* field, const char* name, const char* hex) {
    return act(handle, [&](calc::Calculator& calculator) {
        calculator.fileOpened(field ? field : "", name ? name : "", bytesOf(hex));
    });
}

// The room the page has for the calculator's plot, in CSS pixels: the plot
// is laid out for it from now on, and the one shown, if any, again at once.
const char* calvento_plot_width(int handle, double width) {
    return act(handle, [&](calc::Calculator&) {
        openCalculators[size_t(handle)].face->setPlotWidth(width);
    });
}

// The language of the texts from now on: `code` and its catalogue as the
// site's build writes it ({"entries": [[key, text], ...]}), Italian's too, as
// this core has ids in place of its texts (calc/language/text_mark.h); the
// tests' pseudo-language is made from the Italian catalogue's texts.
// {"language": the code in use}: the one asked for, or Italian for a
// catalogue that cannot be read.
const char* calvento_use_language(const char* code, const char* catalogue) {
    // Kept for as long as the language is in use: the entries point into it.
    static std::vector<std::pair<std::string, std::string>> texts;
    static std::vector<calc::language::Entry> entries;
    texts.clear();
    entries.clear();
    const std::string_view asked = code ? code : "";
    const auto read = calc::json::read(catalogue ? catalogue : "");
    const calc::json::Object* object = read ? read->object() : nullptr;
    const auto found = object ? object->find("entries") : calc::json::Object::const_iterator{};
    const calc::json::Array* pairs =
        object && found != object->end() ? found->second.array() : nullptr;
    if (!pairs) {
        calc::language::use(calc::language::kItalian, {});
    } else {
        const bool pseudo = asked == calc::language::kPseudo;
        for (const calc::json::Value& pair : *pairs) {
            const calc::json::Array* both = pair.array();
            if (both && both->size() == 2 && (*both)[0].string() && (*both)[1].string())
                texts.emplace_back(*(*both)[0].string(),
                                   pseudo ? calc::language::pseudo(*(*both)[1].string())
                                          : *(*both)[1].string());
        }
        for (const auto& [source, translation] : texts)
            entries.push_back({source, translation});
        calc::language::use(asked, entries);
    }
    web::JsonWriter json;
    json.beginObject().key("language").string(calc::language::inUse()).endObject();
    return answer(json.text());
}

// The language the user's browser prefers, among those Calvento has:
// `preferred` is navigator.languages as a JSON array. A JSON string.
const char* calvento_chosen_language(const char* preferred) {
    std::vector<std::string> codes;
    if (const auto read = calc::json::read(preferred ? preferred : "[]"))
        if (const calc::json::Array* list = read->array())
            for (const calc::json::Value& code : *list)
                if (code.string())
                    codes.push_back(*code.string());
    return answer(web::jsonString(calc::language::chosen(codes)));
}

} // extern "C"
