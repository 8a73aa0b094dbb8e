// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_painter.h"

#include "drawing/circuit_drawing.h"
#include "drawing/plot.h"
#include "drawing/text_fit.h"
#include "qt_text.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>

#include <variant>

namespace view::picture {
namespace {

using namespace calc::drawing;

QFont pictureFont(int pixels, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QPointF point(const Point& p) {
    return {p.x, p.y};
}

// Level and upright lines are drawn as the rectangle they cover, square ends
// included, filled rather than stroked. The pixels are the same, and the main
// window, which draws its picture as it first paints, needs neither Qt's
// stroker nor the maths library's trigonometry for it.
Qt::PenStyle penStyle(Dash dash) {
    return dash == Dash::Dashed ? Qt::DashLine : dash == Dash::Dotted ? Qt::DotLine : Qt::SolidLine;
}

void paintLine(QPainter& painter, const Line& line) {
    const QColor ink = colour(line.ink);
    if (line.dash == Dash::Solid && (line.from.x == line.to.x || line.from.y == line.to.y)) {
        const qreal half = line.width / 2;
        const QRectF covered = QRectF(point(line.from), point(line.to)).normalized();
        painter.fillRect(covered.adjusted(-half, -half, half, half), ink);
        return;
    }
    painter.setPen(QPen(ink, line.width, penStyle(line.dash), Qt::FlatCap));
    painter.drawLine(point(line.from), point(line.to));
}

// A filled rectangle, with its edge as wide as asked, half inside it.
void paintBox(QPainter& painter, const Box& box) {
    const QRectF area(box.left, box.top, box.width, box.height);
    const qreal half = box.edgeWidth / 2;
    if (box.edgeWidth > 0)
        painter.fillRect(area.adjusted(-half, -half, half, half), colour(box.edge));
    painter.fillRect(area.adjusted(half, half, -half, -half), colour(box.fill));
}

void paintDot(QPainter& painter, const Dot& dot) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour(dot.ink));
    painter.drawEllipse(point(dot.centre), dot.radius, dot.radius);
}

void paintPolyline(QPainter& painter, const Polyline& polyline) {
    if (polyline.points.empty())
        return;
    QPainterPath path(point(polyline.points.front()));
    for (size_t i = 1; i < polyline.points.size(); ++i)
        path.lineTo(point(polyline.points[i]));
    if (polyline.closed)
        path.closeSubpath();
    if (polyline.filled) {
        painter.fillPath(path, colour(polyline.ink));
        return;
    }
    painter.strokePath(path, QPen(colour(polyline.ink), polyline.width, penStyle(polyline.dash),
                                  Qt::FlatCap, Qt::RoundJoin));
}

void paintText(QPainter& painter, const TextSlot& slot) {
    const PlacedText placed = place(slot);
    painter.setPen(colour(slot.ink));
    painter.setFont(placed.font);
    painter.drawText(placed.box, Qt::AlignLeft | Qt::AlignTop, placed.text);
}

struct Painting {
    QPainter& painter;
    void operator()(const Line& line) const { paintLine(painter, line); }
    void operator()(const Box& box) const { paintBox(painter, box); }
    void operator()(const Dot& dot) const { paintDot(painter, dot); }
    void operator()(const Polyline& polyline) const { paintPolyline(painter, polyline); }
    void operator()(const Arrow& arrow) const {
        paintLine(painter, arrow.shaft);
        paintPolyline(painter, arrow.head);
    }
    void operator()(const TextSlot& slot) const { paintText(painter, slot); }
};

} // namespace

QColor colour(Ink ink) {
    const calc::Colour c = calc::drawing::inkLook(ink).colour;
    return QColor(c.red, c.green, c.blue);
}

// The core fits the text; the font's own metrics measure it.
PlacedText place(const TextSlot& slot) {
    const calc::drawing::FittedText fitted =
        calc::drawing::fitText(slot, [](std::string_view text, int pixels, bool bold) {
            return double(QFontMetrics(pictureFont(pixels, bold)).horizontalAdvance(qt(text)));
        });
    const QFont font = pictureFont(fitted.pixels, slot.bold);
    const QFontMetrics metrics(font);
    const int top = qRound(slot.at.y) - metrics.ascent();
    return {qt(slot.text), qt(fitted.shown),
            QRect(qRound(fitted.left), top, qRound(fitted.width), metrics.height()), font,
            slot.ink};
}

std::vector<PlacedText> placeTexts(const Drawing& drawing) {
    std::vector<PlacedText> placed;
    for (const Primitive& primitive : drawing.primitives)
        if (const auto* slot = std::get_if<TextSlot>(&primitive))
            placed.push_back(place(*slot));
    return placed;
}

void paint(QPainter& painter, const Drawing& drawing) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Primitive& primitive : drawing.primitives)
        std::visit(Painting{painter}, primitive);
    painter.restore();
}

QPixmap pixmap(const Drawing& drawing, qreal devicePixelRatio) {
    const QSize size(qCeil(drawing.width), qCeil(drawing.height));
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(colour(Ink::Ground));
    QPainter painter(&pixmap);
    paint(painter, drawing);
    return pixmap;
}

} // namespace view::picture

namespace view::circuit {
namespace {

void describe(QLabel* label, const calc::drawing::Drawing& drawing) {
    label->setAccessibleName(qt(drawing.name));
    label->setAccessibleDescription(qt(drawing.description));
}

} // namespace

void show(QLabel* label, calc::CircuitShape shape, const calc::Circuit* numbers) {
    const calc::drawing::Drawing drawing = calc::circuitDrawing(shape, numbers);
    const QPixmap pixmap = picture::pixmap(drawing, label->devicePixelRatioF());
    label->setPixmap(pixmap);
    if (shape == calc::CircuitShape::Star) // the star grows with its branches
        label->setFixedSize(pixmap.deviceIndependentSize().toSize());
    describe(label, drawing);
}

// Records the plain chain into its label when the label first paints, just
// before the label draws it: the texts of the picture, each measured at one
// size or more, wait until the window is on the screen instead of holding
// back its first appearance. The label's size is fixed by its form, so the
// picture arriving later moves nothing.
class PlainOnFirstPaint final : public QObject {
  public:
    PlainOnFirstPaint(QLabel* label, calc::drawing::Drawing drawing)
        : QObject(label), drawing_(std::move(drawing)) {
        label->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QPicture recorded;
            {
                QPainter painter(&recorded);
                picture::paint(painter, drawing_);
            }
            static_cast<QLabel*>(watched)->setPicture(recorded);
            deleteLater();
        }
        return false; // the label paints the picture now
    }

  private:
    const calc::drawing::Drawing drawing_;
};

void showPlain(QLabel* label) {
    calc::drawing::Drawing drawing = calc::circuitDrawing(calc::CircuitShape::Chain, nullptr);
    describe(label, drawing);
    new PlainOnFirstPaint(label, std::move(drawing));
}

} // namespace view::circuit

namespace view::plot {

void show(QLabel* label, const calc::plot::Plot* plot) {
    if (!plot) {
        label->hide();
        return;
    }
    const calc::drawing::Drawing drawing = calc::plot::plotDrawing(*plot);
    const QPixmap pixmap = picture::pixmap(drawing, label->devicePixelRatioF());
    label->setPixmap(pixmap);
    label->setFixedSize(pixmap.deviceIndependentSize().toSize());
    label->setAccessibleName(qt(plot->name));
    label->setAccessibleDescription(qt(calc::plot::plotText(*plot)));
    // Once shown, its room stays while it is hidden, so that the window does
    // not jump at each change of the data.
    QSizePolicy policy = label->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
    label->show();
}

} // namespace view::plot
