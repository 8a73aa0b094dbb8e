// SPDX-License-Identifier: GPL-3.0-or-later
// The core's numbers read by the browser's own reader: correctly rounded in
// every browser, with "." whatever the user's language. The core has checked
// the text's grammar first (calc::decimalValue), so nothing here guesses.
#include <emscripten.h>

#include <cstddef>

EM_JS(double, calvento_decimal_value, (const char* number, size_t length),
      { return Number(UTF8ToString(number, length)); });
