// SPDX-License-Identifier: GPL-3.0-or-later
// The window of several devices on one heat sink: Ta and Rsa, a row for each
// device (up to eight, three at start), the largest Rsa or the temperatures on
// a known sink, device by device.
#include "shared_sink_calculator.h"

#include "calculation.h"
#include "common_rows.h"
#include "controls.h"
#include "shared_sink_commands.h"
#include "texts.h"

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

// The texts of each device's row, numbered; built once, kept for the
// program's life as the blueprint's rows point into them.
struct DeviceTexts {
    std::string heading, name, pd, rjc, rcs, tjMax, tc, tj, margin, limiting;
    std::string nameSymbol, pdSymbol, rjcSymbol, rcsSymbol, tjMaxSymbol, tcSymbol, tjSymbol,
        marginSymbol;
};

std::string numbered(std::string_view pattern, int device) {
    return fillFormula(pattern, {std::to_string(device)});
}

const std::array<DeviceTexts, kDevices> kDeviceTexts = [] {
    std::array<DeviceTexts, kDevices> texts;
    for (int i = 0; i < kDevices; ++i) {
        const int n = i + 1;
        texts[size_t(i)] = {
            numbered("Dispositivo %1", n),
            numbered("Nome o sigla del dispositivo %1 (facoltativo)", n),
            numbered("Potenza dissipata dal dispositivo %1 nelle effettive condizioni di lavoro",
                     n),
            numbered("Resistenza termica giunzione-contenitore del dispositivo %1", n),
            numbered(
                "Resistenza termica contenitore-dissipatore del dispositivo %1 ( circa 1 °C / W )",
                n),
            numbered("Temperatura max ammessa per la giunzione del dispositivo %1", n),
            numbered("Temperatura del contenitore del dispositivo %1", n),
            numbered("Temperatura della giunzione del dispositivo %1", n),
            numbered("Margine del dispositivo %1: Tj max meno Tj", n),
            numbered("Se il dispositivo %1 è quello che limita il dissipatore", n),
            numbered("Nome%1", n),
            numbered("Pd%1", n),
            numbered("Rjc%1", n),
            numbered("Rcs%1", n),
            numbered("Tj max%1", n),
            numbered("Tc%1", n),
            numbered("Tj%1", n),
            numbered("Margine%1", n),
        };
    }
    return texts;
}();

const std::vector<Caption> kCaptions = [] {
    std::vector<Caption> captions = {
        {c::kIntroduction,
         "Quando più dispositivi sono montati sullo stesso dissipatore, il dissipatore si scalda con la potenza di tutti: ogni giunzione si porta più in alto di quanto direbbe il calcolo del solo dispositivo. Inserisci Ta e i dati di ogni dispositivo; una riga lasciata vuota non conta."},
        {c::kExampleAmplifier,
         "Inserisci, come esempio, la coppia TIP41C / TIP42C e il regolatore LM317T"},
        {c::kExamplePair, "Inserisci, come esempio, la coppia 2N3055 / MJ2955"},
        {c::kClear, "Azzera"},
        {c::kAddDevice, "Aggiungi un dispositivo"},
        {c::kRemoveDevice, "Togli l'ultimo dispositivo"},
        {c::kSize, "Calcola Rsa massima"},
        {c::kCheck, "Verifica con Rsa nota"},
        {c::kClose, "Esci"},
    };
    for (int i = 0; i < kDevices; ++i) {
        captions.push_back({c::kDevice[i], kDeviceTexts[size_t(i)].heading});
        captions.push_back({c::kDeviceResults[i], kDeviceTexts[size_t(i)].heading});
    }
    return captions;
}();

const std::vector<Row> kInputs = [] {
    std::vector<Row> rows = {
        {Kind::Field, c::kTa, "Ta", kDegrees, "Temperatura max dell'aria ambiente"},
        {Kind::Field, c::kRsa, "Rsa", kDegreesPerWatt,
         "Resistenza termica del dissipatore, per la verifica con Rsa nota"},
    };
    for (int i = 0; i < kDevices; ++i) {
        const DeviceTexts& t = kDeviceTexts[size_t(i)];
        const Name group = c::kDevice[i];
        // Rcs starts at 1 on the rows shown at start; a row added later gets
        // it from the command that adds it.
        const std::string_view rcs = i < c::kDevicesAtStart ? "1" : "";
        rows.push_back(
            {Kind::Field, c::kName[i], t.nameSymbol, "", t.name, {}, {}, {}, {}, {}, group});
        rows.push_back(
            {Kind::Field, c::kPd[i], t.pdSymbol, kWatts, t.pd, {}, {}, {}, {}, {}, group});
        rows.push_back({Kind::Field,
                        c::kRjc[i],
                        t.rjcSymbol,
                        kDegreesPerWatt,
                        t.rjc,
                        {},
                        {},
                        {},
                        {},
                        {},
                        group});
        rows.push_back({Kind::Field,
                        c::kRcs[i],
                        t.rcsSymbol,
                        kDegreesPerWatt,
                        t.rcs,
                        rcs,
                        {},
                        {},
                        {},
                        {},
                        group});
        rows.push_back({Kind::Field,
                        c::kTjMax[i],
                        t.tjMaxSymbol,
                        kDegrees,
                        t.tjMax,
                        {},
                        {},
                        {},
                        {},
                        {},
                        group});
    }
    return rows;
}();

const std::vector<Row> kResults = [] {
    std::vector<Row> rows = {
        {Kind::Display, c::kRsaMax, "Rsa max", kDegreesPerWatt,
         "Resistenza termica dissipatore-ambiente max che il dissipatore comune può avere"},
        {Kind::Display, c::kTs, "Ts", kDegrees, "Temperatura del dissipatore"},
    };
    for (int i = 0; i < kDevices; ++i) {
        const DeviceTexts& t = kDeviceTexts[size_t(i)];
        const Name group = c::kDeviceResults[i];
        rows.push_back(
            {Kind::Display, c::kTc[i], t.tcSymbol, kDegrees, t.tc, {}, {}, {}, {}, {}, group});
        rows.push_back(
            {Kind::Display, c::kTj[i], t.tjSymbol, kDegrees, t.tj, {}, {}, {}, {}, {}, group});
        rows.push_back({Kind::Display,
                        c::kMargin[i],
                        t.marginSymbol,
                        kDegrees,
                        t.margin,
                        {},
                        {},
                        {},
                        {},
                        {},
                        group});
        rows.push_back(
            {Kind::Display, c::kLimiting[i], t.heading, "", t.limiting, {}, {}, {}, {}, {}, group});
    }
    return rows;
}();

const std::vector<Name> kHiddenAtStart = [] {
    std::vector<Name> names;
    for (int i = c::kDevicesAtStart; i < kDevices; ++i) {
        names.push_back(c::kDevice[i]);
        names.push_back(c::kDeviceResults[i]);
    }
    return names;
}();

// The amplifier's output pair and its regulator, on one sink in air at 40 °C
// (data sheets: ON Semiconductor TIP41C and TIP42C, RθJC 1.92 °C/W, TJ max
// 150 °C; ON Semiconductor LM317, TO-220 "T" suffix, RθJC 5.0 °C/W,
// operating TJ up to 125 °C). 10 W in each transistor, 3 W in the
// regulator, insulated with mica and grease (Rcs about 1 °C/W).
constexpr Write kAmplifier[] = {
    {c::kTa, "40"},          {c::kRsa, "2"},       {c::kName[0], "TIP41C"}, {c::kPd[0], "10"},
    {c::kRjc[0], "1.92"},    {c::kRcs[0], "1"},    {c::kTjMax[0], "150"},   {c::kName[1], "TIP42C"},
    {c::kPd[1], "10"},       {c::kRjc[1], "1.92"}, {c::kRcs[1], "1"},       {c::kTjMax[1], "150"},
    {c::kName[2], "LM317T"}, {c::kPd[2], "3"},     {c::kRjc[2], "5"},       {c::kRcs[2], "1"},
    {c::kTjMax[2], "125"},
};
// A TO-3 complementary pair (data sheets: ON Semiconductor 2N3055 and MJ2955,
// RθJC 1.52 °C/W, TJ max 200 °C), 25 W each, on mica and grease (Rcs
// 0.5 °C/W), kept to 175 °C at the junction.
constexpr Write kPair[] = {
    {c::kTa, "40"},       {c::kRsa, "1.5"},     {c::kName[0], "2N3055"}, {c::kPd[0], "25"},
    {c::kRjc[0], "1.52"}, {c::kRcs[0], "0.5"},  {c::kTjMax[0], "175"},   {c::kName[1], "MJ2955"},
    {c::kPd[1], "25"},    {c::kRjc[1], "1.52"}, {c::kRcs[1], "0.5"},     {c::kTjMax[1], "175"},
};

const std::vector<Name> kClearedFields = [] {
    std::vector<Name> names = {c::kTa, c::kRsa};
    for (int i = 0; i < kDevices; ++i)
        for (Name field : {c::kName[i], c::kPd[i], c::kRjc[i], c::kRcs[i], c::kTjMax[i]})
            names.push_back(field);
    return names;
}();

const std::vector<Name> kClearedDisplays = [] {
    std::vector<Name> names = {c::kRsaMax, c::kTs};
    for (int i = 0; i < kDevices; ++i)
        for (Name display : {c::kTc[i], c::kTj[i], c::kMargin[i], c::kLimiting[i]})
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
    .caption = "Più dispositivi su un dissipatore",
    .question = text::kQuestionSharedSink,
    .background = kViolet,
    .text = kBlack,
    .placement = {40, 30, 980, 760},
    .picture = c::kPicture,
    .starPicture = true,
    .captions = kCaptions,
    .inputs = kInputs,
    .results = kResults,
    .commandGrounds = kCommandGrounds,
    .labelLetters = {},
    .bold = {},
    .keepingPlace = {},
    .hiddenAtStart = kHiddenAtStart,
    .disabledAtStart = {},
    .examples = {{c::kExampleAmplifier, kAmplifier,
                  [](Window& window) { shared_sink::keepDeviceRows(window, 3); }},
                 {c::kExamplePair, kPair,
                  [](Window& window) { shared_sink::keepDeviceRows(window, 2); }}},
    .clear = {c::kClear, kClearedFields, kClearedDisplays, shared_sink::restoreStartRows},
    .actions = kActions,
    .close = c::kClose,
    .changeRule = {},
    .marksOfResult = shared_sink::kMarks,
    .holdsData = shared_sink::holdsData,
};

} // namespace calc
