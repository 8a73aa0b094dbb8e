// SPDX-License-Identifier: GPL-3.0-or-later
// The verification window: Tc and Tj of a device on a heat sink of known Rsa.
#include "one_device/one_device_calculators.h"

#include "common/common_rows.h"
#include "common/controls.h"
#include "language/text_mark.h"
#include "one_device/commands.h"
#include "one_device/one_device_rows.h"

namespace calc {
namespace {

namespace c = controls::verification;
using Kind = Row::Kind;
using common_rows::kDegrees;

constexpr Caption kCaptions[] = {
    {c::kIntroduction,
     N_("Nella pratica spesso si ha a disposizione un dissipatore di resistenza termica nota. Per diminuire le temperature in gioco viene montato un dissipatore anche se questo non è indispensabile oppure ne viene usato uno di resistenza termica inferiore a quella calcolata.  Si vuole conoscere la temperatura della giunzione e del case in queste condizioni.")},
    {c::kExample2N3055, N_("Inserisci, come esempio, i dati per il 2N3055")},
    {c::kExampleTBA800, N_("Inserisci, come esempio, i dati per il TBA800")},
    {c::kClear, N_("Azzera")},
    {c::kCalculate, N_("Calcola ")},
    {c::kClose, N_("Esci")},
};

constexpr Row kInputs[] = {
    {Kind::Field, c::kRsa, N_("Rsa"), common_rows::kDegreesPerWatt,
     N_("Resistenza termica del dissipatore ")},
    one_device_rows::kRjc.on(c::kRjc),
    one_device_rows::kRcs.on(c::kRcs),
    one_device_rows::kPd.on(c::kPd),
    {Kind::Field, c::kTa, N_("Ta "), kDegrees, N_("Temperatura ambiente (aria)")},
};

constexpr Row kResults[] = {
    {Kind::Display, c::kTj, N_("Tj"), kDegrees, one_device_rows::kTjDescription},
    {Kind::Display, c::kTc, N_("Tc"), kDegrees, one_device_rows::kTcDescription},
};

// Data of the two example devices, in the order they are written.
constexpr Write k2N3055[] = {
    {c::kRsa, "5"}, {c::kPd, "10"}, {c::kTa, "40"}, {c::kRjc, "1.5"}, {c::kRcs, "1"}};
constexpr Write kTBA800[] = {
    {c::kRsa, "15"}, {c::kPd, "1.72"}, {c::kTa, "25"}, {c::kRjc, "12"}, {c::kRcs, "1"}};

constexpr Name kClearedFields[] = {c::kRsa, c::kPd, c::kTa, c::kRjc, c::kRcs};
constexpr Name kClearedDisplays[] = {c::kTj, c::kTc};

constexpr Action kActions[] = {{c::kCalculate, verifyWithKnownSink}};

} // namespace

const Blueprint kVerification = {
    .form = c::kForm,
    .inDesign = "verification",
    .caption = N_("Verifica con dissipatore di resistenza termica nota"),
    .question = N_(
        "Con un dissipatore di resistenza termica Rsa nota, a quali temperature si portano il contenitore (Tc) e la giunzione (Tj)?"),
    .introduction = c::kIntroduction,
    .background = common_rows::kYellow,
    .text = common_rows::kBlack,
    .placement = {149, 174, 779, 502},
    .picture = c::kPicture,
    .captions = kCaptions,
    .inputs = kInputs,
    .results = kResults,
    .commandGrounds = common_rows::kCalculateOnGreen,
    .examples = {{c::kExample2N3055, k2N3055}, {c::kExampleTBA800, kTBA800}},
    .clear = {c::kClear, kClearedFields, kClearedDisplays},
    .actions = kActions,
    .close = c::kClose,
};

} // namespace calc
