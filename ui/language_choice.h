// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QWidget;

namespace view {

// The language of the program's texts at its start: `--language it|en` on
// the command line (taken out of `arguments`), else the one last chosen in
// the program, else the first of the user's preferred languages that
// Calvento has (LANGUAGE, then LC_ALL, LC_MESSAGES and LANG).
void useStartLanguage(QStringList& arguments);

// Asks which language to use, over `window`; the one chosen is remembered
// and used from now on. True when the language changed.
bool askLanguage(QWidget* window);

} // namespace view
