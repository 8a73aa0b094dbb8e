// SPDX-License-Identifier: GPL-3.0-or-later
// The icon theme's files and the windows' icon come from one drawing: the
// scalable file that is installed (and that the web page shows) and the PNG
// sizes drawn from it look like the icon that the windows draw at each size.
#include "artwork.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QtTest>

class TestIcon : public QObject {
    Q_OBJECT

  private slots:
    void installedFilesMatchTheWindowsIcon_data();
    void installedFilesMatchTheWindowsIcon();
};

namespace {

QImage windowsIcon(int size) {
    return view::applicationIcon()
        .pixmap(size, size)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage fromSvg(const QString& path, int size) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The mean difference of two pictures per channel, 0 to 255.
double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * a.width() * a.height());
}

} // namespace

void TestIcon::installedFilesMatchTheWindowsIcon_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("size");
    const QString folder = qEnvironmentVariable("CALVENTO_ICON_DIR");
    const QString scalable = qEnvironmentVariable("CALVENTO_ICON_SVG");
    QTest::newRow("scalable at 32") << scalable << 32;
    QTest::newRow("scalable at 128") << scalable << 128;
    for (int size : {16, 32, 48, 64, 128})
        QTest::newRow(qPrintable(QString("png %1").arg(size)))
            << folder + QString("/icon-%1.png").arg(size) << size;
}

void TestIcon::installedFilesMatchTheWindowsIcon() {
    QFETCH(QString, file);
    QFETCH(int, size);
    const QImage installed = file.endsWith(".svg") ? fromSvg(file, size) : QImage(file);
    QVERIFY2(!installed.isNull(), qPrintable("cannot read " + file));
    QCOMPARE(installed.size(), QSize(size, size));
    const QImage expected = windowsIcon(size);
    QCOMPARE(expected.size(), QSize(size, size));
    const double difference =
        meanDifference(installed.convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
    QVERIFY2(difference < 2.0, qPrintable(QString("mean difference %1").arg(difference)));
    // And it is the icon: red in the middle, transparent in the corners.
    QCOMPARE(qAlpha(installed.pixel(0, 0)), 0);
    QVERIFY(qRed(installed.pixel(size / 2, size / 2)) > 200);
    // The rays are solid from end to end: at 32 pixels and more, the pixel 11
    // to 12 units right of the centre, on the centre line, lies wholly in the
    // right-hand ray, where its round end meets its straight part.
    if (size >= 32) {
        const QRgb ray = installed.pixel(27 * size / 32, size / 2);
        QVERIFY2(qAlpha(ray) > 240 && qRed(ray) > 200,
                 qPrintable(QString("ray pixel %1").arg(ray, 8, 16, QChar('0'))));
    }
}

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TestIcon test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_icon.moc"
