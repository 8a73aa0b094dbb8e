// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts in another language: the English catalogue whole and
// faithful to the Italian's placeholders and symbols, the language a user's
// preferences choose, patterns translated before they are filled, and every
// text a calculator shows leaving the core in the language in use.
#include "board_copper/board_copper_calculator.h"
#include "board_copper/board_copper_controls.h"
#include "drawing/plot.h"
#include "drawing/record_layout.h"
#include "engine/calculation.h"
#include "engine/record.h"
#include "engine/texts.h"
#include "fake_face.h"
#include "italian_left.h"
#include "language/compiled_catalogues.h"
#include "program/calculators.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace language = calc::language;

namespace {

// The template's texts, as po/calvento.pot lists them.
QStringList templateTexts() {
    // The path is built in at compile time, so the test reads the template in the source tree. A
    // file that can't be opened gives an empty list, which the size check in
    // englishTranslatesEveryText turns into a failure.
    QFile pot(QStringLiteral(CALVENTO_SOURCE_DIR "/po/calvento.pot"));
    if (!pot.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    // Each text must stand on the line of its msgid. The greedy group runs to the line's last
    // quote, so escaped quotes inside a text are captured too and unescaped below. An empty msgid
    // is passed over.
    const QRegularExpression msgid(QStringLiteral("^msgid \"(.*)\"$"));
    for (const QString& line : QString::fromUtf8(pot.readAll()).split('\n'))
        if (const auto match = msgid.match(line); match.hasMatch() && !match.captured(1).isEmpty())
            texts << match.captured(1)
                         .replace(QStringLiteral("\\n"), QStringLiteral("\n"))
                         .replace(QStringLiteral("\\\""), QStringLiteral("\""));
    return texts;
}

// Sorted, but with repeats kept: a translation may put %2 before %1, yet must use each placeholder
// as often as the source does.
QStringList placeholders(const QString& text) {
    QStringList found;
    for (const auto& match : QRegularExpression(QStringLiteral("%[1-9]")).globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// The symbols a text names, which every language writes alike.
QStringList symbols(const QString& text) {
    // The lookarounds accept whole symbols only: "Ta 40" gives Ta, while "Tab" gives nothing
    // because a word character follows.
    static const QRegularExpression symbol(QStringLiteral(
        "(?<![\\w'])(Rja|Rjc|Rcs|Rsa|Rth|Tj|Tc|Ts|Ta|Pd|Ppk|Zth|Zeff|Csa|tp)(?!\\w)"));
    QStringList found;
    for (const auto& match : symbol.globalMatch(text))
        found << match.captured();
    found.sort();
    // Unlike the placeholders, a symbol may be repeated more or less often in the translation;
    // only the set of symbols has to agree.
    found.removeDuplicates();
    return found;
}

// A word of the sources' language left in a text the pseudo-language should
// have made: four lowercase letters or more outside any pseudo text.
// In the pseudo-language every vowel of a text is accented: a word of four
// letters or more with a plain vowel comes from the sources, even beside a
// translated text in one string.
bool holdsSourceWords(const std::string& text) {
    static const QRegularExpression word(
        QStringLiteral("\\b(?=[a-zàèéìòù]{4,}\\b)[a-zàèéìòù]*[aeiou][a-zàèéìòù]*\\b"));
    return word.match(QString::fromStdString(text)).hasMatch();
}

// The language in use is shared by the whole program. Putting Italian back in a destructor also
// covers a failed check, which returns from the test function at once.
struct Restore {
    ~Restore() { language::useCompiled(language::kItalian); }
};

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

  private slots:
    void englishTranslatesEveryText();
    void preferencesChooseTheLanguage_data();
    void preferencesChooseTheLanguage();
    void textsAreShownInTheLanguageInUse_data();
    void textsAreShownInTheLanguageInUse();
    void aPatternIsTranslatedBeforeItIsFilled_data();
    void aPatternIsTranslatedBeforeItIsFilled();
    void italianIsFoundInEnglish_data();
    void italianIsFoundInEnglish();
    void everyShownTextIsInTheLanguageInUse_data();
    void everyShownTextIsInTheLanguageInUse();
    void anEstimateIsInTheLanguageInUse_data();
    void anEstimateIsInTheLanguageInUse();
};

void TestLanguage::englishTranslatesEveryText() {
    const QStringList texts = templateTexts();
    // Keeps an unreadable or mostly unmatched template from passing with nothing to compare.
    QVERIFY(texts.size() > 300);
    const auto catalogue = language::compiledCatalogue(language::kEnglish);
    // Looked up by a binary search on the Italian texts.
    QVERIFY(std::is_sorted(catalogue.begin(), catalogue.end(),
                           [](const auto& a, const auto& b) { return a.source < b.source; }));
    QHash<QString, QString> english;
    // The sizes are passed along with the data, so the conversion doesn't depend on a terminating
    // zero.
    for (const language::Entry& entry : catalogue)
        english.insert(
            QString::fromUtf8(entry.source.data(), qsizetype(entry.source.size())),
            QString::fromUtf8(entry.translation.data(), qsizetype(entry.translation.size())));
    // Faults are gathered so that one run lists them all. The chain below reports at most one per
    // text, a lacking translation first.
    QStringList faults;
    for (const QString& text : texts) {
        // value() returns an empty string for an unknown key, so a text absent from the catalogue
        // and one with an empty translation are reported alike.
        const QString translation = english.value(text);
        if (translation.isEmpty())
            faults << "untranslated: " + text;
        else if (placeholders(text) != placeholders(translation))
            faults << "placeholders differ: " + text + " -> " + translation;
        else if (symbols(text) != symbols(translation))
            faults << "symbols differ: " + text + " -> " + translation;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// The rows pin three outcomes: Italian when no preference names a real language, the supported
// language where one is listed, even after German, and English when only other languages are.
// "French and C" shows that C doesn't bring Italian back once French is named.
void TestLanguage::preferencesChooseTheLanguage_data() {
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("nothing set") << QStringList{} << "it";
    QTest::newRow("C") << QStringList{"C"} << "it";
    QTest::newRow("POSIX, C.UTF-8") << QStringList{"POSIX", "C.UTF-8"} << "it";
    QTest::newRow("Italian") << QStringList{"it_IT.UTF-8"} << "it";
    QTest::newRow("Swiss Italian") << QStringList{"it_CH"} << "it";
    QTest::newRow("British English") << QStringList{"en_GB.UTF-8"} << "en";
    QTest::newRow("browser's en-US") << QStringList{"en-US", "en"} << "en";
    QTest::newRow("German then Italian") << QStringList{"de_DE", "it_IT.UTF-8"} << "it";
    QTest::newRow("German alone") << QStringList{"de_DE.UTF-8"} << "en";
    QTest::newRow("French and C") << QStringList{"fr", "C"} << "en";
    QTest::newRow("Serbian with a script") << QStringList{"sr_RS@latin"} << "en";
    QTest::newRow("upper case") << QStringList{"EN"} << "en";
}

void TestLanguage::preferencesChooseTheLanguage() {
    QFETCH(QStringList, preferred);
    QFETCH(QString, chosen);
    std::vector<std::string> codes;
    for (const QString& code : preferred)
        codes.push_back(code.toStdString());
    // Only the first two letters are compared, so a region after them doesn't matter. The result
    // is read through data() alone and so has to end with a zero.
    QCOMPARE(QString::fromUtf8(language::chosen(codes).data()).left(2), chosen);
}

void TestLanguage::textsAreShownInTheLanguageInUse_data() {
    QTest::addColumn<QString>("italian");
    QTest::addColumn<QString>("english");
    QTest::newRow("a whole text") << "Risultati"
                                  << "Results";
    QTest::newRow("a device's row, numbered as the program starts") << "Dispositivo 3"
                                                                    << "Device 3";
    QTest::newRow("a symbol of a device's row") << "Margine8"
                                                << "Margin8";
    QTest::newRow("a pair of the network") << "Coppia 2 della rete"
                                           << "Network pair 2";
    QTest::newRow("a number") << "12.5"
                              << "12.5";
    QTest::newRow("a device's name") << "TIP41C"
                                     << "TIP41C";
    QTest::newRow("a text filled in English") << "Operating point: Ta 40 °C, Pd 10 W"
                                              << "Operating point: Ta 40 °C, Pd 10 W";
}

void TestLanguage::textsAreShownInTheLanguageInUse() {
    QFETCH(QString, italian);
    QFETCH(QString, english);
    Restore restore;
    language::useCompiled(language::kEnglish);
    QCOMPARE(QString::fromStdString(language::shown(italian.toStdString())), english);
    // Italian, the sources' own, shows each as it is.
    language::useCompiled(language::kItalian);
    QCOMPARE(QString::fromStdString(language::shown(italian.toStdString())), italian);
}

// A pattern is translated before its numbers go in, whatever they are: a
// number that reads as a word of the pattern leaves it whole.
void TestLanguage::aPatternIsTranslatedBeforeItIsFilled_data() {
    QTest::addColumn<QString>("ta");
    QTest::addColumn<QString>("pd");
    QTest::addColumn<QString>("english");
    QTest::newRow("numbers") << "40 °C"
                             << "10 W"
                             << "Operating point: Ta 40 °C, Pd 10 W";
    QTest::newRow("a value with a comma") << "40,5 °C"
                                          << "10 W"
                                          << "Operating point: Ta 40,5 °C, Pd 10 W";
    QTest::newRow("a value that reads as the pattern's words") << ", Pd "
                                                               << "1"
                                                               << "Operating point: Ta , Pd , Pd 1";
}

void TestLanguage::aPatternIsTranslatedBeforeItIsFilled() {
    QFETCH(QString, ta);
    QFETCH(QString, pd);
    QFETCH(QString, english);
    Restore restore;
    language::useCompiled(language::kEnglish);
    const std::string filled =
        calc::fillFormula(calc::text::plot::kDeratingPoint, {ta.toStdString(), pd.toStdString()});
    QCOMPARE(QString::fromStdString(filled), english);
    // Shown again, as a notice or a plot's word is, it stays as it is.
    QCOMPARE(QString::fromStdString(language::shown(filled)), english);
}

// The check of the English tests finds the program's own language in a text
// shown, whole or filled, and nothing in English.
void TestLanguage::italianIsFoundInEnglish_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("italian");
    QTest::newRow("a text of the catalogue") << "Verifica con Rsa nota" << true;
    QTest::newRow("a pattern filled before its translation")
        << "Punto di lavoro: Ta 40 °C, Pd 10 W" << true;
    QTest::newRow("a word of the catalogue in a line") << "Azzera\nClear" << true;
    QTest::newRow("an Italian notice in a copied record")
        << "Results:\nTj 80 °C\nNotices:\nLa potenza dissipata Pd non può essere zero!" << true;
    QTest::newRow("the pattern in English") << "Operating point: Ta 40 °C, Pd 10 W" << false;
    QTest::newRow("symbols and numbers") << "Tj max 150 °C, Rsa 2.91 °C/W" << false;
    QTest::newRow("a device's name") << "TIP41C / TIP42C" << false;
}

void TestLanguage::italianIsFoundInEnglish() {
    QFETCH(QString, text);
    QFETCH(bool, italian);
    const ItalianLeft check;
    QVERIFY(check.size() > 300);
    QCOMPARE(!check.in(text).isEmpty(), italian);
}

void TestLanguage::everyShownTextIsInTheLanguageInUse_data() {
    QTest::addColumn<int>("calculator");
    QTest::addColumn<QString>("code");
    const auto& choices = calc::kMainWindow.choices;
    for (size_t i = 0; i < choices.size(); ++i)
        for (const char* code : {"pseudo", "en"})
            QTest::addRow("%s in %s", choices[i].opens->form.data(), code) << int(i) << code;
}

namespace {

// What a calculation put before the user: its plot's words and table, its
// record as copied and as laid out for print, with their pictures' words.
void collectPictures(const FakeFace& face, std::vector<std::string>& shown) {
    if (face.plot) {
        const calc::drawing::Drawing drawing = calc::plot::plotDrawing(*face.plot);
        shown.push_back(drawing.name);
        shown.push_back(drawing.description);
        for (const auto& primitive : drawing.primitives)
            if (const auto* slot = std::get_if<calc::drawing::TextSlot>(&primitive))
                shown.push_back(slot->text);
        shown.push_back(calc::plot::plotText(*face.plot));
    }
    if (const auto record = face.calculator.currentRecord()) {
        shown.push_back(calc::copiedText(*record));
        for (const auto& part : calc::record_layout::layout(*record, {2026, 12, 14, 9, 5})) {
            shown.push_back(part.heading);
            for (const auto& block : part.blocks) {
                shown.push_back(block.text);
                for (const calc::RecordLine& line : block.rows)
                    shown.insert(shown.end(), {line.symbol, line.description, line.value});
                for (const auto& primitive : block.picture.primitives)
                    if (const auto* slot = std::get_if<calc::drawing::TextSlot>(&primitive))
                        shown.push_back(slot->text);
            }
        }
    }
}

// The window's notices, labels and circuit words from its log, and every
// text shown that still reads in the sources' language: in the
// pseudo-language, a word without its mark; in English, a text or a phrase
// of the catalogue's Italian.
QStringList leftInTheSources(const FakeFace& face, std::vector<std::string> shown) {
    for (const std::string& line : face.log)
        if (line.starts_with("notice ") || line.starts_with("label ") ||
            (line.starts_with("circuit ") && line != "circuit plain"))
            shown.push_back(line.substr(line.find_first_of(" =") + 1));
    QStringList texts;
    for (const std::string& text : shown)
        texts << QString::fromStdString(text);
    if (language::inUse() == language::kEnglish)
        return ItalianLeft().left(texts);
    QStringList left;
    for (const QString& text : texts)
        if (holdsSourceWords(text.toStdString()))
            left << text;
    left.removeDuplicates();
    return left;
}

} // namespace

// Each example with each command, then each field of the first example
// typed wrong and left empty, in the pseudo-language and in English: every
// label, notice, line of the record, formula and word of the pictures is in
// the language in use, so no text reaches the user in the sources' language.
void TestLanguage::everyShownTextIsInTheLanguageInUse() {
    QFETCH(int, calculator);
    QFETCH(QString, code);
    Restore restore;
    language::useCompiled(code.toStdString());
    const calc::Blueprint& blueprint = *calc::kMainWindow.choices[size_t(calculator)].opens;
    FakeFace face(blueprint);
    std::vector<std::string> shown;
    for (const calc::Example& example : blueprint.examples) {
        face.calculator.optionActivated(example.option);
        for (const calc::Action& action : blueprint.actions) {
            face.calculator.commandPressed(action.command);
            collectPictures(face, shown);
        }
    }
    // A malformed entry's notice is two texts of the catalogue together.
    for (const calc::Row& row : blueprint.inputs) {
        if (row.kind != calc::Row::Kind::Field)
            continue;
        for (const char* typed : {"1,5", ""}) {
            face.calculator.optionActivated(blueprint.examples[0].option);
            face.type(row.control, typed);
            for (const calc::Action& action : blueprint.actions)
                face.calculator.commandPressed(action.command);
        }
    }
    const QStringList left = leftInTheSources(face, shown);
    QVERIFY2(left.isEmpty(), qPrintable(left.join("\n---\n")));
}

void TestLanguage::anEstimateIsInTheLanguageInUse_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("pseudo") << "pseudo";
    QTest::newRow("en") << "en";
}

// A device on another board than its curve's: the estimate's band, record
// lines and plot, and the refusals of a board, in the pseudo-language and in
// English.
void TestLanguage::anEstimateIsInTheLanguageInUse() {
    namespace b = calc::controls::board_copper;
    QFETCH(QString, code);
    Restore restore;
    language::useCompiled(code.toStdString());
    FakeFace face(calc::kBoardCopper);
    std::vector<std::string> shown;
    for (const char* board : {"25", "2", "0", "1000"}) {
        face.calculator.optionActivated(b::kExampleRegulator);
        face.type(b::kBoardArea, board);
        face.type(b::kCopperThickness, "70");
        for (const calc::Action& action : calc::kBoardCopper.actions) {
            face.calculator.commandPressed(action.command);
            collectPictures(face, shown);
        }
    }
    face.type(b::kCurve, "pqfn24-nxp");
    face.type(b::kBoardArea, "3");
    face.calculator.commandPressed(b::kTjOnCopper);
    const QStringList left = leftInTheSources(face, shown);
    QVERIFY2(left.isEmpty(), qPrintable(left.join("\n---\n")));
}

// No application object is created, so what is tested here must work without one.
QTEST_APPLESS_MAIN(TestLanguage)
#include "tst_language.moc"
