// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit_picture.h"

#include "calculation.h"
#include "qt_text.h"
#include "record.h"
#include "texts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>

namespace view::circuit {
namespace {

constexpr int kWireY = 46;
constexpr int kLabelBaseline = 72;      // node names under the wire
constexpr int kSymbolBaseline = 31;     // resistor names over their symbols
constexpr int kValueBaseline = 89;      // resistances under their symbols, below the names
constexpr int kNodeValueBaseline = 107; // temperatures under the node names
constexpr int kPdValueBaseline = 12;    // Pd over its arrow
constexpr int kLargestPixels = 13, kSmallestPixels = 7;
const QColor kArrowGrey(0x40, 0x40, 0x40);
const QColor kResistorGrey(0xD0, 0xD0, 0xD0);

QFont pictureFont(int pixels = kLargestPixels) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    return font;
}

// A text centred on x, or pushed inside the picture when it would cross an edge.
void text(QPainter& painter, int x, int baseline, const QString& content) {
    const int width = painter.fontMetrics().horizontalAdvance(content);
    const int left = std::max(1, std::min(x - width / 2, kWidth - 1 - width));
    painter.drawText(QPoint(left, baseline), content);
}

// A number on `baseline`, centred on x as far as its room [from, to) allows.
PlacedText place(const std::string& number, int x, int baseline, int from, int to) {
    const QString content = qt(number);
    const int room = to - from - 4; // a gap to each neighbour
    for (int pixels = kLargestPixels; pixels >= kSmallestPixels; --pixels) {
        const QFont font = pictureFont(pixels);
        const QFontMetrics metrics(font);
        const int width = metrics.horizontalAdvance(content);
        if (width <= room || pixels == kSmallestPixels) {
            const QString shown =
                width <= room ? content : metrics.elidedText(content, Qt::ElideMiddle, room);
            const int shownWidth = metrics.horizontalAdvance(shown);
            const int left = std::max(from + 2, std::min(x - shownWidth / 2, to - 2 - shownWidth));
            return {shown, QRect(left, baseline - metrics.ascent(), shownWidth, metrics.height()),
                    font};
        }
    }
    return {};
}

// The picture's lines are 1.5 wide and run level or upright: each is drawn
// as the rectangle it covers, square ends included, filled rather than
// stroked. The pixels are the same, and the main window, which draws the
// picture before it shows, needs neither Qt's stroker nor the maths
// library's trigonometry for it.
constexpr qreal kLine = 1.5;

void line(QPainter& painter, const QLineF& along, const QColor& colour) {
    const QRectF covered = QRectF(along.p1(), along.p2()).normalized();
    painter.fillRect(covered.adjusted(-kLine / 2, -kLine / 2, kLine / 2, kLine / 2), colour);
}

// A resistor's symbol: grey, with a black border of the lines' width.
void outlinedBox(QPainter& painter, const QRectF& box) {
    painter.fillRect(box.adjusted(-kLine / 2, -kLine / 2, kLine / 2, kLine / 2), Qt::black);
    painter.fillRect(box.adjusted(kLine / 2, kLine / 2, -kLine / 2, -kLine / 2), kResistorGrey);
}

void node(QPainter& painter, int x) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(x, kWireY), 4, 4);
}

void resistor(QPainter& painter, int left) {
    outlinedBox(painter, QRectF(left, kWireY - 7, 40, 14));
}

void wire(QPainter& painter, int from, int to) {
    line(painter, QLineF(from, kWireY, to, kWireY), Qt::black);
}

void arrow(QPainter& painter) {
    line(painter, QLineF(30, 34, 58, 34), kArrowGrey);
    QPainterPath head;
    head.moveTo(62, 34);
    head.lineTo(55, 30.5);
    head.lineTo(55, 37.5);
    head.closeSubpath();
    painter.fillPath(head, kArrowGrey);
    painter.setPen(kArrowGrey);
    text(painter, 44, 27, QStringLiteral("Pd"));
}

// Tj - Rjc - Tc - Rcs - Ts - Rsa - Ta.
void paintWithSink(QPainter& painter) {
    wire(painter, 18, 72);
    resistor(painter, 72);
    wire(painter, 112, 158);
    resistor(painter, 158);
    wire(painter, 198, 240);
    resistor(painter, 240);
    wire(painter, 280, 348);
    arrow(painter);
    for (int x : {18, 135, 219, 348})
        node(painter, x);
    painter.setPen(Qt::black);
    const std::pair<int, const char*> nodes[] = {{18, "Tj"}, {135, "Tc"}, {219, "Ts"}, {348, "Ta"}};
    for (const auto& [x, name] : nodes)
        text(painter, x, kLabelBaseline, QString::fromLatin1(name));
    const std::pair<int, const char*> symbols[] = {{92, "Rjc"}, {178, "Rcs"}, {260, "Rsa"}};
    for (const auto& [x, name] : symbols)
        text(painter, x, kSymbolBaseline, QString::fromLatin1(name));
}

// The device alone in free air: Tj - Rja - Ta, and no sink.
void paintFreeAir(QPainter& painter) {
    wire(painter, 18, 163);
    resistor(painter, 163);
    wire(painter, 203, 348);
    arrow(painter);
    node(painter, 18);
    node(painter, 348);
    painter.setPen(Qt::black);
    text(painter, 18, kLabelBaseline, QStringLiteral("Tj"));
    text(painter, 348, kLabelBaseline, QStringLiteral("Ta"));
    text(painter, 183, kSymbolBaseline, QStringLiteral("Rja"));
}

} // namespace

std::vector<PlacedText> placeNumbers(const calc::Circuit& n) {
    std::vector<PlacedText> placed{place(n.pd, 44, kPdValueBaseline, 0, kWidth)};
    if (n.withSink) {
        // Each number's room reaches halfway to its neighbours.
        placed.push_back(place(n.rjc, 92, kValueBaseline, 0, 135));
        placed.push_back(place(n.rcs, 178, kValueBaseline, 135, 219));
        placed.push_back(place(n.rsa, 260, kValueBaseline, 219, kWidth));
        placed.push_back(place(n.tj, 18, kNodeValueBaseline, 0, 76));
        placed.push_back(place(n.tc, 135, kNodeValueBaseline, 76, 177));
        placed.push_back(place(n.ts, 219, kNodeValueBaseline, 177, 283));
        placed.push_back(place(n.ta, 348, kNodeValueBaseline, 283, kWidth));
    } else {
        placed.push_back(place(n.rja, 183, kValueBaseline, 0, kWidth));
        placed.push_back(place(n.tj, 18, kNodeValueBaseline, 0, 100));
        placed.push_back(
            place(std::string(calc::text::kCircuitFreeAir), 183, kNodeValueBaseline, 100, 266));
        placed.push_back(place(n.ta, 348, kNodeValueBaseline, 266, kWidth));
    }
    return placed;
}

void paint(QPainter& painter, const calc::Circuit* numbers) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(pictureFont());
    painter.fillRect(QRect(0, 0, kWidth, numbers ? kNumbersHeight : kPlainHeight), Qt::white);
    if (numbers && !numbers->withSink)
        paintFreeAir(painter);
    else
        paintWithSink(painter);
    if (numbers) {
        painter.setPen(Qt::black);
        for (const PlacedText& number : placeNumbers(*numbers)) {
            painter.setFont(number.font);
            painter.drawText(number.box, Qt::AlignLeft | Qt::AlignTop, number.text);
        }
    }
    painter.restore();
}

namespace {

// A white pixmap of `size` at the screen's ratio, painted by `paintOn`.
template <class Paint> QPixmap drawn(QSize size, qreal devicePixelRatio, Paint paintOn) {
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    paintOn(painter);
    return pixmap;
}

} // namespace

QPixmap picture(const calc::Circuit* numbers, qreal devicePixelRatio) {
    return drawn(QSize(kWidth, numbers ? kNumbersHeight : kPlainHeight), devicePixelRatio,
                 [numbers](QPainter& painter) { paint(painter, numbers); });
}

namespace {

void describe(QLabel* label, calc::CircuitShape shape, const calc::Circuit* numbers) {
    label->setAccessibleName(qt(calc::text::kCircuitName));
    label->setAccessibleDescription(qt(calc::circuitDescription(shape, numbers)));
}

} // namespace

void show(QLabel* label, calc::CircuitShape shape, const calc::Circuit* numbers) {
    const bool star = shape == calc::CircuitShape::Star;
    const QPixmap pixmap = star ? starPicture(numbers, label->devicePixelRatioF())
                                : picture(numbers, label->devicePixelRatioF());
    label->setPixmap(pixmap);
    if (star) // the star grows with its branches
        label->setFixedSize(pixmap.deviceIndependentSize().toSize());
    describe(label, shape, numbers);
}

void showPlain(QLabel* label) {
    QPicture drawing;
    {
        QPainter painter(&drawing);
        paint(painter, nullptr);
    }
    label->setPicture(drawing);
    describe(label, calc::CircuitShape::Chain, nullptr);
}

namespace {

// The star's rows: each branch's wire, and where the sink joins them.
constexpr int kStarTop = 30, kBus = 220;
constexpr int kPlainPitch = 46, kNumbersPitch = 64; // numbers take two more lines
constexpr int kPlainBranches = 3;

int branchWire(int branch, bool numbers) {
    return kStarTop + branch * (numbers ? kNumbersPitch : kPlainPitch);
}

void starWire(QPainter& painter, QLineF along) {
    line(painter, along, Qt::black);
}

void starResistor(QPainter& painter, int left, int y) {
    outlinedBox(painter, QRectF(left, y - 7, 40, 14));
}

void starNode(QPainter& painter, int x, int y) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(x, y), 4, 4);
}

void drawPlaced(QPainter& painter, const PlacedText& placed) {
    painter.setPen(Qt::black);
    painter.setFont(placed.font);
    painter.drawText(placed.box, Qt::AlignLeft | Qt::AlignTop, placed.text);
}

// A text of the star in its room, as the chain's numbers are placed.
void starText(QPainter& painter, const std::string& text, int x, int baseline, int from, int to) {
    drawPlaced(painter, place(text, x, baseline, from, to));
}

} // namespace

int starHeight(int branches, bool numbers) {
    return branchWire(branches - 1, numbers) + 40;
}

void paintStar(QPainter& painter, const calc::Circuit* numbers) {
    const int branches = numbers ? std::max<int>(1, int(numbers->branches.size())) : kPlainBranches;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(0, 0, kWidth, starHeight(branches, numbers)), Qt::white);
    for (int i = 0; i < branches; ++i) {
        const int y = branchWire(i, numbers);
        const std::string n = numbers ? std::to_string(i + 1)
                                      : (i + 1 < kPlainBranches ? std::to_string(i + 1) : "n");
        starWire(painter, QLineF(24, y, kBus, y));
        starResistor(painter, 62, y);
        starResistor(painter, 152, y);
        starNode(painter, 24, y);
        starNode(painter, 130, y);
        if (!numbers) {
            starText(painter, "Pd" + n, 24, y - 10, 0, 60);
            starText(painter, "Rjc" + n, 82, y - 10, 52, 112);
            starText(painter, "Rcs" + n, 172, y - 10, 142, 205);
            starText(painter, "Tj" + n, 24, y + 17, 0, 60);
            starText(painter, "Tc" + n, 130, y + 17, 80, 180);
            continue;
        }
        const calc::Branch& b = numbers->branches[size_t(i)];
        starText(painter, b.pd, 24, y - 10, 0, 60);
        starText(painter, "Rjc" + n, 82, y - 10, 60, 104);
        starText(painter, "Rcs" + n, 172, y - 10, 142, 205);
        starText(painter, b.rjc, 82, y + 20, 44, 112);
        starText(painter, b.rcs, 172, y + 20, 142, 215);
        starText(painter, "Tj" + n + " " + b.tj, 24, y + 34, 0, 80);
        starText(painter, "Tc" + n + " " + b.tc, 130, y + 34, 80, 190);
    }
    // The sink: the branches join at Ts, and the total power flows through
    // Rsa to the ambient.
    const int first = branchWire(0, numbers), last = branchWire(branches - 1, numbers);
    const int sink = (first + last) / 2;
    starWire(painter, QLineF(kBus, first, kBus, last));
    starWire(painter, QLineF(kBus, sink, 340, sink));
    starResistor(painter, 250, sink);
    starNode(painter, kBus, sink);
    starNode(painter, 340, sink);
    starText(painter, "Rsa", 270, sink - 10, 240, 300);
    starText(painter, numbers ? "Ts " + numbers->ts : "Ts", 262, sink + 34, 224, 300);
    starText(painter, numbers ? "Ta " + numbers->ta : "Ta", 340, sink + 34, 300, kWidth);
    if (numbers) {
        starText(painter, numbers->rsa, 270, sink + 20, 226, 300);
        starText(painter, "P " + numbers->pd, 325, sink - 10, 296, kWidth);
    } else {
        starText(painter, "P", 325, sink - 10, 296, kWidth);
    }
    painter.restore();
}

QPixmap starPicture(const calc::Circuit* numbers, qreal devicePixelRatio) {
    const int branches = numbers ? std::max<int>(1, int(numbers->branches.size())) : kPlainBranches;
    return drawn(QSize(kWidth, starHeight(branches, numbers)), devicePixelRatio,
                 [numbers](QPainter& painter) { paintStar(painter, numbers); });
}

} // namespace view::circuit
