// SPDX-License-Identifier: GPL-3.0-or-later
// The core for the browser: plain C functions a page calls, and a window
// whose operations are the page's own JavaScript (web/face.js). The page
// builds its controls from calvento_blueprint() and forwards its events here.
#include "blueprint.h"
#include "calculator.h"
#include "navigation.h"
#include "record.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// The page's window operations, for the calculator `handle`.
extern "C" {
char* js_field_text(int handle, const char* field); // malloc'd UTF-8, freed here
void js_set_field_text(int handle, const char* field, const char* text);
void js_set_label_text(int handle, const char* label, const char* text);
void js_set_label_visible(int handle, const char* label, int visible);
void js_set_command_enabled(int handle, const char* command, int enabled);
void js_show_notice(int handle, const char* text);
void js_show_circuit(int handle, const char* json); // null: the plain picture
char* js_decimal_separator(int handle);
}

namespace {

std::string take(char* text) {
    std::string owned = text ? text : "";
    std::free(text);
    return owned;
}

// A JSON string literal.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

class PageWindow final : public calc::Window {
  public:
    explicit PageWindow(int handle) : handle_(handle) {}

    std::string fieldText(std::string_view field) const override {
        return take(js_field_text(handle_, std::string(field).c_str()));
    }
    void setFieldText(std::string_view field, std::string_view text) override {
        js_set_field_text(handle_, std::string(field).c_str(), std::string(text).c_str());
    }
    void setLabelText(std::string_view label, std::string_view text) override {
        js_set_label_text(handle_, std::string(label).c_str(), std::string(text).c_str());
    }
    void setLabelVisible(std::string_view label, bool visible) override {
        js_set_label_visible(handle_, std::string(label).c_str(), visible);
    }
    void setCommandEnabled(std::string_view command, bool enabled) override {
        js_set_command_enabled(handle_, std::string(command).c_str(), enabled);
    }
    void showNotice(std::string_view text) override {
        js_show_notice(handle_, std::string(text).c_str());
    }
    std::string decimalSeparator() const override { return take(js_decimal_separator(handle_)); }
    void showCircuit(const calc::Circuit* n) override {
        if (!n) {
            js_show_circuit(handle_, nullptr);
            return;
        }
        const std::string json = "{\"withSink\":" + std::string(n->withSink ? "true" : "false") +
                                 ",\"pd\":" + quoted(n->pd) + ",\"tj\":" + quoted(n->tj) +
                                 ",\"tc\":" + quoted(n->tc) + ",\"ts\":" + quoted(n->ts) +
                                 ",\"ta\":" + quoted(n->ta) + ",\"rjc\":" + quoted(n->rjc) +
                                 ",\"rcs\":" + quoted(n->rcs) + ",\"rsa\":" + quoted(n->rsa) +
                                 ",\"rja\":" + quoted(n->rja) +
                                 ",\"description\":" + quoted(calc::circuitDescription(n)) + "}";
        js_show_circuit(handle_, json.c_str());
    }

  private:
    int handle_;
};

struct Open {
    std::unique_ptr<PageWindow> window;
    std::unique_ptr<calc::Calculator> calculator;
};
std::vector<Open> openCalculators;

const calc::Blueprint* const kCalculators[] = {&calc::kResistanceSizing, &calc::kPowerSizing,
                                               &calc::kVerification};

calc::Calculator* calculatorOf(int handle) {
    if (handle < 0 || size_t(handle) >= openCalculators.size() ||
        !openCalculators[size_t(handle)].calculator)
        return nullptr;
    return openCalculators[size_t(handle)].calculator.get();
}

std::string rowJson(const calc::Row& row) {
    return "{\"kind\":" + quoted(row.kind == calc::Row::Kind::Field ? "field" : "display") +
           ",\"control\":" + quoted(row.control) + ",\"symbol\":" + quoted(row.symbol) +
           ",\"unit\":" + quoted(row.unit) + ",\"description\":" + quoted(row.description) + "}";
}

std::string captionJson(const calc::Caption& c) {
    return "{\"control\":" + quoted(c.control) + ",\"text\":" + quoted(c.text) + "}";
}

std::string colourJson(calc::Colour c) {
    char text[8];
    static const char* digits = "0123456789ABCDEF";
    text[0] = '#';
    const unsigned char parts[] = {c.red, c.green, c.blue};
    for (int i = 0; i < 3; ++i) {
        text[1 + 2 * i] = digits[parts[i] >> 4];
        text[2 + 2 * i] = digits[parts[i] & 15];
    }
    text[7] = 0;
    return quoted(text);
}

template <class T, class F> std::string list(std::span<const T> items, F each) {
    std::string out = "[";
    for (const T& item : items)
        out += (out.size() > 1 ? "," : "") + each(item);
    return out + "]";
}

std::string blueprintJson(const calc::Blueprint& b) {
    auto name = [](calc::Name n) { return quoted(n); };
    auto tint = [](const calc::Tint& t) {
        return "{\"control\":" + quoted(t.control) + ",\"colour\":" + colourJson(t.colour) + "}";
    };
    auto action = [](const calc::Action& a) { return quoted(a.command); };
    return "{\"form\":" + quoted(b.form) + ",\"caption\":" + quoted(b.caption) +
           ",\"question\":" + quoted(b.question) + ",\"background\":" + colourJson(b.background) +
           ",\"text\":" + colourJson(b.text) + ",\"picture\":" + quoted(b.picture) +
           ",\"captions\":" + list(b.captions, captionJson) +
           ",\"inputs\":" + list(b.inputs, rowJson) + ",\"results\":" + list(b.results, rowJson) +
           ",\"commandGrounds\":" + list(b.commandGrounds, tint) +
           ",\"labelLetters\":" + list(b.labelLetters, tint) + ",\"bold\":" + list(b.bold, name) +
           ",\"examples\":[" + quoted(b.examples[0].option) + "," + quoted(b.examples[1].option) +
           "],\"clear\":" + quoted(b.clear.option) + ",\"actions\":" + list(b.actions, action) +
           ",\"close\":" + quoted(b.close) + "}";
}

std::string result;

} // namespace

extern "C" {

// The blueprint of calculator 0 (thermal resistances), 1 (dissipable powers)
// or 2 (verification) as JSON; -1 gives the main window's.
const char* calvento_blueprint(int calculator) {
    if (calculator < 0) {
        const calc::MainBlueprint& m = calc::kMainWindow;
        auto choice = [](const calc::Choice& c) {
            return "{\"option\":" + quoted(c.option) +
                   ",\"background\":" + colourJson(c.background) +
                   ",\"text\":" + colourJson(c.text) + "}";
        };
        result = "{\"form\":" + quoted(m.form) + ",\"caption\":" + quoted(m.caption) +
                 ",\"background\":" + colourJson(m.background) + ",\"text\":" + colourJson(m.text) +
                 ",\"captions\":" + list(m.captions, captionJson) +
                 ",\"choices\":" + list(m.choices, choice) + ",\"close\":" + quoted(m.close) + "}";
    } else if (calculator < 3) {
        result = blueprintJson(*kCalculators[calculator]);
    } else {
        result.clear();
    }
    return result.c_str();
}

// Opens calculator 0, 1 or 2 behind a page window; returns its handle.
int calvento_open(int calculator) {
    if (calculator < 0 || calculator > 2)
        return -1;
    const int handle = int(openCalculators.size());
    openCalculators.push_back({std::make_unique<PageWindow>(handle), nullptr});
    openCalculators.back().calculator = std::make_unique<calc::Calculator>(
        *kCalculators[calculator], *openCalculators.back().window);
    openCalculators.back().calculator->start();
    return handle;
}

void calvento_close(int handle) {
    if (calculatorOf(handle))
        openCalculators[size_t(handle)] = {};
}

void calvento_field_changed(int handle, const char* field) {
    if (calc::Calculator* calculator = calculatorOf(handle))
        calculator->fieldChanged(field);
}

void calvento_option(int handle, const char* option) {
    if (calc::Calculator* calculator = calculatorOf(handle))
        calculator->optionActivated(option);
}

void calvento_command(int handle, const char* command) {
    if (calc::Calculator* calculator = calculatorOf(handle))
        calculator->commandPressed(command);
}

int calvento_busy(int handle) {
    calc::Calculator* calculator = calculatorOf(handle);
    return calculator && calculator->busy();
}

// The text "Copia dati e risultati" copies; empty when a notice said why
// there is none.
const char* calvento_copied_text(int handle) {
    result.clear();
    if (calc::Calculator* calculator = calculatorOf(handle))
        if (const auto record = calculator->recordOrNotice())
            result = calc::copiedText(*record);
    return result.c_str();
}

} // extern "C"
