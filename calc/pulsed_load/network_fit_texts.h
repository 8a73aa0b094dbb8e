// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts of the network fitted to the points of a data sheet's curve: the
// window's rows and command, the notices, the record's lines and the plot's
// words. Each text is written once, here.
#include <string_view>

namespace calc::network_fit_text {

using Text = std::string_view;

// The window.
inline constexpr Text kPointsSymbol = "Punti della curva";
inline constexpr Text kPointsDescription =
    "La curva Zth a impulso singolo del foglio tecnico, un punto per riga: il tempo tp in secondi e Zth in °C/W, separati da una virgola, un punto e virgola, una tabulazione o spazi (le due colonne di un foglio di calcolo o di un digitalizzatore di grafici)";
inline constexpr Text kNormalisedSymbol = "Curva normalizzata";
inline constexpr Text kNormalisedDescription =
    "I punti danno r(t) da 0 a 1, da moltiplicare per Rth max";
inline constexpr Text kRthMaxSymbol = "Rth max";
inline constexpr Text kRthMaxDescription =
    "RθJC o RθJA del foglio tecnico, il valore a cui la curva tende: la somma delle R della rete; necessaria se i punti non arrivano al tratto piatto";
inline constexpr Text kFitCaption = "Calcola la rete dai punti della curva";
inline constexpr Text kPairsSymbol = "Coppie";
inline constexpr Text kPairsDescription = "Coppie R, τ della rete calcolata dai punti";
inline constexpr Text kDeviationSymbol = "Scarto max";
inline constexpr Text kDeviationDescription =
    "Il massimo scarto della rete calcolata dai punti, in per cento";
inline constexpr Text kRaiseSymbol = "Rialzo";
inline constexpr Text kRaiseDescription =
    "Di quanto la curva della rete è alzata perché non passi sotto nessun punto: ogni R è moltiplicata per 1 + il rialzo";
inline constexpr Text kPercent = "[%]";

// The notices; "%1" is the number of a line of the points.
inline constexpr Text kBadLine =
    "La riga %1 dei punti della curva non è un punto: scrivi il tempo tp in secondi e Zth in °C/W, separati da una virgola, un punto e virgola, una tabulazione o spazi.";
inline constexpr Text kTooFew =
    "Servono almeno 3 punti della curva, uno per riga: il tempo tp in secondi e Zth in °C/W.";
inline constexpr Text kTooMany = "Al più 60 punti della curva: togli i punti in più.";
inline constexpr Text kNotPositive =
    "I tempi e i valori di Zth dei punti della curva devono essere maggiori di zero.";
inline constexpr Text kTimesNotRising =
    "I tempi dei punti della curva devono crescere da una riga all'altra.";
inline constexpr Text kFalling =
    "La curva Zth non scende mai, e un punto ha Zth minore di quello prima: controlla i punti.";
inline constexpr Text kNotFlat =
    "I punti non arrivano al tratto piatto della curva: inserisci Rth max del foglio tecnico (RθJC o RθJA), il valore a cui la curva tende.";
inline constexpr Text kAboveOne =
    "Una curva normalizzata va da 0 a 1, e un punto ha r maggiore di 1: controlla i punti.";
inline constexpr Text kNormalisedNeedsRth =
    "Per una curva normalizzata inserisci Rth max del foglio tecnico, per cui moltiplicare r(t).";
inline constexpr Text kMalformedRth = "Errore di inserimento dati per Rth max del foglio tecnico.";
inline constexpr Text kRthNotPositive = "Rth max deve essere maggiore di zero!";
inline constexpr Text kNoFit =
    "Nessuna rete di 8 coppie passa entro il 10 % da tutti i punti: controlla i punti letti dalla curva.";

// The record's lines.
inline constexpr Text kFitLine =
    "Rete di %1 coppie calcolata da %2 punti della curva: scarto massimo %3 %";
inline constexpr Text kFitHeldToRth = "Somma delle R tenuta a Rth max = %1 °C/W";
inline constexpr Text kRaisedLine =
    "La curva della rete è alzata del %1 % (ogni R × %2) perché non passi sotto nessun punto";
inline constexpr Text kNotRaisedLine = "Nessun punto è sopra la curva della rete: nessun rialzo";
inline constexpr Text kPairLine = "R%1 = %2 °C/W, τ%1 = %3 s";

// The plot.
inline constexpr Text kPlotName = "Zth della rete calcolata e punti della curva";
inline constexpr Text kPlotDescription =
    "Zth a impulso singolo della rete calcolata, in funzione della durata tp su scale logaritmiche, con i punti letti dalla curva del foglio tecnico: la curva passa sopra o per ogni punto.";
inline constexpr Text kPointsLegend = "Punti della curva";
inline constexpr Text kFittedLegend = "Zth della rete calcolata";

} // namespace calc::network_fit_text
