// SPDX-License-Identifier: GPL-3.0-or-later
// "Lingua / Language" while calculators are open: each comes back in the new
// language as a window opened in it and given the same data by the user would
// be, its data, results, record and plot kept, minimised if it was; the main
// window keeps its option selected; Qt's own buttons follow; the dialog's title
// has room for itself.
#include "calculator_window.h"
#include "engine/navigation.h"
#include "engine/texts.h"
#include "gui_fixture.h"
#include "italian_left.h"
#include "language/compiled_catalogues.h"
#include "language_switch.h"
#include "program/calculators.h"
#include "qt_desktop.h"
#include "qt_main_window.h"
#include "windows.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QPlainTextEdit>

namespace language = calc::language;

namespace {

// What the user does in a calculator: its first example, its first field
// typed again key by key, each of its calculations, then one key more in
// that field.
void workIn(view::CalculatorWindow* window, ModalWatchdog& watchdog) {
    const calc::Blueprint& b = window->blueprint();
    releaseOn(control(window, b.examples[0].option));
    QLineEdit* first = nullptr;
    for (const calc::Row& row : b.inputs)
        if ((first = window->findChild<QLineEdit*>(QString::fromUtf8(row.control))))
            break;
    const QString typed = first->text();
    first->clear();
    typeInto(first, typed);
    for (const calc::Action& action : b.actions)
        if (auto* command = control<QAbstractButton>(window, action.command);
            action.calculates && command->isEnabled() && command->isVisibleTo(window))
            clickOn(command);
    typeInto(first, QStringLiteral("0")); // after the results: the record has changed since
    watchdog.take();
}

// Every text the window shows: title, labels, buttons, groups, and the
// accessible descriptions a screen reader reads.
QStringList textsOf(QWidget* window) {
    QStringList texts{window->windowTitle()};
    for (const QLabel* label : window->findChildren<QLabel*>())
        texts << label->objectName() + "=" + label->text();
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        texts << button->objectName() + "=" + button->text() + " | " +
                     button->accessibleDescription();
    for (const QGroupBox* group : window->findChildren<QGroupBox*>())
        texts << group->objectName() + "=" + group->title() + (group->isHidden() ? " hidden" : "");
    for (const QComboBox* choice : window->findChildren<QComboBox*>())
        for (int i = 0; i < choice->count(); ++i)
            texts << choice->objectName() + "=" + choice->itemText(i);
    return texts;
}

// What the user typed and chose, as the window holds it.
QStringList dataOf(QWidget* window) {
    QStringList data;
    for (const QLineEdit* field : window->findChildren<QLineEdit*>())
        if (field->parent() && !qobject_cast<QComboBox*>(field->parent()))
            data << field->objectName() + "=" + field->text();
    for (const QPlainTextEdit* lines : window->findChildren<QPlainTextEdit*>())
        data << lines->objectName() + "=" + lines->toPlainText();
    for (const QComboBox* choice : window->findChildren<QComboBox*>())
        data << choice->objectName() + "=" + choice->currentData().toString();
    for (const QCheckBox* toggle : window->findChildren<QCheckBox*>())
        data << toggle->objectName() + "=" + (toggle->isChecked() ? "on" : "off");
    return data;
}

// The record Ctrl+C copies, or the notice saying there is none.
QString copied(view::CalculatorWindow* window, ModalWatchdog& watchdog) {
    QApplication::clipboard()->clear();
    window->copyRecord();
    const QStringList notices = watchdog.takeTexts();
    return notices.isEmpty() ? QApplication::clipboard()->text() : notices.join('\n');
}

bool plotShown(QWidget* window) {
    const auto* plot = window->findChild<QLabel*>(QStringLiteral("plot"));
    return plot && plot->isVisibleTo(window) && !plot->pixmap().isNull();
}

view::CalculatorWindow* shownCalculator(const QString& form) {
    for (QWidget* window : openWindows())
        if (window->objectName() == form)
            return qobject_cast<view::CalculatorWindow*>(window);
    return nullptr;
}

view::MainWindow* shownMainWindow() {
    for (QWidget* window : openWindows())
        if (auto* main = qobject_cast<view::MainWindow*>(window))
            return main;
    return nullptr;
}

QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The title and width of the next dialog, as it shows.
class DialogShown : public QObject {
  public:
    DialogShown() { qApp->installEventFilter(this); }
    ~DialogShown() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* dialog = qobject_cast<QDialog*>(watched);
            dialog && event->type() == QEvent::Show && title.isEmpty()) {
            title = dialog->windowTitle();
            width = dialog->width();
        }
        return false;
    }
    QString title;
    int width = 0;
};

QString cancelButtonText() {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

} // namespace

class TestLanguageSwitch : public QObject {
    Q_OBJECT

    ModalWatchdog watchdog;

  private slots:
    void initTestCase() { quietOffscreenWarnings(); }
    void cleanup() {
        GUI_TEST_CLEANUP(watchdog);
        language::useCompiled(language::kItalian);
        view::useQtTextsInLanguage();
    }
    void openCalculatorsComeBackInTheNewLanguage_data();
    void openCalculatorsComeBackInTheNewLanguage();
    void qtButtonsFollowTheLanguage_data();
    void qtButtonsFollowTheLanguage();
    void languageDialogHasRoomForItsTitle();
};

void TestLanguageSwitch::openCalculatorsComeBackInTheNewLanguage_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("minimised");
    const QStringList forms = calculatorForms();
    for (qsizetype i = 0; i < forms.size(); ++i) {
        const QString& second = forms[(i + 1) % forms.size()];
        QTest::addRow("%s and %s, it to en", qPrintable(forms[i]), qPrintable(second))
            << forms[i] << second << "it"
            << "en" << false;
        QTest::addRow("%s minimised and %s, en to it", qPrintable(forms[i]), qPrintable(second))
            << forms[i] << second << "en"
            << "it" << true;
    }
}

// Two calculators open, worked in: the one the main window opened and another
// (the main window keeps one open; a design opened or a window left by a
// test may make two). After the switch each is as a window opened in the new
// language and worked in alike: the same texts, data, record and plot.
void TestLanguageSwitch::openCalculatorsComeBackInTheNewLanguage() {
    QFETCH(QString, form);
    QFETCH(QString, second);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, minimised);
    language::useCompiled(from.toStdString());
    auto* main = new view::MainWindow;
    main->show();
    const calc::Blueprint& chosen = *blueprintOf(form);
    const calc::Name option = calc::optionOpening(calc::kMainWindow, chosen);
    view::chooseCalculator(option);
    view::CalculatorWindow* first = view::openCalculator(chosen);
    QVERIFY(first);
    workIn(first, watchdog);
    view::CalculatorWindow* other = createCalculator(second);
    other->show();
    workIn(other, watchdog);
    if (minimised)
        first->showMinimized();
    // The option last chosen keeps its mark, with the focus on it.
    auto* mark = control<QRadioButton>(main, option);
    mark->setChecked(true);
    mark->setFocus();
    const QString firstCopyBefore = copied(first, watchdog);
    const QStringList firstDataBefore = dataOf(first), otherDataBefore = dataOf(other);

    language::useCompiled(to.toStdString());
    view::showWindowsInLanguage();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    view::CalculatorWindow* firstAfter = shownCalculator(form);
    view::CalculatorWindow* otherAfter = shownCalculator(second);
    QVERIFY(firstAfter && otherAfter);
    QCOMPARE(view::openCalculator(chosen), firstAfter); // the main window's options reach it
    QCOMPARE(firstAfter->isMinimized(), minimised);
    QCOMPARE(dataOf(firstAfter), firstDataBefore);
    QCOMPARE(dataOf(otherAfter), otherDataBefore);
    view::MainWindow* mainAfter = shownMainWindow();
    QVERIFY(mainAfter);
    QVERIFY(control<QRadioButton>(mainAfter, option)->isChecked());
    QCOMPARE(mainAfter->focusWidget(), control<QWidget>(mainAfter, option));
    QCOMPARE(mainAfter->windowTitle(),
             QString::fromStdString(language::shown(calc::kMainWindow.caption)));

    // The same calculators opened in the new language and worked in alike.
    for (auto [after, name] : {std::pair{firstAfter, form}, std::pair{otherAfter, second}}) {
        view::CalculatorWindow* fresh = createCalculator(name);
        fresh->show();
        workIn(fresh, watchdog);
        QCOMPARE(textsOf(after), textsOf(fresh));
        QCOMPARE(dataOf(after), dataOf(fresh));
        QCOMPARE(plotShown(after), plotShown(fresh));
        const QString record = copied(after, watchdog);
        QCOMPARE(record, copied(fresh, watchdog));
        if (to == "en") {
            const QStringList italian = ItalianLeft().left(textsOf(after) << record);
            QVERIFY2(italian.isEmpty(), qPrintable(italian.join("\n---\n")));
        }
        fresh->close();
    }
    QVERIFY(copied(firstAfter, watchdog) != firstCopyBefore); // it is in the other language
}

void TestLanguageSwitch::qtButtonsFollowTheLanguage_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("Italian to English") << "it"
                                        << "en"
                                        << "Cancel";
    QTest::newRow("English to Italian") << "en"
                                        << "it"
                                        << "Annulla";
}

// Qt's own texts come from the system's translations: where it has none for
// Italian, Qt's English is all there is.
void TestLanguageSwitch::qtButtonsFollowTheLanguage() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, cancel);
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_it.qm"))
        QSKIP("Qt's Italian translations are not installed (qt6-translations-l10n)");
    language::useCompiled(from.toStdString());
    view::useQtTextsInLanguage();
    QCOMPARE(cancelButtonText(),
             from == "it" ? QStringLiteral("Annulla") : QStringLiteral("Cancel"));
    auto* main = new view::MainWindow;
    main->show();
    language::useCompiled(to.toStdString());
    view::showWindowsInLanguage();
    QCOMPARE(cancelButtonText(), cancel);
}

// A window manager writes a dialog's title beside the window's icon and
// buttons, in a bold font of its own, and cuts what does not fit the width.
void TestLanguageSwitch::languageDialogHasRoomForItsTitle() {
    auto* main = new view::MainWindow;
    main->show();
    const QString languageChoice = qtText(calc::text::kLanguageChoice);
    QAction* choice = nullptr;
    for (QAction* action : main->actions())
        if (action->text() == languageChoice)
            choice = action;
    QVERIFY(choice);
    DialogShown shown;
    choice->trigger(); // the watchdog closes it
    watchdog.take();
    QCOMPARE(shown.title, languageChoice);
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int titleBar = QFontMetrics(bold).horizontalAdvance(shown.title) + 120; // icon, 3 buttons
    QVERIFY2(shown.width >= titleBar,
             qPrintable(QStringLiteral("%1 < %2").arg(shown.width).arg(titleBar)));
}

GUI_TEST_MAIN(TestLanguageSwitch)
#include "tst_language_switch.moc"
