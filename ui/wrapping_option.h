// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "option_button.h"

// An option button whose text wraps onto several lines when it is wider than
// the button, as the long options of the main window need.
class WrappingOption : public OptionButton {
    Q_OBJECT

  public:
    explicit WrappingOption(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

  private:
    int textIndent() const;
    QSize wrappedTextSize(int width) const;

    // Layouts ask for the same width again and again; wrapping the text is
    // the expensive part, so the last answer is kept.
    mutable int cachedWidth_ = -1;
    mutable QSize cachedSize_;
    mutable QString cachedText_;
};
