// SPDX-License-Identifier: GPL-3.0-or-later
// The dissipable-power window: heat-sink sizing from the manufacturer's power
// ratings, and the recalculation of Rsa for a chosen case temperature.
#include "one_device/one_device_calculators.h"

#include "common/common_rows.h"
#include "common/controls.h"
#include "language/text_mark.h"
#include "one_device/commands.h"
#include "one_device/one_device_rows.h"

namespace calc {
namespace {

namespace c = controls::powers;
using Kind = Row::Kind;
using common_rows::kDegrees;
using common_rows::kWatts;

constexpr Caption kCaptions[] = {
    {c::kExample2N3055, N_("Inserisci, come esempio, i dati per il 2N3055")},
    {c::kExampleTBA800, N_("Inserisci, come esempio, i dati per il TBA800")},
    {c::kClear, N_("Azzera")},
    {c::kManufacturerHeading, N_("Dati forniti dal costruttore:")},
    {c::kDesignHeading, N_("Dati di progetto:")},
    {c::kCalculate, N_("Calcola e attiva \"Ricalcola Rsa ...\"")},
    {c::kClose, N_("Esci")},
    {c::kHint, one_device_rows::kRecalculationHint},
    {c::kRecalculate, one_device_rows::kRecalculateCaption},
};

constexpr Row kInputs[] = {
    {.kind = Kind::Field,
     .control = c::kTjMaxMaker,
     .symbol = N_("Tj max costruttore"),
     .unit = kDegrees,
     .description = N_(
         "Temperatura max della giunzione per cui il costruttore fornisce le potenze max dissipabili: Pd aria libera o Pd case "),
     .heading = c::kManufacturerHeading},
    {Kind::Field, c::kTaMaker, N_("Ta costruttore"), kDegrees,
     N_("Temperatura ambiente (aria libera) per cui il costruttore fornisce la potenza max dissipabile: Pd aria libera ")},
    {Kind::Field, c::kTcMaker, N_("Tc costruttore"), kDegrees,
     N_("Temperatura del case o del tab per cui il costruttore fornisce la potenza max dissipabile: Pd case")},
    {Kind::Field, c::kPdFreeAir, N_("Pd aria libera"), kWatts,
     N_("Potenza dissipabile massima in aria libera a Ta costruttore e giunzione a Tj max costruttore")},
    {Kind::Field, c::kPdCase, N_("Pd case "), kWatts,
     N_("Potenza dissipabile massima con il contenitore mantenuto a Tc costruttore e giunzione a Tj max costruttore")},
    one_device_rows::kPd.on(c::kPd, c::kDesignHeading),
    one_device_rows::kTjMax.on(c::kTjMax),
    one_device_rows::kTaMax.on(c::kTaMax),
    one_device_rows::kRcs.on(c::kRcs),
};

constexpr Name kDisabledAtStart[] = {c::kRecalculate};

// Data of the two example devices, in the order they are written; the 2N3055
// leaves Rcs as it is.
constexpr Write k2N3055[] = {{c::kTjMaxMaker, "200"}, {c::kTaMaker, "25"}, {c::kTcMaker, "25"},
                             {c::kPdFreeAir, "4.4"},  {c::kPdCase, "115"}, {c::kPd, "10"},
                             {c::kTjMax, "190"},      {c::kTaMax, "40"}};
constexpr Write kTBA800[] = {{c::kTjMaxMaker, "150"}, {c::kTaMaker, "80"}, {c::kTcMaker, "90"},
                             {c::kPdFreeAir, "1"},    {c::kPdCase, "5"},   {c::kPd, "1.72"},
                             {c::kTjMax, "100"},      {c::kTaMax, "25"},   {c::kRcs, "1"}};

// Tc is emptied before Rcs here.
constexpr Name kClearedFields[] = {c::kTjMaxMaker, c::kTaMaker, c::kTcMaker, c::kPdFreeAir,
                                   c::kPdCase,     c::kPd,      c::kTjMax,   c::kTaMax,
                                   c::kTc,         c::kRcs};
constexpr Name kClearedDisplays[] = {c::kRsa, c::kTj};

constexpr Action kActions[] = {{c::kCalculate, sizeFromPowers},
                               {c::kRecalculate, recalculateRsaFromPowers}};

constexpr Name kDisarming[] = {c::kTjMaxMaker, c::kTaMaker, c::kTcMaker, c::kPdFreeAir, c::kPdCase,
                               c::kPd,         c::kTjMax,   c::kTaMax,   c::kRcs};

} // namespace

const Blueprint kPowerSizing = {
    .form = c::kForm,
    .inDesign = "powers",
    .caption = N_("Calcolo con potenze dissipabili"),
    .question = N_(
        "Serve un dissipatore, e di quale resistenza termica Rsa massima, date le potenze massime dissipabili dichiarate dal costruttore?"),
    .background = common_rows::kBlue,
    .text = common_rows::kWhite,
    .placement = {76, 116, 797, 563},
    .picture = c::kPicture,
    .captions = kCaptions,
    .inputs = kInputs,
    .results = one_device_rows::kSizingResults,
    .commandGrounds = common_rows::kCalculateOnGreen,
    .bold = one_device_rows::kBoldHint,
    .keepingPlace = c::kRsaRow,
    .disabledAtStart = kDisabledAtStart,
    .examples = {{c::kExample2N3055, k2N3055}, {c::kExampleTBA800, kTBA800}},
    .clear = {c::kClear, kClearedFields, kClearedDisplays},
    .actions = kActions,
    .close = c::kClose,
    .changeRule = {c::kRecalculate, kDisarming, c::kTc, c::kHint},
};

} // namespace calc
