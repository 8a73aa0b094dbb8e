// SPDX-License-Identifier: GPL-3.0-or-later
// Several devices on one heat sink, computed by hand.
#include "shared_sink.h"

#include <QtTest>

using calc::shared_sink::Device;

Q_DECLARE_METATYPE(std::vector<Device>)

namespace {

// Two devices: Ts max 125 for the first, 112.5 for the second, which limits.
const std::vector<Device> kPair = {{10, 1.5, 1, 150}, {5, 2, 0.5, 125}};

} // namespace

class TestSharedSink : public QObject {
    Q_OBJECT

  private slots:
    void oneDeviceGivesTheVerificationWindowsNumbers();
    void sizing_data();
    void sizing();
    void noSinkIsGoodEnough();
    void knownSink();
};

// The 2N3055 of the verification window (Rsa 5, Pd 10, Ta 40, Rjc 1.5, Rcs 1):
// Tc 100 and Tj 115; sized alone it needs the green window's Rsa 12.5.
void TestSharedSink::oneDeviceGivesTheVerificationWindowsNumbers() {
    const std::vector<Device> one = {{10, 1.5, 1, 190}};
    const auto on = calc::shared_sink::onSink(one, 40, 5);
    QCOMPARE(on.ts, 90.0);
    QCOMPARE(on.devices[0].tc, 100.0);
    QCOMPARE(on.devices[0].tj, 115.0);
    QCOMPARE(on.devices[0].margin, 75.0);
    const auto sized = calc::shared_sink::size(one, 40);
    QCOMPARE(sized.rsaMax.value(), 12.5);
}

void TestSharedSink::sizing_data() {
    QTest::addColumn<std::vector<Device>>("devices");
    QTest::addColumn<double>("ta");
    QTest::addColumn<int>("limiting");
    QTest::addColumn<double>("rsaMax");
    QTest::addColumn<QList<double>>("tj"); // on a sink of Rsa max
    QTest::addColumn<QList<double>>("margin");

    QTest::newRow("two devices, the second limits")
        << kPair << 40.0 << 1 << 72.5 / 15 << QList<double>{137.5, 125} << QList<double>{12.5, 0};
    // Ts max 100 for the first two, 150 for the third, which dissipates nothing.
    QTest::newRow("three devices, a tie, a device at Pd 0")
        << std::vector<Device>{{4, 5, 0, 120}, {2, 10, 0, 120}, {0, 3, 1, 150}} << 25.0 << 0 << 12.5
        << QList<double>{120, 120, 100} << QList<double>{0, 0, 50};
    // The largest power does not limit: the hot path of the small device does.
    QTest::newRow("the limit is the device with the least room")
        << std::vector<Device>{{20, 0.5, 0.5, 200}, {1, 30, 1, 100}} << 30.0 << 1 << 39.0 / 21
        << QList<double>{89, 100} << QList<double>{111, 0};
}

void TestSharedSink::sizing() {
    QFETCH(std::vector<Device>, devices);
    QFETCH(double, ta);
    QFETCH(int, limiting);
    QFETCH(double, rsaMax);
    QFETCH(QList<double>, tj);
    QFETCH(QList<double>, margin);
    const auto sized = calc::shared_sink::size(devices, ta);
    QCOMPARE(int(sized.limiting), limiting);
    QVERIFY(sized.rsaMax);
    QCOMPARE(*sized.rsaMax, rsaMax);
    const auto on = calc::shared_sink::onSink(devices, ta, *sized.rsaMax);
    QCOMPARE(on.ts, sized.tsMax);
    for (qsizetype i = 0; i < tj.size(); ++i) {
        QVERIFY2(qAbs(on.devices[size_t(i)].tj - tj[i]) < 1e-9, qPrintable(QString::number(i)));
        QVERIFY2(qAbs(on.devices[size_t(i)].margin - margin[i]) < 1e-9,
                 qPrintable(QString::number(i)));
    }
}

// One device whose own path, from its junction to a sink at Ta, is already
// 40 °C over its Tj max: Rsa max would be -40 / 51; and one exactly at the limit.
void TestSharedSink::noSinkIsGoodEnough() {
    const std::vector<Device> hot = {{1, 1, 1, 200}, {50, 2, 1, 150}};
    const auto sized = calc::shared_sink::size(hot, 40);
    QVERIFY(!sized.rsaMax);
    QCOMPARE(int(sized.limiting), 1);
    QCOMPARE(sized.excess, 40.0);
    const std::vector<Device> atTheLimit = {{10, 1, 1, 60}};
    QVERIFY(!calc::shared_sink::size(atTheLimit, 40).rsaMax); // Rsa max 0
    QCOMPARE(calc::shared_sink::size(atTheLimit, 40).excess, 0.0);
}

// The pair on a sink of 6 °C/W: both junctions are too hot, the first by 5 °C,
// the second by 17.5 °C.
void TestSharedSink::knownSink() {
    const auto on = calc::shared_sink::onSink(kPair, 40, 6);
    QCOMPARE(on.power, 15.0);
    QCOMPARE(on.ts, 130.0);
    QCOMPARE(on.devices[0].tc, 140.0);
    QCOMPARE(on.devices[0].tj, 155.0);
    QCOMPARE(on.devices[0].margin, -5.0);
    QCOMPARE(on.devices[1].tc, 132.5);
    QCOMPARE(on.devices[1].tj, 142.5);
    QCOMPARE(on.devices[1].margin, -17.5);
}

QTEST_APPLESS_MAIN(TestSharedSink)
#include "tst_shared_sink.moc"
