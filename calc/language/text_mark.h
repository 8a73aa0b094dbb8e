// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// N_("...") marks a text the user reads where it is written, in Italian, the
// program's own language: scripts/extract_texts.py takes into
// po/calvento.pot the marked literals and no other, each with the context of
// the constant or field it is written in. The mark leaves the literal as it
// is, constant data; the text is translated where it leaves the core
// (language::shown), a pattern before its %1..%9 are filled
// (fillFormula), as gettext's N_ and gettext() share the work.
#define N_(text) text
// A text whose context its place does not give: the context written out.
#define NC_(context, text) text
