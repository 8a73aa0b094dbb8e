#include "artwork.h"

#include <QPainter>
#include <QSvgRenderer>

namespace ui {
namespace {

QPixmap render(const QString& resource, QSize size, qreal devicePixelRatio) {
    QSvgRenderer renderer(resource);
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace

QIcon applicationIcon() {
    static const QIcon icon = [] {
        QIcon result;
        for (int size : {16, 32, 48, 64})
            result.addPixmap(render(QStringLiteral(":/calvento.svg"), QSize(size, size), 1.0));
        return result;
    }();
    return icon;
}

QPixmap circuitPicture(qreal devicePixelRatio) {
    return render(QStringLiteral(":/circuit.svg"), QSize(366, 84), devicePixelRatio);
}

} // namespace ui
