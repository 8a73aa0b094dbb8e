// SPDX-License-Identifier: GPL-3.0-or-later
// The plots as the core lays them out, before any face paints them: inside
// their bounds, each text in a room of its own, ticks at round numbers, the
// operating point where the formulas put it, every curve told apart by more
// than its colour; and the plot each calculator shows after its calculation.
#include "common/controls.h"
#include "engine/texts.h"
#include "fake_face.h"
#include "numbers/number_rules.h"
#include "one_device/one_device_plots.h"
#include "program/calculators.h"
#include "pulsed_load/pulse_plots.h"
#include "several_devices/shared_sink_controls.h"
#include "several_devices/shared_sink_plot.h"
#include "several_devices/shared_sink_texts.h"

#include "drawing_texts.h"

#include <QtTest>

#include <cmath>
#include <set>
#include <variant>

using namespace calc::plot;
using calc::drawing::Drawing;
using calc::drawing::TextSlot;

Q_DECLARE_METATYPE(calc::plot::Plot)

namespace {

Derating sizedSink() {
    return {.path = Derating::Path::SizedSink,
            .tjMax = 190,
            .ta = 40,
            .pd = 10,
            .rja = 39.7,
            .sinkPath = 15,
            .tjMaxText = "190",
            .taText = "40",
            .pdText = "10",
            .rjaText = "39.7",
            .rsaText = "12.5",
            .separator = ","};
}

// `count` devices; `scale` makes the sink's Rsa that many times larger and
// the powers that many times smaller, the temperatures staying as they are.
DevicesOnSink devices(int count, double scale) {
    DevicesOnSink n{.ta = 40,
                    .power = 0,
                    .devices = {},
                    .rsa = 2 * scale,
                    .rsaText = "2",
                    .limiting = 0,
                    .separator = "."};
    for (int i = 0; i < count; ++i) {
        const double pd = (i + 1) / scale;
        n.power += pd;
        n.devices.push_back({"dispositivo " + std::to_string(i + 1) + " con un nome lungo", pd * 3,
                             150.0 - i, std::to_string(pd), "150", "140.5"});
    }
    return n;
}

// The plots of the table: each kind of plot, with ordinary numbers, huge and
// tiny ones, a cold ambient, and eight devices.
void addPlots() {
    QTest::addColumn<Plot>("plot");
    QTest::newRow("free air") << deratingPlot({.path = Derating::Path::FreeAir,
                                               .tjMax = 150,
                                               .ta = 25,
                                               .pd = 1,
                                               .rja = 62,
                                               .sinkPath = 0,
                                               .tjMaxText = "150",
                                               .taText = "25",
                                               .pdText = "1",
                                               .rjaText = "62",
                                               .rsaText = "",
                                               .separator = "."});
    QTest::newRow("sized sink") << deratingPlot(sizedSink());
    Derating cold = sizedSink();
    cold.ta = -55;
    cold.taText = "-55";
    QTest::newRow("cold ambient") << deratingPlot(cold);
    Derating chosen = sizedSink();
    chosen.path = Derating::Path::ChosenSink;
    chosen.sinkPath = 12;
    chosen.rja = 0; // as the recalculation gives it: the free-air path is not drawn
    QTest::newRow("chosen sink") << deratingPlot(chosen);
    Derating noResistance = sizedSink();
    noResistance.path = Derating::Path::FreeAir;
    noResistance.rja = 0;
    QTest::newRow("a path without resistance") << deratingPlot(noResistance);
    Derating small = sizedSink();
    small.pd = 0.3;
    small.sinkPath = 500;
    QTest::newRow("fractional ticks") << deratingPlot(small);
    Derating huge = sizedSink();
    huge.rja = 1e303;
    huge.pd = 1e-300;
    huge.sinkPath = 1e290;
    QTest::newRow("huge resistance, tiny power") << deratingPlot(huge);
    // Curves placed far beyond a small axis: what the frame cuts of them
    // stays inside it.
    Derating farOut = sizedSink();
    farOut.path = Derating::Path::ChosenSink;
    farOut.tjMax = 1.9088888e129;
    farOut.sinkPath = 31.7;
    farOut.rja = 0;
    farOut.tjMaxText = "1.9088888E129";
    QTest::newRow("a Tj max of 1E129") << deratingPlot(farOut);
    QTest::newRow("within the limit") << junctionPlot({40, 8, 10, "40", "10", "5.5", "."});
    QTest::newRow("beyond the limit") << junctionPlot({40, 20, 10, "40", "10", "17.5", ","});
    QTest::newRow("no power") << junctionPlot({40, 8, 0, "40", "0", "5.5", "."});
    QTest::newRow("huge sink") << junctionPlot({25, 1e15, 1e-15, "25", "1E-15", "1E15", "."});
    QTest::newRow("three devices sized") << sharedSinkPlot(devices(3, 1));
    DevicesOnSink eight = devices(8, 1);
    eight.limiting.reset();
    QTest::newRow("eight devices verified") << sharedSinkPlot(eight);
    QTest::newRow("eight devices, huge numbers") << sharedSinkPlot(devices(8, 1e298));
    Plot logarithmic = deratingPlot(sizedSink());
    logarithmic.x = {"t", "s", 1e-6, 10, Scale::Logarithmic};
    QTest::newRow("logarithmic time") << logarithmic;
    Plot stacked = deratingPlot(sizedSink());
    stacked.below.push_back(junctionPlot({40, 8, 10, "40", "10", "5.5", ","}));
    stacked.below.push_back(logarithmic);
    QTest::newRow("three plots, one under the other") << stacked;
    // A pulsed load: the junction in time over the plot of Zth, logarithmic.
    using calc::pulsed_load::PulseData;
    const calc::pulsed_load::ShownPulse shown{"150", "0.1", "1", "40.0", "143.6", "79.1", "8.6"};
    PulseData board;
    board.stages = {{1.64e-2, 1.01e-6}, {2.21e-2, 6e-6}, {0.23, 8.2e-5}, {0.864, 1.56e-3},
                    {1.66, 3.96e-3},    {0.49, 6.48e-3}, {23.7, 1.03},   {18, 39.8}};
    board.tjMax = 150;
    board.ta = 40;
    board.pulse = {0.1, 1.0};
    // The plots of a load on a path, with the path's rises as a command works them out.
    const auto plotsOf = [&shown](const PulseData& data, const calc::pulsed::LoadPath& path,
                                  double ppk, const std::string& sep) {
        return calc::pulsed_load::pulsePlots(data, path, calc::pulsed::risesOf(path, data.pulse),
                                             ppk, shown, sep);
    };
    QTest::newRow("a pulse train, eight pairs")
        << *plotsOf(board, calc::pulsed::loadPath(board.stages, std::nullopt), 12, ",");
    // On a sink: the path's slowest time constant takes the Zth plot to 1E6 s.
    QTest::newRow("a pulse train on a sink")
        << plotsOf(board, calc::pulsed::loadPath(board.stages, calc::pulsed::SinkPath{0.5, 2, 90}),
                   5, ",")
               ->below.front();
    PulseData single = board;
    single.pulse = {1e-3, std::nullopt};
    QTest::newRow("one single pulse")
        << *plotsOf(single, calc::pulsed::loadPath(single.stages, std::nullopt), 30, ".");
    PulseData instant;
    instant.stages = {{1, 0}, {2, 10}};
    instant.tjMax = 175;
    instant.ta = 25;
    instant.pulse = {0.9, 1.0};
    const calc::pulsed::LoadPath onSink =
        calc::pulsed::loadPath(instant.stages, calc::pulsed::SinkPath{0.5, 2, 0});
    QTest::newRow("a pair of no time constant, D 0.9") << *plotsOf(instant, onSink, 20, ".");
}

// A step of 1, 2 or 5 times a power of ten.
bool roundStep(double step) {
    const double power = std::pow(10, std::floor(std::log10(step) + 1e-9));
    const double digit = step / power;
    return std::fabs(digit - 1) < 1e-9 || std::fabs(digit - 2) < 1e-9 ||
           std::fabs(digit - 5) < 1e-9;
}

// The value on a curve at x, between its points.
double curveAt(const Curve& curve, double x) {
    for (size_t i = 1; i < curve.points.size(); ++i) {
        const auto a = curve.points[i - 1], b = curve.points[i];
        if (a.x <= x && x <= b.x)
            return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    return NAN;
}

Plot plotAfter(const calc::Blueprint& blueprint,
               std::initializer_list<std::pair<std::string_view, std::string_view>> fields,
               std::string_view command) {
    FakeFace face(blueprint);
    for (const auto& [field, text] : fields)
        face.type(field, text);
    face.calculator.commandPressed(command);
    if (!face.plot)
        return {};
    return *face.plot;
}

} // namespace

class TestPlotLayout : public QObject {
    Q_OBJECT
  private slots:
    void insideWithRoomsApart_data() { addPlots(); }
    void insideWithRoomsApart();
    void narrowPlotKeepsItsTextSize_data() { addPlots(); }
    void narrowPlotKeepsItsTextSize();
    void ticksAtRoundNumbers_data() { addPlots(); }
    void ticksAtRoundNumbers();
    void curvesDifferByMoreThanColour_data() { addPlots(); }
    void curvesDifferByMoreThanColour();
    void describedWithItsNumbers_data() { addPlots(); }
    void eachAxisInOneForm_data() { addPlots(); }
    void eachAxisInOneForm();
    void bothAxesInOneForm_data() { addPlots(); }
    void bothAxesInOneForm();
    void describedWithItsNumbers();
    void tjMaxLinesLookLikeTheirDevices();
    void operatingPointWhereTheFormulaPutsIt();
    void marginNeverShownAboveItsValue();
    void eachCalculatorShowsItsPlot();
    void plotGoesWhenTheDataChange();

  private:
    void insideWithRoomsApartAt(const Drawing& drawing);
};

// Inside its bounds, each text in a room of its own, at every width from the
// full one to the narrowest.
void TestPlotLayout::insideWithRoomsApart() {
    QFETCH(Plot, plot);
    for (const double width : {kPlotWidth, 300.0, kNarrowestPlot}) {
        const Drawing drawing = plotDrawing(plot, width);
        QCOMPARE(drawing.width, width);
        insideWithRoomsApartAt(drawing);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QString("at %1 px").arg(width)));
    }
}

void TestPlotLayout::insideWithRoomsApartAt(const Drawing& drawing) {
    for (const auto& primitive : drawing.primitives) {
        const auto area = calc::drawing::covered(primitive);
        QVERIFY2(std::isfinite(area.left) && std::isfinite(area.top) && std::isfinite(area.right) &&
                     std::isfinite(area.bottom),
                 "a primitive without a place");
        QVERIFY2(area.left >= 0 && area.top >= 0 && area.right <= drawing.width &&
                     area.bottom <= drawing.height,
                 qPrintable(QString("outside the plot: %1,%2 - %3,%4")
                                .arg(area.left)
                                .arg(area.top)
                                .arg(area.right)
                                .arg(area.bottom)));
    }
    const std::vector<TextSlot> texts = textSlotsOf(drawing);
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            QVERIFY2(!calc::drawing::overlap(calc::drawing::room(texts[i]),
                                             calc::drawing::room(texts[j])),
                     qPrintable(QString::fromStdString(texts[i].text + " / " + texts[j].text)));
}

// Laid out narrow, the plot keeps its words readable instead of shrinking
// them: its ticks are fewer, so that each number has the room it had, and its
// legend wraps, so that no line is longer than the widest it had, at the
// same size. Nothing of it is cut: every word of the legend is there.
void TestPlotLayout::narrowPlotKeepsItsTextSize() {
    QFETCH(Plot, plot);
    const auto roomOf = [](const TextSlot& slot) { return slot.to - slot.from; };
    const auto letters = [](const std::string& text) {
        return QString::fromStdString(text).size();
    };
    const std::vector<TextSlot> wide = textSlotsOf(plotDrawing(plot));
    double narrowestTickRoom = 1e9;
    qsizetype wideWords = 0;
    for (const TextSlot& slot : wide) {
        if (slot.largest < calc::drawing::kLargestText)
            narrowestTickRoom = std::min(narrowestTickRoom, roomOf(slot));
        else
            wideWords += QString::fromStdString(slot.text).split(' ').size();
    }
    for (const double width : {320.0, kNarrowestPlot}) {
        const Drawing narrow = plotDrawing(plot, width);
        qsizetype narrowWords = 0;
        for (const TextSlot& slot : textSlotsOf(narrow)) {
            const double perLetter = 0.62 * 11; // the faces' widest average letter
            if (slot.largest < calc::drawing::kLargestText) {
                QVERIFY2(roomOf(slot) >=
                             std::min(narrowestTickRoom, double(letters(slot.text)) * perLetter),
                         qPrintable(QString::fromStdString(slot.text)));
            } else {
                narrowWords += QString::fromStdString(slot.text).split(' ').size();
                const bool oneWord = slot.text.find(' ') == std::string::npos;
                QVERIFY2(
                    oneWord || double(letters(slot.text)) * perLetter <= roomOf(slot),
                    qPrintable(
                        QString("%1 px: %2").arg(width).arg(QString::fromStdString(slot.text))));
            }
        }
        QCOMPARE(narrowWords, wideWords);
        QVERIFY(narrow.height >= plotDrawing(plot).height);
    }
}

void TestPlotLayout::ticksAtRoundNumbers() {
    QFETCH(Plot, plot);
    const PlotFrame frame = plotFrame(plot);
    for (const AxisLayout* axis : {&frame.x, &frame.y}) {
        QVERIFY(axis->ticks.size() >= 2 && axis->ticks.size() <= 13);
        QCOMPARE(axis->ticks.front(), axis->from);
        QVERIFY(std::fabs(axis->ticks.back() - axis->to) <= std::fabs(axis->to) * 1e-12);
        for (size_t i = 1; i < axis->ticks.size(); ++i) {
            const double a = axis->ticks[i - 1], b = axis->ticks[i];
            if (axis->scale == Scale::Logarithmic) {
                const double decades = std::log10(b / a);
                QVERIFY2(std::fabs(decades - std::round(decades)) < 1e-9 && decades >= 1,
                         qPrintable(QString("%1 %2").arg(a).arg(b)));
            } else {
                QVERIFY2(roundStep(b - a), qPrintable(QString("step %1").arg(b - a)));
                QVERIFY2(std::fabs(a / (b - a) - std::round(a / (b - a))) < 1e-6,
                         qPrintable(QString("%1 is not a multiple of %2").arg(a).arg(b - a)));
            }
        }
    }
    // The ends hold what must be seen: the limits, marks and points.
    for (const Spot& spot : plot.spots) {
        QVERIFY(frame.x.from <= spot.at.x && spot.at.x <= frame.x.to);
        QVERIFY(frame.y.from <= spot.at.y && spot.at.y <= frame.y.to);
    }
}

void TestPlotLayout::curvesDifferByMoreThanColour() {
    QFETCH(Plot, plot);
    std::set<std::pair<Marker, calc::drawing::Dash>> looks;
    for (const Curve& curve : plot.curves) {
        QVERIFY(curve.marker != Marker::None);
        QVERIFY2(looks.insert({curve.marker, curve.dash}).second,
                 qPrintable(QString::fromStdString(curve.name)));
    }
}

// The numbers of an axis are all plain or all in the exponent form: never
// "0.001" beside "1E-4", nor "1000000" where the others are "1E-6".
// Each Tj max line in the colour and style of a device that has it, named in
// the legend with it; two Tj max never look alike. Devices 1 and 3 share one.
void TestPlotLayout::tjMaxLinesLookLikeTheirDevices() {
    DevicesOnSink n = devices(8, 1);
    n.devices[2].tjMax = n.devices[0].tjMax;
    const Plot plot = sharedSinkPlot(n);
    std::set<std::pair<calc::drawing::Ink, calc::drawing::Dash>> looks;
    int tjMaxLines = 0;
    for (const Level& level : plot.levels) {
        if (level.vertical)
            continue;
        ++tjMaxLines;
        QVERIFY2(looks.insert({level.ink, level.dash}).second, level.name.c_str());
        size_t first = 0;
        while (n.devices[first].tjMax != level.at)
            ++first;
        QCOMPARE(level.ink, plot.curves[first].ink);
        QVERIFY(level.name.find(n.devices[first].name) != std::string::npos);
        // The legend draws the line as it stands across the plot.
        const Drawing drawing = plotDrawing(plot);
        const bool inLegend =
            std::any_of(drawing.primitives.begin(), drawing.primitives.end(), [&](const auto& p) {
                const auto* line = std::get_if<calc::drawing::Line>(&p);
                return line && line->ink == level.ink && line->dash == level.dash &&
                       line->from.y == line->to.y &&
                       line->from.y > calc::plot::plotFrame(plot).y.start;
            });
        QVERIFY(inLegend);
    }
    QCOMPARE(tjMaxLines, 7);
}

void TestPlotLayout::eachAxisInOneForm() {
    QFETCH(Plot, plot);
    const PlotFrame frame = plotFrame(plot);
    const auto texts = textSlotsOf(plotDrawing(plot));
    // A tick's number: the text standing at the tick's place on its axis.
    const auto shownAt = [&texts](const std::string& text, bool horizontal, double place) {
        return std::any_of(texts.begin(), texts.end(), [&](const auto& slot) {
            const double at = horizontal ? slot.at.x : slot.at.y - 4;
            return slot.text == text && std::fabs(at - place) < 0.01;
        });
    };
    for (const bool horizontal : {true, false}) {
        const calc::plot::AxisLayout& axis = horizontal ? frame.x : frame.y;
        int plain = 0, exponent = 0;
        for (double tick : axis.ticks) {
            if (tick == 0)
                continue;
            const std::string asPlain = calc::derivedNumber(tick, plot.separator);
            const std::string asExponent = calc::derivedNumber(tick, plot.separator, true);
            if (asPlain != asExponent && shownAt(asPlain, horizontal, axis.place(tick)))
                ++plain;
            else if (shownAt(asExponent, horizontal, axis.place(tick)))
                ++exponent;
        }
        QVERIFY2(plain == 0 || exponent == 0,
                 qPrintable(QStringLiteral("%1 plain, %2 with exponent").arg(plain).arg(exponent)));
    }
}

// Both axes of a plot in one form: plain where every tick's plain number is
// at most six letters long, else the exponent form on both.
void TestPlotLayout::bothAxesInOneForm() {
    QFETCH(Plot, plot);
    const PlotFrame frame = plotFrame(plot);
    const auto texts = textSlotsOf(plotDrawing(plot));
    bool plainReads = true;
    int compared = 0;
    for (const AxisLayout* axis : {&frame.x, &frame.y})
        for (double tick : axis->ticks) {
            const QString plain = QString::fromStdString(calc::derivedNumber(tick, plot.separator));
            plainReads = plainReads && !plain.contains('E') && plain.size() <= 6;
        }
    for (const bool horizontal : {true, false}) {
        const AxisLayout& axis = horizontal ? frame.x : frame.y;
        for (double tick : axis.ticks) {
            if (tick == 0)
                continue;
            const std::string expected = calc::derivedNumber(tick, plot.separator, !plainReads);
            const double place = axis.place(tick);
            const auto shown = std::find_if(texts.begin(), texts.end(), [&](const auto& slot) {
                const double at = horizontal ? slot.at.x : slot.at.y - 4;
                // Under the x axis, or left of the y axis, of this plot only.
                const double off =
                    horizontal ? slot.at.y - (frame.y.start + 17) : slot.at.x - (frame.x.start - 7);
                return std::fabs(at - place) < 0.01 && std::fabs(off) < 0.01;
            });
            ++compared;
            if (shown != texts.end())
                QCOMPARE(QString::fromStdString(shown->text), QString::fromStdString(expected));
            else
                --compared;
        }
    }
    QVERIFY(compared >= 2);
}

void TestPlotLayout::describedWithItsNumbers() {
    QFETCH(Plot, plot);
    QVERIFY(!plot.name.empty());
    const Drawing drawing = plotDrawing(plot);
    QVERIFY(drawing.name.starts_with(plot.name));
    QVERIFY(drawing.description.starts_with(plot.description));
    // Heard as each of its plots: every name and every description.
    for (const Plot& below : plot.below) {
        QVERIFY(drawing.name.find(below.name) != std::string::npos);
        QVERIFY(drawing.description.find(below.description) != std::string::npos);
        QVERIFY(plotText(plot).find(below.table.header.front()) != std::string::npos);
    }
    // The table's rows, each the header's width, read out after the description.
    const std::string text = plotText(plot);
    QVERIFY(text.starts_with(plot.description));
    QVERIFY(!plot.table.rows.empty());
    for (const auto& row : plot.table.rows) {
        QCOMPARE(row.size(), plot.table.header.size());
        QVERIFY(text.find(plot.table.header.back() + " " + row.back()) != std::string::npos);
    }
    // The numbers the plot derives (its ticks) take the results' decimal
    // separator; typed numbers stand as typed.
    if (plot.separator == ",")
        for (const TextSlot& slot : textSlotsOf(drawing))
            if (slot.text.find_first_not_of("0123456789.,E-") == std::string::npos)
                QVERIFY2(slot.text.find('.') == std::string::npos, slot.text.c_str());
}

void TestPlotLayout::operatingPointWhereTheFormulaPutsIt() {
    // 2N3055 with the largest sink: Pd max = (190 - 40) / 15 = 10 W at Ta
    // 40 °C, the operating point on the sink's line.
    const Plot sized = deratingPlot(sizedSink());
    QCOMPARE(sized.spots.size(), size_t(1));
    QCOMPARE(sized.spots[0].at.x, 40.0);
    QCOMPARE(sized.spots[0].at.y, 10.0);
    QCOMPARE(curveAt(sized.curves[1], 40), 10.0);
    QVERIFY(curveAt(sized.curves[0], 40) < 10); // free air would not do
    QCOMPARE(curveAt(sized.curves[1], 190), 0.0);
    // And it is drawn there: a disc at the point's place.
    const PlotFrame frame = plotFrame(sized);
    bool drawn = false;
    for (const auto& primitive : plotDrawing(sized).primitives)
        if (const auto* dot = std::get_if<calc::drawing::Dot>(&primitive))
            drawn = drawn || (std::fabs(dot->centre.x - frame.x.place(40)) < 1e-9 &&
                              std::fabs(dot->centre.y - frame.y.place(10)) < 1e-9);
    QVERIFY(drawn);
    // On a known sink: Tj = 40 + 8 × 10 = 120 °C, 80 °C from the limit.
    const Plot verified = junctionPlot({40, 8, 10, "40", "10", "5.5", "."});
    QCOMPARE(verified.spots[0].at.y, 120.0);
    QCOMPARE(verified.spans[0].from, 120.0);
    QCOMPARE(verified.spans[0].to, kJunctionLimit);
    QCOMPARE(verified.spans[0].name, std::string("Margine: 80.0 °C"));
    // Several devices: the limiting one's line reaches its Tj max at Rsa max.
    DevicesOnSink three = devices(3, 1);
    three.power = 6;
    three.devices = {{"1", 0, 150, "1", "150", ""},
                     {"2", 20, 150, "2", "150", ""},
                     {"3", 10, 125, "3", "125", ""}};
    three.rsa = (125 - 10 - 40) / 6.0;
    three.limiting = 2;
    const Plot shared = sharedSinkPlot(three);
    QCOMPARE(curveAt(shared.curves[2], three.rsa), 125.0);
    QCOMPARE(shared.spots[0].at.y, 125.0);
}

void TestPlotLayout::marginNeverShownAboveItsValue() {
    // Tj = 40 + 3 × 53.3333 = 199.99999 °C: a margin of 0.00001 shows 0.0,
    // and the junction's temperature is not rounded down to pass for less.
    const Plot near = junctionPlot({40, 3, 160 / 3.0 - 1e-5, "40", "53.33333", "1", "."});
    QCOMPARE(near.spans[0].name, std::string("Margine: 0.0 °C"));
    QVERIFY(near.spots[0].name.ends_with("Tj 200.0 °C"));
    const Plot over = junctionPlot({40, 3, 160 / 3.0 + 1e-3, "40", "53.334", "1", "."});
    QCOMPARE(over.spans[0].name, std::string("Oltre il limite di 0.1 °C"));
    // A device past its Tj max on any sink has no Rsa that brings it there.
    DevicesOnSink past = devices(1, 1);
    past.devices[0].rise = 200;
    past.limiting.reset();
    QCOMPARE(sharedSinkPlot(past).table.rows[0][3], std::string(calc::text::plot::kNoRsa));
    // The largest power in the table is rounded down: 150 / 9 = 16.67 W.
    Derating odd = sizedSink();
    odd.rja = 9;
    const Plot derating = deratingPlot(odd);
    bool found = false;
    for (const auto& row : derating.table.rows)
        if (row[0] == "40") {
            QCOMPARE(row[1], std::string("16,6"));
            found = true;
        }
    QVERIFY(found);
}

void TestPlotLayout::eachCalculatorShowsItsPlot() {
    namespace c = calc::controls;
    const Plot resistances = plotAfter(calc::kResistanceSizing,
                                       {{c::resistances::kRja, "39.7"},
                                        {c::sizing::kPd, "10"},
                                        {c::sizing::kTjMax, "190"},
                                        {c::sizing::kTaMax, "40"},
                                        {c::resistances::kRjc, "1.5"},
                                        {c::sizing::kRcs, "1"}},
                                       c::calculator::kCalculate);
    QCOMPARE(resistances.name, std::string(calc::text::plot::kDeratingName));
    QCOMPARE(resistances.curves.size(), size_t(2));
    QCOMPARE(curveAt(resistances.curves[1], 40), 10.0);

    const Plot freeAir = plotAfter(calc::kResistanceSizing,
                                   {{c::resistances::kRja, "10"},
                                    {c::sizing::kPd, "2"},
                                    {c::sizing::kTjMax, "150"},
                                    {c::sizing::kTaMax, "40"},
                                    {c::resistances::kRjc, "1.5"},
                                    {c::sizing::kRcs, "1"}},
                                   c::calculator::kCalculate);
    QCOMPARE(freeAir.curves.size(), size_t(1));
    QCOMPARE(curveAt(freeAir.curves[0], 40), 11.0);

    const Plot verification = plotAfter(calc::kVerification,
                                        {{c::verification::kRsa, "15.5"},
                                         {c::verification::kPd, "10"},
                                         {c::verification::kTa, "25"},
                                         {c::verification::kRjc, "1"},
                                         {c::verification::kRcs, "1"}},
                                        c::calculator::kCalculate);
    QCOMPARE(verification.name, std::string(calc::text::plot::kJunctionName));
    QCOMPARE(verification.spans[0].name, std::string("Margine: 0.0 °C"));

    FakeFace shared(calc::kSharedSink);
    shared.calculator.optionActivated(c::shared_sink::kExampleAmplifier);
    shared.calculator.commandPressed(c::shared_sink::kSize);
    QVERIFY(shared.plot);
    QCOMPARE(shared.plot->curves.size(), size_t(3));
    QVERIFY(shared.plot->levels.back().name.ends_with(
        shared.labels[std::string(c::shared_sink::kRsaMax)] + " °C/W"));
    // A refused command shows no plot.
    const Plot refused =
        plotAfter(calc::kVerification, {{c::verification::kRsa, "x"}}, c::calculator::kCalculate);
    QVERIFY(refused.name.empty());
}

void TestPlotLayout::plotGoesWhenTheDataChange() {
    namespace c = calc::controls;
    FakeFace face(calc::kResistanceSizing);
    face.calculator.optionActivated(c::calculator::kExample2N3055);
    face.calculator.commandPressed(c::calculator::kCalculate);
    QVERIFY(face.plot);
    face.type(c::sizing::kPd, "11");
    QVERIFY(!face.plot);
    face.calculator.commandPressed(c::calculator::kCalculate);
    QVERIFY(face.plot);
    face.calculator.optionActivated(c::calculator::kClear);
    QVERIFY(!face.plot);
}

QTEST_GUILESS_MAIN(TestPlotLayout)
#include "tst_plot_layout.moc"
