// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's half of the browser tests that carry a design from one face
// to the other: the real windows, offscreen, each notice dismissed and
// printed.
//   design_on_desktop save FORM OPTION FILE   a calculator's example, saved
//   design_on_desktop open FILE COMMAND       a design opened, then a command
// Each prints the calculator's input fields and results as JSON, on one line.
#include "design_files.h"
#include "gui_fixture.h"
#include "program/calculators.h"
#include "windows.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

const calc::Choice* choiceOf(const QString& form) {
    for (const calc::Choice& choice : calc::kMainWindow.choices)
        if (form == QString::fromUtf8(choice.opens->form))
            return &choice;
    return nullptr;
}

QJsonObject shown(QWidget* window, std::span<const calc::Row> rows) {
    QJsonObject texts;
    for (const calc::Row& row : rows) {
        const QString name = QString::fromUtf8(row.control);
        if (auto* field = window->findChild<QLineEdit*>(name))
            texts[name] = field->text();
        else if (auto* label = window->findChild<QLabel*>(name))
            texts[name] = label->text();
    }
    return texts;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    view::setUpApplication();
    const QStringList args = QApplication::arguments();
    ModalWatchdog watchdog;
    if (args.size() == 5 && args[1] == "save") {
        const calc::Choice* choice = choiceOf(args[2]);
        if (!choice)
            return 2;
        view::chooseCalculator(choice->option);
        view::CalculatorWindow* window = view::openCalculator(*choice->opens);
        releaseOn(control(window, args[3].toStdString()));
        if (!window->saveDesignTo(args[4]))
            return 1;
        QJsonObject out{{"form", QString::fromUtf8(choice->opens->form)},
                        {"fields", shown(window, choice->opens->inputs)},
                        {"notices", QJsonValue::fromVariant(watchdog.takeTexts())}};
        std::puts(QJsonDocument(out).toJson(QJsonDocument::Compact).constData());
        return 0;
    }
    if (args.size() == 4 && args[1] == "open") {
        QStringList notices;
        const auto keep = [](std::string_view) { return false; }; // nothing is open
        if (!view::openDesignFile(args[2], {[&](std::string_view text) {
                                                notices << QString::fromUtf8(
                                                    text.data(), qsizetype(text.size()));
                                            },
                                            keep})) {
            std::fprintf(stderr, "%s\n", qPrintable(notices.join('\n')));
            return 1;
        }
        for (const calc::Choice& choice : calc::kMainWindow.choices)
            if (view::CalculatorWindow* window = view::openCalculator(*choice.opens)) {
                const QJsonObject before = shown(window, window->blueprint().inputs);
                clickOn(control(window, args[3].toStdString()));
                QCoreApplication::processEvents();
                QJsonObject out{{"form", QString::fromUtf8(window->blueprint().form)},
                                {"fields", before},
                                {"results", shown(window, window->blueprint().results)},
                                {"notices", QJsonValue::fromVariant(watchdog.takeTexts())}};
                std::puts(QJsonDocument(out).toJson(QJsonDocument::Compact).constData());
                return 0;
            }
        return 1;
    }
    std::fprintf(stderr, "usage: design_on_desktop save FORM OPTION FILE | open FILE COMMAND\n");
    return 2;
}
