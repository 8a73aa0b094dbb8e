// SPDX-License-Identifier: GPL-3.0-or-later
// What a designer takes away from a calculator window: the circuit picture
// with the numbers of the last calculation, the copied data and results, and
// the one-page PDF design record.
#include "common/controls.h"
#include "display_label.h"
#include "drawing/circuit_drawing.h"
#include "drawing/record_layout.h"
#include "engine/calculation.h"
#include "expected_texts.h"
#include "gui_fixture.h"
#include "picture_painter.h"
#include "pulsed_load/pulsed_load_controls.h"
#include "several_devices/shared_sink_controls.h"
#include "several_devices/shared_sink_texts.h"
#include "windows.h"

#include <QAccessible>
#include <QClipboard>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

const QString kNothingCalculated =
    "Non c'è ancora nessun calcolo da copiare o da salvare: inserisci i dati ed esegui prima il calcolo.";
const QString kLastRunRefused =
    "L'ultimo calcolo non ha dato risultati: non c'è nulla da copiare o da salvare. Correggi i dati ed esegui di nuovo il calcolo.";

QWidget* showWindow(const QString& form) {
    QWidget* window = createWindow(form);
    window->show();
    if (!QTest::qWaitForWindowActive(window))
        qFatal("the window did not become active");
    return window;
}

// The window's first example, then its first command.
void runExample(QWidget* window) {
    const calc::Blueprint& b = static_cast<view::CalculatorWindow*>(window)->blueprint();
    releaseOn(control(window, b.examples[0].option));
    clickOn(control(window, b.actions[0].command));
}

void pressKeys(QWidget* window, QKeySequence::StandardKey key) {
    pressKeys(window, QKeySequence(key)[0]);
}

QImage pictureOf(QWidget* window) {
    return control<QLabel>(window, "Picture1")->pixmap().toImage();
}

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2 %3>")
            .arg(program, process.errorString(), process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestDesignRecord : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { quietOffscreenWarnings(); }
    void cleanup() { GUI_TEST_CLEANUP(watchdog); }

    void copyCarriesDataResultsAndNotices_data();
    void copyCarriesDataResultsAndNotices();
    void selectionInFieldIsCopiedAsUsual();
    void nothingToTakeBeforeACalculation();
    void changedDataAreSaid();
    void reportHasItsPagesAndFormulas_data();
    void reportHasItsPagesAndFormulas();
    void pointsStandOneALineInTheValueColumn();
    void headingsStayWithWhatTheyHead_data();
    void headingsStayWithWhatTheyHead();
    void saveShortcutOffersTheDefaultName();
    void failedSaveLeavesNoFile();
    void pictureCarriesTheNumbersOfTheLastCalculation();
    void freeAirPictureHasNoSink();
    void actionsAreOfferedInTheContextMenu();
    void typedNumbersReachThePageAsTyped_data();
    void typedNumbersReachThePageAsTyped();
    void pictureNumbersNeitherOverlapNorHideTheirCut_data();
    void pictureNumbersNeitherOverlapNorHideTheirCut();
    void displayTooNarrowShowsTheCut();
    void saveAsksBeforeReplacingANameWithoutExtension();
    void saveDialogSpeaksItalianAndFallsBackToHome();

  private:
    ModalWatchdog watchdog;
};

void TestDesignRecord::copyCarriesDataResultsAndNotices_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("copied");
    QTest::newRow("thermal resistances")
        << "Form2"
        << "Calcolo con resistenze termiche\nDati:\nRja 39.7 [°C / W]\nPd 10 [W]\n"
           "Tj max 190 [°C]\nTa max 40 [°C]\nRjc 1.5 [°C / W]\nRcs 1 [°C / W]\n"
           "Risultati:\nRsa 12.5 [°C / W]\nTj 190 [°C]\nTc 175 [°C]\nAvvisi:\n"
           "Occorre dissipatore,per calcolarne la resistenza termica inserisci Rjc e Rcs\n";
    QTest::newRow("dissipable powers")
        << "Form3"
        << "Calcolo con potenze dissipabili\nDati:\nTj max costruttore 200 [°C]\n"
           "Ta costruttore 25 [°C]\nTc costruttore 25 [°C]\nPd aria libera 4.4 [W]\n"
           "Pd case 115 [W]\nPd 10 [W]\nTj max 190 [°C]\nTa max 40 [°C]\nRcs 1 [°C / W]\n"
           "Risultati:\nRsa 12.5 [°C / W]\nTj 190 [°C]\nTc 175 [°C]\nAvvisi:\n"
           "Occorre dissipatore,per calcolarne la resistenza termica inserisci Rcs\n";
    QTest::newRow("verification")
        << "Form4"
        << "Verifica con dissipatore di resistenza termica nota\nDati:\nRsa 5 [°C / W]\n"
           "Rjc 1.5 [°C / W]\nRcs 1 [°C / W]\nPd 10 [W]\nTa 40 [°C]\nRisultati:\n"
           "Tj 115 [°C]\nTc 100 [°C]\n";
}

void TestDesignRecord::copyCarriesDataResultsAndNotices() {
    QFETCH(QString, form);
    QFETCH(QString, copied);
    QWidget* window = showWindow(form);
    runExample(window);
    watchdog.take();
    QApplication::clipboard()->clear();
    pressKeys(window, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), copied);
}

void TestDesignRecord::selectionInFieldIsCopiedAsUsual() {
    QWidget* window = showWindow("Form2");
    runExample(window);
    watchdog.take();
    auto* field = control<QLineEdit>(window, "Text1");
    field->setFocus();
    field->selectAll();
    pressKeys(window, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), QString("39.7"));
}

void TestDesignRecord::nothingToTakeBeforeACalculation() {
    QWidget* window = showWindow("Form4");
    pressKeys(window, QKeySequence::Copy);
    QCOMPARE(watchdog.takeTexts(), QStringList{kNothingCalculated});
    pressKeys(window, QKeySequence::Save);
    QCOMPARE(watchdog.takeTexts(), QStringList{kNothingCalculated});
    // A refused command leaves nothing to take either, and says so.
    clickOn(control(window, "Command1"));
    QCOMPARE(watchdog.take().size(), 1); // the missing Rsa
    pressKeys(window, QKeySequence::Copy);
    QCOMPARE(watchdog.takeTexts(), QStringList{kLastRunRefused});
}

// The record keeps the data that gave its results, and says when the window
// holds other data since.
void TestDesignRecord::changedDataAreSaid() {
    QWidget* window = showWindow("Form2");
    runExample(window);
    watchdog.take();
    typeInto(control<QLineEdit>(window, "Text4"), "5"); // Ta max 405
    control<QLineEdit>(window, "Text4")->deselect();
    pressKeys(window, QKeySequence::Copy);
    const QStringList lines = QApplication::clipboard()->text().split('\n');
    QCOMPARE(lines.value(1), QString("Dati modificati dopo l'ultimo calcolo"));
    QVERIFY(lines.contains("Ta max 40 [°C]"));
    QVERIFY(lines.contains("Rsa 12.5 [°C / W]"));
}

void TestDesignRecord::reportHasItsPagesAndFormulas_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("pages");
    QTest::newRow("thermal resistances")
        << "Form2"
        << QStringList{kCaptionResistances,
                       "Rja",
                       "39.7",
                       "Rsa",
                       "12.5",
                       "175",
                       "190",
                       "Occorre dissipatore",
                       "Rja max = (Tj max − Ta max) / Pd = (190 − 40) / 10 = 15 °C/W",
                       "Rsa = Rja max − Rjc − Rcs = 15 − 1.5 − 1 = 12.5 °C/W",
                       "Tc = Ta max + (Rsa + Rcs) × Pd = 40 + (12.5 + 1) × 10 = 175 °C",
                       "Pd max con il dissipatore (Rsa 12.5 °C/W)",
                       "Punto di lavoro: Ta 40 °C, Pd 10 W"}
        << 2; // the plot on a page of its own
    QTest::newRow("dissipable powers")
        << "Form3"
        << QStringList{kCaptionPowers,
                       "Pd aria libera",
                       "4.4",
                       "12.5",
                       "Rja = (Tj max costruttore − Ta costruttore) / Pd aria libera = (200 − 25) / 4.4 = 39.7727 °C/W",
                       "Pd max in aria libera (Rja 39.7727 °C/W)"}
        << 2;
    QTest::newRow("verification")
        << "Form4"
        << QStringList{kCaptionVerification,
                       "115",
                       "100",
                       "Nessun avviso.",
                       "Tc = Ta + (Rcs + Rsa) × Pd = 40 + (1 + 5) × 10 = 100 °C",
                       "Tj = Tc + Rjc × Pd = 100 + 1.5 × 10 = 115 °C",
                       "Limite della giunzione: 200 °C",
                       "Margine: 85.0 °C"}
        << 2;
    // Three devices' rows and formulas run onto a second page, the plot onto a third.
    QTest::newRow("several devices")
        << "Form5"
        << QStringList{"Più dispositivi su un dissipatore",
                       "Nome3",
                       "LM317T",
                       "Rsa max",
                       "2.91",
                       "limita il dissipatore",
                       "P = Pd1 + Pd2 + Pd3 = 10 + 10 + 3 = 23 W",
                       "Ts max3 = Tj max3 − Pd3 × (Rjc3 + Rcs3) = 125 − 3 × (5 + 1) = 107 °C",
                       "Ts max = Ts max3 = 107 °C: il dispositivo 3 limita il dissipatore",
                       "Tj1 = Tc1 + Rjc1 × Pd1 = 116.93 + 1.92 × 10 = 136.13 °C",
                       "Tj3 125.0 °C",
                       "Rsa max 2.91 °C/W",
                       "Il dispositivo 3 (LM317T) arriva a Tj max"}
        << 3;
}

void TestDesignRecord::reportHasItsPagesAndFormulas() {
    QFETCH(QString, form);
    QFETCH(QStringList, expected);
    QFETCH(int, pages);
    QWidget* window = showWindow(form);
    runExample(window);
    watchdog.take();

    QTemporaryDir folder;
    const QString path = folder.filePath("relazione.pdf");
    QVERIFY(static_cast<view::CalculatorWindow*>(window)->saveRecordTo(path));
    const QString info = run("pdfinfo", {path});
    QVERIFY2(info.contains(QRegularExpression(QString("Pages:\\s+%1\\n").arg(pages))),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Page size:.*\\(A4\\)")), qPrintable(info));
    // pdftotext lays the page out as lines; the formulas must read whole.
    const QString text = run("pdftotext", {"-layout", path, "-"});
    for (const QString& piece : expected)
        QVERIFY2(text.contains(piece), qPrintable(piece + "\n---\n" + text));
    QVERIFY(!text.contains("Dati modificati"));
    // Each row reads on its line as the copied text gives it: symbol, value,
    // unit, then the description.
    QApplication::clipboard()->clear();
    pressKeys(window, QKeySequence::Copy);
    const QString spaced = QString(text).replace(QRegularExpression("[ \\t]+"), " ");
    for (const QString& row : QApplication::clipboard()->text().split('\n'))
        if (row.endsWith(']'))
            QVERIFY2(spaced.contains(row + ' '), qPrintable(row + "\n---\n" + text));
}

// The curve's points of a fitted network, one a line and each whole in the
// value column of the PDF: pdftotext's word boxes give where each word stands.
// The page is A4 (595.3 pt wide) with margins of 18 mm (51.0 pt); the value
// column is the second of the record's columns.
void TestDesignRecord::pointsStandOneALineInTheValueColumn() {
    namespace c = calc::controls::pulsed;
    auto* window = createCalculator(QString::fromLatin1(c::kForm.data(), c::kForm.size()));
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    releaseOn(control(window, c::kExampleMosfet));
    clickOn(control(window, c::kFit));
    watchdog.take();
    QTemporaryDir folder;
    const QString path = folder.filePath("relazione.pdf");
    QVERIFY(window->saveRecordTo(path));
    const QString boxes = run("pdftotext", {"-bbox", path, "-"});
    const double margin = 18 / 25.4 * 72, width = 595.276 - 2 * margin;
    double left = margin;
    for (const auto& column : calc::record_layout::kColumns) {
        if (column.holds == calc::record_layout::Column::Holds::Value)
            break;
        left += column.share * width;
    }
    double right = left;
    for (const auto& column : calc::record_layout::kColumns)
        if (column.holds == calc::record_layout::Column::Holds::Value)
            right += column.share * width;
    struct Word {
        double x0, y0, x1;
        QString text;
    };
    QList<Word> words;
    const QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" )re"
                                  R"re(yMax="[\d.]+">([^<]*)</word>)re");
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4)});
    }
    const QStringList points = QStringList{"1e-06 0.00321", "4.64e-06 0.0146", "0.000215 0.331",
                                           "0.0464 2.32", "0.1 2.33"};
    for (const QString& point : points) {
        const QStringList parts = point.split(' ');
        const auto first = std::find_if(words.begin(), words.end(),
                                        [&](const Word& w) { return w.text == parts[0]; });
        QVERIFY2(first != words.end(), qPrintable(point + "\n---\n" + boxes));
        const auto second = std::next(first);
        QVERIFY2(second != words.end() && second->text == parts[1] &&
                     std::abs(second->y0 - first->y0) < 1,
                 qPrintable(point + " is not whole on one line"));
        QVERIFY2(first->x0 >= left - 1 && second->x1 <= right + 1,
                 qPrintable(QString("%1 stands from %2 to %3 pt, its column from %4 to %5 pt")
                                .arg(point)
                                .arg(first->x0)
                                .arg(second->x1)
                                .arg(left)
                                .arg(right)));
    }
    // Each point on its own line: no line holds two of them.
    for (qsizetype i = 0; i + 2 < words.size(); ++i)
        if (words[i].text == "4.64e-06")
            QVERIFY(std::abs(words[i + 2].y0 - words[i].y0) > 1);
}

// A heading at the foot of a page, with what it heads on the next, would
// leave the reader a title over nothing: it goes over with what follows it.
void TestDesignRecord::headingsStayWithWhatTheyHead_data() {
    QTest::addColumn<int>("devices");
    QTest::addColumn<bool>("named");
    // Each has left a heading at the foot of a page: "Circuito termico",
    // "Risultati" or "Formule".
    QTest::newRow("eight named devices") << 8 << true;
    QTest::newRow("six named devices") << 6 << true;
    QTest::newRow("seven devices without names") << 7 << false;
    QTest::newRow("six devices without names") << 6 << false;
    QTest::newRow("four devices without names") << 4 << false;
}

void TestDesignRecord::headingsStayWithWhatTheyHead() {
    namespace c = calc::controls::shared_sink;
    QFETCH(int, devices);
    QFETCH(bool, named);
    auto* window = static_cast<view::CalculatorWindow*>(showWindow("Form5"));
    for (int shown = c::kDevicesAtStart; shown < devices; ++shown)
        clickOn(control(window, c::kAddDevice));
    control<QLineEdit>(window, c::kTa)->setText("40");
    for (int i = 0; i < devices; ++i) {
        if (named)
            control<QLineEdit>(window, c::kDevices[i].name)
                ->setText(QString("TIP41C-%1").arg(i + 1));
        control<QLineEdit>(window, c::kDevices[i].pd)->setText(QString::number(i + 1));
        control<QLineEdit>(window, c::kDevices[i].rjc)->setText("2");
        control<QLineEdit>(window, c::kDevices[i].tjMax)->setText("150");
    }
    clickOn(control(window, c::kSize));
    QCOMPARE(watchdog.takeTexts(), QStringList{});

    QTemporaryDir folder;
    const QString path = folder.filePath("relazione.pdf");
    QVERIFY(window->saveRecordTo(path));
    // pdftotext ends each page with a form feed.
    QStringList pages = run("pdftotext", {"-layout", path, "-"}).split('\f');
    if (pages.size() > 1 && pages.last().trimmed().isEmpty())
        pages.removeLast();
    QVERIFY2(pages.size() >= 2, qPrintable(pages.join("\n=== page ===\n")));
    const QStringList headings{kCaptionSharedSink, "Dati",   "Risultati", "Avvisi", "Formule",
                               "Circuito termico", "Grafico"};
    QStringList lasts;
    for (const QString& page : pages) {
        QStringList lines = page.split('\n');
        lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
        QVERIFY2(!lines.isEmpty(), "an empty page");
        lasts << lines.last().trimmed();
    }
    for (const QString& last : lasts)
        QVERIFY2(!headings.contains(last), qPrintable("a page ends with \"" + last + "\"\n---\n" +
                                                      pages.join("\n=== page ===\n")));
    // And the plot is on the page of its heading.
    const QString& lastPage = pages.last();
    QVERIFY2(lastPage.contains("Grafico") && lastPage.contains("Rsa max"), qPrintable(lastPage));
}

void TestDesignRecord::saveShortcutOffersTheDefaultName() {
    QWidget* window = showWindow("Form2");
    runExample(window);
    watchdog.take();
    QTemporaryDir folder;
    const QString path = folder.filePath("scelto.pdf");
    watchdog.answerFileDialog(path);
    pressKeys(window, QKeySequence::Save);
    QCOMPARE(QFileInfo(watchdog.offeredFile).fileName(),
             "Calvento - Calcolo con resistenze termiche - " +
                 QDate::currentDate().toString(Qt::ISODate) + ".pdf");
    QVERIFY(QFileInfo(path).size() > 1000);
}

// A folder nobody may write in: as root, whom no permission stops, /proc.
void TestDesignRecord::failedSaveLeavesNoFile() {
    QWidget* window = showWindow("Form4");
    runExample(window);
    QTemporaryDir temporary;
    QString folder = temporary.path();
    if (geteuid() == 0)
        folder = "/proc";
    else
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    const QString path = folder + "/relazione.pdf";
    QVERIFY(!static_cast<view::CalculatorWindow*>(window)->saveRecordTo(path));
    const QStringList notices = watchdog.takeTexts();
    QCOMPARE(notices.size(), 1);
    qInfo("%s", qPrintable(notices[0]));
    QVERIFY2(notices[0].startsWith("Impossibile salvare la relazione PDF in «" + path + "»: "),
             qPrintable(notices[0]));
    // The reason in Italian too, not the system's English.
    const QString reason = notices[0].section("»: ", 1);
    QVERIFY2(
        QStringList(
            {"la cartella non esiste.", "non hai il permesso di scrivere in questa cartella.",
             "il file non può essere scritto qui (disco pieno, di sola lettura o non disponibile)."})
            .contains(reason),
        qPrintable(reason));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(QDir(folder).entryList({"relazione*", "*.pdf"}, QDir::Files), QStringList{});
    QFile::setPermissions(temporary.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestDesignRecord::pictureCarriesTheNumbersOfTheLastCalculation() {
    QWidget* window = showWindow("Form2");
    const QImage plain = pictureOf(window);
    auto* accessible = QAccessible::queryAccessibleInterface(control(window, "Picture1"));
    const QString plainDescription = accessible->text(QAccessible::Description);

    runExample(window);
    watchdog.take();
    const QImage withNumbers = pictureOf(window);
    QVERIFY(withNumbers != plain);
    QVERIFY(withNumbers.height() > plain.height());
    const QString description = accessible->text(QAccessible::Description);
    for (const char* number :
         {"10 W", "190 °C", "1.5 °C/W", "175 °C", "165 °C", "12.5 °C/W", "40 °C"})
        QVERIFY2(description.contains(number), qPrintable(description));

    typeInto(control<QLineEdit>(window, "Text1"), "0"); // a change: Rja 39.70
    QCOMPARE(pictureOf(window), plain);
    QCOMPARE(accessible->text(QAccessible::Description), plainDescription);

    clickOn(control(window, "Command1")); // calculated again
    watchdog.take();
    QVERIFY(pictureOf(window) != plain);
    releaseOn(control(window, "Option3")); // "Azzera"
    QCOMPARE(pictureOf(window), plain);

    runExample(window);
    watchdog.take();
    QVERIFY(pictureOf(window) != plain);
    control<QLineEdit>(window, "Text2")->setText("0");
    clickOn(control(window, "Command1")); // refused: Pd zero
    watchdog.take();
    QCOMPARE(pictureOf(window), plain);
}

void TestDesignRecord::freeAirPictureHasNoSink() {
    QWidget* window = showWindow("Form2");
    runExample(window);
    watchdog.take();
    const QImage withSink = pictureOf(window);
    control<QLineEdit>(window, "Text1")->setText("10"); // Rja below Rja max
    clickOn(control(window, "Command1"));
    QCOMPARE(watchdog.take().size(), 1);
    QVERIFY(pictureOf(window) != withSink);
    const QString description = QAccessible::queryAccessibleInterface(control(window, "Picture1"))
                                    ->text(QAccessible::Description);
    QVERIFY2(description.startsWith("Senza dissipatore"), qPrintable(description));
    QVERIFY2(description.contains("Rja 10 °C/W"), qPrintable(description)); // as typed
    QVERIFY(!description.contains("Rsa"));
}

void TestDesignRecord::actionsAreOfferedInTheContextMenu() {
    for (const char* form : {"Form2", "Form3", "Form4"}) {
        QWidget* window = createWindow(form);
        QCOMPARE(window->contextMenuPolicy(), Qt::ActionsContextMenu);
        QStringList offered;
        for (QAction* action : window->actions()) {
            if (action->isSeparator())
                continue;
            QVERIFY(action->isShortcutVisibleInContextMenu());
            offered << action->text() + " " + action->shortcut().toString();
        }
        QCOMPARE(offered, (QStringList{"Copia dati e risultati del calcolo Ctrl+C",
                                       "Salva relazione PDF… Ctrl+S",
                                       "Salva progetto… Ctrl+Shift+S", "Apri progetto… Ctrl+O"}));
    }
}

// What the user typed reaches the formulas, the picture and the page as
// typed: neither rounded ("0 W") nor cut.
void TestDesignRecord::typedNumbersReachThePageAsTyped_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("fields"); // over the 2N3055 example
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Pd 0.004") << "Form2"
                              << QStringList{"Text1=200", "Text2=0.004", "Text3=150", "Text5=80"}
                              << QStringList{"(150 − 40) / 0.004 = 27500 °C/W", "0.004 W"};
    QTest::newRow("Pd 0.125") << "Form2"
                              << QStringList{"Text1=200", "Text2=0.125", "Text3=150", "Text5=80"}
                              << QStringList{"(150 − 40) / 0.125 = 880 °C/W", "0.125 W"};
    QTest::newRow("Rcs 0.05, Rjc 12.35")
        << "Form4" << QStringList{"Text6=0.05", "Text5=12.35"}
        << QStringList{"40 + (0.05 + 5) × 10", "90 + 12.35 × 10 = 214 °C", "0.05 °C/W",
                       "12.35 °C/W"};
    QTest::newRow("Rjc 1.4285714285714286")
        << "Form2" << QStringList{"Text5=1.4285714285714286"}
        << QStringList{"15 − 1.4285714285714286 − 1 = 12.6 °C/W"};
    QTest::newRow("Rsa 1E15, Pd 1E-15")
        << "Form4" << QStringList{"Text1=1E15", "Text2=1E-15"}
        << QStringList{"40 + (1 + 1E15) × 1E-15 = 41 °C", "1E15 °C/W", "1E-15 W"};
    QTest::newRow("Rja 1E303, Pd 1E-300")
        << "Form2" << QStringList{"Text1=1E303", "Text2=1E-300", "Text3=150"}
        << QStringList{"(150 − 40) / 1E-300 = 1.1E302 °C/W", "1E-300 W", "1.1E302 °C/W"};
}

void TestDesignRecord::typedNumbersReachThePageAsTyped() {
    QFETCH(QString, form);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, expected);
    auto* window = static_cast<view::CalculatorWindow*>(showWindow(form));
    releaseOn(control(window, "Option1"));
    for (const QString& field : fields)
        control<QLineEdit>(window, field.section('=', 0, 0).toLatin1())
            ->setText(field.section('=', 1));
    clickOn(control(window, "Command1"));
    watchdog.take();

    const QString description = QAccessible::queryAccessibleInterface(control(window, "Picture1"))
                                    ->text(QAccessible::Description);
    QTemporaryDir folder;
    const QString path = folder.filePath("relazione.pdf");
    QVERIFY(window->saveRecordTo(path));
    const QString page = run("pdftotext", {"-layout", path, "-"});
    const QString info = run("pdfinfo", {path});
    // The data, results and circuit on the first page, the plot on the second.
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(info));
    for (const QString& piece : expected) {
        QVERIFY2(page.contains(piece), qPrintable(piece + "\n---\n" + page));
        if (!piece.contains('=') && !piece.contains(u'×'))
            QVERIFY2(description.contains(piece), qPrintable(piece + " in " + description));
    }
}

void TestDesignRecord::pictureNumbersNeitherOverlapNorHideTheirCut_data() {
    QTest::addColumn<QStringList>("numbers"); // Pd, Tj, Tc, Ts, Ta, Rjc, Rcs, Rsa
    QTest::newRow("1250 three times, Pd 0.001") << QStringList{
        "0.001 W", "44 °C", "43 °C", "41 °C", "40 °C", "1250 °C/W", "1250 °C/W", "1250 °C/W"};
    QTest::newRow("1E303 and 1E-300") << QStringList{
        "1E-300 W", "150 °C", "150 °C", "150 °C", "40 °C", "1.5 °C/W", "1 °C/W", "1.1E302 °C/W"};
    QTest::newRow("long typed numbers") << QStringList{"1.4285714285714286 W",
                                                       "-32768 °C",
                                                       "-32767 °C",
                                                       "-32766 °C",
                                                       "1.4285714285714286 °C",
                                                       "1.4285714285714286 °C/W",
                                                       "1.4285714285714286 °C/W",
                                                       "1.4285714285714286 °C/W"};
    const QString huge = "1" + QString(300, '0') + " °C/W";
    QTest::newRow("three hundred digits")
        << QStringList{huge, "1 °C", "1 °C", "1 °C", huge, huge, huge, huge};
}

void TestDesignRecord::pictureNumbersNeitherOverlapNorHideTheirCut() {
    QFETCH(QStringList, numbers);
    for (bool withSink : {true, false}) {
        calc::Circuit chain;
        chain.withSink = withSink;
        std::string* parts[] = {&chain.pd, &chain.tj,  &chain.tc,  &chain.ts,
                                &chain.ta, &chain.rjc, &chain.rcs, &chain.rsa};
        for (int i = 0; i < 8; ++i)
            *parts[i] = numbers[i].toStdString();
        chain.rja = chain.rsa;
        const calc::drawing::Drawing drawing =
            calc::circuitDrawing(calc::CircuitShape::Chain, &chain);
        const QRect picture(0, 0, int(drawing.width), int(drawing.height));
        std::vector<view::picture::PlacedText> placed;
        for (const view::picture::PlacedText& text : view::picture::placeTexts(drawing)) {
            QVERIFY2(picture.contains(text.box), qPrintable(text.text));
            // Whole, or cut with a visible sign.
            QVERIFY2(text.text == text.whole || text.text.contains(u'…'), qPrintable(text.text));
            if (numbers.contains(text.whole) || text.whole == "senza dissipatore")
                placed.push_back(text); // the numbers, not the names over them
        }
        QCOMPARE(placed.size(), size_t(withSink ? 8 : 5));
        for (size_t i = 0; i < placed.size(); ++i) {
            for (size_t j = i + 1; j < placed.size(); ++j)
                QVERIFY2(!placed[i].box.intersects(placed[j].box),
                         qPrintable(placed[i].text + " over " + placed[j].text));
        }
    }
}

// Rsa 1.5 × 10^302 in the "0.0" pattern is 303 digits: the display shows
// where it is cut, and gives the whole value to a tooltip and a screen reader.
void TestDesignRecord::displayTooNarrowShowsTheCut() {
    QWidget* window = showWindow("Form2");
    releaseOn(control(window, "Option1"));
    control<QLineEdit>(window, "Text1")->setText("1E303");
    control<QLineEdit>(window, "Text2")->setText("1E-300");
    clickOn(control(window, "Command1"));
    watchdog.take();
    auto* rsa = control<DisplayLabel>(window, "Label19");
    QVERIFY(rsa->text().startsWith("1499999999999999"));
    QVERIFY(rsa->text().size() > 300);
    QVERIFY(rsa->isCut());
    QCOMPARE(rsa->toolTip(), rsa->text());
    auto* text = QAccessible::queryAccessibleInterface(rsa)->textInterface();
    QCOMPARE(text->text(0, text->characterCount()), rsa->text());
    // A short value is whole, with no tooltip.
    releaseOn(control(window, "Option1"));
    clickOn(control(window, "Command1"));
    watchdog.take();
    QCOMPARE(rsa->text(), QString("12.5"));
    QVERIFY(!rsa->isCut());
    QVERIFY(rsa->toolTip().isEmpty());
}

// "rep" typed over an existing rep.pdf: the question comes before the file is
// replaced, and the answer No keeps it.
void TestDesignRecord::saveAsksBeforeReplacingANameWithoutExtension() {
    QWidget* window = showWindow("Form4");
    runExample(window);
    QTemporaryDir folder;
    QFile existing(folder.filePath("rep.pdf"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("earlier record");
    existing.close();

    watchdog.answerFileDialog(folder.filePath("rep"));
    pressKeys(window, QKeySequence::Save);
    const QStringList seen = watchdog.takeTexts();
    QVERIFY2(!seen.isEmpty() && seen.first().contains("rep.pdf"), qPrintable(seen.join(" | ")));
    QVERIFY2(seen.first().contains("esiste già"), qPrintable(seen.first()));
    QFile kept(folder.filePath("rep.pdf"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("earlier record"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"rep.pdf"});
}

void TestDesignRecord::saveDialogSpeaksItalianAndFallsBackToHome() {
    QWidget* window = showWindow("Form4");
    runExample(window);
    // A home without a documents folder.
    QTemporaryDir home;
    const QByteArray realHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    watchdog.answerFileDialog(QString()); // cancels
    pressKeys(window, QKeySequence::Save);
    qputenv("HOME", realHome);
    QCOMPARE(QFileInfo(watchdog.offeredFile).absolutePath(), QDir(home.path()).absolutePath());
    QStringList texts = watchdog.fileDialogTexts;
    texts.replaceInStrings("&", "");
    for (const char* italian : {"Cerca in:", "Salva", "Annulla"})
        QVERIFY2(texts.contains(italian), qPrintable(texts.join(" | ")));
    for (const char* english : {"Look in:", "Save", "Cancel", "File name:"})
        QVERIFY2(!texts.contains(english), qPrintable(texts.join(" | ")));
}

GUI_TEST_MAIN(TestDesignRecord)
#include "tst_design_record.moc"
