// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing_json.h"

#include "drawing/text_fit.h"

#include <emscripten.h>

#include <string>
#include <string_view>
#include <variant>

namespace web {
namespace {

using namespace calc::drawing;

std::string_view inkName(Ink ink) {
    return inkLook(ink).name;
}

std::string_view dashName(Dash dash) {
    return dash == Dash::Dashed ? "dashed" : dash == Dash::Dotted ? "dotted" : "solid";
}

// How wide a text is in the pictures' font, as the page measures it (the
// textWidth the page gives the module as it loads it).
EM_JS(double, page_text_width, (const char* text, int pixels, int bold),
      { return Module.textWidth(UTF8ToString(text), pixels, !!bold); });

double pageTextWidth(std::string_view text, int pixels, bool bold) {
    return page_text_width(std::string(text).c_str(), pixels, bold);
}

void point(JsonWriter& json, std::string_view key, const Point& p) {
    json.key(key).beginArray().number(p.x).number(p.y).endArray();
}

struct Writing {
    JsonWriter& json;

    void operator()(const Line& l) const {
        json.beginObject().key("kind").string("line");
        point(json, "from", l.from);
        point(json, "to", l.to);
        json.key("ink").string(inkName(l.ink)).key("width").number(l.width);
        json.key("dash").string(dashName(l.dash)).endObject();
    }
    void operator()(const Box& b) const {
        json.beginObject().key("kind").string("box");
        json.key("left").number(b.left).key("top").number(b.top);
        json.key("width").number(b.width).key("height").number(b.height);
        json.key("fill").string(inkName(b.fill)).key("edge").string(inkName(b.edge));
        json.key("edgeWidth").number(b.edgeWidth).endObject();
    }
    void operator()(const Dot& d) const {
        json.beginObject().key("kind").string("dot");
        point(json, "centre", d.centre);
        json.key("radius").number(d.radius).key("ink").string(inkName(d.ink)).endObject();
    }
    void operator()(const Polyline& p) const {
        json.beginObject().key("kind").string("polyline").key("points").beginArray();
        for (const Point& each : p.points)
            json.beginArray().number(each.x).number(each.y).endArray();
        json.endArray().key("ink").string(inkName(p.ink)).key("width").number(p.width);
        json.key("closed").boolean(p.closed).key("filled").boolean(p.filled);
        json.key("dash").string(dashName(p.dash)).endObject();
    }
    void operator()(const Arrow& a) const {
        json.beginObject().key("kind").string("arrow").key("shaft");
        (*this)(a.shaft);
        json.key("head");
        (*this)(a.head);
        json.endObject();
    }
    // A text as the core fits it, measured by the page.
    void operator()(const TextSlot& t) const {
        const FittedText fitted = fitText(t, pageTextWidth);
        json.beginObject().key("kind").string("text").key("text").string(fitted.shown);
        json.key("x").number(fitted.left).key("y").number(t.at.y);
        json.key("size").number(fitted.pixels).key("bold").boolean(t.bold);
        json.key("ink").string(inkName(t.ink)).endObject();
    }
};

} // namespace

void writeDrawing(JsonWriter& json, const Drawing& drawing) {
    json.beginObject();
    json.key("width").number(drawing.width).key("height").number(drawing.height);
    json.key("name").string(drawing.name).key("description").string(drawing.description);
    json.key("primitives").beginArray();
    for (const Primitive& primitive : drawing.primitives)
        std::visit(Writing{json}, primitive);
    json.endArray().endObject();
}

namespace {

// The table of a plot and of each plot below it, each named as its plot.
void writeTables(JsonWriter& json, const calc::plot::Plot& plot) {
    json.beginObject().key("caption").string(plot.name).key("header").beginArray();
    for (const std::string& heading : plot.table.header)
        json.string(heading);
    json.endArray().key("rows").beginArray();
    for (const std::vector<std::string>& row : plot.table.rows) {
        json.beginArray();
        for (const std::string& cell : row)
            json.string(cell);
        json.endArray();
    }
    json.endArray().endObject();
    for (const calc::plot::Plot& next : plot.below)
        writeTables(json, next);
}

} // namespace

void writePlot(JsonWriter& json, const calc::plot::Plot& plot, double width) {
    json.beginObject().key("drawing");
    writeDrawing(json, calc::plot::plotDrawing(plot, width));
    json.key("tables").beginArray();
    writeTables(json, calc::plot::inLanguage(plot));
    json.endArray().endObject();
}

} // namespace web
