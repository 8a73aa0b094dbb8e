// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

#include "calculation.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace view {

// One row of a window as the record writes it.
struct RecordRow {
    QString symbol, description, value, unit;
};

// What one successful calculation of a window was: its inputs as typed, its
// results as shown, its notices in order, and the chain it computed.
struct DesignRecord {
    QString caption, question, separator;
    QDateTime when;
    QList<RecordRow> inputs, results;
    QStringList notices;
    calc::Calculation calculation;
};

// The plain-text block that "Copia dati e risultati" puts on the clipboard.
QString copiedText(const DesignRecord& record, bool changedSince);

// The name the save dialog offers: "Calvento - <caption> - <date>.pdf".
QString reportFileName(const QString& caption, const QDate& date);

// Writes the one-page A4 design record to `path`, whole or not at all.
// Returns the reason when it could not.
std::optional<QString> saveReport(const DesignRecord& record, bool changedSince,
                                  const QString& path);

} // namespace view
