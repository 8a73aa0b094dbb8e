// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/circuit_drawing.h"
#include "drawing/plot.h"
#include "engine/calculator.h"
#include "engine/record.h"
#include "language/catalogue.h"
#include "shown_state.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace recorded {
namespace p = calc::protocol;
inline std::string words(p::String*, std::string_view text) {
    return std::string(text);
}
inline std::string words(p::Text*, std::string_view text) {
    return calc::language::shown(text);
}
inline std::string words(p::Boolean*, bool on) {
    return on ? "true" : "false";
}
inline std::string words(p::Drawing*, const calc::drawing::Drawing& drawing) {
    return drawing.description;
}
inline std::string words(p::PlotOrNone*, const calc::plot::Plot* plot) {
    return plot ? "shown" : "none";
}
} // namespace recorded

// Every operation of face_protocol.h logged alike, "<op> <key>=<value> ...",
// as the differential run words an operation it has no words of its own for:
// an operation added to the description is recorded, and compared between the
// builds, with no change here.
class RecordingFace : public calc::Face, public ShownState {
  public:
#define CALVENTO_RECORD_KEY(key, Type, value, note)                                                \
    +" " #key "=" + recorded::words(static_cast<calc::protocol::Type*>(nullptr), value)
#define CALVENTO_RECORD_OPERATION(op, member, parameters, keys)                                    \
    void member parameters override {                                                              \
        log.push_back(std::string(#op) keys(CALVENTO_RECORD_KEY));                                 \
    }
    CALVENTO_FACE_OPERATIONS(CALVENTO_RECORD_OPERATION)
#undef CALVENTO_RECORD_OPERATION
#undef CALVENTO_RECORD_KEY
};

// A face without any GUI for a Calculator, as a real face behaves: it shows
// what it is told (ShownState), forwards what the user types, keeps the
// picture shown, and lets a test act while a notice is open, as a screen
// reader can. The operations the tests read have words of their own.
class FakeFace : public RecordingFace {
  public:
    // `logsDrawing`: each circuit's line ends with the count of its drawing's
    // primitives, so that two runs compare the pictures' layout too.
    explicit FakeFace(const calc::Blueprint& blueprint, bool logsDrawing = false)
        : calculator(blueprint, *this), logsDrawing_(logsDrawing) {
        calculator.start();
    }

    calc::Calculator calculator;
    // Runs once, while the next notice is open.
    std::function<void(std::string_view notice)> duringNotice;
    std::optional<calc::Circuit> circuit; // what the picture carries; none when plain
    std::optional<calc::plot::Plot> plot; // the plot shown, if any

    // The user types a whole new text into a field: the face shows it, then
    // tells the calculator.
    void type(std::string_view name, std::string_view text) {
        field(name, text);
        calculator.fieldTyped(name, text);
    }

    void setFieldText(std::string_view name, std::string_view text) override { field(name, text); }
    void setLabelText(std::string_view name, std::string_view text) override { label(name, text); }
    void setLabelVisible(std::string_view name, bool on) override { show(name, on); }
    void setCommandEnabled(std::string_view name, bool on) override { enable(name, on); }
    void showNotice(std::string_view text) override {
        notice(text);
        if (duringNotice)
            std::exchange(duringNotice, nullptr)(text);
    }
    std::string decimalSeparator() const override { return separator; }
    // Logged as "circuit <what a screen reader is told of it>", "plain" in
    // place of the words when it carries no numbers.
    void showCircuit(calc::CircuitShape shape, const calc::Circuit* numbers) override {
        circuit = numbers ? std::optional(*numbers) : std::nullopt;
        const calc::drawing::Drawing drawing = calc::circuitDrawing(shape, numbers);
        std::string line = "circuit " + (numbers ? drawing.description : std::string("plain"));
        if (logsDrawing_)
            line += " (" + std::to_string(drawing.primitives.size()) + " primitives)";
        log.push_back(line);
    }

    // Logged only with the drawings' counts: "plot <its name> (N primitives)",
    // or "plot none" when it goes.
    void showPlot(const calc::plot::Plot* shown) override {
        plot = shown ? std::optional(*shown) : std::nullopt;
        if (!logsDrawing_)
            return;
        if (!shown) {
            log.push_back("plot none");
            return;
        }
        const calc::drawing::Drawing drawing = calc::plot::plotDrawing(*shown);
        log.push_back("plot " + drawing.name + " (" + std::to_string(drawing.primitives.size()) +
                      " primitives)");
    }

  private:
    // Set before the calculator starts, which shows the first picture.
    const bool logsDrawing_;
};
