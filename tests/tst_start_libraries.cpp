// SPDX-License-Identifier: GPL-3.0-or-later
// What the program's start loads: the main window shown and painted, with its
// icon read at the sizes a window manager asks for, loads no image plugin and
// not the SVG library, whose loading would only lengthen every start; and the
// main window's picture, drawn as the window first paints, is there to see
// and to read.
#include "artwork.h"
#include "gui_fixture.h"
#include "picture_painter.h"
#include "program/main_window_controls.h"
#include "windows.h"

#include <QAccessible>
#include <QFile>
#include <QImage>
#include <QLabel>

namespace menu = calc::controls::main;

class TestStartLibraries : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { quietOffscreenWarnings(); }
    void cleanup() { GUI_TEST_CLEANUP(watchdog); }

    // First: no other test of this program has read an image before it.
    void startLoadsNoImagePluginNorSvg();
    void pictureIsDescribedBeforeItIsDrawn();
    void pictureIsDrawnOnceTheWindowShows();

  private:
    ModalWatchdog watchdog;
};

namespace {

// The shared libraries mapped into this process now.
QStringList mappedLibraries() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList libraries;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash >= 0 && line.contains(".so"))
            libraries << QString::fromLocal8Bit(line.mid(slash));
    }
    libraries.removeDuplicates();
    return libraries;
}

} // namespace

void TestStartLibraries::startLoadsNoImagePluginNorSvg() {
    if (mappedLibraries().isEmpty())
        QSKIP("this system does not list a process's libraries in /proc/self/maps");
    QWidget* main = createWindow("Form1");
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    main->grab(); // every control painted, the picture too
    for (const int size : {16, 32, 48})
        QVERIFY(!view::applicationIcon().pixmap(size, size).isNull());
    QStringList loaded;
    for (const QString& library : mappedLibraries())
        if (library.contains(QLatin1String("/imageformats/")) ||
            library.contains(QLatin1String("libQt6Svg")))
            loaded << library;
    QVERIFY2(loaded.isEmpty(), qPrintable(loaded.join(", ")));
}

void TestStartLibraries::pictureIsDescribedBeforeItIsDrawn() {
    QWidget* main = createWindow("Form1");
    auto* picture = control<QLabel>(main, menu::kPicture);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(picture);
    QCOMPARE(accessible->text(QAccessible::Name), QString("Circuito termico equivalente"));
    QVERIFY(accessible->text(QAccessible::Description).contains("Rjc"));
}

void TestStartLibraries::pictureIsDrawnOnceTheWindowShows() {
    QWidget* main = createWindow("Form1");
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    auto* picture = control<QLabel>(main, menu::kPicture);
    const QImage drawn = picture->grab().toImage();
    QVERIFY(!picture->picture().isNull());
    // The ground of the circuit, and its wires and letters on it.
    using calc::drawing::Ink;
    const QRgb groundInk = view::picture::colour(Ink::Ground).rgb();
    const QRgb lineInk = view::picture::colour(Ink::Line).rgb();
    int ground = 0, ink = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb pixel = drawn.pixel(x, y) | 0xFF000000;
            ground += pixel == groundInk;
            ink += pixel == lineInk;
        }
    QVERIFY2(ground > drawn.width() * drawn.height() / 2, qPrintable(QString::number(ground)));
    QVERIFY2(ink > 100, qPrintable(QString::number(ink)));
}

GUI_TEST_MAIN(TestStartLibraries)
#include "tst_start_libraries.moc"
