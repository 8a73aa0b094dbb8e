// SPDX-License-Identifier: GPL-3.0-or-later
// The thermal-resistance window: heat-sink sizing from the device's Rja and
// Rjc, and the recalculation of Rsa for a chosen case temperature.
#include "one_device/one_device_calculators.h"

#include "common/common_rows.h"
#include "common/controls.h"
#include "language/text_mark.h"
#include "one_device/commands.h"
#include "one_device/one_device_rows.h"

namespace calc {
namespace {

namespace c = controls::resistances;
using Kind = Row::Kind;

constexpr Caption kCaptions[] = {
    {c::kExample2N3055, N_("Inserisci, come esempio, i dati per il 2N3055")},
    {c::kExampleTBA800, N_("Inserisci, come esempio, i dati per il TBA800")},
    {c::kClear, N_("Azzera")},
    {c::kCalculate, N_("Calcola e attiva \"Ricalcola Rsa ....\"")},
    {c::kClose, N_("Esci")},
    {c::kHint, one_device_rows::kRecalculationHint},
    {c::kRecalculate, one_device_rows::kRecalculateCaption},
};

constexpr Row kInputs[] = {
    {Kind::Field, c::kRja, N_("Rja"), common_rows::kDegreesPerWatt,
     N_("Resistenza termica giunzione-ambiente del dispositivo in aria libera")},
    one_device_rows::kPd.on(c::kPd),
    one_device_rows::kTjMax.on(c::kTjMax),
    one_device_rows::kTaMax.on(c::kTaMax),
    one_device_rows::kRjc.on(c::kRjc),
    one_device_rows::kRcs.on(c::kRcs),
};

constexpr Name kDisabledAtStart[] = {c::kRecalculate};

// Data of the two example devices, in the order they are written.
constexpr Write k2N3055[] = {{c::kRja, "39.7"}, {c::kPd, "10"},   {c::kTjMax, "190"},
                             {c::kTaMax, "40"}, {c::kRjc, "1.5"}, {c::kRcs, "1"}};
constexpr Write kTBA800[] = {{c::kRja, "70"},   {c::kPd, "1.72"}, {c::kTjMax, "100"},
                             {c::kTaMax, "25"}, {c::kRjc, "12"},  {c::kRcs, "1"}};

constexpr Name kClearedFields[] = {c::kRja, c::kPd, c::kTjMax, c::kTaMax, c::kRjc, c::kRcs, c::kTc};
constexpr Name kClearedDisplays[] = {c::kRsa, c::kTj};

constexpr Action kActions[] = {{c::kCalculate, sizeFromResistances},
                               {c::kRecalculate, recalculateRsaFromResistances}};

constexpr Name kDisarming[] = {c::kRja, c::kPd, c::kTjMax, c::kTaMax, c::kRjc, c::kRcs};

} // namespace

const Blueprint kResistanceSizing = {
    .form = c::kForm,
    .inDesign = "resistances",
    .caption = N_("Calcolo con resistenze termiche"),
    .question = N_(
        "Serve un dissipatore, e di quale resistenza termica Rsa massima, dati la resistenza termica giunzione-ambiente Rja e giunzione-contenitore Rjc del dispositivo?"),
    .background = common_rows::kGreen,
    .text = common_rows::kBlack,
    .placement = {76, 116, 708, 547},
    .picture = c::kPicture,
    .captions = kCaptions,
    .inputs = kInputs,
    .results = one_device_rows::kSizingResults,
    .commandGrounds = common_rows::kCalculateOnGreen,
    .labelLetters = one_device_rows::kYellowHint,
    .bold = one_device_rows::kBoldHint,
    .keepingPlace = c::kRsaRow,
    .hiddenAtStart = c::kRsaRow,
    .disabledAtStart = kDisabledAtStart,
    .examples = {{c::kExample2N3055, k2N3055}, {c::kExampleTBA800, kTBA800}},
    .clear = {c::kClear, kClearedFields, kClearedDisplays},
    .actions = kActions,
    .close = c::kClose,
    .changeRule = {c::kRecalculate, kDisarming, c::kTc, c::kHint},
};

} // namespace calc
