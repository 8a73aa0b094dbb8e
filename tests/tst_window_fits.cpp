// SPDX-License-Identifier: GPL-3.0-or-later
// Every window is within the screen it opens on, the main window too; every
// calculator window fits it, whatever it shows:
// after its first example and its first command it is no taller or wider than
// the screen's room, its first result is in view, and its plot can be
// scrolled to, whole. Run on a 1366 × 768 screen, and on one of 1440 × 900 at
// twice the scale (tests/screens).
#include "gui_fixture.h"
#include "program/calculators.h"
#include "windows.h"

#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

Q_DECLARE_METATYPE(const calc::Blueprint*)

class TestWindowFits : public QObject {
    Q_OBJECT
    ModalWatchdog watchdog;

  private slots:
    void initTestCase() { quietOffscreenWarnings(); }
    void cleanup() { GUI_TEST_CLEANUP(watchdog); }

    // Within the screen, with the frame a window manager adds: all of it in
    // reach, wherever it was placed.
    static void inReach(QWidget* window) {
        const QRect room = window->screen()->availableGeometry();
        const QRect outer(window->pos(), window->size() + QSize(8, 34));
        QVERIFY2(room.contains(outer), qPrintable(QStringLiteral("%1x%2 at %3,%4 on %5x%6")
                                                      .arg(outer.width())
                                                      .arg(outer.height())
                                                      .arg(outer.x())
                                                      .arg(outer.y())
                                                      .arg(room.width())
                                                      .arg(room.height())));
    }

    // The main window too, on any screen; where it does not fit, the arrow
    // keys still bring each of its options into view.
    void mainWindowIsInReach() {
        QWidget* window = createWindow(QString::fromUtf8(calc::kMainWindow.form));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        inReach(window);
        auto* scroll = window->findChild<QScrollArea*>();
        if (!scroll)
            return; // the whole window is on the screen
        const QByteArray last = calc::kMainWindow.choices.back().option.data();
        QWidget* option = control(window, last.constData());
        for (int tab = 0; tab < 20 && window->focusWidget() != option; ++tab)
            QTest::keyClick(window->focusWidget(), Qt::Key_Down);
        QCOMPARE(window->focusWidget(), option);
        const QRect place(option->mapTo(scroll->viewport(), QPoint(0, 0)), option->size());
        QVERIFY2(scroll->viewport()->rect().intersects(place), last.constData());
    }

    void opensWithinTheScreen_data() { fitsAfterItsFirstCalculation_data(); }

    // Opened and after its first calculation, on any screen: a window placed
    // for a larger one comes back within it.
    void opensWithinTheScreen() {
        QFETCH(const calc::Blueprint*, calculator);
        QWidget* window = createWindow(QString::fromUtf8(calculator->form));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        inReach(window);
        releaseOn(control(window, calculator->examples[0].option));
        clickOn(control(window, calculator->actions[0].command));
        watchdog.take();
        QApplication::processEvents();
        inReach(window);
    }

    void fitsAfterItsFirstCalculation_data() {
        QTest::addColumn<const calc::Blueprint*>("calculator");
        for (const calc::Choice& choice : calc::kMainWindow.choices)
            QTest::newRow(choice.opens->form.data()) << choice.opens;
    }

    void fitsAfterItsFirstCalculation() {
        QFETCH(const calc::Blueprint*, calculator);
        QWidget* window = createWindow(QString::fromUtf8(calculator->form));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        releaseOn(control(window, calculator->examples[0].option));
        clickOn(control(window, calculator->actions[0].command));
        watchdog.take();
        QApplication::processEvents();

        const QRect room = window->screen()->availableGeometry();
        QVERIFY2(window->height() <= room.height() && window->width() <= room.width(),
                 qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                .arg(window->width())
                                .arg(window->height())
                                .arg(room.width())
                                .arg(room.height())));
        inReach(window);
        auto* scroll = window->findChild<QScrollArea*>();
        QVERIFY(scroll);
        const auto inView = [scroll](QWidget* widget, bool whole) {
            const QRect place(widget->mapTo(scroll->viewport(), QPoint(0, 0)), widget->size());
            return whole ? scroll->viewport()->rect().contains(place)
                         : scroll->viewport()->rect().intersects(place);
        };
        QWidget* first = control(window, calculator->results.front().control);
        QVERIFY2(inView(first, true), calculator->results.front().control.data());

        // The plot, scrolled to: its top in view, and all of it where it fits.
        auto* plot = window->findChild<QLabel*>(QStringLiteral("plot"));
        QVERIFY(plot && plot->isVisible());
        scroll->ensureWidgetVisible(plot, 0, 0);
        QApplication::processEvents();
        const QPoint top = plot->mapTo(scroll->viewport(), QPoint(0, 0));
        QVERIFY(top.y() >= 0 && top.y() < scroll->viewport()->height());
        if (plot->height() <= scroll->viewport()->height())
            QVERIFY(inView(plot, true));
        // And its bottom, by scrolling on.
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QApplication::processEvents();
        const int bottom = plot->mapTo(scroll->viewport(), QPoint(0, plot->height())).y();
        QVERIFY(bottom <= scroll->viewport()->height());
    }
};

GUI_TEST_MAIN(TestWindowFits)
#include "tst_window_fits.moc"
