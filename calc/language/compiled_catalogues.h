// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/catalogue.h"

// The catalogues built into the program, compiled from po/ at build time:
// the desktop reads no file to speak a language.
namespace calc::language {

extern const std::span<const Entry> kEnCatalogueEntries;

// The entries of `code`: none for Italian, the program's own, and for a
// language without a catalogue.
std::span<const Entry> compiledCatalogue(std::string_view code);

// Uses `code`, or the pseudo-language made from the English catalogue's
// texts.
void useCompiled(std::string_view code);

} // namespace calc::language
