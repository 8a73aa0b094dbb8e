// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The several-devices calculator's own texts: its notices, the formulas of
// its record, its plot's words, the question it answers and why a design of
// it cannot be opened. Each text is written once, here.
#include "common/formulas.h"
#include "common/notices.h"
#include "engine/texts.h"
#include "language/text_mark.h"

#include <string_view>

namespace calc::notice {

// Several devices on one heat sink; "%1" is the device's number in the table.
namespace shared_sink {
inline constexpr Text kMissingPd =
    N_("Hai dimenticato di scrivere la potenza dissipata (Pd) del dispositivo %1");
inline constexpr Text kMalformedPd =
    N_("Errore di inserimento dati per la potenza dissipata (Pd) del dispositivo %1.");
inline constexpr Text kMissingRjc = N_(
    "Hai dimenticato di scrivere la resistenza termica giunzione contenitore (Rjc) del dispositivo %1");
inline constexpr Text kMalformedRjc = N_(
    "Errore di inserimento dati per la resistenza termica giunzione contenitore (Rjc) del dispositivo %1.");
inline constexpr Text kMissingRcs = N_(
    "Hai dimenticato di scrivere la resistenza termica contenitore dissipatore (Rcs) del dispositivo %1");
inline constexpr Text kMalformedRcs = N_(
    "Errore di inserimento dati per la resistenza termica contenitore dissipatore (Rcs) del dispositivo %1.");
inline constexpr Text kMissingTjMax = N_(
    "Hai dimenticato di scrivere la temperatura massima della giunzione (Tj max) del dispositivo %1");
inline constexpr Text kMalformedTjMax = N_(
    "Errore di inserimento dati per la temperatura massima della giunzione (Tj max) del dispositivo %1.");
inline constexpr Text kNoDevice = N_("Inserisci i dati di almeno un dispositivo.");
inline constexpr Text kPdNegative =
    N_("La potenza dissipata Pd del dispositivo %1 non può essere negativa!");
inline constexpr Text kResistanceNegative =
    N_("Le resistenze termiche Rjc e Rcs del dispositivo %1 non possono essere negative!");
inline constexpr Text kTjAbove200 = N_(
    "Non esiste ancora un dispositivo che sopporti temperature della giunzione maggiori di 200 °C (dispositivo %1)");
inline constexpr Text kNoPower = N_("La potenza dissipata totale non può essere zero!");
inline constexpr Text kPowerOutOfRange = N_(
    "Risultato fuori scala: la potenza dissipata totale P è troppo grande per essere calcolata. Controlla i dati inseriti.");
inline constexpr Text kTaNotBelowTj =
    N_("Funzionamento impossibile. Deve essere Ta < Tj max (dispositivo %1)");
// %1: the device's number, with its name when given; %2: the excess in °C.
inline constexpr Text kNoSinkGoodEnough = N_(
    "Nessun dissipatore è abbastanza buono: il dispositivo %1, anche con il dissipatore alla temperatura ambiente Ta, supera la sua Tj max di %2 °C. Diminuisci la potenza dissipata o scegli un dispositivo con Rjc e Rcs minori.");
// %1: the device, as above.
inline constexpr Text kReachesTjMaxWithSinkAtTa = N_(
    "Nessun dissipatore è abbastanza buono: il dispositivo %1, anche con il dissipatore alla temperatura ambiente Ta, raggiunge la sua Tj max; servirebbe un dissipatore ideale, di Rsa zero. Diminuisci la potenza dissipata o scegli un dispositivo con Rjc e Rcs minori.");
inline constexpr Text kTjExceeded = N_(
    "Il dispositivo %1 supera la sua Tj max di %2 °C: con questo dissipatore la giunzione è troppo calda. Diminuisci Rsa! (dissipatore più grande)");
} // namespace shared_sink

} // namespace calc::notice

namespace calc::formula {

// Several devices on one sink; %1 after a symbol is the device's number
// (Pd1, Rjc1, ...), as the window's rows name them.
inline constexpr Pattern kTotalPower = N_("P = %1 = %2 W");
inline constexpr Pattern kTsMaxOfDevice =
    N_("Ts max%1 = Tj max%1 − Pd%1 × (Rjc%1 + Rcs%1) = %2 − %3 × (%4 + %5) = %6 °C");
inline constexpr Pattern kLimitingDevice =
    N_("Ts max = Ts max%1 = %2 °C: il dispositivo %1 limita il dissipatore");
// Rsa max is shown rounded down, and the temperatures are those on a sink of
// the Rsa shown.
inline constexpr Pattern kRsaMaxShared =
    N_("Rsa max = (Ts max − Ta) / P = (%1 − %2) / %3 = %4 °C/W, arrotondata per difetto a %5 °C/W");
inline constexpr Pattern kTsShared = N_("Ts = Ta + Rsa × P = %1 + %2 × %3 = %4 °C");
inline constexpr Pattern kTcOfDevice = N_("Tc%1 = Ts + Rcs%1 × Pd%1 = %2 + %3 × %4 = %5 °C");
inline constexpr Pattern kTjOfDevice = N_("Tj%1 = Tc%1 + Rjc%1 × Pd%1 = %2 + %3 × %4 = %5 °C");

} // namespace calc::formula

namespace calc::text {

// The heading of a device's rows, numbered; its results' heading adds the
// name typed for it, so that they read as the designer calls the part.
inline constexpr std::string_view kDeviceHeading = N_("Dispositivo %1");
inline constexpr std::string_view kNamedDeviceResults = N_("Dispositivo %1 — %2");

namespace plot {
// Each junction of several devices against the Rsa of their sink.
inline constexpr std::string_view kSharedName = N_("Grafico delle temperature delle giunzioni");
inline constexpr std::string_view kSharedLines = N_(
    "La temperatura della giunzione di ogni dispositivo cresce in linea retta con la resistenza Rsa del dissipatore comune. ");
inline constexpr std::string_view kSharedSized = N_(
    "Il dispositivo %1 limita il dissipatore: la sua giunzione arriva a Tj max %2 con Rsa max %3.");
inline constexpr std::string_view kSharedVerified = N_("Sul dissipatore di Rsa %1: ");
inline constexpr std::string_view kSharedDeviceOnSink = N_("dispositivo %1, Tj %2 (Tj max %3); ");
inline constexpr std::string_view kSharedCurve = N_("Tj del dispositivo %1");
inline constexpr std::string_view kSharedTjMax = N_("Tj max del dispositivo %1: %2");
inline constexpr std::string_view kSharedTjMaxOfMany = N_("Tj max dei dispositivi %1: %2");
inline constexpr std::string_view kRsaMaxLevel = N_("Rsa max %1");
inline constexpr std::string_view kGivenRsaLevel = N_("Rsa del dissipatore %1");
inline constexpr std::string_view kLimitingPoint =
    N_("Il dispositivo %1 arriva a Tj max con Rsa max");
inline constexpr std::string_view kOnSinkPoints = N_("Tj dei dispositivi sul dissipatore");
inline constexpr std::string_view kDeviceColumn = N_("Dispositivo");
inline constexpr std::string_view kRsaAtTjMaxColumn = N_("Rsa con Tj = Tj max");
inline constexpr std::string_view kTjOnSinkColumn = N_("Tj sul dissipatore");
// In that column, for a device past its Tj max on any sink.
inline constexpr std::string_view kNoRsa = N_("nessuna, già oltre Tj max");
} // namespace plot

// The question the window of several devices answers, at the head of its
// design record.
inline constexpr std::string_view kQuestionSharedSink = N_(
    "Su un dissipatore sono montati più dispositivi: quale resistenza termica Rsa massima deve avere, e a quali temperature si portano i loro contenitori (Tc) e le loro giunzioni (Tj)?");

namespace design {
inline constexpr std::string_view kTooManyDevices = N_(
    "Impossibile aprire il progetto: ha %1 dispositivi, e su un dissipatore se ne calcolano al più %2.");
} // namespace design

} // namespace calc::text
