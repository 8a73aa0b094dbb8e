// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture the core laid out, as the page paints it: its size, name and
// description, and its primitives in painting order, each an object with its
// "kind" ("line", "box", "dot", "polyline", "arrow", "text"), points as
// [x, y], inks and dashes by name.
#include "drawing/drawing.h"
#include "drawing/plot.h"
#include "files/json_writer.h"

namespace web {

using calc::json::jsonString;
using calc::json::JsonWriter;

void writeDrawing(JsonWriter& json, const calc::drawing::Drawing& drawing);

// A plot laid out, with its numbers as tables, one for it and one for each
// plot below it: {drawing, tables: [{caption, header, rows}]}.
void writePlot(JsonWriter& json, const calc::plot::Plot& plot,
               double width = calc::plot::kPlotWidth);

} // namespace web
