// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the electrical analogy and the choice of a calculation.
#include "program/calculators.h"

#include "common/common_rows.h"
#include "common/controls.h"
#include "language/text_mark.h"
#include "program/main_window_controls.h"

namespace calc {
namespace {

namespace c = controls::main;
using namespace common_rows;

constexpr Caption kCaptions[] = {
    {c::kTitle, N_("Calvento")},
    {c::kSubtitle, N_("Dati forniti dal costruttore del transistor o integrato (silicio) :")},
    {c::kResistancesOption,
     N_("Resistenze termiche Rja ( giunzione-ambiente) e Rjc (giunzione-contenitore).  Clicca sul verde per scegliere")},
    {c::kPowersOption,
     N_("Potenza dissipabile in aria libera a 25 °C (Pda) e Potenza dissipabile con contenitore mantenuto a 25 °C (Pdc), ambedue con Tj = Tj max Clicca sul blu per scegliere")},
    {c::kVerificationOption,
     N_("Verifica.   Noti: Pd; Ta; Rcs; Rjc; Rsa, calcolare Tc ( temperatura case) e Tj (temperatura giunzione)")},
    {c::kSharedSinkOption, N_("Più dispositivi su un dissipatore")},
    {c::kPulsedOption,
     N_("Carico impulsivo: temperatura di picco della giunzione per impulsi singoli o ripetuti")},
    {c::kBoardCopperOption,
     N_("Dispositivo SMD sul rame del circuito stampato: temperatura della giunzione, area di rame minima e potenza massima, dalle curve pubblicate dai costruttori")},
    {c::kLossesOption,
     N_("Perdite e temperatura di lavoro: la Pd di un MOSFET, di un diodo o di un regolatore alla temperatura a cui lavora, e la fuga termica")},
    {c::kAnalogy,
     N_("Analogia elettrica della resistenza termica: Pd viene intesa come una corrente, le differenze di temperatura come tensioni, le resistenze termiche come resistenze elettriche.\n"
        "j = junction (giunzione) ; c = case (contenitore); s = sink (dissipatore) ; a = air (ambiente)\n"
        "Rjc = resistenza termica giunzione-contenitore\n"
        "Rcs = resistenza termica contenitore-dissipatore (circa 1°C / W)\n"
        "Rsa = resistenza termica dissipatore-ambiente")},
    {c::kPdMeaning, N_("Pd = potenza effettivamente dissipata dal dispositivo")},
    {c::kClose, N_("Esci")},
};

// Each option wears the colours of the window it opens.
constexpr Choice kChoices[] = {
    {c::kResistancesOption, kGreen, kBlack, &kResistanceSizing},
    {c::kPowersOption, kBlue, kWhite, &kPowerSizing},
    {c::kVerificationOption, kYellow, kBlack, &kVerification},
    {c::kSharedSinkOption, kViolet, kBlack, &kSharedSink, true},
    {c::kPulsedOption, kTeal, kBlack, &kPulsedLoad, true},
    {c::kBoardCopperOption, kRose, kBlack, &kBoardCopper, true},
    {c::kLossesOption, kSand, kBlack, &kLosses, true},
};

} // namespace

const MainBlueprint kMainWindow = {
    .form = c::kForm,
    .caption = N_("Calvento"),
    .background = kOrange,
    .text = kBlack,
    .placement = {186, 114, 826, 402},
    .picture = c::kPicture,
    .header = c::kTitle,
    .headerPointSize = 18,
    .captions = kCaptions,
    .choices = kChoices,
    .close = c::kClose,
};

} // namespace calc
