// SPDX-License-Identifier: GPL-3.0-or-later
// The writer of the JSON the page is handed: each string written as JSON
// escapes it and reads back as the same text, and containers nest with their
// commas where a JSON reader wants them. Qt's own JSON reader is the judge of
// what reads back.
#include "files/json_writer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <string_view>

using calc::json::JsonWriter;

namespace {

// What Qt's reader makes of `text`, or why it refuses it.
QJsonDocument read(const std::string& text, QString* error) {
    QJsonParseError parse;
    QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &parse);
    *error = parse.error == QJsonParseError::NoError ? QString() : parse.errorString();
    return document;
}

// A string row: `text` is written, `literal` is JSON's own spelling of it.
void addString(const char* name, QByteArray text, QByteArray literal) {
    QTest::newRow(name) << text << literal;
}

using Build = std::function<void(JsonWriter&)>;

} // namespace

Q_DECLARE_METATYPE(Build)

class TestJsonWriter : public QObject {
    Q_OBJECT

  private slots:
    void escapesStrings_data();
    void escapesStrings();
    void keysAreEscapedAlike();
    void nestsContainers_data();
    void nestsContainers();
    void writesNumbers_data();
    void writesNumbers();
};

void TestJsonWriter::escapesStrings_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("literal");
    addString("empty", "", R"("")");
    addString("plain letters", "Rsa max", R"("Rsa max")");
    addString("quotes", R"(il "TBA800")", R"("il \"TBA800\"")");
    addString("backslash", R"(C:\calvento\)", R"("C:\\calvento\\")");
    addString("quote after backslash", R"(\")", R"("\\\"")");
    addString("slash kept", "°C / W", R"("°C / W")");
    addString("newline", "riga 1\nriga 2", R"("riga 1\nriga 2")");
    addString("tab, return, backspace, form feed", "\t\r\b\f", R"("\t\r\b\f")");
    addString("NUL", QByteArray("a\0b", 3), R"("a\u0000b")");
    addString("other control characters", "\x01\x1b\x1f", R"("\u0001\u001b\u001f")");
    addString("space and DEL kept", " \x7f", "\" \x7f\"");
    addString("accented letters kept as UTF-8", "perché è così", R"("perché è così")");
    addString("ellipsis and degree kept as UTF-8", "12…5 °C", R"("12…5 °C")");
    addString("four-byte UTF-8 kept", "𝜃 = 𝑅·𝑃", R"("𝜃 = 𝑅·𝑃")");
}

void TestJsonWriter::escapesStrings() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, literal);
    const std::string_view view(text.constData(), static_cast<size_t>(text.size()));

    QCOMPARE(QByteArray::fromStdString(calc::json::jsonString(view)), literal);

    JsonWriter json;
    json.beginArray().string(view).endArray();
    QString error;
    const QJsonDocument document = read(json.text(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error + ": " + QString::fromStdString(json.text())));
    QCOMPARE(document.array().at(0).toString(), QString::fromUtf8(text));
}

void TestJsonWriter::keysAreEscapedAlike() {
    const QByteArray key = "a \"b\"\\c\n°";
    JsonWriter json;
    json.beginObject().key(key.toStdString()).string("x").endObject();
    QString error;
    const QJsonDocument document = read(json.text(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(document.object().keys(), QStringList{QString::fromUtf8(key)});
    QCOMPARE(document.object().value(QString::fromUtf8(key)).toString(), QStringLiteral("x"));
}

void TestJsonWriter::nestsContainers_data() {
    QTest::addColumn<Build>("build");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("empty object") << Build([](JsonWriter& j) { j.beginObject().endObject(); })
                                  << QByteArray("{}");
    QTest::newRow("empty array") << Build([](JsonWriter& j) { j.beginArray().endArray(); })
                                 << QByteArray("[]");
    QTest::newRow("members") << Build([](JsonWriter& j) {
        j.beginObject().key("a").string("1").key("b").boolean(true).key("c").null().endObject();
    }) << QByteArray(R"({"a":"1","b":true,"c":null})");
    QTest::newRow("elements") << Build([](JsonWriter& j) {
        j.beginArray().boolean(false).null().string("").number(2).endArray();
    }) << QByteArray(R"([false,null,"",2])");
    QTest::newRow("array in object") << Build([](JsonWriter& j) {
        j.beginObject().key("rows").beginArray().string("x").string("y").endArray();
        j.key("after").boolean(false).endObject();
    }) << QByteArray(R"({"rows":["x","y"],"after":false})");
    QTest::newRow("objects in array") << Build([](JsonWriter& j) {
        j.beginArray();
        j.beginObject().key("a").string("1").endObject();
        j.beginObject().endObject();
        j.beginObject().key("b").string("2").endObject();
        j.endArray();
    }) << QByteArray(R"([{"a":"1"},{},{"b":"2"}])");
    QTest::newRow("deep") << Build([](JsonWriter& j) {
        j.beginObject().key("a").beginObject().key("b").beginArray();
        j.beginArray().endArray().beginObject().key("c").beginArray().null().endArray();
        j.endObject().endArray().endObject().key("d").string("e").endObject();
    }) << QByteArray(R"({"a":{"b":[[],{"c":[null]}]},"d":"e"})");
    QTest::newRow("one string alone")
        << Build([](JsonWriter& j) { j.string("solo"); }) << QByteArray(R"("solo")");
}

void TestJsonWriter::nestsContainers() {
    QFETCH(Build, build);
    QFETCH(QByteArray, expected);
    JsonWriter json;
    build(json);
    QCOMPARE(QByteArray::fromStdString(json.text()), expected);
    // Qt's reader takes only an object or an array as a whole text.
    if (expected.startsWith('{') || expected.startsWith('[')) {
        QString error;
        read(json.text(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
}

void TestJsonWriter::writesNumbers_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("literal");
    QTest::newRow("zero") << 0.0 << QByteArray("0");
    QTest::newRow("whole") << 8.0 << QByteArray("8");
    QTest::newRow("negative") << -1.5 << QByteArray("-1.5");
    QTest::newRow("a tenth, shortest") << 0.1 << QByteArray("0.1");
    QTest::newRow("two decimals") << 8.25 << QByteArray("8.25");
    QTest::newRow("large") << 1e300 << QByteArray("1e+300");
    QTest::newRow("small") << 1.5e-300 << QByteArray("1.5e-300");
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << QByteArray("null");
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << QByteArray("null");
}

void TestJsonWriter::writesNumbers() {
    QFETCH(double, value);
    QFETCH(QByteArray, literal);
    JsonWriter json;
    json.beginArray().number(value).endArray();
    QCOMPARE(QByteArray::fromStdString(json.text()), "[" + literal + "]");
    QString error;
    const QJsonDocument document = read(json.text(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    if (std::isfinite(value))
        QCOMPARE(document.array().at(0).toDouble(), value);
    else
        QVERIFY(document.array().at(0).isNull());
}

QTEST_APPLESS_MAIN(TestJsonWriter)
#include "tst_json_writer.moc"
