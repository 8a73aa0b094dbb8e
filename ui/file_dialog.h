// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace view {

// What a file dialog asks for: a file to save, with the name offered and
// the suffix added to a name typed without it, or an existing file to open.
struct FileDialogAsks {
    QString title{}, filter{};
    bool saving = false;
    QString suffix{}, proposed{}; // saving only
};

// Qt's own file dialog over `parent`, starting in the documents folder and
// speaking the program's language (Qt's own dialog, not the desktop's, so
// that it adds the suffix before it asks whether to replace a file, on every
// desktop alike): the file chosen, or nothing when the user changed their
// mind.
std::optional<QString> fileChosen(QWidget* parent, const FileDialogAsks& asks);

} // namespace view
