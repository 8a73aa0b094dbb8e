// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork.h"

#include <QIconEngine>
#include <QPainter>

#include <array>
#include <map>

namespace view {

namespace {

// The sizes drawn at build time (ui/CMakeLists.txt).
constexpr std::array kDrawn = {16, 24, 32, 48, 64, 128, 256};

// Offers the designed 16 and 32 pixels, and larger sizes on a scaled
// desktop, each read only when it is first asked for: a window's title bar
// asks for one or two, and a picture of 256 pixels is not decoded at every
// start for nothing. A size between two drawn ones is the larger scaled down.
class IconEngine : public QIconEngine {
  public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        QPixmap& cached = cache_[{size.width(), size.height()}];
        if (cached.isNull() && !size.isEmpty()) {
            const int wanted = std::max(size.width(), size.height());
            int drawn = kDrawn.back();
            for (const int each : kDrawn)
                if (each >= wanted) {
                    drawn = each;
                    break;
                }
            cached = QPixmap(QStringLiteral(":/icon/calvento-%1.png").arg(drawn));
            if (cached.size() != size)
                cached = cached.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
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
