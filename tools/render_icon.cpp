// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the application icon, with the code that draws it in the windows, as
// the icon theme's files that the install step fills.
// Usage: calvento_render_icon svg OUTPUT.svg
//        calvento_render_icon png SIZE OUTPUT.png
#include "artwork.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QByteArray kind = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (kind == "svg" && argc == 3) {
        QSvgGenerator svg;
        svg.setFileName(QString::fromLocal8Bit(argv[2]));
        svg.setSize(QSize(32, 32));
        svg.setViewBox(QRect(0, 0, 32, 32));
        svg.setTitle(QStringLiteral("Calvento"));
        QPainter painter(&svg);
        view::paintIcon(painter, QRectF(0, 0, 32, 32));
        return painter.end() ? 0 : 1;
    }
    if (kind == "png" && argc == 4) {
        const int size = QByteArray(argv[2]).toInt();
        if (size <= 0)
            return 2;
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        view::paintIcon(painter, QRectF(0, 0, size, size));
        painter.end();
        return image.save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    }
    std::fprintf(stderr, "usage: %s svg OUTPUT.svg | png SIZE OUTPUT.png\n", argv[0]);
    return 2;
}
