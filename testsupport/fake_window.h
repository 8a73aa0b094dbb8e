// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window.h"

#include <map>
#include <string>
#include <vector>

// A window for the calculation commands without any GUI: it answers field
// reads from `fields` and records every operation, in order, in `log`:
//   "notice <text>", "field <name>=<text>", "label <name>=<text>",
//   "show <name>", "hide <name>", "enable <name>", "disable <name>".
// Reads are recorded separately, in `reads`.
class FakeWindow : public calc::Window {
  public:
    std::map<std::string, std::string, std::less<>> fields;
    std::map<std::string, std::string, std::less<>> labels;
    std::map<std::string, bool, std::less<>> visible;
    std::map<std::string, bool, std::less<>> enabled;
    std::vector<std::string> log;
    mutable std::vector<std::string> reads;
    std::string separator = ".";
    // What the commands that succeeded computed, kept apart from the log.
    std::vector<calc::Calculation> calculations;

    std::string fieldText(std::string_view field) const override {
        reads.emplace_back(field);
        auto it = fields.find(field);
        return it == fields.end() ? std::string() : it->second;
    }
    void setFieldText(std::string_view field, std::string_view text) override {
        fields[std::string(field)] = text;
        log.push_back("field " + std::string(field) + "=" + std::string(text));
    }
    void setLabelText(std::string_view label, std::string_view text) override {
        labels[std::string(label)] = text;
        log.push_back("label " + std::string(label) + "=" + std::string(text));
    }
    void setLabelVisible(std::string_view label, bool on) override {
        visible[std::string(label)] = on;
        log.push_back((on ? "show " : "hide ") + std::string(label));
    }
    void setCommandEnabled(std::string_view command, bool on) override {
        enabled[std::string(command)] = on;
        log.push_back((on ? "enable " : "disable ") + std::string(command));
    }
    void showNotice(std::string_view text) override {
        log.push_back("notice " + std::string(text));
    }
    std::string decimalSeparator() const override { return separator; }
    void showCalculation(const calc::Calculation& done) override { calculations.push_back(done); }

    std::vector<std::string> notices() const {
        std::vector<std::string> out;
        for (const std::string& entry : log)
            if (entry.rfind("notice ", 0) == 0)
                out.push_back(entry.substr(7));
        return out;
    }
};
