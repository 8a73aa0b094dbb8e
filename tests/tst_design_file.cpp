// SPDX-License-Identifier: GPL-3.0-or-later
// Designs saved and opened: a design opened in a new window shows the same
// fields and rows and, after each command, the same results as the window it
// was saved from, through a file or a link; every bad file or link is refused
// with its notice and changes nothing; the JSON reader is strict.
#include "common/controls.h"
#include "engine/texts.h"
#include "fake_face.h"
#include "files/design_file.h"
#include "files/json_reader.h"
#include "language/compiled_catalogues.h"
#include "program/calculators.h"
#include "pulsed_load/pulsed_load_controls.h"
#include "pulsed_load/pulsed_load_texts.h"
#include "several_devices/shared_sink_controls.h"
#include "several_devices/shared_sink_texts.h"

#include <QtTest>

#include <memory>

namespace t = calc::text::design;
Q_DECLARE_METATYPE(const calc::Blueprint*)

namespace {

std::string notice(std::string_view pattern, std::initializer_list<std::string> values = {}) {
    return calc::fillFormula(pattern, values);
}

// Every shown row's field, and which groups of rows are shown.
void compareWindows(const FakeFace& saved, const FakeFace& opened) {
    const calc::Blueprint& blueprint = saved.calculator.blueprint();
    for (const calc::Row& row : blueprint.inputs) {
        if (!row.group.empty()) {
            const bool shown = saved.calculator.design().contains(row.control);
            QCOMPARE(opened.calculator.design().contains(row.control), shown);
        }
        const auto text = [&row](const FakeFace& face) {
            const auto it = face.fields.find(row.control);
            return it == face.fields.end() ? std::string() : it->second;
        };
        QCOMPARE(text(opened), text(saved));
    }
}

// After the same command, both windows show the same results and notices.
void compareCommand(FakeFace& saved, FakeFace& opened, calc::Name command) {
    saved.log.clear();
    opened.log.clear();
    saved.calculator.commandPressed(command);
    opened.calculator.commandPressed(command);
    QCOMPARE(opened.log, saved.log);
    // A label never written shows as one written empty.
    const auto shown = [](const FakeFace& face) {
        auto labels = face.labels;
        std::erase_if(labels, [](const auto& label) { return label.second.empty(); });
        return labels;
    };
    QCOMPARE(shown(opened), shown(saved));
}

using Carry = std::string (*)(const calc::Blueprint&, const calc::FieldTexts&);
std::string byFile(const calc::Blueprint& blueprint, const calc::FieldTexts& fields) {
    return calc::design::write(blueprint, fields);
}
std::string byLink(const calc::Blueprint& blueprint, const calc::FieldTexts& fields) {
    return calc::design::link("https://example.org/calvento/", blueprint, fields);
}
calc::design::Opened carried(Carry carry, const std::string& text) {
    return carry == byLink ? calc::design::readLink(text.substr(text.find('#')))
                           : calc::design::read(text);
}

// A window after an example, with a field of its own typed, then a command.
std::unique_ptr<FakeFace> exampleWindow(const calc::Blueprint& blueprint, int example) {
    auto face = std::make_unique<FakeFace>(blueprint);
    face->calculator.optionActivated(blueprint.examples[example].option);
    return face;
}

} // namespace

class TestDesignFile : public QObject {
    Q_OBJECT
  private slots:
    void openedAsSaved_data() {
        QTest::addColumn<const calc::Blueprint*>("blueprint");
        QTest::addColumn<int>("example");
        QTest::addColumn<bool>("byLink");
        for (const calc::Choice& choice : calc::kMainWindow.choices)
            for (int example : {0, 1})
                for (bool link : {false, true}) {
                    const std::string name = std::string(choice.opens->form) + " example " +
                                             std::to_string(example + 1) +
                                             (link ? " by link" : " by file");
                    QTest::newRow(name.c_str()) << choice.opens << example << link;
                }
    }
    void openedAsSaved() {
        QFETCH(const calc::Blueprint*, blueprint);
        QFETCH(int, example);
        QFETCH(bool, byLink);
        const auto saved = exampleWindow(*blueprint, example);
        const Carry carry = byLink ? ::byLink : byFile;
        const auto opened = carried(carry, carry(*blueprint, saved->calculator.design()));
        QCOMPARE(opened.notice, std::string());
        QCOMPARE(opened.calculator, blueprint);

        FakeFace window(*blueprint);
        QVERIFY(window.calculator.openDesign(opened.fields));
        compareWindows(*saved, window);
        for (const calc::Action& action : blueprint->actions)
            if (action.calculates)
                compareCommand(*saved, window, action.command);
    }

    // Texts that JSON must escape, and characters an address must encode,
    // come back as they were typed.
    void textsComeBackWhole_data() {
        QTest::addColumn<bool>("byLink");
        QTest::newRow("file") << false;
        QTest::newRow("link") << true;
    }
    void textsComeBackWhole() {
        QFETCH(bool, byLink);
        namespace s = calc::controls::shared_sink;
        const calc::FieldTexts fields = {
            {std::string(s::kDevices[0].name), "Q1 \"alto\" \\ 50% τ €"},
            {std::string(s::kDevices[1].name), "#progetto=&?+ /"},
            {std::string(s::kTa), " 4,5e1 "}};
        const Carry carry = byLink ? ::byLink : byFile;
        const std::string text = carry(calc::kSharedSink, fields);
        if (byLink)
            QVERIFY(text.find_first_of(" \"\\%τ", text.find('#') + 1) ==
                    text.find('%', text.find('#')));
        const auto opened = carried(carry, text);
        QCOMPARE(opened.notice, std::string());
        for (const auto& [name, value] : fields)
            QCOMPARE(opened.fields.at(name), value);
    }

    // Opening is typing: the results and the record go, the change rule
    // runs, and the rows follow the design.
    void openingReplacesTheWindow() {
        FakeFace window(calc::kResistanceSizing);
        window.calculator.optionActivated(calc::controls::calculator::kExample2N3055);
        window.calculator.commandPressed(calc::controls::resistances::kCalculate);
        QVERIFY(window.circuit.has_value());
        QVERIFY(window.calculator.currentRecord().has_value());

        FakeFace other(calc::kResistanceSizing);
        other.calculator.optionActivated(calc::controls::calculator::kExampleTBA800);
        window.log.clear();
        QVERIFY(window.calculator.openDesign(other.calculator.design()));
        QVERIFY(!window.circuit.has_value());
        QVERIFY(!window.calculator.currentRecord().has_value());
        QCOMPARE(window.calculator.whyNoRecord(), calc::text::kNothingCalculated);
        for (calc::Name display : calc::kResistanceSizing.clear.displays)
            QCOMPARE(window.labels[std::string(display)], std::string());
        QCOMPARE(window.enabled[std::string(calc::controls::resistances::kRecalculate)], false);
        compareWindows(other, window);
        QVERIFY(window.notices().empty());
    }

    void rowsFollowTheDesign_data() {
        QTest::addColumn<const calc::Blueprint*>("blueprint");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("shown");
        QTest::newRow("one device") << &calc::kSharedSink << "Device" << 1 << 1;
        QTest::newRow("eight devices") << &calc::kSharedSink << "Device" << 8 << 8;
        QTest::newRow("no device row named") << &calc::kSharedSink << "Device" << 0 << 3;
        QTest::newRow("two stages") << &calc::kPulsedLoad << "Stage" << 2 << 2;
        QTest::newRow("eight stages") << &calc::kPulsedLoad << "Stage" << 8 << 8;
    }
    void rowsFollowTheDesign() {
        QFETCH(const calc::Blueprint*, blueprint);
        QFETCH(QString, prefix);
        QFETCH(int, rows);
        QFETCH(int, shown);
        calc::FieldTexts design;
        for (const calc::Row& row : blueprint->inputs)
            if (!row.group.empty() &&
                std::stoi(std::string(row.group.substr(size_t(prefix.size())))) <= rows)
                design[std::string(row.control)] = "1";
        FakeFace window(*blueprint);
        QVERIFY(window.calculator.openDesign(design));
        for (int n = 1; n <= 8; ++n) {
            const std::string group = prefix.toStdString() + std::to_string(n);
            QCOMPARE(window.visible[group], n <= shown);
        }
    }

    // A command's notice is open: the design waits, as a typed option does.
    void refusedWhileACommandRuns() {
        FakeFace window(calc::kVerification);
        bool opened = true;
        window.duringNotice = [&](std::string_view) {
            opened = window.calculator.openDesign({{"Text1", "2"}});
        };
        window.calculator.commandPressed(calc::controls::verification::kCalculate);
        QVERIFY(!opened);
        QCOMPARE(window.fields["Text1"], std::string());
    }

    void badFiles_data() {
        QTest::addColumn<std::string>("file");
        QTest::addColumn<std::string>("notice");
        const auto design = [](std::string_view calculator, std::string_view fields,
                               std::string_view version = "1") {
            return "{\"format\": \"calvento-design\", \"version\": " + std::string(version) +
                   ", \"calculator\": \"" + std::string(calculator) + "\", \"fields\": {" +
                   std::string(fields) + "}}";
        };
        QTest::newRow("empty") << std::string() << notice(t::kNotJson);
        QTest::newRow("not JSON") << std::string("Rja = 62.5\n") << notice(t::kNotJson);
        QTest::newRow("cut short")
            << design("Form2", "\"Text1\": \"1\"").substr(0, 60) << notice(t::kNotJson);
        QTest::newRow("another program's JSON")
            << std::string(R"({"name": "calvento", "version": "1.0.0"})")
            << notice(t::kOtherProgram);
        QTest::newRow("a JSON array") << std::string("[1, 2]") << notice(t::kOtherProgram);
        QTest::newRow("later version")
            << design("Form2", "", "3") << notice(t::kLaterVersion, {"3", "2"});
        QTest::newRow("version as text") << design("Form2", "", "\"1\"") << notice(t::kBadVersion);
        QTest::newRow("version zero") << design("Form2", "", "0") << notice(t::kBadVersion);
        QTest::newRow("version fraction") << design("Form2", "", "1.5") << notice(t::kBadVersion);
        QTest::newRow("unknown calculator")
            << design("Form9", "") << notice(t::kUnknownCalculator, {"Form9"});
        QTest::newRow("main window is no calculator")
            << design("Form1", "") << notice(t::kUnknownCalculator, {"Form1"});
        // The calculator left out, empty or no name is said to be missing,
        // not named as one that does not exist.
        QTest::newRow("no calculator")
            << std::string(R"({"format": "calvento-design", "version": 2, "fields": {}})")
            << notice(t::kNoCalculator);
        QTest::newRow("calculator empty") << design("", "") << notice(t::kNoCalculator);
        QTest::newRow("calculator a number")
            << std::string(
                   R"({"format": "calvento-design", "version": 2, "calculator": 4, "fields": {}})")
            << notice(t::kNoCalculator);
        // Valid JSON that gives a key twice names the key, wherever it is.
        QTest::newRow("a field given twice")
            << design("Form4", R"("Text1": "2", "Text2": "5", "Text1": "3")")
            << notice(t::kKeyGivenTwice, {"Text1"});
        QTest::newRow("the calculator given twice")
            << std::string(R"({"format": "calvento-design", "version": 2,)"
                           R"( "calculator": "verification", "calculator": "verification",)"
                           R"( "fields": {}})")
            << notice(t::kKeyGivenTwice, {"calculator"});
        QTest::newRow("a key given twice in a row")
            << std::string(R"({"format": "calvento-design", "version": 2,)"
                           R"( "calculator": "several_devices",)"
                           R"( "fields": {"devices": [{"Pd": "1"}, {"Pd": "2", "Pd": "3"}]}})")
            << notice(t::kKeyGivenTwice, {"Pd"});
        QTest::newRow("a key given twice, once escaped")
            << design("Form4", R"("Text1": "2", "Text\u0031": "3")")
            << notice(t::kKeyGivenTwice, {"Text1"});
        QTest::newRow("a key given twice in a file cut short")
            << design("Form4", R"("Text1": "2", "Text1": "3")").substr(0, 104)
            << notice(t::kNotJson);
        QTest::newRow("no fields")
            << std::string(R"({"format": "calvento-design", "version": 1, "calculator": "Form4"})")
            << notice(t::kNoFields);
        QTest::newRow("unknown field")
            << design("Form4", R"("Text1": "2", "Text99": "1")")
            << notice(t::kUnknownField, {"Text99", std::string(calc::kVerification.caption)});
        QTest::newRow("a result is no field")
            << design("Form4", R"("Label27": "100")")
            << notice(t::kUnknownField, {"Label27", std::string(calc::kVerification.caption)});
        QTest::newRow("number, not text")
            << design("Form4", R"("Text2": 25)") << notice(t::kNotText, {"Pd"});
        QTest::newRow("null value")
            << design("Form4", R"("Text2": null)") << notice(t::kNotText, {"Pd"});
        QTest::newRow("line break in a value")
            << design("Form4", R"("Text2": "2\n5")") << notice(t::kControlCharacter, {"Pd"});
        QTest::newRow("toggle neither on nor off") << design("Form6", R"("ToAmbientToggle": "sì")")
                                                   << notice(t::kBadToggle, {"Rete fino all'aria"});
        QTest::newRow("nine devices") << design("Form5", R"("Device1Pd": "1", "Device9Pd": "1")")
                                      << notice(t::kTooManyDevices, {"9", "8"});
        QTest::newRow("nine stages")
            << design("Form6", R"("Stage9R": "1")") << notice(t::kTooManyStages, {"9", "8"});
        QTest::newRow("many megabytes")
            << design("Form4", "\"Text1\": \"" + std::string(3 << 20, '1') + "\"")
            << notice(t::kTooLarge);
        // Encodings: what is not UTF-8 is said to be so, wherever it is.
        const std::string plain = design("Form4", R"("Text1": "5")");
        std::string utf16le = "\xFF\xFE", utf16be = "\xFE\xFF";
        for (char c : plain) {
            utf16le += std::string{c, '\0'};
            utf16be += std::string{'\0', c};
        }
        QTest::newRow("UTF-16, little end first") << utf16le << notice(t::kNotUtf8);
        QTest::newRow("UTF-16, big end first") << utf16be << notice(t::kNotUtf8);
        QTest::newRow("UTF-16 without its mark") << utf16le.substr(2) << notice(t::kNotUtf8);
        QTest::newRow("Latin-1 in a value")
            << design("Form4", "\"Text1\": \"5\xB0\"") << notice(t::kNotUtf8);
        QTest::newRow("a sequence cut short")
            << design("Form4", "\"Text1\": \"5\xE2\x82\"") << notice(t::kNotUtf8);
        QTest::newRow("an overlong slash")
            << design("Form4", "\"Text1\": \"5\xC0\xAF\"") << notice(t::kNotUtf8);
        QTest::newRow("a surrogate")
            << design("Form4", "\"Text1\": \"\xED\xA0\x80\"") << notice(t::kNotUtf8);
        QTest::newRow("a lone continuation byte") << "\x80" + plain << notice(t::kNotUtf8);
    }

    // A UTF-8 byte-order mark, as Windows editors write it, opens as without.
    void byteOrderMarkOpens() {
        const std::string plain =
            R"({"format": "calvento-design", "version": 1, "calculator": "Form4",)"
            R"( "fields": {"Text1": "5 °C"}})";
        const auto opened = calc::design::read("\xEF\xBB\xBF" + plain);
        QCOMPARE(opened.notice, std::string());
        QCOMPARE(opened.calculator, &calc::kVerification);
        QCOMPARE(opened.fields.at("Text1"), std::string("5 °C"));
        // Only at the start: one inside the text is no JSON.
        QCOMPARE(calc::design::read(" \xEF\xBB\xBF" + plain).notice, notice(t::kNotJson));
    }
    void badFiles() {
        QFETCH(std::string, file);
        QFETCH(std::string, notice);
        const auto opened = calc::design::read(file);
        QCOMPARE(opened.notice, notice);
        QVERIFY(!opened.calculator);
        QVERIFY(opened.fields.empty());
    }

    void badLinks_data() {
        QTest::addColumn<std::string>("fragment");
        QTest::addColumn<std::string>("notice");
        const std::string good = byLink(calc::kVerification, {{"Text1", "2"}})
                                     .substr(std::string("https://example.org/calvento/").size());
        QTest::newRow("another anchor") << std::string("#risultati") << notice(t::kBadLink);
        QTest::newRow("empty design") << std::string("#progetto=") << notice(t::kBadLink);
        QTest::newRow("cut short") << good.substr(0, good.size() / 2) << notice(t::kBadLink);
        QTest::newRow("broken escape")
            << good.substr(0, good.rfind('%') + 2) << notice(t::kBadLink);
        QTest::newRow("not hexadecimal") << std::string("#progetto=%7G") << notice(t::kBadLink);
        QTest::newRow("later version")
            << std::string(
                   "#progetto=%7B%22format%22%3A%22calvento-design%22%2C%22version%22%3A7%7D")
            << notice(t::kLaterVersion, {"7", "2"});
        // Whole, but for a key given twice: the key is named, as in a file.
        QTest::newRow("a key given twice")
            << std::string("#progetto=%7B%22format%22%3A%22calvento-design%22%2C%22format%22%3A%22"
                           "calvento-design%22%7D")
            << notice(t::kKeyGivenTwice, {"format"});
    }
    void badLinks() {
        QFETCH(std::string, fragment);
        QFETCH(std::string, notice);
        const auto opened = calc::design::readLink(fragment);
        QCOMPARE(opened.notice, notice);
        QVERIFY(!opened.calculator);
    }

    // A refusal names the calculator as its window is captioned in the
    // language in use, and its own words are in that language too.
    void noticesInTheLanguageInUse_data() {
        QTest::addColumn<std::string>("language");
        QTest::addColumn<std::string>("file");
        QTest::addColumn<std::string>("notice");
        const std::string pulsed = R"({"format": "calvento-design", "version": 2,)"
                                   R"( "calculator": "pulsed_load", "fields": {"Tx": "1"}})";
        const std::string verification = R"({"format": "calvento-design", "version": 1,)"
                                         R"( "calculator": "Form4", "fields": {"Text99": "1"}})";
        QTest::newRow("Italian, pulsed load")
            << std::string("it") << pulsed
            << std::string("Impossibile aprire il progetto: il campo «Tx» non esiste nel calcolo "
                           "«Carico impulsivo».");
        QTest::newRow("English, pulsed load")
            << std::string("en") << pulsed
            << std::string("Cannot open the design: the field “Tx” does not exist in the "
                           "calculator “Pulsed load”.");
        QTest::newRow("English, a file of the first version")
            << std::string("en") << verification
            << std::string("Cannot open the design: the field “Text99” does not exist in the "
                           "calculator “Verification on a heat sink of known thermal "
                           "resistance”.");
        QTest::newRow("English, a key given twice")
            << std::string("en") << std::string(R"({"format": "calvento-design", "format": "x"})")
            << std::string("Cannot open the design: the key “format” is given twice in the same "
                           "object of the file, so which of its values is meant cannot be told. "
                           "Keep only one and try again.");
        QTest::newRow("English, no calculator")
            << std::string("en")
            << std::string(R"({"format": "calvento-design", "version": 2, "fields": {}})")
            << std::string("Cannot open the design: the file does not say which calculator it "
                           "holds (\"calculator\", the calculator's name in quotes, is missing).");
    }
    void noticesInTheLanguageInUse() {
        QFETCH(std::string, language);
        QFETCH(std::string, file);
        QFETCH(std::string, notice);
        struct Restore {
            ~Restore() { calc::language::useCompiled(calc::language::kItalian); }
        } restore;
        calc::language::useCompiled(language);
        QCOMPARE(QString::fromStdString(calc::design::read(file).notice),
                 QString::fromStdString(notice));
    }

    // A link cut short says so in the language in use, not that its file is
    // no JSON.
    void cutLinkInTheLanguageInUse_data() {
        QTest::addColumn<std::string>("language");
        QTest::addColumn<std::string>("notice");
        QTest::newRow("Italian") << std::string("it")
                                 << std::string("Impossibile aprire il progetto del collegamento: "
                                                "l'indirizzo è incompleto o alterato.");
        QTest::newRow("English") << std::string("en")
                                 << std::string("Cannot open the design from the link: the "
                                                "address is incomplete or corrupted.");
    }
    void cutLinkInTheLanguageInUse() {
        QFETCH(std::string, language);
        QFETCH(std::string, notice);
        struct Restore {
            ~Restore() { calc::language::useCompiled(calc::language::kItalian); }
        } restore;
        calc::language::useCompiled(language);
        const std::string link = byLink(calc::kVerification, {{"Text1", "2"}});
        // Cut before an escape, so that what it holds is whole but no JSON.
        const size_t start = link.find('#');
        const size_t cut = link.find('%', start + 40);
        const auto opened = calc::design::readLink(link.substr(start, cut - start));
        QCOMPARE(QString::fromStdString(opened.notice), QString::fromStdString(notice));
        QVERIFY(!opened.calculator);
    }

    // The address reads in the language shown, and a link written in either
    // language opens in the other as in its own.
    void linkKeyFollowsTheLanguage_data() {
        QTest::addColumn<std::string>("written");
        QTest::addColumn<std::string>("opened");
        QTest::addColumn<std::string>("key");
        QTest::newRow("Italian, opened in Italian")
            << std::string("it") << std::string("it") << std::string("#progetto=");
        QTest::newRow("Italian, opened in English")
            << std::string("it") << std::string("en") << std::string("#progetto=");
        QTest::newRow("English, opened in English")
            << std::string("en") << std::string("en") << std::string("#design=");
        QTest::newRow("English, opened in Italian")
            << std::string("en") << std::string("it") << std::string("#design=");
    }
    void linkKeyFollowsTheLanguage() {
        QFETCH(std::string, written);
        QFETCH(std::string, opened);
        QFETCH(std::string, key);
        struct Restore {
            ~Restore() { calc::language::useCompiled(calc::language::kItalian); }
        } restore;
        const calc::FieldTexts fields = {{"Text1", "2"}, {"Text2", "3,5"}};
        calc::language::useCompiled(written);
        const std::string link = byLink(calc::kVerification, fields);
        const std::string fragment = link.substr(link.find('#'));
        QVERIFY2(fragment.starts_with(key), fragment.c_str());
        calc::language::useCompiled(opened);
        const auto read = calc::design::readLink(fragment);
        QCOMPARE(read.notice, std::string());
        QCOMPARE(read.calculator, &calc::kVerification);
        QCOMPARE(read.fields, fields);
    }

    // Copied text links to its design only when the page has an address.
    void copiedTextEndsWithTheLink() {
        const calc::FieldTexts fields = {{"Text1", "2"}};
        const auto unlinked = calc::design::withLink("Dati\n", "", calc::kVerification, fields);
        QCOMPARE(unlinked.text, std::string("Dati\n"));
        QCOMPARE(unlinked.notice, std::string());
        const auto linked = calc::design::withLink("Dati", "https://example.org/calvento/",
                                                   calc::kVerification, fields);
        const std::string link = byLink(calc::kVerification, fields);
        QCOMPARE(linked.text, "Dati\n" + notice(t::kLinkLine, {link}) + "\n");
        QCOMPARE(linked.notice, std::string());
        QCOMPARE(calc::design::readLink(link.substr(link.find('#'))).fields, fields);
    }

    // A design saved opens again: the save refuses, with its own notice, the
    // files that opening refuses, and no other. The field's text is letters
    // alone, one byte each in the file, so that the file is as long as asked.
    void savedFileOpensAgain_data() {
        QTest::addColumn<size_t>("size");
        QTest::addColumn<bool>("saved");
        QTest::newRow("a few bytes") << size_t(300) << true;
        QTest::newRow("one mebibyte exactly") << size_t(1048576) << true;
        QTest::newRow("one byte more") << size_t(1048577) << false;
        QTest::newRow("three mebibytes") << size_t(3 << 20) << false;
    }
    void savedFileOpensAgain() {
        QFETCH(size_t, size);
        QFETCH(bool, saved);
        const size_t empty = calc::design::write(calc::kVerification, {{"Text1", ""}}).size();
        QVERIFY(size > empty);
        const calc::FieldTexts fields = {{"Text1", std::string(size - empty, 'x')}};
        const std::string file = calc::design::write(calc::kVerification, fields);
        QCOMPARE(file.size(), size);
        const auto opened = calc::design::read(file);
        QCOMPARE(calc::design::whyNotReopened(file),
                 saved ? std::string() : std::string(t::kTooLargeToSave));
        QCOMPARE(opened.notice, saved ? std::string() : std::string(t::kTooLarge));
        if (saved)
            QCOMPARE(opened.fields, fields);
    }

    // A link is copied only as long as browsers and mail keep one whole, and
    // one so long still opens; a calculation's copied text then goes without
    // it, and says why. Letters go into a link as they are, one character
    // each.
    void longLinkIsRefused_data() {
        QTest::addColumn<size_t>("size");
        QTest::addColumn<bool>("copied");
        QTest::newRow("a few characters") << size_t(400) << true;
        QTest::newRow("8000 exactly") << size_t(8000) << true;
        QTest::newRow("8001") << size_t(8001) << false;
        QTest::newRow("a megabyte") << size_t(1 << 20) << false;
    }
    void longLinkIsRefused() {
        QFETCH(size_t, size);
        QFETCH(bool, copied);
        const size_t empty = byLink(calc::kVerification, {{"Text1", ""}}).size();
        QVERIFY(size > empty);
        const calc::FieldTexts fields = {{"Text1", std::string(size - empty, 'x')}};
        const std::string link = byLink(calc::kVerification, fields);
        QCOMPARE(link.size(), size);
        QCOMPARE(calc::design::whyLinkNotReopened(link),
                 copied ? std::string() : notice(t::kLinkTooLong, {"8000"}));
        if (copied)
            QCOMPARE(calc::design::readLink(link.substr(link.find('#'))).fields, fields);
        const auto record = calc::design::withLink("Dati\n", "https://example.org/calvento/",
                                                   calc::kVerification, fields);
        QCOMPARE(record.text,
                 copied ? "Dati\n" + notice(t::kLinkLine, {link}) + "\n" : std::string("Dati\n"));
        QCOMPARE(record.notice, copied ? std::string() : notice(t::kCopiedWithoutLink, {"8000"}));
    }

    // The format the documentation shows, as a person reads it: the
    // calculator by its name, each field by its symbol in the window's order,
    // one a line; the rows the user adds as an array of objects.
    void writtenFormat_data() {
        QTest::addColumn<const calc::Blueprint*>("calculator");
        QTest::addColumn<calc::FieldTexts>("fields");
        QTest::addColumn<std::string>("written");
        QTest::newRow("verification")
            << &calc::kVerification << calc::FieldTexts{{"Text1", "2"}, {"Text2", "25"}}
            << std::string(R"(  "calculator": "verification",
  "fields": {
    "Rsa": "2",
    "Pd": "25"
  }
}
)");
        QTest::newRow("several devices") << &calc::kSharedSink
                                         << calc::FieldTexts{{"TaField", "40"},
                                                             {"Device1Name", "TIP41C"},
                                                             {"Device1Pd", "10"},
                                                             {"Device2TjMax", "150"}}
                                         << std::string(R"(  "calculator": "several_devices",
  "fields": {
    "Ta": "40",
    "devices": [
      {
        "Nome": "TIP41C",
        "Pd": "10"
      },
      {
        "Tj max": "150"
      }
    ]
  }
}
)");
        QTest::newRow("a pulsed load")
            << &calc::kPulsedLoad
            << calc::FieldTexts{{"ToAmbientToggle", "1"}, {"Stage1R", "0.5"}, {"Stage1Tau", "1E-3"}}
            << std::string("  \"calculator\": \"pulsed_load\",\n"
                           "  \"fields\": {\n"
                           "    \"Rete fino all\'aria\": \"1\",\n"
                           "    \"pairs\": [\n"
                           "      {\n"
                           "        \"R\": \"0.5\",\n"
                           "        \"τ\": \"1E-3\"\n"
                           "      }\n"
                           "    ]\n"
                           "  }\n"
                           "}\n");
    }
    void writtenFormat() {
        QFETCH(const calc::Blueprint*, calculator);
        QFETCH(calc::FieldTexts, fields);
        QFETCH(std::string, written);
        const std::string file = calc::design::write(*calculator, fields);
        QVERIFY2(file.starts_with("{\n  \"format\": \"calvento-design\",\n  \"version\": 2,\n"),
                 file.c_str());
        QVERIFY2(file.ends_with(written), file.c_str());
        // Read back the same; a row's fields the design left out open empty.
        const auto opened = calc::design::read(file);
        QCOMPARE(opened.calculator, calculator);
        calc::FieldTexts filled = fields;
        for (const auto& [name, text] : opened.fields)
            filled.try_emplace(name, "");
        QCOMPARE(opened.fields, filled);
    }

    // A design written by hand, as the README shows, or saved by the first
    // version of the format: each opens with its fields in their controls.
    void readsEachVersion_data() {
        QTest::addColumn<std::string>("file");
        QTest::addColumn<const calc::Blueprint*>("calculator");
        QTest::addColumn<calc::FieldTexts>("fields");
        QTest::newRow("version 1")
            << std::string(R"({"format": "calvento-design", "version": 1, "calculator": "Form5",
                              "fields": {"TaField": "40", "Device2Pd": "3"}})")
            << &calc::kSharedSink << calc::FieldTexts{{"TaField", "40"}, {"Device2Pd", "3"}};
        QTest::newRow("version 2 by hand")
            << std::string(R"({"format": "calvento-design", "version": 2,
                              "calculator": "several_devices",
                              "fields": {"Ta": "40", "Rsa": "1.5",
                                         "devices": [{"Pd": "15", "Tj max": "150"}, {}]}})")
            << &calc::kSharedSink
            << calc::FieldTexts{{"TaField", "40"},       {"RsaField", "1.5"}, {"Device1Name", ""},
                                {"Device1Pd", "15"},     {"Device1Rjc", ""},  {"Device1Rcs", ""},
                                {"Device1TjMax", "150"}, {"Device2Name", ""}, {"Device2Pd", ""},
                                {"Device2Rjc", ""},      {"Device2Rcs", ""},  {"Device2TjMax", ""}};
        QTest::newRow("version 2, no rows")
            << std::string(R"({"format": "calvento-design",
                              "version": 2, "calculator": "pulsed_load", "fields": {"Ta": "25"}})")
            << &calc::kPulsedLoad << calc::FieldTexts{{"TaField", "25"}};
    }
    void readsEachVersion() {
        QFETCH(std::string, file);
        QFETCH(const calc::Blueprint*, calculator);
        QFETCH(calc::FieldTexts, fields);
        const auto opened = calc::design::read(file);
        QCOMPARE(QString::fromStdString(opened.notice), QString());
        QCOMPARE(opened.calculator, calculator);
        QCOMPARE(opened.fields, fields);
    }

    // Within a calculator every field has a key of its own: no two rows show
    // the same symbol, in the window or in a numbered row.
    void eachFieldHasAKeyOfItsOwn() {
        for (const calc::Choice& choice : calc::kMainWindow.choices) {
            const calc::Blueprint& calculator = *choice.opens;
            QVERIFY(!calculator.inDesign.empty());
            calc::FieldTexts all;
            for (const calc::Row& row : calculator.inputs)
                if (row.kind != calc::Row::Kind::Display)
                    all[std::string(row.control)] =
                        row.kind == calc::Row::Kind::Choice ? row.items.back().key : "1";
            const auto opened = calc::design::read(calc::design::write(calculator, all));
            QCOMPARE(opened.fields, all);
        }
    }

    void strictJson_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<bool>("read");
        QTest::newRow("object") << std::string(R"( {"a": [1, -2.5e3, true, null, "x"]} )") << true;
        QTest::newRow("escapes") << std::string(
                                        "\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e8\\ud83d\\ude00\"")
                                 << true;
        QTest::newRow("UTF-8 as it is") << std::string("\"τ € 😀\"") << true;
        QTest::newRow("duplicate key") << std::string(R"({"a": 1, "a": 2})") << false;
        QTest::newRow("trailing comma") << std::string(R"({"a": 1,})") << false;
        QTest::newRow("comment") << std::string("{} // no") << false;
        QTest::newRow("two values") << std::string("{} {}") << false;
        QTest::newRow("single quotes") << std::string("{'a': 1}") << false;
        QTest::newRow("leading zero") << std::string("01") << false;
        QTest::newRow("bare point") << std::string("1.") << false;
        QTest::newRow("too large a number") << std::string("1e999") << false;
        QTest::newRow("lone surrogate") << std::string("\"\\ud800\"") << false;
        QTest::newRow("control in string") << std::string("\"a\tb\"") << false;
        QTest::newRow("invalid UTF-8") << std::string("\"\xC0\xAF\"") << false;
        QTest::newRow("UTF-8 surrogate") << std::string("\"\xED\xA0\x80\"") << false;
        QTest::newRow("nested to the bound")
            << std::string(calc::json::kDeepest, '[') + std::string(calc::json::kDeepest, ']')
            << true;
        QTest::newRow("nested beyond the bound") << std::string(calc::json::kDeepest + 1, '[') +
                                                        std::string(calc::json::kDeepest + 1, ']')
                                                 << false;
        QTest::newRow("nested a million deep") << std::string(1000000, '[') << false;
    }
    // A text that is JSON but for a key given twice names the first such
    // key; any other fault names none.
    void keyGivenTwiceIsNamed_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<std::string>("named");
        QTest::newRow("at the top")
            << std::string(R"({"a": 1, "b": 2, "a": 3})") << std::string("a");
        QTest::newRow("the same value twice")
            << std::string(R"({"a": 1, "a": 1})") << std::string("a");
        QTest::newRow("in an array's object")
            << std::string(R"([{}, {"x": [], "y": {}, "x": null}])") << std::string("x");
        QTest::newRow("the first of two")
            << std::string(R"({"b": {"c": 1, "c": 2}, "a": 1, "a": 2})") << std::string("c");
        QTest::newRow("an escape of the same key")
            << std::string(R"({"é": 1, "\u00e9": 2})") << std::string("é");
        QTest::newRow("the empty key") << std::string(R"({"": 1, "": 2})") << std::string("");
    }
    void keyGivenTwiceIsNamed() {
        QFETCH(std::string, text);
        QFETCH(std::string, named);
        std::optional<std::string> keyGivenTwice;
        QVERIFY(!calc::json::read(text, &keyGivenTwice));
        QVERIFY(keyGivenTwice.has_value());
        QCOMPARE(*keyGivenTwice, named);
    }
    void noKeyNamedOtherwise_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<bool>("read");
        QTest::newRow("keys each once")
            << std::string(R"({"a": {"a": 1}, "b": [{"a": 2}]})") << true;
        QTest::newRow("twice, then cut short") << std::string(R"({"a": 1, "a": 2)") << false;
        QTest::newRow("twice, then a trailing comma")
            << std::string(R"({"a": 1, "a": 2,})") << false;
        QTest::newRow("twice, then a second value")
            << std::string(R"({"a": 1, "a": 2} {})") << false;
        QTest::newRow("twice, then a bad value") << std::string(R"({"a": 1, "a": tru})") << false;
    }
    void noKeyNamedOtherwise() {
        QFETCH(std::string, text);
        QFETCH(bool, read);
        std::optional<std::string> keyGivenTwice;
        QCOMPARE(calc::json::read(text, &keyGivenTwice).has_value(), read);
        QVERIFY(!keyGivenTwice.has_value());
    }

    void strictJson() {
        QFETCH(std::string, text);
        QFETCH(bool, read);
        QCOMPARE(calc::json::read(text).has_value(), read);
    }
};

QTEST_APPLESS_MAIN(TestDesignFile)
#include "tst_design_file.moc"
