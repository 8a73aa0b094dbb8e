// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include <map>

namespace view {

// On a 32 x 32 grid scaled to the size asked for: eight red rays with round
// ends around a red disc ringed in white. Every part is filled, none stroked:
// the icon is drawn before the first window shows, and stroking would bring
// in Qt's stroker and the maths library's trigonometry just for it.
void paintIcon(QPainter& painter, const QRectF& rect) {
    const QColor red(0xE0, 0x00, 0x00);
    constexpr qreal kRayFrom = 11.0, kRayTo = 14.5, kRayWidth = 2.4;
    constexpr qreal kDisc = 8.6, kRing = 2; // the ring centred on the disc's edge
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.center());
    painter.scale(rect.width() / 32.0, rect.height() / 32.0);
    painter.setPen(Qt::NoPen);
    // A ray every 45 degrees.
    const qreal diagonal = M_SQRT1_2;
    const QPointF directions[] = {{1, 0},  {diagonal, diagonal},   {0, 1},  {-diagonal, diagonal},
                                  {-1, 0}, {-diagonal, -diagonal}, {0, -1}, {diagonal, -diagonal}};
    const qreal half = kRayWidth / 2;
    QPainterPath rays;
    rays.setFillRule(Qt::WindingFill);
    for (const QPointF& direction : directions) {
        const QPointF from = direction * kRayFrom, to = direction * kRayTo;
        const QPointF side(-direction.y() * half, direction.x() * half);
        rays.addPolygon(QPolygonF{from + side, to + side, to - side, from - side});
        rays.closeSubpath();
        rays.addEllipse(from, half, half); // the round ends
        rays.addEllipse(to, half, half);
    }
    painter.fillPath(rays, red);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(0, 0), kDisc + kRing / 2, kDisc + kRing / 2);
    painter.setBrush(red);
    painter.drawEllipse(QPointF(0, 0), kDisc - kRing / 2, kDisc - kRing / 2);
    painter.restore();
}

namespace {

// Draws the icon only at the sizes asked for, when they are asked for: the
// designed 16 and 32 pixels, or larger ones on a scaled desktop.
class IconEngine : public QIconEngine {
  public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        paintIcon(*painter, rect);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap& cached = cache_[{size.width(), size.height()}];
        if (cached.isNull()) {
            cached = QPixmap(size);
            cached.fill(Qt::transparent);
            QPainter painter(&cached);
            paint(&painter, QRect(QPoint(), size), mode, state);
        }
        return cached;
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(32, 32)};
    }
    QIconEngine* clone() const override { return new IconEngine; }

  private:
    std::map<std::pair<int, int>, QPixmap> cache_;
};

} // namespace

QIcon applicationIcon() {
    static const QIcon icon(new IconEngine);
    return icon;
}

} // namespace view
