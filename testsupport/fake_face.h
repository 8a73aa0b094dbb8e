// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator.h"
#include "record.h"
#include "shown_state.h"
#include "window.h"

#include <functional>
#include <optional>
#include <utility>

// A face without any GUI for a Calculator, as a real face behaves: it shows
// what it is told (ShownState), forwards what the user types, keeps the
// picture shown, and lets a test act while a notice is open, as a screen
// reader can.
class FakeFace : public calc::Face, public ShownState {
  public:
    explicit FakeFace(const calc::Blueprint& blueprint) : calculator(blueprint, *this) {
        calculator.start();
    }

    calc::Calculator calculator;
    // Runs once, while the next notice is open.
    std::function<void(std::string_view notice)> duringNotice;
    std::optional<calc::Circuit> circuit; // what the picture carries; none when plain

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
    // Logged as "circuit <what a screen reader is told of it>".
    void showCircuit(calc::CircuitShape shape, const calc::Circuit* numbers) override {
        circuit = numbers ? std::optional(*numbers) : std::nullopt;
        log.push_back("circuit " +
                      (numbers ? calc::circuitDescription(shape, numbers) : std::string("plain")));
    }
};
