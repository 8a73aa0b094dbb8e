// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop in another language: in English each calculator window is
// named, calculates its example, copies and saves its record in English; in
// English and in the tests' pseudo-language no text of any window, the main
// one included, is left in the program's own language.
#include "calculator_window.h"
#include "design_files.h"
#include "display_label.h"
#include "gui_fixture.h"
#include "italian_left.h"
#include "language/compiled_catalogues.h"
#include "program/calculators.h"
#include "qt_main_window.h"
#include "windows.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGroupBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace language = calc::language;

namespace {

QString english(std::string_view italian) {
    return QString::fromStdString(language::shown(italian));
}

QWidget* shown(QWidget* window) {
    window->show();
    if (!QTest::qWaitForWindowActive(window))
        qFatal("the window did not become active");
    return window;
}

// The labels and buttons whose text does not fit them: cut, or wrapped onto
// more lines than the label has room for. A display shows its own mark of a
// cut, and the whole value to a screen reader.
QStringList clipped(QWidget* window) {
    QStringList found;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || !label->pixmap().isNull() ||
            qobject_cast<DisplayLabel*>(label))
            continue;
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(label->font());
        const bool fits = label->wordWrap()
                              ? label->heightForWidth(room.width()) <= room.height() + 1
                              : metrics.horizontalAdvance(label->text()) <= room.width() + 1;
        if (!fits)
            found << label->objectName() + ": " + label->text();
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(window) && !button->text().isEmpty() &&
            button->sizeHint().width() > button->width() + 1 &&
            !button->sizePolicy().hasHeightForWidth())
            found << button->objectName() + ": " + button->text();
    return found;
}

// Every text a window shows in its labels, buttons, groups and title.
QStringList textsOf(QWidget* window) {
    QStringList texts{window->windowTitle()};
    for (const QLabel* label : window->findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        texts << button->text() << button->accessibleDescription();
    for (const QGroupBox* group : window->findChildren<QGroupBox*>())
        texts << group->title();
    return texts;
}

} // namespace

class TestEnglishWindows : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { quietOffscreenWarnings(); }
    void cleanup() {
        GUI_TEST_CLEANUP(watchdog);
        language::useCompiled(language::kItalian);
    }
    void calculatorsWorkInEnglish_data();
    void calculatorsWorkInEnglish();
    void noTextIsLeftInTheSourcesLanguage_data();
    void noTextIsLeftInTheSourcesLanguage();

  private:
    ModalWatchdog watchdog;
};

void TestEnglishWindows::calculatorsWorkInEnglish_data() {
    QTest::addColumn<QString>("form");
    for (const QString& form : calculatorForms())
        QTest::newRow(qPrintable(form)) << form;
}

void TestEnglishWindows::calculatorsWorkInEnglish() {
    QFETCH(QString, form);
    language::useCompiled(language::kEnglish);
    auto* window = static_cast<view::CalculatorWindow*>(shown(createWindow(form)));
    const calc::Blueprint& b = window->blueprint();
    QCOMPARE(window->windowTitle(), english(b.caption));
    QVERIFY(window->windowTitle() != QString::fromUtf8(b.caption.data()));
    // A saved design is named by the caption as the window shows it (a
    // caption that starts as another text fills did not, once).
    QCOMPARE(view::designFileName(b), english(b.caption) + ".calvento");
    releaseOn(control(window, b.examples[0].option));
    clickOn(control(window, b.actions[0].command));
    watchdog.take();

    QApplication::clipboard()->clear();
    pressKeys(window, QKeySequence(QKeySequence::Copy)[0]);
    const QString copied = QApplication::clipboard()->text();
    QVERIFY2(copied.startsWith(english(b.caption) + '\n'), qPrintable(copied));
    QVERIFY2(copied.contains("\nData:\n") && copied.contains("\nResults:\n"), qPrintable(copied));

    QTemporaryDir folder;
    const QString path = folder.filePath("report.pdf");
    QVERIFY(window->saveRecordTo(path));
    QProcess text;
    text.start("pdftotext", {path, "-"});
    QVERIFY(text.waitForFinished());
    const QString page = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    for (const char* words : {"Calvento – thermal design report", "Formulas", "Thermal circuit"})
        QVERIFY2(page.contains(QString::fromUtf8(words)), qPrintable(words + ("\n---\n" + page)));
    const QStringList italian = ItalianLeft().left({copied, page});
    QVERIFY2(italian.isEmpty(), qPrintable(italian.join("\n---\n")));
}

void TestEnglishWindows::noTextIsLeftInTheSourcesLanguage_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("code");
    for (const char* code : {"pseudo", "en"}) {
        QTest::addRow("main window in %s", code) << "" << code;
        for (const QString& form : calculatorForms())
            QTest::addRow("%s in %s", qPrintable(form), code) << form << code;
    }
}

// After the example and each command: in the pseudo-language every text
// carries its mark, or holds no word of four lowercase letters; in English
// none holds a text or a phrase of the catalogue's Italian.
void TestEnglishWindows::noTextIsLeftInTheSourcesLanguage() {
    QFETCH(QString, form);
    QFETCH(QString, code);
    language::useCompiled(code.toStdString());
    QWidget* window = shown(form.isEmpty() ? new view::MainWindow : createWindow(form));
    QStringList texts = textsOf(window);
    if (auto* calculator = qobject_cast<view::CalculatorWindow*>(window)) {
        const calc::Blueprint& b = calculator->blueprint();
        releaseOn(control(window, b.examples[0].option));
        for (const calc::Action& action : b.actions) {
            if (auto* command = control<QAbstractButton>(window, action.command);
                command->isEnabled() && command->isVisible())
                clickOn(command);
            texts << textsOf(window) << watchdog.takeTexts();
        }
    }
    static const QRegularExpression word(QStringLiteral("\\b[a-zàèéìòù]{4,}\\b"));
    QStringList left;
    if (code == "en") {
        left = ItalianLeft().left(texts);
    } else {
        for (const QString& text : texts)
            if (!text.contains('~') && word.match(text).hasMatch())
                left << text;
        left.removeDuplicates();
    }
    QVERIFY2(left.isEmpty(), qPrintable(left.join("\n---\n")));
    // Each text, in English or 40 % longer than the Italian, still whole in
    // its place.
    QApplication::processEvents();
    const QStringList cut = clipped(window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n---\n")));
}

QTEST_MAIN(TestEnglishWindows)
#include "tst_english_windows.moc"
