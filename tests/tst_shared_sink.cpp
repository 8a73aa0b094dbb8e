// SPDX-License-Identifier: GPL-3.0-or-later
// Several devices on one heat sink, computed by hand.
#include "expected_texts.h"
#include "fake_window.h"
#include "several_devices/shared_sink.h"
#include "several_devices/shared_sink_data.h"

#include <QtTest>

#include <cmath>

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
    void aDeviceWithoutPowerLimitsNothingByItsResistances();
    void aSinkOfRsaZeroStaysAtTaWhateverThePower();
    void entryRules_data();
    void entryRules();
    void emptyRowsAreSkipped();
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
    // Temperatures show rounded up to the tenth: a Tj max with more decimals
    // holds the junction to its tenth below, 174.9 for 174.99 and 174.999,
    // and the margin is that of the Tj max typed.
    QTest::newRow("a Tj max of hundredths held to its tenth")
        << std::vector<Device>{{1, 129, 1, 174.99}} << 40.0 << 0 << 4.9 << QList<double>{174.9}
        << QList<double>{0.09};
    QTest::newRow("a Tj max of thousandths held to its tenth")
        << std::vector<Device>{{1, 129, 1, 174.999}} << 40.0 << 0 << 4.9 << QList<double>{174.9}
        << QList<double>{0.099};
    // By their Tj max typed the second would limit (Ts max 50.06 against
    // 50.09), by their tenths the first does (50 against 50.06): Rsa max
    // 10 / 2, on which Ts is 50.
    QTest::newRow("the tenths decide which device limits")
        << std::vector<Device>{{1, 100, 0, 150.09}, {1, 100.04, 0, 150.1}} << 40.0 << 0 << 5.0
        << QList<double>{150, 150.04} << QList<double>{0.09, 0.06};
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
    // At the limit but for the rounding of the arithmetic: 43.654 - 0.7 ×
    // 5.22 is 40.00000000000001, 28.08 - 1.1 × 2.8 is 24.999999999999996.
    for (const auto& [device, ta] : {std::pair{Device{0.7, 3.3, 1.92, 43.654}, 40.0},
                                     std::pair{Device{1.1, 2.2, 0.6, 28.08}, 25.0}}) {
        const std::vector<Device> one = {device};
        const auto sized = calc::shared_sink::size(one, ta);
        QVERIFY(!sized.rsaMax);
        QCOMPARE(sized.excess, 0.0);
    }
    // No sink keeps the junction at the tenth below its Tj max: with the sink
    // at Ta it stands at 40.02, under the 40.05 typed (an excess of 0), or at
    // 41, over the 40.95 typed by 0.05 (not by 0.1, from the tenth 40.9).
    for (const auto& [device, excess] :
         {std::pair{Device{1, 0.01, 0.01, 40.05}, 0.0}, std::pair{Device{1, 1, 0, 40.95}, 0.05}}) {
        const std::vector<Device> one = {device};
        const auto sized = calc::shared_sink::size(one, 40);
        QVERIFY(!sized.rsaMax);
        QVERIFY2(qAbs(sized.excess - excess) < 1e-9, qPrintable(QString::number(sized.excess)));
    }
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

// A device without power stands at the sink's temperature whatever its
// resistances, so its limit is its Tj max, in either order of the rows: the
// 10 W device limits, (150 - 20 - 40) / 10 = 9.
void TestSharedSink::aDeviceWithoutPowerLimitsNothingByItsResistances() {
    const Device idle = {0, 1e308, 1e308, 150}, working = {10, 1, 1, 150};
    for (const std::vector<Device>& devices :
         {std::vector<Device>{idle, working}, std::vector<Device>{working, idle}}) {
        const auto sized = calc::shared_sink::size(devices, 40);
        QCOMPARE(sized.rsaMax.value(), 9.0);
        QCOMPARE(devices[sized.limiting].pd, 10.0);
        const auto on = calc::shared_sink::onSink(devices, 40, 9);
        for (const auto& device : on.devices)
            QVERIFY(std::isfinite(device.tj));
    }
}

void TestSharedSink::aSinkOfRsaZeroStaysAtTaWhateverThePower() {
    const std::vector<Device> devices = {{1e308, 0, 0, 150}, {1e308, 0, 0, 150}};
    const auto on = calc::shared_sink::onSink(devices, 40, 0);
    QVERIFY(std::isinf(on.power));
    QCOMPARE(on.ts, 40.0);
    QCOMPARE(on.devices[1].tj, 40.0);
}

namespace {

const QString kSuffix =
    " Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";

// Rows as "Pd Rjc Rcs TjMax" with "_" for an empty field.
std::vector<calc::shared_sink::TypedDevice> rowsOf(const QStringList& rows) {
    std::vector<calc::shared_sink::TypedDevice> out;
    for (const QString& row : rows) {
        QStringList f = row.split(' ');
        for (QString& field : f)
            if (field == "_")
                field.clear();
        out.push_back(
            {f[0].toStdString(), f[1].toStdString(), f[2].toStdString(), f[3].toStdString()});
    }
    return out;
}

} // namespace

void TestSharedSink::entryRules_data() {
    QTest::addColumn<QString>("ta");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("rsa"); // "-" for the sizing, which has no Rsa
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<bool>("accepted");

    const QStringList pair = {"10 1.5 1 150", "5 2 0.5 125"};
    QTest::newRow("accepted") << "40" << pair << "-" << QStringList{} << true;
    QTest::newRow("accepted with Rsa") << "40" << pair << "6" << QStringList{} << true;
    QTest::newRow("Ta missing")
        << "" << pair << "-"
        << QStringList{"Hai dimenticato di scrivere la temperatura ambiente (Ta)"} << false;
    QTest::newRow("incomplete second row")
        << "40" << QStringList{"10 1.5 1 150", "5 _ 0.5 125"} << "-"
        << QStringList{"Hai dimenticato di scrivere la resistenza termica giunzione contenitore (Rjc) del dispositivo 2"}
        << false;
    QTest::newRow("malformed Tj max")
        << "40" << QStringList{"10 1.5 1 150,5"} << "-"
        << QStringList{"Errore di inserimento dati per la temperatura massima della giunzione (Tj max) del dispositivo 1." +
                       kSuffix}
        << false;
    QTest::newRow("Rsa missing")
        << "40" << pair << ""
        << QStringList{"Hai dimenticato di scrivere la resistenza termica dissipatore ambiente Rsa"}
        << false;
    QTest::newRow("no device") << "40" << QStringList{"_ _ _ _"} << "-"
                               << QStringList{"Inserisci i dati di almeno un dispositivo."}
                               << false;
    QTest::newRow("Pd negative")
        << "40" << QStringList{"10 1.5 1 150", "-1 2 0.5 125"} << "-"
        << QStringList{"La potenza dissipata Pd del dispositivo 2 non può essere negativa!"}
        << false;
    QTest::newRow("Rcs negative")
        << "40" << QStringList{"10 1.5 -1 150"} << "-"
        << QStringList{"Le resistenze termiche Rjc e Rcs del dispositivo 1 non possono essere negative!"}
        << false;
    QTest::newRow("Tj max above 200")
        << "40" << QStringList{"10 1.5 1 200", "5 2 0.5 200.1"} << "-"
        << QStringList{"Non esiste ancora un dispositivo che sopporti temperature della giunzione maggiori di 200 °C (dispositivo 2)"}
        << false;
    QTest::newRow("no power") << "40" << QStringList{"0 1.5 1 150", "0 2 0.5 125"} << "-"
                              << QStringList{"La potenza dissipata totale non può essere zero!"}
                              << false;
    QTest::newRow("Ta below 40 asks and goes on")
        << "25" << pair << "-" << QStringList{kTaBelow40} << true;
    QTest::newRow("Tj max not above Ta")
        << "130" << pair << "-"
        << QStringList{"Funzionamento impossibile. Deve essere Ta < Tj max (dispositivo 2)"}
        << false;
    const QString powerOutOfRange =
        "Risultato fuori scala: la potenza dissipata totale P è troppo grande per essere calcolata. Controlla i dati inseriti.";
    const QStringList huge = {"1E308 0 0 150", "1E308 0 0 150"};
    QTest::newRow("total power beyond a number")
        << "40" << huge << "-" << QStringList{powerOutOfRange} << false;
    QTest::newRow("total power beyond a number, known sink")
        << "40" << huge << "0" << QStringList{powerOutOfRange} << false;
    // A known sink is checked as the verification window checks one device.
    QTest::newRow("known sink: Rsa negative taken")
        << "40" << pair << "-0.5" << QStringList{} << true;
    QTest::newRow("known sink: no power taken")
        << "40" << QStringList{"0 1.5 1 150", "0 2 0.5 125"} << "6" << QStringList{} << true;
    QTest::newRow("known sink: Pd, Rjc and Rcs negative taken")
        << "40" << QStringList{"-10 -1.5 -1 150"} << "6" << QStringList{} << true;
    QTest::newRow("known sink: Ta below 40 asks nothing")
        << "25" << pair << "6" << QStringList{} << true;
    QTest::newRow("known sink: Tj max not above Ta taken")
        << "130" << pair << "6" << QStringList{} << true;
    QTest::newRow("known sink: Tj max above 200 refused")
        << "40" << QStringList{"10 1.5 1 201"} << "6"
        << QStringList{"Non esiste ancora un dispositivo che sopporti temperature della giunzione maggiori di 200 °C (dispositivo 1)"}
        << false;
}

void TestSharedSink::entryRules() {
    QFETCH(QString, ta);
    QFETCH(QStringList, rows);
    QFETCH(QString, rsa);
    QFETCH(QStringList, notices);
    QFETCH(bool, accepted);
    FakeWindow window;
    const std::string rsaText = rsa.toStdString();
    const auto data = calc::shared_sink::checkSinkData(ta.toStdString(), rowsOf(rows),
                                                       rsa == "-" ? nullptr : &rsaText, window);
    QStringList shown;
    for (const std::string& notice : window.notices())
        shown << QString::fromStdString(notice);
    QCOMPARE(shown, notices);
    QCOMPARE(data.has_value(), accepted);
}

// A row left wholly empty is no device; the others keep their numbers.
void TestSharedSink::emptyRowsAreSkipped() {
    FakeWindow window;
    const auto data = calc::shared_sink::checkSinkData(
        "40", rowsOf({"_ _ _ _", "10 1.5 1 150", "_ _ _ _", "5 2 0.5 125"}), nullptr, window);
    QVERIFY(data);
    QCOMPARE(data->rowNumbers, (std::vector<int>{2, 4}));
    QCOMPARE(data->devices.size(), size_t(2));
    QCOMPARE(data->devices[1].tjMax, 125.0);
    QCOMPARE(calc::shared_sink::size(data->devices, data->ta).limiting, size_t(1));
    QVERIFY(window.log.empty());
}

QTEST_APPLESS_MAIN(TestSharedSink)
#include "tst_shared_sink.moc"
