// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/blueprint.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string_view>

namespace view {

using ShowNotice = std::function<void(std::string_view)>;
// A question whose answer true goes on.
using AskQuestion = std::function<bool(std::string_view)>;

// How opening a design speaks to the user.
struct DesignDialogs {
    ShowNotice notice;
    AskQuestion ask;
};

// A notice over `parent`, modal, until the user dismisses it.
void showNoticeOver(QWidget* parent, std::string_view text);
// The question before a design replaces typing, over `parent`: true when the
// user chose to open the design; keeping the data is the default answer.
bool askReplaceOver(QWidget* parent, std::string_view question);
// Notices and questions over `parent`, while it lives.
DesignDialogs dialogsOver(QWidget* parent);

// Opens the design saved in `path` in its calculator's window, filled in as
// if typed: the window opens, or comes forward, by the main window's rule.
// When the file cannot be read or holds no design that can be opened, a
// notice says why and no window changes; when it would replace typing not
// saved, the user is asked first. Returns whether it opened.
bool openDesignFile(const QString& path, const DesignDialogs& dialogs);
// The same from a design's file as text, as another calculator hands it on.
bool openDesignText(std::string_view text, const DesignDialogs& dialogs);

// Where the save and open dialogs start: the documents folder, or the home
// folder where there is none.
QString documentsFolder();

// The file dialog that picks a design to open, over `parent`; nothing when
// the user cancels it.
std::optional<QString> askDesignToOpen(QWidget* parent);

// The core's notice when the design, saved, could not be opened again;
// nothing when it can.
std::optional<std::string> whyDesignNotSaved(const calc::Blueprint& calculator,
                                             const calc::FieldTexts& fields);

// Writes a design's file to `path`, whole or not at all; returns the reason,
// in Italian, when it could not.
// `pdOrigin`, when given, says where its Pd came from.
std::optional<QString> writeDesignFile(const calc::Blueprint& calculator,
                                       const calc::FieldTexts& fields, const QString& path,
                                       std::string_view pdOrigin = {});

// The name the save dialog offers: "<caption>.calvento".
QString designFileName(const calc::Blueprint& calculator);

// The text Ctrl+C copies: the calculation's, with the link to its design when
// the program was built with the page's public address; `notice` says when
// the link was too long to be copied with it.
QString copiedWithLink(std::string copied, const calc::Blueprint& calculator,
                       const calc::FieldTexts& fields, const ShowNotice& notice);

} // namespace view
