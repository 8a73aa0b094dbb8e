// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit picture as the core lays it out, before any face paints it:
// inside its bounds, each text in a room of its own, and described with
// every number it carries.
#include "drawing/circuit_drawing.h"

#include "drawing_texts.h"

#include <QtTest>

#include <variant>

using calc::drawing::Drawing;
using calc::drawing::TextSlot;

Q_DECLARE_METATYPE(calc::CircuitShape)
Q_DECLARE_METATYPE(std::optional<calc::Circuit>)

namespace {

calc::Circuit sink(const std::string& number) {
    return calc::sinkCircuit({number, "150", "140", "120", "40", number, "0.5", number});
}

calc::Circuit freeAir(const std::string& number) {
    return calc::freeAirCircuit({number, "150", "140", "40", "1.5", number});
}

calc::Circuit star(int devices, const std::string& number) {
    calc::Circuit c;
    c.shape = calc::CircuitShape::Star;
    c.pd = calc::watts(number);
    c.ts = calc::degrees("120");
    c.ta = calc::degrees("40");
    c.rsa = calc::degreesPerWatt(number);
    for (int i = 1; i <= devices; ++i)
        c.branches.push_back({std::to_string(i), calc::watts(number), calc::degrees("150"),
                              calc::degrees("140." + std::to_string(i)),
                              calc::degreesPerWatt(number), calc::degreesPerWatt("0.5")});
    return c;
}

// Every number a circuit carries, each with its unit.
QStringList numbersOf(const calc::Circuit& c) {
    std::vector<std::string> all{c.pd, c.ta};
    if (c.shape == calc::CircuitShape::Star)
        all.insert(all.end(), {c.ts, c.rsa});
    else if (c.withSink)
        all.insert(all.end(), {c.tj, c.tc, c.ts, c.rjc, c.rcs, c.rsa});
    else
        all.insert(all.end(), {c.tj, c.rja});
    for (const calc::Branch& b : c.branches)
        all.insert(all.end(), {b.pd, b.tj, b.tc, b.rjc, b.rcs});
    QStringList numbers;
    for (const std::string& n : all)
        numbers << QString::fromStdString(n);
    return numbers;
}

} // namespace

class TestCircuitDrawing : public QObject {
    Q_OBJECT
  private slots:
    void laidOutInsideWithRoomsApart_data();
    void laidOutInsideWithRoomsApart();
    void starGrowsWithItsBranches();
};

void TestCircuitDrawing::laidOutInsideWithRoomsApart_data() {
    QTest::addColumn<calc::CircuitShape>("shape");
    QTest::addColumn<std::optional<calc::Circuit>>("numbers");
    const std::string huge = "1" + std::string(300, '0');
    const auto chain = calc::CircuitShape::Chain, starred = calc::CircuitShape::Star;
    QTest::newRow("plain chain") << chain << std::optional<calc::Circuit>();
    QTest::newRow("sink with numbers") << chain << std::optional(sink("12.5"));
    QTest::newRow("sink, 1E300 typed") << chain << std::optional(sink("1E300"));
    QTest::newRow("sink, 301 digits") << chain << std::optional(sink(huge));
    QTest::newRow("free air") << chain << std::optional(freeAir("30"));
    QTest::newRow("free air, 301 digits") << chain << std::optional(freeAir(huge));
    QTest::newRow("star plain") << starred << std::optional<calc::Circuit>();
    QTest::newRow("star of 1 device") << starred << std::optional(star(1, "5"));
    QTest::newRow("star of 8 devices") << starred << std::optional(star(8, "5"));
    QTest::newRow("star of 8, 301 digits") << starred << std::optional(star(8, huge));
}

void TestCircuitDrawing::laidOutInsideWithRoomsApart() {
    QFETCH(calc::CircuitShape, shape);
    QFETCH(std::optional<calc::Circuit>, numbers);
    const Drawing drawing = calc::circuitDrawing(shape, numbers ? &*numbers : nullptr);
    QVERIFY(drawing.width > 0 && drawing.height > 0);
    QVERIFY(!drawing.primitives.empty());
    for (size_t i = 0; i < drawing.primitives.size(); ++i) {
        const auto area = calc::drawing::covered(drawing.primitives[i]);
        QVERIFY2(area.left >= 0 && area.top >= 0 && area.right <= drawing.width &&
                     area.bottom <= drawing.height,
                 qPrintable(QString("primitive %1 at %2,%3 to %4,%5")
                                .arg(i)
                                .arg(area.left)
                                .arg(area.top)
                                .arg(area.right)
                                .arg(area.bottom)));
    }
    const std::vector<TextSlot> texts = textSlotsOf(drawing);
    for (size_t i = 0; i < texts.size(); ++i) {
        QVERIFY2(texts[i].from < texts[i].to, texts[i].text.c_str());
        for (size_t j = i + 1; j < texts.size(); ++j)
            QVERIFY2(!calc::drawing::overlap(calc::drawing::room(texts[i]),
                                             calc::drawing::room(texts[j])),
                     qPrintable(QString::fromStdString(texts[i].text + " over " + texts[j].text)));
    }
    QVERIFY(!drawing.name.empty());
    QVERIFY(!drawing.description.empty());
    if (!numbers)
        return;
    // Each number is drawn, and told to a screen reader.
    const QString description = QString::fromStdString(drawing.description);
    for (const QString& number : numbersOf(*numbers)) {
        QVERIFY2(description.contains(number), qPrintable(number + " in " + description));
        const bool drawn = std::any_of(texts.begin(), texts.end(), [&](const TextSlot& slot) {
            return QString::fromStdString(slot.text).contains(number);
        });
        QVERIFY2(drawn, qPrintable(number));
    }
}

// Each device takes a row of its own: the picture grows with them, by the
// same step each time.
void TestCircuitDrawing::starGrowsWithItsBranches() {
    QList<double> heights;
    for (int devices = 1; devices <= calc::kMostBranches; ++devices) {
        const calc::Circuit c = star(devices, "5");
        heights << calc::circuitDrawing(calc::CircuitShape::Star, &c).height;
    }
    for (int i = 2; i < heights.size(); ++i) {
        QVERIFY(heights[i] > heights[i - 1]);
        QCOMPARE(heights[i] - heights[i - 1], heights[1] - heights[0]);
    }
}

QTEST_GUILESS_MAIN(TestCircuitDrawing)
#include "tst_circuit_drawing.moc"
