// SPDX-License-Identifier: GPL-3.0-or-later
// A picture's text in its room, as both faces draw it: at its largest size
// when it fits, else smaller, else cut in the middle at the smallest size,
// anchored as asked within the room. Measured here by a font whose every
// character is half its size wide, so the expected cuts can be counted.
#include "drawing/text_fit.h"

#include <QtTest>

using calc::drawing::Anchor;
using calc::drawing::FittedText;
using calc::drawing::fitText;
using calc::drawing::TextSlot;

Q_DECLARE_METATYPE(calc::drawing::Anchor)

namespace {

double halfSizeEach(std::string_view text, int pixels, bool bold) {
    const double characters = QString::fromUtf8(text.data(), qsizetype(text.size())).size();
    return characters * pixels * (bold ? 0.6 : 0.5);
}

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT

  private slots:
    void fitsItsRoom_data();
    void fitsItsRoom();
};

void TestTextFit::fitsItsRoom_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Anchor>("anchor");
    QTest::addColumn<double>("at");
    QTest::addColumn<double>("room"); // from 0
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<double>("left");

    QTest::newRow("fits at its largest")
        << "Tj" << Anchor::Start << 10.0 << 100.0 << false << "Tj" << 13 << 10.0;
    // 10 characters in 50: 13, 12 and 11 pixels are too wide, 10 just fits.
    QTest::newRow("shrinks to the first size that fits")
        << "abcdefghij" << Anchor::Middle << 25.0 << 50.0 << false << "abcdefghij" << 10 << 0.0;
    QTest::newRow("bold is measured bold")
        << "abcdefghij" << Anchor::Start << 0.0 << 50.0 << true << "abcdefghij" << 8 << 0.0;
    // At 7 pixels 14 characters fit in 50 (49): 7 before the cut, the "…", 6 after.
    QTest::newRow("cut in the middle at the smallest")
        << "abcdefghijklmnopqrst" << Anchor::End << 50.0 << 50.0 << false << "abcdefg…opqrst" << 7
        << 1.0;
    QTest::newRow("cut between whole characters")
        << QString(20, u'µ') << Anchor::Start << 0.0 << 50.0 << false
        << QString(7, u'µ') + u'…' + QString(6, u'µ') << 7 << 0.0;
    QTest::newRow("anchored at its end, kept inside")
        << "Tj" << Anchor::End << 5.0 << 100.0 << false << "Tj" << 13 << 0.0;
    QTest::newRow("anchored at its middle, kept inside")
        << "Tj" << Anchor::Middle << 95.0 << 100.0 << false << "Tj" << 13 << 87.0;
    QTest::newRow("no room even for the shortest cut")
        << "abcdef" << Anchor::Middle << 2.5 << 5.0 << false << "a…f" << 7 << 0.0;
    QTest::newRow("two characters are never cut")
        << "ab" << Anchor::Middle << 2.5 << 5.0 << false << "ab" << 7 << 0.0;
}

void TestTextFit::fitsItsRoom() {
    QFETCH(QString, text);
    QFETCH(Anchor, anchor);
    QFETCH(double, at);
    QFETCH(double, room);
    QFETCH(bool, bold);
    QFETCH(QString, shown);
    QFETCH(int, pixels);
    QFETCH(double, left);

    TextSlot slot{text.toStdString(), anchor, {at, 20}, 0, room};
    slot.bold = bold;
    const FittedText fitted = fitText(slot, halfSizeEach);
    QCOMPARE(QString::fromStdString(fitted.shown), shown);
    QCOMPARE(fitted.pixels, pixels);
    QCOMPARE(fitted.left, left);
    // Never past its room, even where nothing fits.
    QVERIFY(fitted.left >= 0 && fitted.left + fitted.width <= room);
}

QTEST_APPLESS_MAIN(TestTextFit)
#include "tst_text_fit.moc"
