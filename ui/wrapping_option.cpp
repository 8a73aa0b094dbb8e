// SPDX-License-Identifier: GPL-3.0-or-later
#include "wrapping_option.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStringList>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr int kMargin = 4; // between the text and the button's edges
}

WrappingOption::WrappingOption(QWidget* parent) : OptionButton(parent) {
    // Not Fixed vertically: a fixed policy would cap the height at one line.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrappingOption::textIndent() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this) +
           style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
}

QSize WrappingOption::wrappedTextSize(int width) const {
    if (width != cachedWidth_ || text() != cachedText_) {
        const QRect bounds(0, 0, qMax(1, width - textIndent() - kMargin), 100000);
        cachedSize_ = fontMetrics().boundingRect(bounds, Qt::TextWordWrap, text()).size();
        cachedWidth_ = width;
        cachedText_ = text();
    }
    return cachedSize_;
}

void WrappingOption::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        cachedWidth_ = -1;
    OptionButton::changeEvent(event);
}

QSize WrappingOption::sizeHint() const {
    const QSize single = fontMetrics().size(0, text());
    return QSize(single.width() + textIndent() + kMargin, single.height() + 2 * kMargin);
}

QSize WrappingOption::minimumSizeHint() const {
    // Wide enough for the longest word.
    int longest = 0;
    for (const QString& word : text().split(' ', Qt::SkipEmptyParts))
        longest = qMax(longest, fontMetrics().horizontalAdvance(word));
    // The height follows the width the layout gives (heightForWidth); a
    // minimum for the narrowest width would make the whole window tall.
    return QSize(longest + textIndent() + kMargin, fontMetrics().height() + 2 * kMargin);
}

int WrappingOption::heightForWidth(int width) const {
    return wrappedTextSize(width).height() + 2 * kMargin;
}

void WrappingOption::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (autoFillBackground())
        painter.fillRect(rect(), palette().window());

    // The indicator, centred on the first line of text.
    const int lineHeight = fontMetrics().height();
    const int textHeight = wrappedTextSize(width()).height();
    const int top = (height() - textHeight) / 2;
    QStyleOptionButton indicator = option;
    const int indicatorSize =
        style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this);
    indicator.rect = QRect(0, top + (lineHeight - indicatorSize) / 2,
                           style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this),
                           indicatorSize);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);

    const QRect textRect(textIndent(), top, width() - textIndent() - kMargin, textHeight);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textRect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = textRect.adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrappingOption::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}
