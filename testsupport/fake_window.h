// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/window.h"
#include "shown_state.h"

#include <vector>

// The window as a calculation command sees it, without any GUI and without a
// calculator's rules: it answers field reads from `fields` and records every
// operation (ShownState). Reads are recorded separately, in `reads`.
class FakeWindow : public calc::Window, public ShownState {
  public:
    mutable std::vector<std::string> reads;
    // What the commands that succeeded computed, kept apart from the log.
    std::vector<calc::Calculation> calculations;

    std::string fieldText(std::string_view name) const override {
        reads.emplace_back(name);
        auto it = fields.find(name);
        return it == fields.end() ? std::string() : it->second;
    }
    void setFieldText(std::string_view name, std::string_view text) override { field(name, text); }
    void setLabelText(std::string_view name, std::string_view text) override { label(name, text); }
    void setLabelVisible(std::string_view name, bool on) override { show(name, on); }
    // A label is shown unless it was hidden.
    bool labelVisible(std::string_view name) const override {
        auto it = visible.find(name);
        return it == visible.end() || it->second;
    }
    void setCommandEnabled(std::string_view name, bool on) override { enable(name, on); }
    void showNotice(std::string_view text) override { notice(text); }
    std::string decimalSeparator() const override { return separator; }
    std::string_view resultShownOf() const override { return resultShown; }
    void openDesignText(std::string_view design) override { designs.emplace_back(design); }
    std::string resultShown;          // what resultShownOf answers
    std::vector<std::string> designs; // every design asked to open
    void recordCalculation(const calc::Calculation& done) override { calculations.push_back(done); }
};
