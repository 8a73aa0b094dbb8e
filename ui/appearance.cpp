// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance.h"

#include "qt_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace view {

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setColours(QWidget* widget, const QColor& background, const QColor& text) {
    setBackground(widget, background);
    setTextColour(widget, text);
}

void setButtonColour(QPushButton* button, const QColor& colour) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colour);
    palette.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(palette);
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

namespace {

// WCAG 2.2's relative luminance.
double luminance(const QColor& c) {
    auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void keepOptionMarkVisible(QRadioButton* option) {
    // The toolkit fills the round mark with the theme's field ground, which
    // on a dark theme sinks into a blue window: white where white stands out
    // from the option's ground, as on a light theme, else black. A light
    // theme's own white mark, with its border and dot, is left as it is.
    const bool darkTheme = luminance(QApplication::palette().color(QPalette::Base)) < 0.5;
    if (!darkTheme)
        return;
    const QColor ground = option->palette().color(QPalette::Window);
    const bool white = contrastRatio(Qt::white, ground) >= kOptionMarkContrast;
    QPalette palette = option->palette();
    palette.setColor(QPalette::Base, white ? Qt::white : Qt::black);
    palette.setColor(QPalette::Text, white ? Qt::black : Qt::white);
    option->setPalette(palette);
}

void setBold(QWidget* widget) {
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

void styleCalculator(QWidget* form, const std::vector<QLabel*>& displays) {
    QFont font = form->font();
    font.setPointSizeF(calc::kDesignPointSize);
    form->setFont(font);

    for (QLineEdit* field : form->findChildren<QLineEdit*>()) {
        setBold(field);
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        field->setPalette(palette);
    }
    // The curve points' box is a field as the others are, on any theme.
    for (QPlainTextEdit* lines : form->findChildren<QPlainTextEdit*>()) {
        QPalette palette = lines->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        lines->setPalette(palette);
    }
    for (QRadioButton* option : form->findChildren<QRadioButton*>())
        keepOptionMarkVisible(option);
    for (QLabel* display : displays) {
        setBold(display);
        setColours(display, colour(calc::kDisplayGround), Qt::black);
        display->setFrameStyle(QFrame::Box | QFrame::Plain);
        display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        display->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        display->setFocusPolicy(Qt::StrongFocus); // reached with Tab, after the fields
        display->setMargin(2);
    }
}

RowLabels rowLabels(QWidget* form, const calc::Row& row) {
    auto label = [form](const QString& name) {
        auto* found = form->findChild<QLabel*>(name);
        if (!found)
            qFatal("%s has no label %s", qPrintable(form->objectName()), qPrintable(name));
        return found;
    };
    const QString name = qt(row.control);
    auto named = [&](calc::Name own, const char* suffix) {
        return label(own.empty() ? name + QLatin1String(suffix) : qt(own));
    };
    return {named(row.symbolLabel, "Symbol"), named(row.unitLabel, "Unit"),
            named(row.descriptionLabel, "Description")};
}

void describeRow(QWidget* control, const RowLabels& labels) {
    setBold(labels.symbol);
    setBold(labels.unit);
    // "Pd1 [W]"; a row without a unit is named by its symbol alone.
    control->setAccessibleName(
        (labels.symbol->text().trimmed() + ' ' + labels.unit->text().trimmed()).trimmed());
    control->setAccessibleDescription(labels.description->text().trimmed());
    labels.symbol->setBuddy(control);
}

void keepPlaceWhenHidden(QLabel* label) {
    QSizePolicy policy = label->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
}

void setCaptions(QWidget* form, std::span<const calc::Caption> captions) {
    for (const calc::Caption& caption : captions) {
        QWidget* widget = form->findChild<QWidget*>(qt(caption.control));
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(qt(caption.text));
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(qt(caption.text));
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            group->setTitle(qt(caption.text));
        else
            qFatal("%s has no label, button or group %s", qPrintable(form->objectName()),
                   qPrintable(qt(caption.control)));
    }
}

void placeWindow(QWidget* window, const calc::Placement& placement) {
    const QPoint topLeft(placement.left, placement.top);
    const QSize outerSize(placement.width, placement.height);
    // The designed outer size includes a frame of about 4 pixels and a
    // caption of about 26.
    const QSize designed = outerSize - QSize(8, 34);
    window->ensurePolished();
    const int width = qMax(designed.width(), window->minimumSizeHint().width());
    int height = qMax(designed.height(), window->minimumSizeHint().height());
    if (QLayout* layout = window->layout(); layout && layout->hasHeightForWidth())
        height = qMax(height, layout->totalHeightForWidth(width));
    window->resize(width, height);
    window->move(topLeft);
}

} // namespace view
