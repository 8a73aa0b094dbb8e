// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the page builds its views from, as JSON: a window's blueprint, the
// program's own texts, and the record of a calculation, or why there is
// none; the circuit pictures among them as drawings (drawing_json.h).
#include "drawing/plot.h"
#include "drawing/record_layout.h"
#include "engine/blueprint.h"
#include "engine/calculation.h"
#include "engine/face_protocol.h"
#include "engine/record.h"
#include "engine/window.h"
#include "files/json_writer.h"

#include <string>
#include <string_view>

namespace web {

using calc::json::jsonString;
using calc::json::JsonWriter;

// A blueprint with the keys face_protocol.h gives each of its objects.
std::string mainBlueprintJson(const calc::MainBlueprint& main);
std::string blueprintJson(const calc::Blueprint& blueprint);
std::string textsJson();
// A record as the page copies it: {"copiedText"}.
std::string recordJson(const calc::Record& record);
// The sheet the browser prints, as the core lays it out: {"columns":
// [{holds, share}], "parts": [{heading, whole, blocks: [{kind, text, rows,
// drawing, plot}]}]}.
std::string printedJson(const std::vector<calc::record_layout::Part>& parts);

// A face that writes the window operations of one core call, in order, as a
// JSON array of objects, each with its "op" and the keys face_protocol.h gives
// it.
class OperationsJson : public calc::Face {
  public:
    OperationsJson();
    CALVENTO_FACE_OPERATIONS(CALVENTO_FACE_OVERRIDE)
    // The operations so far; the next start a new array.
    std::string take();

  protected:
    // The room for a plot, in the page's pixels: the plots are laid out for
    // it.
    double plotWidth_ = calc::plot::kPlotWidth;

  private:
    JsonWriter json_;
};

} // namespace web
