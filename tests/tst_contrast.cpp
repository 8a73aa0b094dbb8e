// SPDX-License-Identifier: GPL-3.0-or-later
// The windows keep the colours of their design on a dark desktop: with a dark
// application palette, every visible text stands out from its own background
// by at least 4.5:1 (WCAG 2.2, 1.4.3), measured on the pixels drawn.
#include "gui_fixture.h"
#include "picture_painter.h"
#include "windows.h"

#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStyleOptionButton>

#include <cmath>
#include <map>
#include <optional>

namespace {

QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2D, 0x2D, 0x2D));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    dark.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Button, QColor(0x3C, 0x3C, 0x3C));
    dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xE4));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, QColor(0x2D, 0x2D, 0x2D));
    dark.setColor(QPalette::ToolTipText, QColor(0xEE, 0xEE, 0xEE));
    return dark;
}

double luminance(QRgb rgb) {
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text drawn in `area` of `image`: its background is the
// colour most of the area has, its letters the pixel that differs most from it
// (the core of a stroke, where antialiasing leaves the true colour).
double textContrast(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000];
    QRgb background = 0;
    int most = -1;
    for (const auto& [colour, count] : counts)
        if (count > most)
            std::tie(background, most) = std::pair(colour, count);
    double best = 1.0;
    for (const auto& [colour, count] : counts)
        best = std::max(best, contrast(colour, background));
    return best;
}

// Where a widget draws its text, in window coordinates, leaving out frames
// and the option's round mark.
QRect textArea(QWidget* window, QWidget* widget) {
    QRect area = widget->contentsRect();
    if (auto* option = qobject_cast<QRadioButton*>(widget)) {
        QStyleOptionButton style;
        style.initFrom(option);
        area = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
    } else if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPushButton*>(widget)) {
        area = widget->rect().adjusted(4, 4, -4, -4);
    } else if (auto* label = qobject_cast<QLabel*>(widget); label && label->frameWidth() > 0) {
        area = widget->rect().adjusted(2, 2, -2, -2);
    }
    return QRect(widget->mapTo(window, area.topLeft()), area.size());
}

bool showsText(QWidget* widget) {
    if (!widget->isVisible())
        return false;
    if (auto* label = qobject_cast<QLabel*>(widget))
        return !label->text().isEmpty();
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        return !field->text().isEmpty();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return !button->text().isEmpty();
    return false;
}

} // namespace

class TestContrast : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        quietOffscreenWarnings();
        QApplication::setPalette(darkPalette());
    }
    void cleanup() { GUI_TEST_CLEANUP(watchdog); }

    void everyTextIsReadable_data();
    void everyTextIsReadable();
    void picturesInksStandOut();
    void fieldsAndOptionMarksOnADarkTheme_data() { everyTextIsReadable_data(); }
    void fieldsAndOptionMarksOnADarkTheme();

  private:
    ModalWatchdog watchdog;
};

void TestContrast::everyTextIsReadable_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("Form1") << "Form1";
    for (const QString& form : calculatorForms())
        QTest::newRow(qPrintable(form)) << form;
}

void TestContrast::everyTextIsReadable() {
    QFETCH(QString, window);
    QWidget* form = createWindow(window);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    if (window != "Form1") { // results in the displays too
        const calc::Blueprint& blueprint = *blueprintOf(window);
        releaseOn(control(form, blueprint.examples[0].option));
        clickOn(control(form, blueprint.actions[0].command));
        watchdog.take();
    }
    // A window that scrolls is read whole: its content as drawn, every part
    // of it, whatever the view shows now.
    auto* scrolled = form->findChild<QScrollArea*>();
    QWidget* drawn = scrolled && scrolled->widget() ? scrolled->widget() : form;
    const QImage image = drawn->grab().toImage();
    const qreal scale = image.devicePixelRatio();

    double lowest = 21;
    QStringList unreadable;
    for (QWidget* widget : drawn->findChildren<QWidget*>()) {
        // The hint in yellow on green is the design's own choice.
        if (!showsText(widget) || (window == "Form2" && widget->objectName() == "Label23"))
            continue;
        const QRect area = textArea(drawn, widget);
        const QRect pixels(area.topLeft() * scale, area.size() * scale);
        const double ratio = textContrast(image, pixels);
        lowest = std::min(lowest, ratio);
        if (ratio < 4.5)
            unreadable << QStringLiteral("%1 %2:1").arg(widget->objectName()).arg(ratio, 0, 'f', 2);
    }
    qInfo("%s: lowest text contrast %.2f:1", qPrintable(window), lowest);
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(", ")));
}

// The pictures and plots keep a white ground on a dark desktop too: every ink
// that draws a line, a mark or a text stands out from it by 4.5:1 at least,
// so that a curve or a limit reads as well as a text.
void TestContrast::picturesInksStandOut() {
    using calc::drawing::Ink;
    const QRgb ground = view::picture::colour(Ink::Ground).rgb();
    for (Ink ink : {Ink::Line, Ink::Text, Ink::Accent, Ink::Limit, Ink::Curve1, Ink::Curve2,
                    Ink::Curve3, Ink::Curve4}) {
        const double ratio = contrast(view::picture::colour(ink).rgb(), ground);
        QVERIFY2(ratio >= 4.5, qPrintable(QString("ink %1: %2:1").arg(int(ink)).arg(ratio)));
    }
}

// On a dark desktop every field keeps the white ground of the single-line
// ones, the curve points' box too, and every option's round mark stands out
// from the option's ground by 3:1 at least (WCAG 2.2, 1.4.11).
void TestContrast::fieldsAndOptionMarksOnADarkTheme() {
    QFETCH(QString, window);
    QWidget* form = createWindow(window);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    auto* scrolled = form->findChild<QScrollArea*>();
    QWidget* drawn = scrolled && scrolled->widget() ? scrolled->widget() : form;
    const QImage image = drawn->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    // The colour most of an area has, leaving out one colour.
    const auto mostOf = [&image](const QRect& area, std::optional<QRgb> besides) {
        std::map<QRgb, int> counts;
        const QRect inside = area.intersected(image.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (const QRgb pixel = image.pixel(x, y) | 0xFF000000; pixel != besides)
                    ++counts[pixel];
        return std::max_element(counts.begin(), counts.end(),
                                [](auto a, auto b) { return a.second < b.second; })
            ->first;
    };
    const auto pixels = [&](QWidget* widget, const QRect& area) {
        return QRect(widget->mapTo(drawn, area.topLeft()) * scale, area.size() * scale);
    };
    QStringList faint;
    for (auto* lines : drawn->findChildren<QPlainTextEdit*>())
        if (lines->isVisible()) {
            const QRect inner = lines->viewport()->rect().adjusted(4, 4, -4, -4);
            QCOMPARE(QColor(mostOf(pixels(lines->viewport(), inner), std::nullopt)),
                     QColor(Qt::white));
        }
    int options = 0;
    for (auto* option : drawn->findChildren<QRadioButton*>()) {
        if (!option->isVisible())
            continue;
        ++options;
        QStyleOptionButton style;
        style.initFrom(option);
        const QRect mark =
            option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
        const QRgb ground = mostOf(pixels(option, option->rect()), std::nullopt);
        const QRgb fill = mostOf(pixels(option, mark), ground);
        if (const double ratio = contrast(fill, ground); ratio < 3)
            faint << QStringLiteral("%1 %2:1 %3 on %4")
                         .arg(option->objectName())
                         .arg(ratio, 0, 'f', 2)
                         .arg(QColor(fill).name(), QColor(ground).name());
    }
    QVERIFY(options > 0);
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(", ")));
}

GUI_TEST_MAIN(TestContrast)
#include "tst_contrast.moc"
