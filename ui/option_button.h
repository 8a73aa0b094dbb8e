// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRadioButton>

#include <functional>

// An option that does something when the user chooses it, not when it is
// merely selected: on the release of any mouse button pressed on it (any
// modifier keys), on Enter, Return or keypad Enter while it has the focus,
// and on the press action of its accessibility interface (what a screen
// reader's "activate" does). Arrows and Space only move the selection mark.
class OptionButton : public QRadioButton {
    Q_OBJECT

  public:
    explicit OptionButton(QWidget* parent = nullptr);

    // The action, and the accessible description that tells how to run it.
    void setAction(std::function<void()> action, const QString& howTo);
    void activate();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    std::function<void()> action_;
};
