// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// What a window shows after the operations it was given, and every operation
// in order, in `log`:
//   "notice <text>", "field <name>=<text>", "label <name>=<text>",
//   "show <name>", "hide <name>", "enable <name>", "disable <name>".
struct ShownState {
    std::map<std::string, std::string, std::less<>> fields;
    std::map<std::string, std::string, std::less<>> labels;
    std::map<std::string, bool, std::less<>> visible;
    std::map<std::string, bool, std::less<>> enabled;
    std::vector<std::string> log;
    std::string separator = ".";

    void field(std::string_view name, std::string_view text) {
        fields[std::string(name)] = text;
        log.push_back("field " + std::string(name) + "=" + std::string(text));
    }
    void label(std::string_view name, std::string_view text) {
        labels[std::string(name)] = text;
        log.push_back("label " + std::string(name) + "=" + std::string(text));
    }
    void show(std::string_view name, bool on) {
        visible[std::string(name)] = on;
        log.push_back((on ? "show " : "hide ") + std::string(name));
    }
    void enable(std::string_view name, bool on) {
        enabled[std::string(name)] = on;
        log.push_back((on ? "enable " : "disable ") + std::string(name));
    }
    void notice(std::string_view text) { log.push_back("notice " + std::string(text)); }

    std::vector<std::string> notices() const {
        std::vector<std::string> out;
        for (const std::string& entry : log)
            if (entry.starts_with("notice "))
                out.push_back(entry.substr(7));
        return out;
    }
};
