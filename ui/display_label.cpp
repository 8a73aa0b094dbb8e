// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_label.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QStyle>

namespace {

// The value of a display as text a screen reader can read and walk through;
// the name stays the row's symbol and unit.
class DisplayAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit DisplayAccessible(DisplayLabel* display)
        : QAccessibleWidget(display, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return value();
        return QAccessibleWidget::text(kind);
    }

    // The text interface: the whole value, without selection or caret of its own.
    QString text(int start, int end) const override { return value().mid(start, end - start); }
    int characterCount() const override { return int(value().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

  private:
    QString value() const { return static_cast<QLabel*>(widget())->text(); }
};

QAccessibleInterface* displayAccessible(const QString&, QObject* object) {
    if (auto* display = qobject_cast<DisplayLabel*>(object))
        return new DisplayAccessible(display);
    return nullptr;
}

} // namespace

DisplayLabel::DisplayLabel(QWidget* parent) : QLabel(parent) {
    static const bool installed = (QAccessible::installFactory(displayAccessible), true);
    Q_UNUSED(installed);
}

void DisplayLabel::setValue(const QString& value) {
    setText(value);
    setToolTip(isCut() ? value : QString());
}

bool DisplayLabel::isCut() const {
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width() - 2 * margin();
}

// The designed width, whatever the value: a long value must not widen the window.
QSize DisplayLabel::sizeHint() const {
    const QSize natural = QLabel::sizeHint();
    return {std::min(natural.width(), std::max(minimumWidth(), 40)), natural.height()};
}

QSize DisplayLabel::minimumSizeHint() const {
    const QSize natural = QLabel::minimumSizeHint();
    return {std::min(natural.width(), std::max(minimumWidth(), 40)), natural.height()};
}

void DisplayLabel::paintEvent(QPaintEvent* event) {
    if (!isCut()) {
        QLabel::paintEvent(event);
        return;
    }
    QFrame::paintEvent(event); // the border
    QPainter painter(this);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}
