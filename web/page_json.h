// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the page builds its views from, as JSON: a window's blueprint, the
// program's own texts, and the record of a calculation, or why there is
// none; the circuit pictures among them as drawings (drawing_json.h).
#include "drawing/record_layout.h"
#include "engine/blueprint.h"
#include "engine/calculation.h"
#include "engine/record.h"
#include "files/json_writer.h"

#include <string>
#include <string_view>

namespace web {

using calc::json::jsonString;
using calc::json::JsonWriter;

std::string mainBlueprintJson(const calc::MainBlueprint& main);
std::string blueprintJson(const calc::Blueprint& blueprint);
std::string textsJson();
// A record as the page copies it: {"copiedText"}.
std::string recordJson(const calc::Record& record);
// The sheet the browser prints, as the core lays it out: {"columns":
// [{holds, share}], "parts": [{heading, whole, blocks: [{kind, text, rows,
// drawing, plot}]}]}.
std::string printedJson(const std::vector<calc::record_layout::Part>& parts);

// The window operations of one core call, in order, as a JSON array of
// objects, each with its "op": "field" and "label" (name, text), "visible"
// (name, visible), "enabled" (name, enabled), "notice" (text), "circuit"
// (withNumbers, drawing), "plot" (plot: {drawing, table} or null).
class OperationsJson {
  public:
    OperationsJson();
    void field(std::string_view field, std::string_view text);
    void label(std::string_view label, std::string_view text);
    void visible(std::string_view label, bool visible);
    void enabled(std::string_view command, bool enabled);
    void notice(std::string_view text);
    void circuit(calc::CircuitShape shape, const calc::Circuit* numbers);
    // The plot laid out `width` wide.
    void plot(const calc::plot::Plot* plot, double width);
    // The operations so far; the next start a new array.
    std::string take();

  private:
    JsonWriter json_;
};

} // namespace web
