// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The formulas of each branch as the design record writes them, each whole,
// in each calculator's own texts; "%1".."%9" stand for the numbers put in.
namespace calc::formula {

using Pattern = std::string_view;

} // namespace calc::formula
