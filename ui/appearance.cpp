#include "appearance.h"

#include "controls.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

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

void setBold(QWidget* widget) {
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

void styleCalculator(QWidget* form, const std::vector<QLabel*>& displays) {
    QFont font = form->font();
    font.setPointSizeF(kDesignPointSize);
    form->setFont(font);

    for (QLineEdit* field : form->findChildren<QLineEdit*>()) {
        setBold(field);
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        field->setPalette(palette);
    }
    for (QLabel* label : form->findChildren<QLabel*>()) {
        const QString name = label->objectName();
        if (name.endsWith(QLatin1String("Symbol")) || name.endsWith(QLatin1String("Unit")))
            setBold(label);
    }
    for (QLabel* display : displays) {
        setBold(display);
        setColours(display, kDisplayGrey, Qt::black);
        display->setFrameStyle(QFrame::Box | QFrame::Plain);
        display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        display->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        display->setFocusPolicy(Qt::StrongFocus); // reached with Tab, after the fields
        display->setMargin(2);
    }
}

RowLabels rowLabels(QWidget* control) {
    QWidget* form = control->window();
    auto label = [form](const QString& name) { return form->findChild<QLabel*>(name); };
    const QString name = control->objectName();
    // The Rsa result row's labels carry the names the calculations use.
    namespace rsa = calc::controls::sizing;
    if (name == QLatin1String(rsa::kRsa.data(), qsizetype(rsa::kRsa.size())))
        return {
            label(QString::fromLatin1(rsa::kRsaSymbol.data(), rsa::kRsaSymbol.size())),
            label(QString::fromLatin1(rsa::kRsaUnit.data(), rsa::kRsaUnit.size())),
            label(QString::fromLatin1(rsa::kRsaDescription.data(), rsa::kRsaDescription.size()))};
    return {label(name + "Symbol"), label(name + "Unit"), label(name + "Description")};
}

void describeRows(QWidget* form) {
    for (QWidget* control : form->findChildren<QWidget*>()) {
        const RowLabels row = rowLabels(control);
        if (!row.symbol || !row.unit)
            continue;
        control->setAccessibleName(row.symbol->text().trimmed() + ' ' + row.unit->text());
        if (row.description)
            control->setAccessibleDescription(row.description->text().trimmed());
        row.symbol->setBuddy(control);
    }
}

void placeWindow(QWidget* window, QPoint topLeft, QSize outerSize) {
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
