// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/blueprint.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A picture as the core lays it out, in its own units (pixels at 96 dpi, y
// down), made of a few primitives that every face paints the same way: the
// core decides where everything goes, a face only turns the primitives into
// its own painter's calls and measures its texts with its own fonts.
namespace calc::drawing {

struct Point {
    double x = 0, y = 0;
};

// What a primitive is painted with: a meaning, not a colour, so that each face
// keeps its own colours for them.
enum class Ink {
    Ground, // the picture's background
    Line,   // wires, edges, dots
    Text,   // names and numbers
    Accent, // what stands apart from the circuit itself: the flow of power
    Shade,  // the inside of a symbol, a plot's grid
    Limit,  // a limit not to pass: Tj max on a plot
    // The curves of a plot, one after the other; each is also told apart by
    // its marker, never by its colour alone.
    Curve1,
    Curve2,
    Curve3,
    Curve4,
};
inline constexpr int kCurveInks = 4;

// Each ink's colour on the white ground every picture has, on a light or a
// dark desktop alike: every ink that draws a line, a mark or a text stands
// out from it by 4.5:1 at least. And its name, as the page's style sheet
// names it ("fill-limit", "stroke-limit").
struct InkLook {
    Ink ink;
    std::string_view name;
    Colour colour;
};
inline constexpr InkLook kInkLooks[] = {
    {Ink::Ground, "ground", {0xFF, 0xFF, 0xFF}}, {Ink::Line, "line", {0x00, 0x00, 0x00}},
    {Ink::Text, "text", {0x00, 0x00, 0x00}},     {Ink::Accent, "accent", {0x40, 0x40, 0x40}},
    {Ink::Shade, "shade", {0xD0, 0xD0, 0xD0}},   {Ink::Limit, "limit", {0xB3, 0x26, 0x1E}},
    {Ink::Curve1, "curve1", {0x1F, 0x5F, 0xA8}}, {Ink::Curve2, "curve2", {0x9A, 0x4A, 0x00}},
    {Ink::Curve3, "curve3", {0x2E, 0x6F, 0x32}}, {Ink::Curve4, "curve4", {0x6A, 0x3D, 0x9A}},
};
constexpr const InkLook& inkLook(Ink ink) {
    for (const InkLook& look : kInkLooks)
        if (look.ink == ink)
            return look;
    return kInkLooks[1];
}

// How a line is drawn: whole, or broken so that it reads apart from a
// neighbour of another colour.
enum class Dash { Solid, Dashed, Dotted };

inline constexpr double kLineWidth = 1.5;

// A straight line; a dashed one marks a limit rather than a part.
struct Line {
    Point from, to;
    Ink ink = Ink::Line;
    double width = kLineWidth;
    Dash dash = Dash::Solid;
};

// A rectangle filled with `fill`, with an edge of `edgeWidth` centred on its
// border when that is above 0.
struct Box {
    double left = 0, top = 0, width = 0, height = 0;
    Ink fill = Ink::Ground;
    Ink edge = Ink::Line;
    double edgeWidth = 0;
};

// A filled disc: a node, or a point of a curve.
struct Dot {
    Point centre;
    double radius = 4;
    Ink ink = Ink::Line;
};

// Points joined in order: a curve of `width`, or, filled, the shape they close
// (with no edge).
struct Polyline {
    std::vector<Point> points;
    Ink ink = Ink::Line;
    double width = kLineWidth;
    bool closed = false, filled = false;
    Dash dash = Dash::Solid;
};

// A shaft and the filled head at its end, in one ink.
struct Arrow {
    Line shaft;
    Polyline head;
};

// Where a text goes: anchored at `at` on its baseline (its start, middle or
// end there), kept inside its room, the x-range [from, to): at `largest`
// pixels, smaller when it does not fit, down to kSmallestText, and then cut
// in the middle with a visible "…" (fitText, with the face's measure).
enum class Anchor { Start, Middle, End };
inline constexpr int kLargestText = 13, kSmallestText = 7;
struct TextSlot {
    std::string text;
    Anchor anchor = Anchor::Middle;
    Point at;
    double from = 0, to = 0;
    int largest = kLargestText;
    bool bold = false;
    Ink ink = Ink::Text;
};

using Primitive = std::variant<Line, Box, Dot, Polyline, Arrow, TextSlot>;

// A whole picture: its size, what it is made of in painting order, and what a
// screen reader is told of it.
struct Drawing {
    double width = 0, height = 0;
    std::vector<Primitive> primitives;
    std::string name, description;
};

// What a primitive may cover: lines with their width, a text slot its whole
// room with the height of its letters at the largest size.
struct Area {
    double left, top, right, bottom;
};
Area covered(const Primitive& primitive);
Area room(const TextSlot& slot);
bool overlap(const Area& a, const Area& b);

// The primitive moved down by `dy`: for pictures stacked in one.
Primitive movedDown(Primitive primitive, double dy);

} // namespace calc::drawing
