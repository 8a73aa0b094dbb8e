// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the page builds its views from, as JSON: a window's blueprint, the
// program's own texts, a circuit and the record of a calculation, or why
// there is none.
#include "blueprint.h"
#include "calculation.h"
#include "record.h"

#include <string>
#include <string_view>

namespace web {

std::string mainBlueprintJson(const calc::MainBlueprint& main);
std::string blueprintJson(const calc::Blueprint& blueprint);
std::string textsJson();
std::string circuitJson(const calc::Circuit& circuit);
std::string recordJson(const calc::Record& record);
// In place of a record: the text that says why there is none.
std::string noRecordJson(std::string_view why);

} // namespace web
