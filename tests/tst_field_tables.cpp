// SPDX-License-Identifier: GPL-3.0-or-later
// Every command checks its fields in its own order, with its own notices.
#include "commands_fixture.h"
#include "expected_texts.h"

#include <QtTest>

namespace {
const QString kSuffix =
    " Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";

struct Row {
    const char* field;
    const char* missing;
    const char* malformed;
};

// Each command's rows in the order they must be examined.
const std::map<QString, std::vector<Row>>& tables() {
    static const std::map<QString, std::vector<Row>> t = {
        {"verify",
         {{"Text1", kMissingRsa,
           "Errore di inserimento dati per la resistenza termica dissipatore ambiente Rsa."},
          {"Text2", kMissingPd,
           "Errore di inserimento dati per la potenza dissipata dal dispositivo nelle effettive condizioni di lavoro."},
          {"Text4", "Hai dimenticato di scrivere la temperatura ambiente (Ta)",
           "Errore di inserimento dati per la temperatura ambiente (Ta) ."},
          {"Text5", kMissingRjc,
           "Errore di inserimento dati per la resistenza termica giunzione contenitore (Rjc) ."},
          {"Text6", kMissingRcs,
           "Errore di inserimento dati per la resistenza termica contenitore dissipatore (Rcs) ."}}},
        {"sizeR",
         {{"Text1",
           "Hai dimenticato di scrivere la resistenza termica giunzione ambiente in aria libera Rja  ",
           "Errore di inserimento dati per la resistenza termica giunzione ambiente in aria libera Rja."},
          {"Text2", kMissingPd,
           "Errore di inserimento dati per la potenza dissipata dal dispositivo nelle effettive condizioni di lavoro."},
          {"Text3",
           "Hai dimenticato di scrivere la temperatura desiderata massima della giunzione (Tj)",
           "Errore di inserimento dati per la temperatura desiderata massima della giunzione (Tj) ."},
          {"Text4", kMissingTaMax,
           "Errore di inserimento dati per la temperatura massima ammessa per l'ambiente (Ta) ."},
          {"Text5", kMissingRjc,
           "Errore di inserimento dati per la resistenza termica giunzione contenitore (Rjc) ."},
          {"Text6", kMissingRcs,
           "Errore di inserimento dati per la resistenza termica contenitore dissipatore (Rcs) ."}}},
        {"sizeP",
         {{"Text10",
           "Hai dimenticato di scrivere la temperatura max della giunzione per cui il costruttore fornisce le potenze max dissipabili: Pd aria libera o Pd case",
           "Errore di inserimento dati per la temperatura max della giunzione per cui il costruttore fornisce le potenze max dissipabili: Pd aria libera o Pd case ."},
          {"Text9",
           "Hai dimenticato di scrivere la temperatura ambiente (aria libera) per cui il costruttore fornisce la potenza max dissipabile: Pd aria libera ",
           "Errore di inserimento dati per la temperatura ambiente (aria libera) per cui il costruttore fornisce la potenza max dissipabile: Pd aria libera ."},
          {"Text7",
           "Hai dimenticato di scrivere la temperatura del case o del tab per cui il costruttore fornisce la potenza max dissipabile: Pd case",
           "Errore di inserimento dati per la Temperatura del case o del tab per cui il costruttore fornisce la potenza max dissipabile: Pd case."},
          {"Text1",
           "Hai dimenticato di scrivere la potenza dissipabile massima in aria libera a Ta costruttore e giunzione a Tj max costruttore",
           "Errore di inserimento dati per la potenza dissipabile massima in aria libera a Ta costruttore e giunzione a Tj max costruttore ."},
          {"Text5",
           "Hai dimenticato di scrivere la potenza dissipabile massima con il contenitore mantenuto a Tc costruttore e giunzione a Tj max costruttore  ",
           "Errore di inserimento dati per la potenza dissipabile massima con il contenitore mantenuto a Tc costruttore e giunzione a Tj max costruttore ."},
          {"Text2",
           "Hai dimenticato di scrivere la potenza dissipata dal dispositivo nelle effettive condizioni di lavoro",
           "Errore di inserimento dati per la potenza dissipata dal dispositivo nelle effettive condizioni di lavoro."},
          {"Text3", "Hai dimenticato di scrivere la temperatura max desiderata per la giunzione",
           "Errore di inserimento dati per la temperatura max desiderata per la giunzione ."},
          {"Text4", "Hai dimenticato di scrivere la temperatura max ammessa per l'ambiente (aria)",
           "Errore di inserimento dati per la temperatura max ammessa per l'ambiente (aria) ."},
          {"Text6", kMissingRcsPowers,
           "Errore di inserimento dati per la resistenza termica contenitore-dissipatore ( circa 1 °C / W )."}}},
        {"recalcR",
         {{"Text2", kMissingPd,
           "Errore di inserimento dati per la potenza dissipata dal dispositivo nelle effettive condizioni di lavoro."},
          {"Text3",
           "Hai dimenticato di scrivere la temperatura massima ammessa per la giunzione(Tj)",
           "Errore di inserimento dati per la temperatura desiderata massima della giunzione (Tj) ."},
          {"Text4", kMissingTaMax,
           "Errore di inserimento dati per la temperatura massima ammessa per l'ambiente (Ta) ."},
          {"Text5", kMissingRjc,
           "Errore di inserimento dati per la resistenza termica giunzione contenitore (Rjc) ."},
          {"Text6", kMissingRcs,
           "Errore di inserimento dati per la resistenza termica contenitore dissipatore (Rcs) ."},
          {"Text8",
           "Hai dimenticato di scrivere la temperatura del contenitore (case) del dispositivo nelle condizioni di lavoro indicate",
           "Errore di inserimento dati per la temperatura del contenitore (case) del dispositivo nelle condizioni di lavoro indicate ."}}},
    };
    return t;
}

// The dissipable-power recalculation: the sizing's first five rows, then its own.
std::vector<Row> recalcPowerRows() {
    const std::vector<Row>& sizing = tables().at("sizeP");
    std::vector<Row> rows(sizing.begin(), sizing.begin() + 5);
    rows.push_back(tables().at("recalcR")[5]); // Tc
    rows.push_back(sizing[5]);                 // Pd
    rows.push_back(sizing[7]);                 // Ta max
    rows.push_back(sizing[8]);                 // Rcs
    rows.push_back(
        {"Text3",
         "Hai dimenticato di scrivere la temperatura massima desiderata per la giunzione (Tj max)",
         "Errore di inserimento dati per la temperatura massima desiderata per la giunzione (Tj max) ."});
    return rows;
}

std::vector<Row> rowsOf(const QString& command) {
    return command == "recalcP" ? recalcPowerRows() : tables().at(command);
}

std::map<std::string, std::string, std::less<>> validFields(const QString& command) {
    auto fields = example2N3055(command);
    if (command.startsWith("recalc"))
        fields["Text8"] = "150";
    return fields;
}
} // namespace

class TestFieldTables : public QObject {
    Q_OBJECT

  private slots:
    void eachRowHasItsNotices_data();
    void eachRowHasItsNotices();
    void firstRefusalWins_data();
    void firstRefusalWins();
};

void TestFieldTables::eachRowHasItsNotices_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("notice");

    for (const QString command : {"verify", "sizeR", "sizeP", "recalcR", "recalcP"}) {
        int order = 1;
        for (const Row& row : rowsOf(command)) {
            const QByteArray tag =
                QStringLiteral("%1 row %2 %3").arg(command).arg(order++).arg(row.field).toUtf8();
            QTest::newRow((tag + " missing").constData())
                << command << row.field << QString() << QString::fromUtf8(row.missing);
            QTest::newRow((tag + " malformed").constData())
                << command << row.field << "1,5" << QString::fromUtf8(row.malformed) + kSuffix;
            QTest::newRow((tag + " overflow").constData())
                << command << row.field << "1E999" << QString::fromUtf8(row.malformed) + kSuffix;
        }
    }
}

void TestFieldTables::eachRowHasItsNotices() {
    QFETCH(QString, command);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, notice);

    FakeWindow window;
    window.fields = validFields(command);
    window.fields[field.toStdString()] = text.toStdString();
    commandNamed(command)(window);

    QCOMPARE(toQt(window.log), QStringList{"notice " + notice});
    // Every row before the refused one was read; none after it.
    const std::vector<Row> rows = rowsOf(command);
    QStringList before;
    for (const Row& row : rows) {
        before << row.field;
        if (field == row.field)
            break;
    }
    QCOMPARE(toQt(window.reads), before);
}

void TestFieldTables::firstRefusalWins_data() {
    QTest::addColumn<QString>("command");
    for (const char* command : {"verify", "sizeR", "sizeP", "recalcR", "recalcP"})
        QTest::newRow(command) << QString(command);
}

void TestFieldTables::firstRefusalWins() {
    QFETCH(QString, command);
    const std::vector<Row> rows = rowsOf(command);

    // The first and the third field empty: only the first one's notice.
    FakeWindow window;
    window.fields = validFields(command);
    window.fields[rows[0].field] = "";
    window.fields[rows[2].field] = "";
    commandNamed(command)(window);
    QCOMPARE(toQt(window.notices()), QStringList{QString::fromUtf8(rows[0].missing)});

    // Every field valid: the check step lets the command compute.
    FakeWindow valid;
    valid.fields = validFields(command);
    commandNamed(command)(valid);
    QVERIFY(!valid.log.empty());
    QVERIFY(valid.notices().empty() || !valid.notices().front().starts_with("Hai dimenticato"));
}

QTEST_APPLESS_MAIN(TestFieldTables)
#include "tst_field_tables.moc"
