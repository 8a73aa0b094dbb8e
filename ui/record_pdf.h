// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/record.h"

#include <QDateTime>
#include <QFileDevice>
#include <QString>

#include <optional>

namespace view {

// The name the save dialog offers: "Calvento - <caption> - <date>.pdf".
QString recordFileName(const QString& caption, const QDate& date);

// Writes the record of a calculation to `path` as an A4 PDF, dated
// `when`, whole or not at all. Returns the reason when it could not.
std::optional<QString> saveRecordPdf(const calc::Record& record, const QDateTime& when,
                                     const QString& path);

// Why a file could not be written to `path`, in the program's language.
QString whyNotSaved(const QString& path, QFileDevice::FileError error);

} // namespace view
