// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/catalogue.h"

#include <QString>

#include <string_view>

// The core's UTF-8 text as a Qt string, as typed: a field's text, a path.
inline QString qtAsIs(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A text of the core as the window shows it, in the language in use.
inline QString qt(std::string_view text) {
    return qtAsIs(calc::language::shown(text));
}
