// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/text_mark.h"

// The texts of the network fitted to the points of a data sheet's curve: the
// window's rows and command, the notices, the record's lines and the plot's
// words. Each text is written once, here.
#include <string_view>

namespace calc::network_fit_text {

using Text = std::string_view;

// The window.
inline constexpr Text kPointsSymbol = N_("Punti della curva");
inline constexpr Text kPointsDescription = N_(
    "La curva Zth a impulso singolo del foglio tecnico, un punto per riga: il tempo tp in secondi e Zth in °C/W, separati da una virgola, un punto e virgola, una tabulazione o spazi (le due colonne di un foglio di calcolo o di un digitalizzatore di grafici)");
inline constexpr Text kNormalisedSymbol = N_("Curva normalizzata");
inline constexpr Text kNormalisedDescription =
    N_("I punti danno r(t) da 0 a 1, da moltiplicare per Rth max");
inline constexpr Text kRthMaxSymbol = N_("Rth max");
inline constexpr Text kRthMaxDescription = N_(
    "RθJC o RθJA del foglio tecnico, il valore a cui la curva tende: la somma delle R della rete; necessaria se i punti non arrivano al tratto piatto");
inline constexpr Text kFitCaption = N_("Calcola la rete dai punti della curva");
inline constexpr Text kPairsSymbol = N_("Coppie");
inline constexpr Text kPairsDescription = N_("Coppie R, τ della rete calcolata dai punti");
inline constexpr Text kDeviationSymbol = N_("Scarto max");
inline constexpr Text kDeviationDescription =
    N_("Il massimo scarto della rete calcolata dai punti, in per cento");
inline constexpr Text kRaiseSymbol = N_("Rialzo");
inline constexpr Text kRaiseDescription = N_(
    "Di quanto la curva della rete è alzata perché non passi sotto nessun punto: ogni R è moltiplicata per 1 + il rialzo");
inline constexpr Text kPercent = "[%]";

// The notices; "%1" is the number of a line of the points.
inline constexpr Text kBadLine = N_(
    "La riga %1 dei punti della curva non è un punto: scrivi il tempo tp in secondi e Zth in °C/W, separati da una virgola, un punto e virgola, una tabulazione o spazi.");
inline constexpr Text kTooFew =
    N_("Servono almeno 3 punti della curva, uno per riga: il tempo tp in secondi e Zth in °C/W.");
// "%1" is the most points a curve takes.
inline constexpr Text kTooManyPoints = N_(
    "Al più %1 punti della curva: togli i punti in più (ne bastano poche decine, da un capo all'altro della curva).");
inline constexpr Text kNotPositive =
    N_("I tempi e i valori di Zth dei punti della curva devono essere maggiori di zero.");
inline constexpr Text kTimesNotRising =
    N_("I tempi dei punti della curva devono crescere da una riga all'altra.");
// "%1" is how far, in per cent, a point may lie below one before it.
inline constexpr Text kFalling = N_(
    "La curva Zth non scende mai, e un punto ha Zth minore di quello prima di più del %1 %: controlla i punti.");
inline constexpr Text kNotFlatForADecade = N_(
    "I punti finiscono prima che la curva diventi piatta, e il valore a cui tende non si legge da essi: inserisci Rth max del foglio tecnico (RθJC o RθJA). Senza Rth max i punti devono mostrare la curva piatta per almeno l'ultima decade di tempi (pendenza sotto 0,1 su scale logaritmiche).");
// "%1" is the number of the point's line, "%2" its Zth, "%3" its time and
// "%4" the Rth max given.
inline constexpr Text kAboveRth = N_(
    "La riga %1 dei punti della curva ha Zth = %2 °C/W a tp = %3 s, sopra Rth max = %4 °C/W, il valore a cui la curva tende senza mai superarlo: controlla Rth max del foglio tecnico o il punto.");
// "%1" is the number of the point's line, "%2" its r and "%3" its time.
inline constexpr Text kAboveOneAt = N_(
    "La riga %1 dei punti della curva ha r = %2 a tp = %3 s, maggiore di 1, il valore a cui una curva normalizzata tende senza mai superarlo: controlla il punto, o togli la spunta da Curva normalizzata se i punti sono in °C/W.");
inline constexpr Text kNormalisedNeedsRth = N_(
    "Per una curva normalizzata inserisci Rth max del foglio tecnico, per cui moltiplicare r(t).");
inline constexpr Text kMalformedRth =
    N_("Errore di inserimento dati per Rth max del foglio tecnico.");
inline constexpr Text kRthNotPositive = N_("Rth max deve essere maggiore di zero!");
// "%1" is the most pairs a network has.
inline constexpr Text kNoFit = N_(
    "Nessuna rete di al più %1 coppie passa entro il 10 % da tutti i punti: controlla i punti letti dalla curva.");
// "%1" is the Rth max given, "%2" the highest Zth of the points, "%3" the most
// pairs a network has.
inline constexpr Text kRthBelowPoints = N_(
    "Rth max = %1 °C/W sta sotto i punti della curva, che arrivano a %2 °C/W: nessuna rete di al più %3 coppie con la somma delle R uguale a Rth max passa entro il 10 % da tutti i punti, mentre con Rth max = %2 °C/W una rete li segue. Controlla Rth max del foglio tecnico (RθJC o RθJA) o i punti.");

// The record's lines.
inline constexpr Text kFitLine =
    N_("Rete di %1 coppie calcolata da %2 punti della curva: scarto massimo %3 %");
// "%1" is the number of points given, "%2" of those the pairs are fitted to.
inline constexpr Text kThinnedLine = N_(
    "Dei %1 punti della curva ne sono presi %2 per il calcolo delle coppie, distribuiti uniformemente sulla scala logaritmica dei tempi, il primo e l'ultimo compresi; scarto e rialzo valgono per tutti i punti");
// "%1" is the sum of the pairs' R as written, "%2" Rth max typed.
inline constexpr Text kRowsSumLine =
    N_("Somma delle R delle coppie = %1 °C/W, tenuta a Rth max = %2 °C/W prima del rialzo");
inline constexpr Text kRaisedLine =
    N_("La curva della rete è alzata del %1 % (ogni R × %2) perché non passi sotto nessun punto");
inline constexpr Text kNotRaisedLine =
    N_("Nessun punto è sopra la curva della rete: nessun rialzo");
inline constexpr Text kPairLine = N_("R%1 = %2 °C/W, τ%1 = %3 s");

// The plot.
inline constexpr Text kPlotName = N_("Zth della rete calcolata e punti della curva");
inline constexpr Text kPlotDescription = N_(
    "Zth a impulso singolo della rete calcolata, in funzione della durata tp su scale logaritmiche, con i punti letti dalla curva del foglio tecnico: la curva passa sopra o per ogni punto.");
inline constexpr Text kPointsLegend = N_("Punti della curva");
inline constexpr Text kFittedLegend = N_("Zth della rete calcolata");

} // namespace calc::network_fit_text
