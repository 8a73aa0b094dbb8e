// SPDX-License-Identifier: GPL-3.0-or-later
// The core for the browser: plain C functions a page calls, and a window
// whose operations are the page's own JavaScript (web/face.js). The page
// builds its controls from calvento_blueprint() and forwards its events here.
#include "blueprint.h"
#include "calculator.h"
#include "calculators.h"
#include "page_json.h"
#include "record.h"
#include "texts.h"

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
    void showCircuit(const calc::Circuit* numbers) override {
        js_show_circuit(handle_, numbers ? web::circuitJson(*numbers).c_str() : nullptr);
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
                                               &calc::kVerification, &calc::kSharedSink};

calc::Calculator* calculatorOf(int handle) {
    if (handle < 0 || size_t(handle) >= openCalculators.size() ||
        !openCalculators[size_t(handle)].calculator)
        return nullptr;
    return openCalculators[size_t(handle)].calculator.get();
}

std::string result;

} // namespace

extern "C" {

// The blueprint of calculator 0 (thermal resistances), 1 (dissipable powers),
// 2 (verification) or 3 (several devices on one sink) as JSON; -1 gives the
// main window's.
const char* calvento_blueprint(int calculator) {
    if (calculator < 0) {
        result = web::mainBlueprintJson(calc::kMainWindow);
    } else if (calculator < 4) {
        result = web::blueprintJson(*kCalculators[calculator]);
    } else {
        result.clear();
    }
    return result.c_str();
}

// Opens calculator 0 to 3 behind a page window; returns its handle.
int calvento_open(int calculator) {
    if (calculator < 0 || calculator > 3)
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

// The program's own texts beyond the windows' controls, as JSON.
const char* calvento_texts() {
    result = web::textsJson();
    return result.c_str();
}

// The record of the last calculation as JSON, for copy and the printed page;
// empty when a notice said why there is none.
const char* calvento_record(int handle) {
    result.clear();
    if (calc::Calculator* calculator = calculatorOf(handle))
        if (const auto record = calculator->recordOrNotice())
            result = web::recordJson(*record);
    return result.c_str();
}

// The record of the calculation on screen, with its mark of data changed
// since, for the page the browser prints by its own command: it shows no
// notice. When there is none, {"none": the text that says why}.
const char* calvento_current_record(int handle) {
    calc::Calculator* calculator = calculatorOf(handle);
    if (!calculator) {
        result = web::noRecordJson(calc::text::kNothingCalculated);
    } else if (const auto record = calculator->currentRecord()) {
        result = web::recordJson(*record);
    } else {
        result = web::noRecordJson(calculator->whyNoRecord());
    }
    return result.c_str();
}

} // extern "C"
