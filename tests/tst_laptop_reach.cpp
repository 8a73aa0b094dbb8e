// SPDX-License-Identifier: GPL-3.0-or-later
// On a laptop's screen at twice the scale (683 × 384 points), every
// calculator window is read by scrolling down only: after its first example
// and its first command nothing is wider than the window and no text is cut
// (a description wraps to as many lines as it needs), and a list shows each
// entry whole, not only in a tooltip, in each language the program has. Run
// on the 1366 × 768 screen of tests/screens, at scale 1 and 2.
#include "display_label.h"
#include "gui_fixture.h"
#include "language/compiled_catalogues.h"
#include "program/calculators.h"
#include "windows.h"

#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComboBox>

Q_DECLARE_METATYPE(const calc::Blueprint*)

namespace language = calc::language;

namespace {

// Where `widget` lies in the scrolled content.
QRect placeIn(QWidget* content, QWidget* widget) {
    return {widget->mapTo(content, QPoint(0, 0)), widget->size()};
}

// Why a label shows less than its text, or nothing when it shows all of it.
QString cutOf(QLabel* label) {
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
        return {};
    const QString name = label->objectName();
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (label->height() < needed)
            return QStringLiteral("%1: %2 high of %3").arg(name).arg(label->height()).arg(needed);
        return {};
    }
    const int needed = label->minimumSizeHint().width();
    if (label->width() < needed)
        return QStringLiteral("%1: %2 wide of %3").arg(name).arg(label->width()).arg(needed);
    return {};
}

// The room a list leaves for the text of its entry.
int textRoom(QComboBox* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    return field.width();
}

} // namespace

class TestLaptopReach : public QObject {
    Q_OBJECT
    ModalWatchdog watchdog;

    // The window of the row's calculator, in the row's language, after its
    // first example and first command.
    QWidget* calculated() {
        QFETCH(const calc::Blueprint*, calculator);
        QFETCH(QString, languageCode);
        language::useCompiled(languageCode.toStdString());
        QWidget* window = createWindow(QString::fromUtf8(calculator->form));
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return nullptr;
        releaseOn(control(window, calculator->examples[0].option));
        clickOn(control(window, calculator->actions[0].command));
        watchdog.take();
        QApplication::processEvents();
        return window;
    }

  private slots:
    void initTestCase() { quietOffscreenWarnings(); }
    void cleanup() {
        GUI_TEST_CLEANUP(watchdog);
        language::useCompiled(language::kItalian);
    }

    void calculators_data() {
        QTest::addColumn<const calc::Blueprint*>("calculator");
        QTest::addColumn<QString>("languageCode");
        for (std::string_view code : language::kLanguages)
            for (const calc::Choice& choice : calc::kMainWindow.choices)
                QTest::addRow("%s %s", choice.opens->form.data(), code.data())
                    << choice.opens << QString::fromUtf8(code.data(), code.size());
    }

    void scrollsDownOnly_data() { calculators_data(); }

    // Nothing wider than the window: no scroll to the side, and every
    // widget within the width in view.
    void scrollsDownOnly() {
        QWidget* window = calculated();
        QVERIFY(window);
        auto* scroll = window->findChild<QScrollArea*>();
        QVERIFY(scroll);
        QWidget* content = scroll->widget();
        const int room = scroll->viewport()->width();
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        for (QWidget* widget : content->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(content))
                continue;
            const QRect place = placeIn(content, widget);
            QVERIFY2(place.left() >= 0 && place.right() < room,
                     qPrintable(QStringLiteral("%1 from %2 to %3 of %4")
                                    .arg(widget->objectName())
                                    .arg(place.left())
                                    .arg(place.right())
                                    .arg(room)));
        }
    }

    void noTextIsCut_data() { calculators_data(); }

    void noTextIsCut() {
        QWidget* window = calculated();
        QVERIFY(window);
        QStringList cut;
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->isVisibleTo(window) && !qobject_cast<DisplayLabel*>(label))
                if (const QString why = cutOf(label); !why.isEmpty())
                    cut << why;
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    void listsShowTheirEntryWhole_data() { calculators_data(); }

    // Each entry as it would show when chosen, in the list's own room.
    void listsShowTheirEntryWhole() {
        QWidget* window = calculated();
        QVERIFY(window);
        for (QComboBox* list : window->findChildren<QComboBox*>()) {
            if (!list->isVisibleTo(window))
                continue;
            const int room = textRoom(list);
            for (int i = 0; i < list->count(); ++i) {
                const int width = list->fontMetrics().horizontalAdvance(list->itemText(i));
                QVERIFY2(width <= room, qPrintable(QStringLiteral("%1: \"%2\" %3 wide in %4")
                                                       .arg(list->objectName(), list->itemText(i))
                                                       .arg(width)
                                                       .arg(room)));
            }
        }
    }
};

GUI_TEST_MAIN(TestLaptopReach)
#include "tst_laptop_reach.moc"
