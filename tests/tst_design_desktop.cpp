// SPDX-License-Identifier: GPL-3.0-or-later
// Designs on the desktop: saved by the keyboard where the user says, opened
// in their own calculator's window (which opens or comes forward as the main
// window's option would), and every failure said in a notice that leaves the
// windows as they were.
#include "common/controls.h"
#include "design_files.h"
#include "engine/texts.h"
#include "files/design_file.h"
#include "gui_fixture.h"
#include "program/calculators.h"
#include "pulsed_load/pulsed_load_controls.h"
#include "windows.h"

#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>

#include <unistd.h>

Q_DECLARE_METATYPE(const calc::Blueprint*)

namespace {

view::CalculatorWindow* openThrough(const calc::Choice& choice) {
    view::chooseCalculator(choice.option);
    view::CalculatorWindow* window = view::openCalculator(*choice.opens);
    if (!window || !QTest::qWaitForWindowActive(window))
        qFatal("the calculator did not open");
    return window;
}

const calc::Choice& choiceOf(const calc::Blueprint& calculator) {
    for (const calc::Choice& choice : calc::kMainWindow.choices)
        if (choice.opens == &calculator)
            return choice;
    qFatal("no option opens %s", calculator.form.data());
}

// Every input field's text, as the window shows it.
QStringList fieldsOf(QWidget* window, const calc::Blueprint& calculator) {
    QStringList texts;
    for (const calc::Row& row : calculator.inputs)
        if (auto* field = window->findChild<QLineEdit*>(QString::fromUtf8(row.control)))
            texts << field->text();
    return texts;
}

QString readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

class TestDesignDesktop : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { quietOffscreenWarnings(); }
    void cleanup() { GUI_TEST_CLEANUP(watchdog); }

    // Saved with Ctrl+Shift+S from one calculator, opened with Ctrl+O from
    // another: the saved calculator opens in place of the other, with the
    // same fields and, after its command, the same results.
    void savedDesignOpensInItsCalculator_data() {
        QTest::addColumn<const calc::Blueprint*>("calculator");
        for (const calc::Choice& choice : calc::kMainWindow.choices)
            QTest::newRow(choice.opens->form.data()) << choice.opens;
    }
    void savedDesignOpensInItsCalculator() {
        QFETCH(const calc::Blueprint*, calculator);
        QTemporaryDir folder;
        const QString path = folder.filePath("progetto.calvento");

        QPointer<view::CalculatorWindow> saved = openThrough(choiceOf(*calculator));
        releaseOn(control(saved, calculator->examples[1].option));
        const QStringList fields = fieldsOf(saved, *calculator);
        clickOn(control(saved, calculator->actions[0].command));
        const QStringList noticesOfRun = watchdog.takeTexts();
        watchdog.answerFileDialog(path);
        pressKeys(saved, QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_S));
        QCOMPARE(QFileInfo(watchdog.offeredFile).fileName(),
                 QString::fromUtf8(calculator->caption) + ".calvento");
        QVERIFY(watchdog.fileDialogTexts.contains("&Salva") ||
                watchdog.fileDialogTexts.join(' ').contains("Salva"));
        const auto file = calc::design::read(readAll(path).toStdString());
        QCOMPARE(file.notice, std::string());
        QCOMPARE(file.calculator, calculator);

        const calc::Choice& other =
            choiceOf(calculator == &calc::kVerification ? calc::kPulsedLoad : calc::kVerification);
        view::CalculatorWindow* opener = openThrough(other);
        QVERIFY(saved.isNull() || saved->isHidden());
        watchdog.answerFileDialog(path);
        pressKeys(opener, QKeyCombination(Qt::CTRL, Qt::Key_O));
        QTRY_VERIFY(view::openCalculator(*calculator));
        QVERIFY(!view::openCalculator(*other.opens));
        view::CalculatorWindow* opened = view::openCalculator(*calculator);
        QCOMPARE(fieldsOf(opened, *calculator), fields);
        QVERIFY(watchdog.take().isEmpty()); // nothing runs on opening
        clickOn(control(opened, calculator->actions[0].command));
        QCOMPARE(watchdog.takeTexts(), noticesOfRun);
    }

    // Ctrl+O on the main window opens a design as on any calculator, and a
    // file that holds none says why over the main window.
    void mainWindowOpensADesign() {
        QTemporaryDir folder;
        const QString bad = folder.filePath("nulla.calvento");
        writeFile(bad, QByteArray("%PDF-1.4\n"));
        const QString path = folder.filePath("verifica.calvento");
        writeFile(path, QByteArray(R"({"format": "calvento-design", "version": 1,
                                       "calculator": "Form4", "fields": {"Text1": "5"}})"));
        QWidget* main = createWindow(QString::fromUtf8(calc::kMainWindow.form));
        main->show();
        QVERIFY(QTest::qWaitForWindowActive(main));
        watchdog.answerFileDialog(bad);
        pressKeys(main, QKeyCombination(Qt::CTRL, Qt::Key_O));
        QTRY_VERIFY(!watchdog.leftOver().isEmpty());
        QCOMPARE(watchdog.takeTexts(),
                 QStringList{QString::fromUtf8(calc::text::design::kNotJson)});
        QVERIFY(!view::openCalculator(calc::kVerification));

        watchdog.answerFileDialog(path);
        pressKeys(main, QKeyCombination(Qt::CTRL, Qt::Key_O));
        QTRY_VERIFY(view::openCalculator(calc::kVerification));
        QCOMPARE(view::openCalculator(calc::kVerification)
                     ->findChild<QLineEdit*>(QStringLiteral("Text1"))
                     ->text(),
                 QStringLiteral("5"));
        main->close();
    }

    // A design that would replace typing not saved asks first, whether it is
    // of the open calculator or of another; keeping the data changes nothing.
    // Data an example filled in, or saved, are not asked about.
    void designOverTypingAsks_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("before"); // "type", "example", "save"
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("opens");
        const QString open = QString::fromUtf8(calc::text::design::kReplaceOpen);
        const QString keep = QString::fromUtf8(calc::text::design::kReplaceKeep);
        QTest::newRow("another calculator, kept") << "Form2"
                                                  << "type" << keep << true << false;
        QTest::newRow("another calculator, opened") << "Form2"
                                                    << "type" << open << true << true;
        QTest::newRow("the same calculator, kept") << "Form4"
                                                   << "type" << keep << true << false;
        QTest::newRow("the same calculator, opened") << "Form4"
                                                     << "type" << open << true << true;
        QTest::newRow("closed by Escape") << "Form2"
                                          << "type" << QString() << true << false;
        QTest::newRow("an example only") << "Form2"
                                         << "example" << QString() << false << true;
        QTest::newRow("typed, then saved") << "Form2"
                                           << "save" << QString() << false << true;
    }
    void designOverTypingAsks() {
        QFETCH(QString, form);
        QFETCH(QString, before);
        QFETCH(QString, answer);
        QFETCH(bool, asked);
        QFETCH(bool, opens);
        QTemporaryDir folder;
        const QString path = folder.filePath("progetto.calvento");
        writeFile(path, QStringLiteral(R"({"format": "calvento-design", "version": 1,
                                           "calculator": "%1", "fields": {"Text1": "77"}})")
                            .arg(form)
                            .toUtf8());

        view::CalculatorWindow* window = openThrough(choiceOf(calc::kVerification));
        releaseOn(control(window, calc::kVerification.examples[0].option));
        if (before != "example")
            typeInto(window->findChild<QLineEdit*>(QStringLiteral("Text2")), "3");
        if (before == "save")
            QVERIFY(window->saveDesignTo(folder.filePath("salvato.calvento")));
        const QStringList typed = fieldsOf(window, calc::kVerification);
        watchdog.answerQuestion(answer);
        QCOMPARE(window->openDesignFrom(path), opens);

        const QList<SeenNotice> seen = watchdog.take();
        QCOMPARE(seen.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(seen[0].text, QString::fromStdString(calc::fillFormula(
                                       calc::text::design::kReplaceQuestion,
                                       {std::string(calc::kVerification.caption)})));
            QCOMPARE(seen[0].buttons.size(), 2);
            QVERIFY(seen[0].applicationModal);
        }
        const bool sameCalculator = form == "Form4";
        if (opens) {
            const calc::Blueprint& opened =
                sameCalculator ? calc::kVerification : calc::kResistanceSizing;
            view::CalculatorWindow* shown = view::openCalculator(opened);
            QVERIFY(shown);
            QCOMPARE(textOf(shown, "Text1"), QStringLiteral("77"));
            QCOMPARE(view::openCalculator(calc::kVerification) != nullptr, sameCalculator);
        } else {
            QCOMPARE(view::openCalculator(calc::kVerification), window);
            QCOMPARE(fieldsOf(window, calc::kVerification), typed);
            QVERIFY(!view::openCalculator(calc::kResistanceSizing));
        }
    }

    // A file that holds no design: the core's notice, and the window, its
    // fields and its results as they were.
    void badFileChangesNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("notice");
        const auto text = [](std::string_view notice) { return QString::fromUtf8(notice); };
        QTest::newRow("not JSON") << QByteArray("%PDF-1.4\n") << text(calc::text::design::kNotJson);
        QTest::newRow("another calculator's unknown field")
            << QByteArray(R"({"format": "calvento-design", "version": 1, "calculator": "Form2",
                               "fields": {"Text77": "1"}})")
            << QString::fromStdString(
                   calc::fillFormula(calc::text::design::kUnknownField,
                                     {"Text77", std::string(calc::kResistanceSizing.caption)}));
        QTest::newRow("many megabytes")
            << QByteArray(5 << 20, ' ') << text(calc::text::design::kTooLarge);
        // Encodings, decided by the core from the file's bytes as on the page.
        const QString design =
            R"({"format": "calvento-design", "version": 1, "calculator": "Form4", "fields": {}})";
        QByteArray utf16("\xFF\xFE");
        utf16 += QByteArray(reinterpret_cast<const char*>(design.utf16()), design.size() * 2);
        QTest::newRow("UTF-16") << utf16 << text(calc::text::design::kNotUtf8);
        QByteArray latin1 = design.toUtf8();
        latin1.replace("{}", "{\"Text2\": \"5\xB0\"}");
        QTest::newRow("an invalid byte") << latin1 << text(calc::text::design::kNotUtf8);
    }
    void badFileChangesNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, notice);
        QTemporaryDir folder;
        const QString path = folder.filePath("altro.calvento");
        writeFile(path, bytes);

        view::CalculatorWindow* window = openThrough(choiceOf(calc::kVerification));
        releaseOn(control(window, calc::kVerification.examples[0].option));
        clickOn(control(window, calc::kVerification.actions[0].command));
        watchdog.take();
        const QStringList fields = fieldsOf(window, calc::kVerification);
        const QString tj = textOf(window, calc::controls::verification::kTj);
        QVERIFY(!window->openDesignFrom(path));
        QCOMPARE(watchdog.takeTexts(), QStringList{notice});
        QCOMPARE(view::openCalculator(calc::kVerification), window);
        QCOMPARE(fieldsOf(window, calc::kVerification), fields);
        QCOMPARE(textOf(window, calc::controls::verification::kTj), tj);
    }

    void missingFileIsSaid() {
        view::CalculatorWindow* window = openThrough(choiceOf(calc::kVerification));
        const QString path = QStringLiteral("/nessuna/cartella/progetto.calvento");
        QVERIFY(!window->openDesignFrom(path));
        QCOMPARE(watchdog.takeTexts(),
                 QStringList{QString::fromStdString(
                     calc::fillFormula(calc::text::design::kReadFailed, {path.toStdString()}))});
    }

    // The button under the curve's points asks for a file and puts its lines
    // into the field, as typed; a file that cannot be read is named.
    void pointsComeFromAFile() {
        namespace pulsed = calc::controls::pulsed;
        view::CalculatorWindow* window = openThrough(choiceOf(calc::kPulsedLoad));
        QTemporaryDir temporary;
        const QString path = temporary.filePath("curva.csv");
        writeFile(path, "tp;Zth\r\n0,001;0,5\r\n0,01;1,25\r\n0,1;2\r\n");
        auto* points = window->findChild<QPlainTextEdit*>(QString::fromUtf8(pulsed::kCurvePoints));
        auto* button = window->findChild<QPushButton*>(QString::fromUtf8(pulsed::kCurvePoints) +
                                                       QStringLiteral("File"));
        QVERIFY(points && button && button->isVisible());
        QCOMPARE(button->text(), QString::fromUtf8(calc::text::lines_file::kOpen));
        watchdog.answerFileDialog(path);
        button->click();
        QCOMPARE(points->toPlainText(), QStringLiteral("0,001;0,5\n0,01;1,25\n0,1;2\n"));
        QVERIFY(window->holdsUnsavedTyping());
        window->openLinesFileFrom(pulsed::kCurvePoints, temporary.filePath("nessuno.csv"));
        QCOMPARE(watchdog.takeTexts(), QStringList{QString::fromStdString(calc::fillFormula(
                                           calc::text::lines_file::kReadFailed, {"nessuno.csv"}))});
        QCOMPARE(points->toPlainText(), QStringLiteral("0,001;0,5\n0,01;1,25\n0,1;2\n"));
    }

    // A file dropped on the points fills them as the button's does, rather
    // than being pasted as its name.
    void pointsComeFromAFileDropped() {
        namespace pulsed = calc::controls::pulsed;
        view::CalculatorWindow* window = openThrough(choiceOf(calc::kPulsedLoad));
        QTemporaryDir temporary;
        const QString path = temporary.filePath("curva.csv");
        writeFile(path, "tp;Zth\r\n0,001;0,5\r\n0,01;1,25\r\n");
        auto* points = window->findChild<QPlainTextEdit*>(QString::fromUtf8(pulsed::kCurvePoints));
        QVERIFY(points);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = points->viewport()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(points->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(points->viewport(), &drop);
        QCOMPARE(points->toPlainText(), QStringLiteral("0,001;0,5\n0,01;1,25\n"));
        QVERIFY(window->holdsUnsavedTyping());
    }

    // A design whose file opening would refuse is not saved: the notice says
    // why and what to do, no file is left, and the typing still counts as
    // not saved. One far under the bound saves and opens again.
    void designTooLargeIsNotSaved_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("saved");
        // "1e-3;0.5" and its line end: 10 bytes a point in the file.
        QTest::newRow("10,000 points") << 10000 << true;
        QTest::newRow("300,000 points") << 300000 << false;
    }
    void designTooLargeIsNotSaved() {
        QFETCH(int, points);
        QFETCH(bool, saved);
        namespace pulsed = calc::controls::pulsed;
        view::CalculatorWindow* window = openThrough(choiceOf(calc::kPulsedLoad));
        std::string curve;
        for (int n = 0; n < points; ++n)
            curve += "1e-3;0.5\n";
        auto* field = window->findChild<QPlainTextEdit*>(QString::fromUtf8(pulsed::kCurvePoints));
        QVERIFY(field);
        field->setPlainText(QString::fromStdString(curve));
        QVERIFY(window->holdsUnsavedTyping());
        QTemporaryDir temporary;
        const QString path = temporary.filePath("progetto.calvento");
        QCOMPARE(window->saveDesignTo(path), saved);
        QCOMPARE(QFile::exists(path), saved);
        QCOMPARE(window->holdsUnsavedTyping(), !saved);
        QCOMPARE(watchdog.takeTexts(),
                 saved ? QStringList()
                       : QStringList{QString::fromUtf8(calc::text::design::kTooLargeToSave)});
        if (saved) {
            const QByteArray file = readAll(path).toUtf8();
            const auto opened = calc::design::read(std::string_view(file.data(), file.size()));
            QCOMPARE(opened.notice, std::string());
            QCOMPARE(opened.fields.at(std::string(pulsed::kCurvePoints)), curve);
        }
    }

    // A folder nobody may write in (as root, whom no permission stops,
    // /proc): the notice names the file and says why, and no file is left.
    void failedSaveIsSaid() {
        view::CalculatorWindow* window = openThrough(choiceOf(calc::kVerification));
        QTemporaryDir temporary;
        QString folder = temporary.path();
        if (geteuid() == 0)
            folder = "/proc";
        else
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        const QString path = folder + "/progetto.calvento";
        QVERIFY(!window->saveDesignTo(path));
        const QStringList notices = watchdog.takeTexts();
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices[0].startsWith("Impossibile salvare il progetto in «" + path + "»: "),
                 qPrintable(notices[0]));
        QVERIFY(!QFile::exists(path));
    }

  private:
    ModalWatchdog watchdog;
};

QTEST_MAIN(TestDesignDesktop)
#include "tst_design_desktop.moc"
