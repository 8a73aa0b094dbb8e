// SPDX-License-Identifier: GPL-3.0-or-later
// Plays a script of user actions on the core through a recording face and
// prints every window operation, one per line: the native half of the
// differential run against the browser build (web/tests). Script lines:
//   open N             the calculator of the main window's choice N (from 0)
//   type FIELD TEXT    the user's new text for a field (TEXT may be empty; "\n"
//                      ends a line of a text of several lines)
//   option NAME        an option chosen
//   command NAME       a command pressed
//   copy               "Copia dati e risultati"
//   mark               prints "mark": where one action's operations end
#include "engine/record.h"
#include "fake_face.h"
#include "program/calculators.h"

#include <iostream>
#include <memory>
#include <string>

// A text of several lines, written on one line of the script with "\n"
// where each line ends (numbers and names hold no backslash).
std::string linesOf(std::string text) {
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

int main() {
    std::unique_ptr<FakeFace> face;
    size_t printed = 0;
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::string verb = line.substr(0, line.find(' '));
        const std::string rest = line.size() > verb.size() ? line.substr(verb.size() + 1) : "";
        if (verb == "open") {
            const auto& choices = calc::kMainWindow.choices;
            face = std::make_unique<FakeFace>(
                *choices[size_t(std::stoi(rest)) % choices.size()].opens, true);
            face->log.insert(face->log.begin(), "open " + rest);
            printed = 0;
        } else if (!face) {
            continue;
        } else if (verb == "mark") {
            face->log.push_back("mark");
        } else if (verb == "type") {
            const std::string field = rest.substr(0, rest.find(' '));
            face->type(field,
                       linesOf(rest.size() > field.size() ? rest.substr(field.size() + 1) : ""));
        } else if (verb == "option") {
            face->calculator.optionActivated(rest);
        } else if (verb == "command") {
            face->calculator.commandPressed(rest);
        } else if (verb == "copy") {
            if (const auto record = face->calculator.recordOrNotice())
                face->log.push_back("copy " + calc::copiedText(*record));
        }
        // A field of several lines is printed on one, its line ends as "\n".
        for (; printed < face->log.size(); ++printed) {
            std::string entry = face->log[printed];
            if (entry.starts_with("field "))
                for (size_t at = 0; (at = entry.find('\n', at)) != std::string::npos; at += 2)
                    entry.replace(at, 1, "\\n");
            std::cout << entry << '\n';
        }
    }
    return 0;
}
