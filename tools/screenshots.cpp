// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of the main window and of each calculator window after its
// 2N3055 example run, for the user guide, with the circuit picture of the
// green window and its design record (PDF); with --empty, of each calculator
// window as it opens, too; with --screen, of the whole screen with each
// calculator window alone on it after its example run, as the window manager
// placed it.
// Usage: calvento_screenshots OUTPUT_DIR [--empty | --screen] [--language en]
// (Italian, the program's own language, unless --language says another).

#include "language/compiled_catalogues.h"
#include "program/calculators.h"
#include "windows.h"
#include <QLabel>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <QTimer>
#include <vector>

#include <vector>

namespace {

// Dismisses every notice the example runs show.
void dismissNotices() {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    timer->start(20);
}

void save(QWidget* window, const QString& dir, const QString& name) {
    window->show();
    QApplication::processEvents();
    window->grab().save(dir + '/' + name + ".png");
}

// The first example, then the first command.
void runExample(QWidget* window) {
    const calc::Blueprint& b = static_cast<view::CalculatorWindow*>(window)->blueprint();
    QTest::mouseClick(window->findChild<QRadioButton*>(QString::fromUtf8(b.examples[0].option)),
                      Qt::LeftButton);
    QTest::mouseClick(window->findChild<QPushButton*>(QString::fromUtf8(b.actions[0].command)),
                      Qt::LeftButton);
}

// Each calculator window alone on the screen after its example run: the
// screen as the user sees it, with what the window scrolled into view.
int saveScreens(const QString& dir) {
    for (const calc::Choice& choice : calc::kMainWindow.choices) {
        const QString form = QString::fromUtf8(choice.opens->form);
        QWidget* window = createWindow(form);
        window->show();
        QTest::qWait(500); // placed and framed by the window manager
        runExample(window);
        QTest::qWait(500);
        QGuiApplication::primaryScreen()->grabWindow(0).save(dir + "/screen-" + form.toLower() +
                                                             ".png");
        window->close();
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments();
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--language"));
        at > 0 && at + 1 < arguments.size()) {
        calc::language::useCompiled(arguments[at + 1].toStdString());
        arguments.remove(at, 2);
    }
    const QString dir = arguments.size() > 1 ? arguments[1] : QStringLiteral(".");
    const bool withEmpty = arguments.size() > 2 && arguments[2] == QStringLiteral("--empty");
    QDir().mkpath(dir);
    dismissNotices();
    if (arguments.size() > 2 && arguments[2] == QStringLiteral("--screen"))
        return saveScreens(dir);

    auto* main = createWindow("Form1");
    save(main, dir, "form1");
    std::vector<QWidget*> forms;
    for (const calc::Choice& choice : calc::kMainWindow.choices)
        forms.push_back(createWindow(QString::fromUtf8(choice.opens->form)));
    for (QWidget* form : forms) {
        const QString name = form->objectName().toLower();
        if (withEmpty)
            save(form, dir, name + "-empty");
        runExample(form);
        save(form, dir, name);
    }
    // The chain with its numbers, and the record of the same calculation.
    auto* resistances = static_cast<view::CalculatorWindow*>(forms[0]);
    resistances->findChild<QLabel*>("Picture1")->grab().save(dir + "/circuit-form2.png");
    resistances->saveRecordTo(dir + "/report-form2.pdf");
    // The star of several devices with its numbers.
    forms[3]->findChild<QLabel*>("Picture")->grab().save(dir + "/circuit-form5.png");
    // Each plot as it is shown, and the record of several devices with its
    // plot; the plot of several devices is under the results, out of the
    // scrolled view.
    for (QWidget* form : forms)
        form->findChild<QLabel*>("plot")->grab().save(dir + "/plot-" +
                                                      form->objectName().toLower() + ".png");
    static_cast<view::CalculatorWindow*>(forms[3])->saveRecordTo(dir + "/report-form5.pdf");
    static_cast<view::CalculatorWindow*>(forms[4])->saveRecordTo(dir + "/report-form6.pdf");
    static_cast<view::CalculatorWindow*>(forms[5])->saveRecordTo(dir + "/report-form7.pdf");
    static_cast<view::CalculatorWindow*>(forms[6])->saveRecordTo(dir + "/report-form8.pdf");
    return 0;
}
