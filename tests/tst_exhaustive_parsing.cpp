// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of up to five characters over the accepted set goes through the
// check and the text-to-number rule, and is compared bit for bit with a
// reference written another way: a regular expression finds the leading
// number, the C library converts it in the "C" locale.
#include "fake_window.h"
#include "numbers/check_entry.h"
#include "numbers/number_rules.h"

#include <QtTest>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <locale.h>
#include <regex>

namespace {

const std::string kAlphabet = "0123456789.eE-+";

// Nothing for a number too large for a double, which the program refuses.
std::optional<double> reference(const std::string& text, locale_t cLocale) {
    static const std::regex leadingNumber(R"([+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)([eE][+-]?[0-9]+)?)");
    std::smatch match;
    if (!std::regex_search(text, match, leadingNumber, std::regex_constants::match_continuous))
        return 0.0;
    const double value = strtod_l(match.str().c_str(), nullptr, cLocale);
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

} // namespace

class TestExhaustiveParsing : public QObject {
    Q_OBJECT

  private slots:
    void everyShortText();
};

void TestExhaustiveParsing::everyShortText() {
    locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    QVERIFY(cLocale);

    FakeWindow window;
    std::vector<size_t> digits; // the text as indices into the alphabet
    long compared = 0, mismatches = 0;
    QStringList firstMismatches;
    for (size_t length = 0; length <= 5; ++length) {
        digits.assign(length, 0);
        while (true) {
            std::string text;
            for (size_t d : digits)
                text += kAlphabet[d];

            const bool accepted = !calc::CheckEntry(text, "missing", "malformed", window).rejected;
            const std::optional<double> value = calc::textToNumber(text);
            const std::optional<double> expected = reference(text, cLocale);
            const bool shouldAccept = !text.empty() && expected.has_value();
            const auto bits = [](std::optional<double> v) {
                return v ? std::bit_cast<std::uint64_t>(*v) : ~std::uint64_t(0);
            };
            ++compared;
            if (accepted != shouldAccept || bits(value) != bits(expected)) {
                if (++mismatches <= 10)
                    firstMismatches
                        << QStringLiteral("'%1': %2, reference %3")
                               .arg(QString::fromStdString(text))
                               .arg(value ? QString::number(*value, 'g', 17) : "none")
                               .arg(expected ? QString::number(*expected, 'g', 17) : "none");
            }

            // The next text of this length, like counting in base 15.
            size_t position = 0;
            while (position < length && ++digits[position] == kAlphabet.size())
                digits[position++] = 0;
            if (position == length)
                break;
        }
    }
    freelocale(cLocale);
    qInfo("%ld texts compared, %ld mismatches", compared, mismatches);
    QCOMPARE(compared, 813616L);
    QVERIFY2(mismatches == 0, qPrintable(firstMismatches.join("\n")));
}

QTEST_APPLESS_MAIN(TestExhaustiveParsing)
#include "tst_exhaustive_parsing.moc"
