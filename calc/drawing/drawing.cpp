// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/drawing.h"

#include <algorithm>

namespace calc::drawing {
namespace {

// The letters of the pictures' font (DejaVu Sans) reach this far above the
// baseline (capitals, digits) and below it (descenders), per pixel of size.
constexpr double kAbove = 0.76, kBelow = 0.24;

Area around(const std::vector<Point>& points, double margin) {
    Area area{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const Point& p : points)
        area = {std::min(area.left, p.x), std::min(area.top, p.y), std::max(area.right, p.x),
                std::max(area.bottom, p.y)};
    return {area.left - margin, area.top - margin, area.right + margin, area.bottom + margin};
}

Area join(const Area& a, const Area& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

struct Cover {
    Area operator()(const Line& l) const { return around({l.from, l.to}, l.width / 2); }
    Area operator()(const Box& b) const {
        const double m = b.edgeWidth / 2;
        return {b.left - m, b.top - m, b.left + b.width + m, b.top + b.height + m};
    }
    Area operator()(const Dot& d) const { return around({d.centre}, d.radius); }
    Area operator()(const Polyline& p) const {
        return around(p.points, p.filled ? 0 : p.width / 2);
    }
    Area operator()(const Arrow& a) const { return join((*this)(a.shaft), (*this)(a.head)); }
    Area operator()(const TextSlot& t) const { return room(t); }
};

} // namespace

Area covered(const Primitive& primitive) {
    return std::visit(Cover{}, primitive);
}

Area room(const TextSlot& slot) {
    return {slot.from, slot.at.y - kAbove * slot.largest, slot.to,
            slot.at.y + kBelow * slot.largest};
}

namespace {

struct MoveDown {
    double dy;
    void operator()(Point& p) const { p.y += dy; }
    void operator()(Line& l) const {
        (*this)(l.from);
        (*this)(l.to);
    }
    void operator()(Box& b) const { b.top += dy; }
    void operator()(Dot& d) const { (*this)(d.centre); }
    void operator()(Polyline& p) const {
        for (Point& point : p.points)
            (*this)(point);
    }
    void operator()(Arrow& a) const {
        (*this)(a.shaft);
        (*this)(a.head);
    }
    void operator()(TextSlot& t) const { (*this)(t.at); }
};

} // namespace

Primitive movedDown(Primitive primitive, double dy) {
    std::visit(MoveDown{dy}, primitive);
    return primitive;
}

bool overlap(const Area& a, const Area& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

} // namespace calc::drawing
