// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A result display, written only by the program (its look is set with the
// rest of the window). A screen reader hears its name, the row's symbol and
// unit, and reads its whole value through the text interface. A value wider
// than the display is cut with a visible "…", and shown whole in its tooltip.
class DisplayLabel : public QLabel {
    Q_OBJECT

  public:
    explicit DisplayLabel(QWidget* parent = nullptr);

    // Writes the value; text() keeps it whole.
    void setValue(const QString& value);
    // Whether the display shows less than its whole value.
    bool isCut() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};
