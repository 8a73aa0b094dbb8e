// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator.h"
#include "fake_window.h"
#include "record.h"

#include <functional>
#include <optional>
#include <utility>

// A face without any GUI for a Calculator, as a real face behaves: every
// change of a field's text, typed or written, goes back to the calculator;
// the picture shown is kept; and a test may act while a notice is open, as a
// screen reader can.
class FakeFace : public FakeWindow {
  public:
    explicit FakeFace(const calc::Blueprint& blueprint) : calculator(blueprint, *this) {
        calculator.start();
    }

    calc::Calculator calculator;
    // Runs once, while the next notice is open.
    std::function<void(std::string_view notice)> duringNotice;
    std::optional<calc::Circuit> circuit; // what the picture carries; none when plain

    // The user types a whole new text into a field.
    void type(std::string_view field, std::string_view text) { setFieldText(field, text); }

    void setFieldText(std::string_view field, std::string_view text) override {
        const bool changed = fieldText(field) != text;
        reads.pop_back(); // that read was the face's own
        FakeWindow::setFieldText(field, text);
        if (changed)
            calculator.fieldChanged(field);
    }
    void showNotice(std::string_view text) override {
        FakeWindow::showNotice(text);
        if (duringNotice)
            std::exchange(duringNotice, nullptr)(text);
    }
    // Logged as "circuit <what a screen reader is told of it>" or "circuit plain".
    void showCircuit(const calc::Circuit* numbers) override {
        circuit = numbers ? std::optional(*numbers) : std::nullopt;
        log.push_back("circuit " + (numbers ? calc::circuitDescription(numbers) : "plain"));
    }
};
