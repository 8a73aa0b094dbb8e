// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork.h"

#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

#include <map>
#include <memory>

namespace view {

namespace {

// Draws the icon only at the sizes asked for, when they are asked for: the
// designed 16 and 32 pixels, or larger ones on a scaled desktop. The drawing
// is read only when the first size is asked for, and each size is drawn once.
class IconEngine : public QIconEngine {
  public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        if (!renderer_)
            renderer_ =
                std::make_unique<QSvgRenderer>(QStringLiteral(":/it.calvento.Calvento.svg"));
        renderer_->render(painter, rect);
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
    std::unique_ptr<QSvgRenderer> renderer_;
    std::map<std::pair<int, int>, QPixmap> cache_;
};

} // namespace

QIcon applicationIcon() {
    static const QIcon icon(new IconEngine);
    return icon;
}

} // namespace view
