// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork.h"

#include <QIconEngine>
#include <QPainter>
#include <QtMath>

#include <map>

namespace view {

// On a 32 x 32 grid scaled to the size asked for.
void paintIcon(QPainter& painter, const QRectF& rect) {
    const QColor red(0xE0, 0x00, 0x00);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.center());
    painter.scale(rect.width() / 32.0, rect.height() / 32.0);
    painter.setPen(QPen(red, 2.4, Qt::SolidLine, Qt::RoundCap));
    for (int ray = 0; ray < 8; ++ray) {
        const qreal angle = qDegreesToRadians(45.0 * ray);
        const QPointF direction(qCos(angle), qSin(angle));
        painter.drawLine(direction * 11.0, direction * 14.5);
    }
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(red);
    painter.drawEllipse(QPointF(0, 0), 8.6, 8.6);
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
