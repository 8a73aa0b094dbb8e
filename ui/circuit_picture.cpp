// SPDX-License-Identifier: LicenseRef-proprietary
#include "circuit_picture.h"

#include "calculation.h"
#include "number_rules.h"
#include "texts.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace view::circuit {
namespace {

constexpr int kWireY = 46;
constexpr int kLabelBaseline = 72;      // node names under the wire
constexpr int kSymbolBaseline = 31;     // resistor names over their symbols
constexpr int kValueBaseline = 89;      // resistances under their symbols, below the names
constexpr int kNodeValueBaseline = 107; // temperatures under the node names
constexpr int kPdValueBaseline = 12;    // Pd over its arrow
const QColor kArrowGrey(0x40, 0x40, 0x40);
const QColor kResistorGrey(0xD0, 0xD0, 0xD0);

// The numbers of a chain as the picture and its description write them.
struct ChainTexts {
    QString pd, tj, tc, ts, ta, rjc, rcs, rsa, rja;
};

QString temperature(double value) {
    const auto text = calc::wholeNumberText(value);
    return text ? QString::fromStdString(*text) + QStringLiteral(" °C") : QStringLiteral("—");
}

QString resistance(double value, const QString& separator) {
    const auto text = calc::oneDecimalText(value, separator.toStdString());
    return text ? QString::fromStdString(*text) + QStringLiteral(" °C/W") : QStringLiteral("—");
}

ChainTexts textsOf(const calc::Calculation& chain, const QString& separator) {
    QString pd = QString::fromStdString(calc::formulaNumber(chain.pd));
    pd.replace(QLatin1Char('.'), separator);
    return {pd + QStringLiteral(" W"),
            temperature(chain.tj),
            temperature(chain.tc),
            temperature(chain.ts),
            temperature(chain.ta),
            resistance(chain.rjc, separator),
            resistance(chain.rcs, separator),
            resistance(chain.rsa, separator),
            resistance(chain.rja, separator)};
}

QFont pictureFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    return font;
}

// Text centred on x, or pushed inside the picture when it would cross an edge.
void text(QPainter& painter, int x, int baseline, const QString& content) {
    const int width = painter.fontMetrics().horizontalAdvance(content);
    const int left = qBound(1, x - width / 2, kWidth - 1 - width);
    painter.drawText(QPoint(left, baseline), content);
}

void node(QPainter& painter, int x) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(x, kWireY), 4, 4);
}

void resistor(QPainter& painter, int left) {
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(kResistorGrey);
    painter.drawRect(QRectF(left, kWireY - 7, 40, 14));
}

void wire(QPainter& painter, int from, int to) {
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(QLineF(from, kWireY, to, kWireY));
}

void arrow(QPainter& painter) {
    painter.setPen(QPen(kArrowGrey, 1.5));
    painter.drawLine(QLineF(30, 34, 58, 34));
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
void paintWithSink(QPainter& painter, const ChainTexts* numbers) {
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
    if (!numbers)
        return;
    text(painter, 44, kPdValueBaseline, numbers->pd);
    text(painter, 92, kValueBaseline, numbers->rjc);
    text(painter, 178, kValueBaseline, numbers->rcs);
    text(painter, 260, kValueBaseline, numbers->rsa);
    text(painter, 18, kNodeValueBaseline, numbers->tj);
    text(painter, 135, kNodeValueBaseline, numbers->tc);
    text(painter, 219, kNodeValueBaseline, numbers->ts);
    text(painter, 348, kNodeValueBaseline, numbers->ta);
}

// The device alone in free air: Tj - Rja - Ta, and no sink.
void paintFreeAir(QPainter& painter, const ChainTexts& numbers) {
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
    text(painter, 44, kPdValueBaseline, numbers.pd);
    text(painter, 183, kValueBaseline, numbers.rja);
    text(painter, 18, kNodeValueBaseline, numbers.tj);
    text(painter, 348, kNodeValueBaseline, numbers.ta);
    text(painter, 183, kNodeValueBaseline, text::kCircuitFreeAir);
}

} // namespace

void paint(QPainter& painter, const calc::Calculation* numbers, const QString& separator) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(pictureFont());
    const int height = numbers ? kNumbersHeight : kPlainHeight;
    painter.fillRect(QRect(0, 0, kWidth, height), Qt::white);
    if (!numbers) {
        paintWithSink(painter, nullptr);
    } else {
        const ChainTexts texts = textsOf(*numbers, separator);
        if (numbers->withSink)
            paintWithSink(painter, &texts);
        else
            paintFreeAir(painter, texts);
    }
    painter.restore();
}

QPixmap picture(const calc::Calculation* numbers, const QString& separator,
                qreal devicePixelRatio) {
    const QSize size(kWidth, numbers ? kNumbersHeight : kPlainHeight);
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    paint(painter, numbers, separator);
    return pixmap;
}

void show(QLabel* label, const calc::Calculation* numbers, const QString& separator) {
    label->setPixmap(picture(numbers, separator, label->devicePixelRatioF()));
    label->setAccessibleName(text::kCircuitName);
    label->setAccessibleDescription(description(numbers, separator));
}

QString description(const calc::Calculation* numbers, const QString& separator) {
    if (!numbers)
        return text::kCircuitDescription;
    const ChainTexts t = textsOf(*numbers, separator);
    if (!numbers->withSink)
        return text::kCircuitFreeAirNumbers.arg(t.pd, t.tj, t.rja, t.ta);
    return text::kCircuitNumbers.arg(t.pd, t.tj, t.rjc, t.tc, t.rcs, t.ts, t.rsa, t.ta);
}

} // namespace view::circuit
