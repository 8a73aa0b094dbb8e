// SPDX-License-Identifier: GPL-3.0-or-later
// The window of several devices on one heat sink: Ta and Rsa, a row for each
// device (up to eight, three at start), the largest Rsa or the temperatures on
// a known sink, device by device.
#include "several_devices/shared_sink_calculator.h"
#include "several_devices/shared_sink_controls.h"
#include "several_devices/shared_sink_texts.h"

#include "common/common_rows.h"
#include "common/controls.h"
#include "engine/calculation.h"
#include "engine/texts.h"
#include "language/catalogue.h"
#include "language/text_mark.h"
#include "several_devices/shared_sink_commands.h"

#include <array>
#include <string>
#include <vector>

namespace calc {
namespace {

namespace c = controls::shared_sink;
using Kind = Row::Kind;
using common_rows::kBlack;
using common_rows::kDegrees;
using common_rows::kDegreesPerWatt;
using common_rows::kGreen;
using common_rows::kViolet;
using common_rows::kWatts;
constexpr int kDevices = c::kMostDevices;

// The texts of each device's row, numbered as the program starts and shown
// in the language in use.
struct DeviceTexts {
    std::string_view heading, name, pd, rjc, rcs, tjMax, tc, tj, margin, limiting;
    std::string_view nameSymbol, pdSymbol, rjcSymbol, rcsSymbol, tjMaxSymbol, tcSymbol, tjSymbol,
        marginSymbol;
};

const std::array<DeviceTexts, kDevices> kDeviceTexts = [] {
    std::array<DeviceTexts, kDevices> texts;
    for (int i = 0; i < kDevices; ++i) {
        const int n = i + 1;
        texts[size_t(i)] = {
            language::numberedRowText(text::kDeviceHeading, n),
            language::numberedRowText(N_("Nome o sigla del dispositivo %1 (facoltativo)"), n),
            language::numberedRowText(
                N_("Potenza dissipata dal dispositivo %1 nelle effettive condizioni di lavoro"), n),
            language::numberedRowText(
                N_("Resistenza termica giunzione-contenitore del dispositivo %1"), n),
            language::numberedRowText(
                N_("Resistenza termica contenitore-dissipatore del dispositivo %1 ( circa 1 °C / W )"),
                n),
            language::numberedRowText(
                N_("Temperatura max ammessa per la giunzione del dispositivo %1"), n),
            language::numberedRowText(N_("Temperatura del contenitore del dispositivo %1"), n),
            language::numberedRowText(N_("Temperatura della giunzione del dispositivo %1"), n),
            language::numberedRowText(N_("Margine del dispositivo %1: Tj max meno Tj"), n),
            language::numberedRowText(N_("Se il dispositivo %1 è quello che limita il dissipatore"),
                                      n),
            language::numberedRowText(N_("Nome%1"), n),
            language::numberedRowText(N_("Pd%1"), n),
            language::numberedRowText(N_("Rjc%1"), n),
            language::numberedRowText(N_("Rcs%1"), n),
            language::numberedRowText(N_("Tj max%1"), n),
            language::numberedRowText(N_("Tc%1"), n),
            language::numberedRowText(N_("Tj%1"), n),
            language::numberedRowText(N_("Margine%1"), n),
        };
    }
    return texts;
}();

const std::vector<Caption> kCaptions = [] {
    std::vector<Caption> captions = {
        {c::kIntroduction,
         N_("Quando più dispositivi sono montati sullo stesso dissipatore, il dissipatore si scalda con la potenza di tutti: ogni giunzione si porta più in alto di quanto direbbe il calcolo del solo dispositivo. Inserisci Ta e i dati di ogni dispositivo; una riga lasciata vuota non conta.")},
        {c::kExampleAmplifier,
         N_("Inserisci, come esempio, la coppia TIP41C / TIP42C e il regolatore LM317T")},
        {c::kExamplePair, N_("Inserisci, come esempio, la coppia 2N3055 / MJ2955")},
        {c::kClear, N_("Azzera")},
        {c::kAddDevice, N_("Aggiungi un dispositivo")},
        {c::kRemoveDevice, N_("Togli l'ultimo dispositivo")},
        {c::kSize, N_("Calcola Rsa massima")},
        {c::kCheck, N_("Verifica con Rsa nota")},
        {c::kClose, N_("Esci")},
    };
    for (int i = 0; i < kDevices; ++i) {
        captions.push_back({c::kDevices[i].group, kDeviceTexts[size_t(i)].heading});
        captions.push_back({c::kDevices[i].resultsGroup, kDeviceTexts[size_t(i)].heading});
    }
    return captions;
}();

const std::vector<Row> kInputs = [] {
    std::vector<Row> rows = {
        {Kind::Field, c::kTa, N_("Ta"), kDegrees, N_("Temperatura max dell'aria ambiente")},
        {Kind::Field, c::kRsa, N_("Rsa"), kDegreesPerWatt,
         N_("Resistenza termica del dissipatore, per la verifica con Rsa nota")},
    };
    for (int i = 0; i < kDevices; ++i) {
        const DeviceTexts& t = kDeviceTexts[size_t(i)];
        const c::DeviceControls& device = c::kDevices[i];
        // Rcs starts at 1 on the rows shown at start; a row added later gets
        // it from the command that adds it.
        const std::string_view rcs = i < c::kDevicesAtStart ? "1" : "";
        auto field = [&](Name control, std::string_view symbol, std::string_view unit,
                         std::string_view description, std::string_view initial = {}) {
            rows.push_back({.kind = Kind::Field,
                            .control = control,
                            .symbol = symbol,
                            .unit = unit,
                            .description = description,
                            .initial = initial,
                            .group = device.group});
        };
        field(device.name, t.nameSymbol, "", t.name);
        field(device.pd, t.pdSymbol, kWatts, t.pd);
        field(device.rjc, t.rjcSymbol, kDegreesPerWatt, t.rjc);
        field(device.rcs, t.rcsSymbol, kDegreesPerWatt, t.rcs, rcs);
        field(device.tjMax, t.tjMaxSymbol, kDegrees, t.tjMax);
    }
    return rows;
}();

const std::vector<Row> kResults = [] {
    std::vector<Row> rows = {
        {Kind::Display, c::kRsaMax, N_("Rsa max"), kDegreesPerWatt,
         N_("Resistenza termica dissipatore-ambiente max che il dissipatore comune può avere")},
        {Kind::Display, c::kTs, N_("Ts"), kDegrees, N_("Temperatura del dissipatore")},
    };
    for (int i = 0; i < kDevices; ++i) {
        const DeviceTexts& t = kDeviceTexts[size_t(i)];
        const c::DeviceControls& device = c::kDevices[i];
        auto display = [&](Name control, std::string_view symbol, std::string_view unit,
                           std::string_view description) {
            rows.push_back({.kind = Kind::Display,
                            .control = control,
                            .symbol = symbol,
                            .unit = unit,
                            .description = description,
                            .group = device.resultsGroup});
        };
        display(device.tc, t.tcSymbol, kDegrees, t.tc);
        display(device.tj, t.tjSymbol, kDegrees, t.tj);
        display(device.margin, t.marginSymbol, kDegrees, t.margin);
        display(device.limiting, t.heading, "", t.limiting);
    }
    return rows;
}();

const std::vector<Name> kHiddenAtStart = [] {
    std::vector<Name> names;
    for (int i = c::kDevicesAtStart; i < kDevices; ++i) {
        names.push_back(c::kDevices[i].group);
        names.push_back(c::kDevices[i].resultsGroup);
    }
    return names;
}();

// The devices the examples fill.
constexpr const c::DeviceControls& kFirst = c::kDevices[0];
constexpr const c::DeviceControls& kSecond = c::kDevices[1];
constexpr const c::DeviceControls& kThird = c::kDevices[2];

// The amplifier's output pair and its regulator, on one sink in air at 40 °C
// (data sheets: ON Semiconductor TIP41C and TIP42C, RθJC 1.92 °C/W, TJ max
// 150 °C; ON Semiconductor LM317, TO-220 "T" suffix, RθJC 5.0 °C/W,
// operating TJ up to 125 °C). 10 W in each transistor, 3 W in the
// regulator, insulated with mica and grease (Rcs about 1 °C/W).
constexpr Write kAmplifier[] = {
    {c::kTa, "40"},          {c::kRsa, "2"},           {kFirst.name, "TIP41C"},
    {kFirst.pd, "10"},       {kFirst.rjc, "1.92"},     {kFirst.rcs, "1"},
    {kFirst.tjMax, "150"},   {kSecond.name, "TIP42C"}, {kSecond.pd, "10"},
    {kSecond.rjc, "1.92"},   {kSecond.rcs, "1"},       {kSecond.tjMax, "150"},
    {kThird.name, "LM317T"}, {kThird.pd, "3"},         {kThird.rjc, "5"},
    {kThird.rcs, "1"},       {kThird.tjMax, "125"},
};
// A TO-3 complementary pair (data sheets: ON Semiconductor 2N3055 and MJ2955,
// RθJC 1.52 °C/W, TJ max 200 °C), 25 W each, on mica and grease (Rcs
// 0.5 °C/W), kept to 175 °C at the junction.
constexpr Write kPair[] = {
    {c::kTa, "40"},        {c::kRsa, "1.5"},         {kFirst.name, N_("2N3055")},
    {kFirst.pd, "25"},     {kFirst.rjc, "1.52"},     {kFirst.rcs, "0.5"},
    {kFirst.tjMax, "175"}, {kSecond.name, "MJ2955"}, {kSecond.pd, "25"},
    {kSecond.rjc, "1.52"}, {kSecond.rcs, "0.5"},     {kSecond.tjMax, "175"},
};

const std::vector<Name> kClearedFields = [] {
    std::vector<Name> names = {c::kTa, c::kRsa};
    for (const c::DeviceControls& device : c::kDevices)
        for (Name field : {device.name, device.pd, device.rjc, device.rcs, device.tjMax})
            names.push_back(field);
    return names;
}();

const std::vector<Name> kClearedDisplays = [] {
    std::vector<Name> names = {c::kRsaMax, c::kTs};
    for (const c::DeviceControls& device : c::kDevices)
        for (Name display : {device.tc, device.tj, device.margin, device.limiting})
            names.push_back(display);
    return names;
}();

constexpr Action kActions[] = {
    {c::kSize, shared_sink::sizeSink},
    {c::kCheck, shared_sink::verifySink},
    {c::kAddDevice, shared_sink::addDevice, false},
    {c::kRemoveDevice, shared_sink::removeDevice, false},
};

constexpr Tint kCommandGrounds[] = {{c::kSize, kGreen}, {c::kCheck, kGreen}};

} // namespace

const Blueprint kSharedSink = {
    .form = c::kForm,
    .inDesign = "several_devices",
    .caption = N_("Più dispositivi su un dissipatore"),
    .question = text::kQuestionSharedSink,
    .introduction = c::kIntroduction,
    .background = kViolet,
    .text = kBlack,
    .placement = {40, 30, 980, 760},
    .picture = c::kPicture,
    .pictureShape = CircuitShape::Star,
    .captions = kCaptions,
    .inputs = kInputs,
    .results = kResults,
    .commandGrounds = kCommandGrounds,
    .hiddenAtStart = kHiddenAtStart,
    .examples = {{c::kExampleAmplifier, kAmplifier,
                  [](Window& window) { shared_sink::keepDeviceRows(window, 3); }},
                 {c::kExamplePair, kPair,
                  [](Window& window) { shared_sink::keepDeviceRows(window, 2); }}},
    .clear = {c::kClear, kClearedFields, kClearedDisplays, shared_sink::restoreStartRows},
    .actions = kActions,
    .close = c::kClose,
    .marksOfResult = shared_sink::kMarks,
    .holdsData = shared_sink::holdsData,
    .numberedRows = {"Device", c::kMostDevices, c::kDevicesAtStart, shared_sink::keepDesignRows,
                     text::design::kTooManyDevices, "devices"},
};

} // namespace calc
