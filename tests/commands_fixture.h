// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fake_window.h"
#include "one_device/commands.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

// The commands by name, so that test tables can name them in a column.
using Command = void (*)(calc::Window&);

inline Command commandNamed(const QString& name) {
    static const std::map<QString, Command> commands = {
        {"verify", calc::verifyWithKnownSink},
        {"sizeR", calc::sizeFromResistances},
        {"sizeP", calc::sizeFromPowers},
        {"recalcR", calc::recalculateRsaFromResistances},
        {"recalcP", calc::recalculateRsaFromPowers},
    };
    return commands.at(name);
}

// The 2N3055 example of each window, as its example action writes it.
inline std::map<std::string, std::string, std::less<>> example2N3055(const QString& command) {
    if (command == "verify")
        return {{"Text1", "5"}, {"Text2", "10"}, {"Text4", "40"}, {"Text5", "1.5"}, {"Text6", "1"}};
    if (command.endsWith('R'))
        return {{"Text1", "39.7"}, {"Text2", "10"},  {"Text3", "190"},
                {"Text4", "40"},   {"Text5", "1.5"}, {"Text6", "1"}};
    return {{"Text10", "200"}, {"Text9", "25"},  {"Text7", "25"},
            {"Text1", "4.4"},  {"Text5", "115"}, {"Text2", "10"},
            {"Text3", "190"},  {"Text4", "40"},  {"Text6", "1"}};
}

// Fills a fake window from "Field=text" pairs.
inline void fill(FakeWindow& window, const QStringList& assignments) {
    for (const QString& assignment : assignments) {
        const qsizetype eq = assignment.indexOf('=');
        window.fields[assignment.left(eq).toStdString()] = assignment.mid(eq + 1).toStdString();
    }
}

inline QStringList toQt(const std::vector<std::string>& list) {
    QStringList out;
    for (const std::string& s : list)
        out << QString::fromStdString(s);
    return out;
}
