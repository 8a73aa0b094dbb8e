// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

#include <QPixmap>
#include <QString>

class QLabel;
class QPainter;

namespace calc {
struct Calculation;
}

namespace view {

// The thermal circuit picture: Tj - Rjc - Tc - Rcs - Ts - Rsa - Ta with Pd
// flowing from the junction, drawn at any scale. Given the chain of a
// calculation it grows in height to carry the numbers: Pd over its arrow,
// each resistance under its symbol, each temperature under its node; a
// device in free air is drawn as Tj - Rja - Ta, without a sink.
namespace circuit {

inline constexpr int kWidth = 366;
inline constexpr int kPlainHeight = 84;
inline constexpr int kNumbersHeight = 112;

// Paints at (0, 0), kWidth wide, in the painter's units; `numbers` may be null.
void paint(QPainter& painter, const calc::Calculation* numbers, const QString& separator);

QPixmap picture(const calc::Calculation* numbers, const QString& separator, qreal devicePixelRatio);

// Shows the picture in `label`, crisp on its screen, with the name and the
// description a screen reader reads.
void show(QLabel* label, const calc::Calculation* numbers = nullptr,
          const QString& separator = QStringLiteral("."));

// What a screen reader reads: the chain in words, with the numbers if given.
QString description(const calc::Calculation* numbers, const QString& separator);

} // namespace circuit
} // namespace view
