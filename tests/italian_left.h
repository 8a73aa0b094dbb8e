// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What of the program's own language a text shown in English still holds:
// a text of the catalogue in Italian, whole, or the words between its
// placeholders, as a pattern filled before it was translated would show
// them. The catalogue's Italian is the sources' marked texts, so a text that
// reaches the reader untranslated is found whatever its shape.
#include "language/compiled_catalogues.h"

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

class ItalianLeft {
  public:
    ItalianLeft() {
        const auto entries = calc::language::compiledCatalogue(calc::language::kEnglish);
        QStringList english;
        for (const calc::language::Entry& entry : entries)
            english << utf8(entry.translation);
        const QString allEnglish = english.join('\n');
        static const QRegularExpression hole(QStringLiteral("%[1-9]"));
        for (const calc::language::Entry& entry : entries) {
            const QString italian = utf8(entry.source);
            if (italian == utf8(entry.translation))
                continue;
            for (QString piece : italian.split(hole)) {
                piece = piece.trimmed();
                // A word such as "Dati" anywhere in English, or a phrase of a
                // pattern that English writes alike ("Tj max"), is no sign.
                if (!piece.contains(' ')) {
                    if (piece.size() >= 4 && piece == italian && !holdsWord(allEnglish, piece))
                        words_.insert(piece);
                } else if (piece.size() >= 10 && !allEnglish.contains(piece)) {
                    phrases_ << piece;
                }
            }
        }
    }

    // The Italian texts and phrases `text` holds.
    QStringList in(const QString& text) const {
        QStringList found;
        for (const QString& phrase : phrases_)
            if (text.contains(phrase))
                found << phrase;
        static const QRegularExpression word(QStringLiteral("\\w+"),
                                             QRegularExpression::UseUnicodePropertiesOption);
        for (const auto& match : word.globalMatch(text))
            if (words_.contains(match.captured()))
                found << match.captured();
        return found;
    }

    // Each text of `texts` that holds Italian, with what it holds.
    QStringList left(const QStringList& texts) const {
        QStringList found;
        for (const QString& text : texts)
            if (const QStringList italian = in(text); !italian.isEmpty())
                found << text + "\n  holds: " + italian.join(" | ");
        found.removeDuplicates();
        return found;
    }

    qsizetype size() const { return phrases_.size() + words_.size(); }

  private:
    static QString utf8(std::string_view text) {
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
    static bool holdsWord(const QString& text, const QString& word) {
        return text.contains(QRegularExpression("\\b" + QRegularExpression::escape(word) + "\\b",
                                                QRegularExpression::UseUnicodePropertiesOption));
    }

    QStringList phrases_;
    QSet<QString> words_;
};
