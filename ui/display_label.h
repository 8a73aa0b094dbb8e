// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

#include <QLabel>

// A result display, written only by the program (its look is set with the
// rest of the window). A screen reader hears its name, the row's symbol and
// unit, and reads its value through the text interface.
class DisplayLabel : public QLabel {
    Q_OBJECT

  public:
    explicit DisplayLabel(QWidget* parent = nullptr);
};
