// SPDX-License-Identifier: GPL-3.0-or-later
// The window of a pulsed load: the device's Foster network (up to eight
// pairs R, τ, four at start), Tj max and Ta, the pulse, the path from the case
// to the air, and the three commands.
#include "pulsed_load/pulsed_load_calculator.h"
#include "pulsed_load/pulsed_load_controls.h"
#include "pulsed_load/pulsed_load_texts.h"

#include "common/common_rows.h"
#include "common/controls.h"
#include "engine/calculation.h"
#include "engine/texts.h"
#include "language/catalogue.h"
#include "language/text_mark.h"
#include "pulsed_load/network_fit.h"
#include "pulsed_load/network_fit_texts.h"
#include "pulsed_load/pulse_examples.h"
#include "pulsed_load/pulsed_load_commands.h"

#include <array>
#include <string>
#include <vector>

namespace calc {
namespace {

namespace c = controls::pulsed;
namespace example = pulse_examples;
namespace fit = network_fit_text;
using Kind = Row::Kind;
using common_rows::kBlack;
using common_rows::kDegrees;
using common_rows::kDegreesPerWatt;
using common_rows::kGreen;
using common_rows::kTeal;
using common_rows::kWatts;
constexpr int kStages = c::kMostStages;
constexpr std::string_view kSeconds = N_("[s]");
constexpr std::string_view kJoulesPerDegree = N_("[J / °C]");

// The texts of each stage's row, numbered as the program starts and shown
// in the language in use.
struct StageTexts {
    std::string_view heading, r, tau, rSymbol, tauSymbol;
};

const std::array<StageTexts, kStages> kStageTexts = [] {
    std::array<StageTexts, kStages> texts;
    for (int i = 0; i < kStages; ++i) {
        const int n = i + 1;
        texts[size_t(i)] = {
            language::numberedRowText(N_("Coppia %1 della rete"), n),
            language::numberedRowText(
                N_("Resistenza termica della coppia %1 della rete di Foster del costruttore"), n),
            language::numberedRowText(
                N_("Costante di tempo della coppia %1 della rete di Foster del costruttore"), n),
            language::numberedRowText(N_("R%1"), n),
            language::numberedRowText("τ%1", n),
        };
    }
    return texts;
}();

const std::vector<Caption> kCaptions = [] {
    std::vector<Caption> captions = {
        {c::kIntroduction,
         N_("Un carico a impulsi scalda la giunzione a ogni impulso più di quanto direbbe la potenza media. Inserisci la rete di Foster dell'impedenza termica Zth(t) che il costruttore dà nel foglio tecnico (coppie R, τ), Tj max, Ta e l'impulso: potenza di picco Ppk, durata tp e periodo T (vuoto per un impulso singolo). Il calore attraversa la rete, il contenitore, Rcs e il dissipatore fino all'aria: dai anche la capacità termica del dissipatore Csa, senza la quale il dissipatore segue la potenza all'istante (un limite superiore).")},
        {c::kExampleMosfet, example::kMosfetCaption},
        {c::kExampleBoard, example::kBoardCaption},
        {c::kClear, N_("Azzera")},
        {c::kAddStage, N_("Aggiungi una coppia")},
        {c::kRemoveStage, N_("Togli l'ultima coppia")},
        {c::kPeak, N_("Calcola Tj di picco")},
        {c::kPeakPowerMax, N_("Calcola potenza di picco massima")},
        {c::kSize, N_("Calcola Rsa massima")},
        {c::kFit, fit::kFitCaption},
        {c::kClose, N_("Esci")},
    };
    for (int i = 0; i < kStages; ++i)
        captions.push_back({c::kStages[i].group, kStageTexts[size_t(i)].heading});
    return captions;
}();

const std::vector<Row> kInputs = [] {
    std::vector<Row> rows = {
        {Kind::Toggle, c::kToAmbient, N_("Rete fino all'aria"), "",
         N_("La rete del costruttore va dalla giunzione all'aria ambiente (dispositivo montato sulla sua scheda), non al contenitore")},
        // The data sheet's curve, for a network fitted to it.
        {Kind::Lines, c::kCurvePoints, fit::kPointsSymbol, "", fit::kPointsDescription},
        {Kind::Toggle, c::kNormalised, fit::kNormalisedSymbol, "", fit::kNormalisedDescription},
        {Kind::Field, c::kRthMax, fit::kRthMaxSymbol, kDegreesPerWatt, fit::kRthMaxDescription},
    };
    const Row after[] = {
        {Kind::Field, c::kTjMax, N_("Tj max"), kDegrees,
         N_("Temperatura max ammessa per la giunzione")},
        {Kind::Field, c::kTa, N_("Ta"), kDegrees, N_("Temperatura dell'aria ambiente")},
        {Kind::Field, c::kPpk, N_("Ppk"), kWatts, N_("Potenza di picco dell'impulso")},
        {Kind::Field, c::kTp, "tp", kSeconds, N_("Durata dell'impulso")},
        {Kind::Field, c::kPeriod, "T", kSeconds,
         N_("Periodo degli impulsi; lascia vuoto per un impulso singolo")},
        {Kind::Field, c::kRcs, N_("Rcs"), kDegreesPerWatt,
         N_("Resistenza termica contenitore-dissipatore ( circa 1 °C / W )"), c::kRcsAtStart},
        {Kind::Field, c::kRsa, N_("Rsa"), kDegreesPerWatt,
         N_("Resistenza termica del dissipatore, per Tj di picco e per la potenza di picco massima")},
        {Kind::Field, c::kCsa, N_("Csa"), kJoulesPerDegree,
         N_("Capacità termica del dissipatore: la sua massa in grammi × 0.90 per l'alluminio, × 0.39 per il rame; vuota, il dissipatore segue la potenza all'istante (un limite superiore)")},
    };
    rows.insert(rows.end(), std::begin(after), std::end(after));
    for (int i = 0; i < kStages; ++i) {
        const StageTexts& t = kStageTexts[size_t(i)];
        const c::StageControls& stage = c::kStages[i];
        rows.push_back({.kind = Kind::Field,
                        .control = stage.r,
                        .symbol = t.rSymbol,
                        .unit = kDegreesPerWatt,
                        .description = t.r,
                        .group = stage.group});
        rows.push_back({.kind = Kind::Field,
                        .control = stage.tau,
                        .symbol = t.tauSymbol,
                        .unit = kSeconds,
                        .description = t.tau,
                        .group = stage.group});
    }
    return rows;
}();

constexpr Row kResults[] = {
    {Kind::Display, c::kFitPairs, fit::kPairsSymbol, "", fit::kPairsDescription},
    {Kind::Display, c::kFitDeviation, fit::kDeviationSymbol, fit::kPercent,
     fit::kDeviationDescription},
    {Kind::Display, c::kFitRaise, fit::kRaiseSymbol, fit::kPercent, fit::kRaiseDescription},
    {Kind::Display, c::kRth, N_("Rth"), kDegreesPerWatt,
     N_("Resistenza termica della rete: somma delle R")},
    {Kind::Display, c::kDuty, "D", "", N_("Rapporto tp / T; 0 per un impulso singolo")},
    {Kind::Display, c::kZeff, N_("Zeff"), kDegreesPerWatt,
     N_("Impedenza termica dalla giunzione all'aria alla fine di un impulso: impulso singolo, o treno di impulsi a regime")},
    {Kind::Display, c::kTc, N_("Tc"), kDegrees,
     N_("Temperatura del contenitore alla fine di ogni impulso (l'aria, per una rete fino all'aria)")},
    {Kind::Display, c::kTjPeak, N_("Tj picco"), kDegrees,
     N_("Temperatura della giunzione alla fine di ogni impulso")},
    {Kind::Display, c::kTjLowest, N_("Tj min"), kDegrees,
     N_("Temperatura della giunzione all'inizio di ogni impulso")},
    {Kind::Display, c::kMargin, N_("Margine"), kDegrees, N_("Tj max meno Tj picco")},
    {Kind::Display, c::kPpkMax, N_("Ppk max"), kWatts,
     N_("Potenza di picco massima con cui Tj picco resta entro Tj max")},
    {Kind::Display, c::kRsaMax, N_("Rsa max"), kDegreesPerWatt,
     N_("Resistenza termica dissipatore-ambiente max per questi impulsi")},
};

const std::vector<Name> kHiddenAtStart = [] {
    std::vector<Name> names;
    for (int i = c::kStagesAtStart; i < kStages; ++i)
        names.push_back(c::kStages[i].group);
    return names;
}();

const std::vector<Name> kClearedFields = [] {
    std::vector<Name> names = {c::kToAmbient, c::kCurvePoints, c::kNormalised, c::kRthMax};
    for (const c::StageControls& stage : c::kStages) {
        names.push_back(stage.r);
        names.push_back(stage.tau);
    }
    for (Name field : {c::kTjMax, c::kTa, c::kPpk, c::kTp, c::kPeriod, c::kRcs, c::kRsa, c::kCsa})
        names.push_back(field);
    return names;
}();

constexpr Name kClearedDisplays[] = {c::kFitPairs, c::kFitDeviation, c::kFitRaise, c::kRth,
                                     c::kDuty,     c::kZeff,         c::kTc,       c::kTjPeak,
                                     c::kTjLowest, c::kMargin,       c::kPpkMax,   c::kRsaMax};

// The fit's figures tell where the pairs came from only while the pairs and
// the curve they were fitted to stay as the fit left them.
const std::vector<Name> kFitSourceFields = [] {
    std::vector<Name> names = {c::kCurvePoints, c::kNormalised, c::kRthMax};
    for (const c::StageControls& stage : c::kStages) {
        names.push_back(stage.r);
        names.push_back(stage.tau);
    }
    return names;
}();

constexpr Name kFitDisplays[] = {c::kFitPairs, c::kFitDeviation, c::kFitRaise};

constexpr Action kActions[] = {
    {c::kPeak, pulsed_load::peakTemperature},
    {c::kPeakPowerMax, pulsed_load::peakPowerMax},
    {c::kSize, pulsed_load::sizeSink},
    {c::kFit, pulsed_load::fitNetwork},
    {c::kAddStage, pulsed_load::addStage, false},
    {c::kRemoveStage, pulsed_load::removeStage, false},
};

constexpr Tint kCommandGrounds[] = {
    {c::kPeak, kGreen}, {c::kPeakPowerMax, kGreen}, {c::kSize, kGreen}, {c::kFit, kGreen}};

} // namespace

const Blueprint kPulsedLoad = {
    .form = c::kForm,
    .inDesign = "pulsed_load",
    .caption = N_("Carico impulsivo"),
    .question = text::kQuestionPulsedLoad,
    .introduction = c::kIntroduction,
    .background = kTeal,
    .text = kBlack,
    .placement = {60, 40, 980, 760},
    .picture = c::kPicture,
    .pictureShape = CircuitShape::Ladder,
    .captions = kCaptions,
    .inputs = kInputs,
    .results = kResults,
    .commandGrounds = kCommandGrounds,
    .hiddenAtStart = kHiddenAtStart,
    .examples =
        {{c::kExampleMosfet, example::kMosfetWrites,
          [](Window& window) { pulsed_load::keepStageRows(window, example::kMosfetStages); }},
         {c::kExampleBoard, example::kBoardWrites,
          [](Window& window) { pulsed_load::keepStageRows(window, example::kBoardStages); }}},
    .clear = {c::kClear, kClearedFields, kClearedDisplays, pulsed_load::restoreStartRows},
    .actions = kActions,
    .close = c::kClose,
    .holdsData = pulsed_load::holdsData,
    .numberedRows = {"Stage", c::kMostStages, c::kStagesAtStart, pulsed_load::keepStageRows,
                     text::design::kTooManyStages, "pairs"},
    .source = {kFitSourceFields, kFitDisplays},
};

} // namespace calc
