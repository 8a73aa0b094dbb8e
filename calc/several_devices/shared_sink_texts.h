// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The several-devices calculator's own texts: its notices, the formulas of
// its record, its plot's words, the question it answers and why a design of
// it cannot be opened. Each text is written once, here.
#include "formulas.h"
#include "notices.h"
#include "texts.h"

#include <string_view>

namespace calc::notice {

// Several devices on one heat sink; "%1" is the device's number in the table.
namespace shared_sink {
inline constexpr Text kMissingPd =
    "Hai dimenticato di scrivere la potenza dissipata (Pd) del dispositivo %1";
inline constexpr Text kMalformedPd =
    "Errore di inserimento dati per la potenza dissipata (Pd) del dispositivo %1.";
inline constexpr Text kMissingRjc =
    "Hai dimenticato di scrivere la resistenza termica giunzione contenitore (Rjc) del dispositivo %1";
inline constexpr Text kMalformedRjc =
    "Errore di inserimento dati per la resistenza termica giunzione contenitore (Rjc) del dispositivo %1.";
inline constexpr Text kMissingRcs =
    "Hai dimenticato di scrivere la resistenza termica contenitore dissipatore (Rcs) del dispositivo %1";
inline constexpr Text kMalformedRcs =
    "Errore di inserimento dati per la resistenza termica contenitore dissipatore (Rcs) del dispositivo %1.";
inline constexpr Text kMissingTjMax =
    "Hai dimenticato di scrivere la temperatura massima della giunzione (Tj max) del dispositivo %1";
inline constexpr Text kMalformedTjMax =
    "Errore di inserimento dati per la temperatura massima della giunzione (Tj max) del dispositivo %1.";
inline constexpr Text kNoDevice = "Inserisci i dati di almeno un dispositivo.";
inline constexpr Text kPdNegative =
    "La potenza dissipata Pd del dispositivo %1 non può essere negativa!";
inline constexpr Text kResistanceNegative =
    "Le resistenze termiche Rjc e Rcs del dispositivo %1 non possono essere negative!";
inline constexpr Text kTjAbove200 =
    "Non esiste ancora un dispositivo che sopporti temperature della giunzione maggiori di 200 °C (dispositivo %1)";
inline constexpr Text kNoPower = "La potenza dissipata totale non può essere zero!";
inline constexpr Text kPowerOutOfRange =
    "Risultato fuori scala: la potenza dissipata totale P è troppo grande per essere calcolata. Controlla i dati inseriti.";
inline constexpr Text kTaNotBelowTj =
    "Funzionamento impossibile. Deve essere Ta < Tj max (dispositivo %1)";
// %1: the device's number, with its name when given; %2: the excess in °C.
inline constexpr Text kNoSinkGoodEnough =
    "Nessun dissipatore è abbastanza buono: il dispositivo %1, anche con il dissipatore alla temperatura ambiente Ta, supera la sua Tj max di %2 °C. Diminuisci la potenza dissipata o scegli un dispositivo con Rjc e Rcs minori.";
// %1: the device, as above.
inline constexpr Text kReachesTjMaxWithSinkAtTa =
    "Nessun dissipatore è abbastanza buono: il dispositivo %1, anche con il dissipatore alla temperatura ambiente Ta, raggiunge la sua Tj max; servirebbe un dissipatore ideale, di Rsa zero. Diminuisci la potenza dissipata o scegli un dispositivo con Rjc e Rcs minori.";
inline constexpr Text kTjExceeded =
    "Il dispositivo %1 supera la sua Tj max di %2 °C: con questo dissipatore la giunzione è troppo calda. Diminuisci Rsa! (dissipatore più grande)";
} // namespace shared_sink

} // namespace calc::notice

namespace calc::formula {

// Several devices on one sink; %1 after a symbol is the device's number
// (Pd1, Rjc1, ...), as the window's rows name them.
inline constexpr Pattern kTotalPower = "P = %1 = %2 W";
inline constexpr Pattern kTsMaxOfDevice =
    "Ts max%1 = Tj max%1 − Pd%1 × (Rjc%1 + Rcs%1) = %2 − %3 × (%4 + %5) = %6 °C";
inline constexpr Pattern kLimitingDevice =
    "Ts max = Ts max%1 = %2 °C: il dispositivo %1 limita il dissipatore";
// Rsa max is shown rounded down, and the temperatures are those on a sink of
// the Rsa shown.
inline constexpr Pattern kRsaMaxShared =
    "Rsa max = (Ts max − Ta) / P = (%1 − %2) / %3 = %4 °C/W, arrotondata per difetto a %5 °C/W";
inline constexpr Pattern kTsShared = "Ts = Ta + Rsa × P = %1 + %2 × %3 = %4 °C";
inline constexpr Pattern kTcOfDevice = "Tc%1 = Ts + Rcs%1 × Pd%1 = %2 + %3 × %4 = %5 °C";
inline constexpr Pattern kTjOfDevice = "Tj%1 = Tc%1 + Rjc%1 × Pd%1 = %2 + %3 × %4 = %5 °C";

} // namespace calc::formula

namespace calc::text {

namespace plot {
// Each junction of several devices against the Rsa of their sink.
inline constexpr std::string_view kSharedName = "Grafico delle temperature delle giunzioni";
inline constexpr std::string_view kSharedLines =
    "La temperatura della giunzione di ogni dispositivo cresce in linea retta con la resistenza Rsa del dissipatore comune. ";
inline constexpr std::string_view kSharedSized =
    "Il dispositivo %1 limita il dissipatore: la sua giunzione arriva a Tj max %2 con Rsa max %3.";
inline constexpr std::string_view kSharedVerified = "Sul dissipatore di Rsa %1: ";
inline constexpr std::string_view kSharedDeviceOnSink = "dispositivo %1, Tj %2 (Tj max %3); ";
inline constexpr std::string_view kSharedCurve = "Tj del dispositivo %1";
inline constexpr std::string_view kSharedTjMax = "Tj max del dispositivo %1: %2";
inline constexpr std::string_view kSharedTjMaxOfMany = "Tj max dei dispositivi %1: %2";
inline constexpr std::string_view kRsaMaxLevel = "Rsa max %1";
inline constexpr std::string_view kGivenRsaLevel = "Rsa del dissipatore %1";
inline constexpr std::string_view kLimitingPoint = "Il dispositivo %1 arriva a Tj max con Rsa max";
inline constexpr std::string_view kOnSinkPoints = "Tj dei dispositivi sul dissipatore";
inline constexpr std::string_view kDeviceColumn = "Dispositivo";
inline constexpr std::string_view kRsaAtTjMaxColumn = "Rsa con Tj = Tj max";
inline constexpr std::string_view kTjOnSinkColumn = "Tj sul dissipatore";
// In that column, for a device past its Tj max on any sink.
inline constexpr std::string_view kNoRsa = "nessuna, già oltre Tj max";
} // namespace plot

// The question the window of several devices answers, at the head of its
// design record.
inline constexpr std::string_view kQuestionSharedSink =
    "Su un dissipatore sono montati più dispositivi: quale resistenza termica Rsa massima deve avere, e a quali temperature si portano i loro contenitori (Tc) e le loro giunzioni (Tj)?";

namespace design {
inline constexpr std::string_view kTooManyDevices =
    "Impossibile aprire il progetto: ha %1 dispositivi, e su un dissipatore se ne calcolano al più %2.";
} // namespace design

} // namespace calc::text
