// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts of a surface-mount device on the board's copper: its window, its
// notices, the lines of its record and its plot's words. Each text is
// written once, here.
#include "language/text_mark.h"
#include "numbers/field_check.h"

#include <string_view>

namespace calc::board_copper_text {

using Text = std::string_view;

// The window.
inline constexpr Text kCaption = N_("Dispositivo SMD sul rame del circuito stampato");
inline constexpr Text kQuestion = N_(
    "Un dispositivo a montaggio superficiale si raffredda attraverso il rame del circuito stampato: a quale temperatura si porta la sua giunzione, quanta area di rame gli serve e quale potenza può dissipare?");
inline constexpr Text kIntroduction = N_(
    "Il dissipatore di un dispositivo SMD è il rame del circuito stampato unito al suo tab o alla sua piazzola. Scegli il contenitore con la scheda su cui il costruttore ha misurato Rja al variare dell'area di rame, poi l'area A, Pd, Ta, Tj max e, se vuoi Tc, Rjc del foglio tecnico. Tra i punti pubblicati la curva passa per ognuno; fuori da essi non si estrapola.");
inline constexpr Text kCurveSymbol = N_("Contenitore");
inline constexpr Text kCurveDescription =
    N_("Il contenitore e la scheda della curva pubblicata di Rja contro l'area di rame");
inline constexpr Text kAreaSymbol = "A";
inline constexpr Text kAreaUnit = N_("[mm²]");
inline constexpr Text kAreaDescription =
    N_("Area di rame unita al tab o alla piazzola, come la conta la fonte della curva");
inline constexpr Text kRjcDescription = N_(
    "Resistenza termica giunzione-contenitore (tab o piazzola) del foglio tecnico; vuota, Tc non si calcola");
// Another board than the curve's: each field left empty is as on the
// curve's board.
inline constexpr Text kBoardAreaSymbol = N_("A scheda");
inline constexpr Text kBoardAreaUnit = N_("[cm²]");
inline constexpr Text kBoardAreaDescription =
    N_("Per stimare Rja su un'altra scheda: l'area di una sua faccia; vuota, quella della curva");
inline constexpr Text kBoardThicknessSymbol = N_("Spessore");
inline constexpr Text kBoardThicknessUnit = N_("[mm]");
inline constexpr Text kBoardThicknessDescription =
    N_("Per un'altra scheda: lo spessore del suo FR4; vuoto, quello della curva");
inline constexpr Text kCopperThicknessSymbol = N_("Rame");
inline constexpr Text kCopperThicknessUnit = N_("[µm]");
inline constexpr Text kCopperThicknessDescription = N_(
    "Per un'altra scheda: lo spessore del rame dell'area A (35 µm = 1 oz); vuoto, quello della curva");
inline constexpr Text kBandSymbol = N_("Stima");
inline constexpr Text kBandDescription = N_(
    "Solo per un'altra scheda: la banda d'incertezza di Rja stimata; i calcoli usano il suo bordo alto");
// The band as its display shows it: %1 its low edge, %2 its high one.
inline constexpr Text kBandText = N_("%1 … %2 °C/W");
inline constexpr Text kSourceSymbol = N_("Fonte");
inline constexpr Text kSourceDescription =
    N_("Da dove viene la curva, e che cosa conta la sua area");
inline constexpr Text kTjOnCopper = N_("Calcola Tj");
inline constexpr Text kLeastCopper = N_("Calcola l'area di rame minima");
inline constexpr Text kMostPower = N_("Calcola la potenza massima");

// The notices; %1 an area in mm², %2 another.
inline constexpr Text kNoCurve = N_("Scegli dall'elenco il contenitore e la scheda.");
inline constexpr Text kAreaNegative = N_("L'area di rame A non può essere negativa!");
inline constexpr Text kPdNegative = N_("La potenza Pd non può essere negativa!");
inline constexpr Text kPdZero = N_("La potenza Pd deve essere maggiore di zero!");
inline constexpr Text kRjcNegative = N_("La resistenza termica Rjc non può essere negativa!");
inline constexpr Text kTaNotBelowTj = N_("Funzionamento impossibile. Deve essere Ta < Tj max");
inline constexpr Text kAreaBelowCurve = N_(
    "L'area di rame A = %1 mm² è minore della più piccola della curva pubblicata, %2 mm²: sotto di essa la curva non dice nulla, e nessun valore è dal lato sicuro. Scrivi un'area di almeno %2 mm².");
inline constexpr Text kAreaAboveCurve = N_(
    "L'area di rame A = %1 mm² è maggiore della più grande della curva pubblicata, %2 mm²: la curva non si estrapola, e Rja è quella di %2 mm², dal lato sicuro (più rame la abbasserebbe ancora).");
// %1 the board's area in cm², %2 the copper disc's area around the pad.
inline constexpr Text kBoardBelowCopper = N_(
    "La scheda, %1 cm², è più piccola del rame che deve portare, %2 cm²: scrivi un'area della scheda più grande o un'area di rame A più piccola.");
// %1 the board's area in cm², %2 what the curve's smallest area takes.
inline constexpr Text kBoardTooSmall = N_(
    "La scheda, %1 cm², è troppo piccola per stimare Rja di questo contenitore: già la più piccola area di rame della sua curva conta su %2 cm² di scheda intorno al contenitore. Scrivi un'area della scheda di almeno %2 cm².");
inline constexpr Text kBoardOutOfRange = N_(
    "La stima vale per schede da 1 a 10000 cm² di FR4 spesso da 0.2 a 6 mm, con rame da 5 a 500 µm: scrivi misure dentro questi limiti, o lascia vuoti i campi della scheda per usare la curva.");
// %1 how far Tj passes Tj max, in °C.
inline constexpr Text kTjAboveMax = N_(
    "Tj supera Tj max di %1 °C: aumenta l'area di rame, scegli un contenitore più grande o diminuisci Pd.");
inline constexpr Text kRjcAboveRja = N_(
    "Rjc è maggiore di Rja: il contenitore non può essere più freddo dell'aria, e Tc è presa uguale a Ta. Controlla Rjc.");
// %1 the smallest area of the curve, up to the whole mm².
inline constexpr Text kSmallestSuffices =
    N_("Basta la piazzola più piccola della curva pubblicata: con %1 mm² Tj resta entro Tj max.");
// %1 the largest area of the curve, %2 by how much Tj passes Tj max there.
inline constexpr Text kNoAreaEnough = N_(
    "Nessuna area della curva basta: anche con %1 mm² di rame Tj supera Tj max di %2 °C. Scegli un contenitore più grande, una scheda più grande o con più strati di rame, o diminuisci Pd.");
inline constexpr Text kNoPowerAllowed = N_(
    "Con questi dati la potenza massima è praticamente zero: Tj max, arrotondata per difetto al decimo, non supera Ta di quanto serve. Controlla i dati inseriti.");
inline constexpr Text kPowerOutOfRange = N_(
    "Risultato fuori scala: la potenza calcolata è troppo grande per essere mostrata. Controlla i dati inseriti.");

// The record's lines.
inline constexpr Text kSourceLine = N_("Fonte: %1; area A: %2");
inline constexpr Text kBetweenCurved = N_(
    "Tra due punti pubblicati vicini: Rja = a + b / (c + A), per entrambi, con c = %1 mm² per tutta la curva (scarto tipico dai punti non usati entro 0,5 %)");
inline constexpr Text kOwnBoard = N_(
    "La curva vale per la scheda su cui è stata misurata, in aria ferma e con il die del costruttore: un'altra scheda, un altro spessore di rame o numero di strati, aria forzata, un dissipatore o parti calde vicine cambiano Rja.");
inline constexpr Text kBetweenStraight =
    N_("Tra i due punti pubblicati: la retta per entrambi, sopra la curva vera, dal lato sicuro");
// An estimate on another board; %1 … %3 its board, %4 … %6 the curve's.
inline constexpr Text kEstimateBoard = N_(
    "Stima per un'altra scheda (la scheda come aletta circolare, con il metodo di onsemi AND8222): %1 cm², FR4 %2 mm, rame %3 µm; quella della curva: %4 cm², FR4 %5 mm, rame %6 µm");
inline constexpr Text kEstimateAssumed = N_(
    "La fonte non dà tutte le misure della sua scheda: quelle mancanti sono prese dalla scheda JEDEC 1s, 76.2 × 114.3 × 1.6 mm.");
inline constexpr Text kEstimateHolds = N_(
    "È una stima, non una curva misurata: aria ferma, scheda orizzontale, il rame dell'area A su uno strato, nessuna parte calda vicina. La sua banda, ± 20 % della resistenza della scheda, copre lo scarto del metodo dai punti pubblicati tenuti fuori dal suo adattamento (al massimo 19 %); i calcoli usano il suo bordo alto.");
inline constexpr Text kEstimateNoWorse = N_(
    "La tua scheda non è più piccola, più sottile o di rame più sottile di quella della curva: non raffredda peggio, e il bordo alto della stima non sale sopra la curva.");
// %1 the area, %2 the curve's Rja there, %3 the fin's board resistance on
// the other board, %4 on the curve's, %5 the estimate, %6 and %7 its band,
// %8 the high edge rounded up.
inline constexpr Text kEstimateAt = N_(
    "Rja stimata a A = %1 mm² = Rja della curva + Rscheda tua − Rscheda della curva = %2 + %3 − %4 = %5 °C/W; banda %6 … %7 °C/W; il bordo alto, arrotondato per eccesso: %8 °C/W");
inline constexpr Text kRjaAt =
    N_("Rja della curva a A = %1 mm² = %2 °C/W, arrotondata per eccesso a %3 °C/W");
// A package's envelope over its makers' curves; %1 how many curves, %2 the
// largest of their smallest areas.
inline constexpr Text kEnvelope = N_(
    "Inviluppo superiore delle %1 curve pubblicate per questo contenitore, ognuna del die e della piazzola del suo dispositivo: a ogni area la Rja più alta tra le loro, da %2 mm², la più grande delle loro aree minime; oltre l'area più grande di una curva conta il suo valore lì, che più rame può solo abbassare.");
// %1 the curve's name, %2 the area it is read at, %3 its Rja there.
inline constexpr Text kEnvelopeCurveAt = N_("%1: Rja a A = %2 mm² = %3 °C/W");
// %1 the curve's name, %2 the area, %3 the curve's Rja, %4 and %5 the fin's
// board resistance on the other board and on the curve's, %6 the estimate,
// %7 and %8 its band.
inline constexpr Text kEnvelopeEstimateAt =
    N_("%1: Rja stimata a A = %2 mm² = %3 + %4 − %5 = %6 °C/W; banda %7 … %8 °C/W");
// %1 the area, %2 the curve giving the envelope, %3 the envelope's Rja,
// %4 the same rounded up.
inline constexpr Text kEnvelopeAt = N_(
    "Inviluppo a A = %1 mm²: la Rja più alta è quella di %2, %3 °C/W, arrotondata per eccesso a %4 °C/W");
// %1 the area, %2 and %3 the band's edges, %4 the curve giving the high
// edge, %5 the high edge rounded up.
inline constexpr Text kEnvelopeBand = N_(
    "Inviluppo a A = %1 mm²: la banda va dal bordo basso più basso al bordo alto più alto delle curve, %2 … %3 °C/W, il bordo alto di %4; arrotondato per eccesso: %5 °C/W");
// One maker's curve of a package that has others; %1 the envelope's Rja at
// the same area and board, %2 the envelope's name.
inline constexpr Text kOneMaker = N_(
    "Questa curva vale per il die e la piazzola del suo dispositivo: alla stessa area l'inviluppo delle curve del contenitore (%2) dà %1 °C/W. Per un dispositivo di un altro costruttore scegli l'inviluppo.");
inline constexpr Text kTj = N_("Tj = Ta + Pd × Rja = %1 + %2 × %3 = %4 °C");
inline constexpr Text kTc = N_("Tc = Tj − Pd × Rjc = %1 − %2 × %3 = %4 °C");
inline constexpr Text kTcAtTa = N_("Tc = Ta = %1 °C");
inline constexpr Text kNoTc = N_("Rjc non data: Tc non si calcola");
inline constexpr Text kMargin = N_("Margine = Tj max − Tj = %1 − %2 = %3 °C");
inline constexpr Text kRjaNeeded = N_(
    "Rja massima = (Tj max − Ta) / Pd = (%1 − %2) / %3 = %4 °C/W, per difetto al decimo: %5 °C/W");
inline constexpr Text kAreaFound =
    N_("A min = l'area della curva con Rja = %1 °C/W, %2 mm², arrotondata per eccesso a %3 mm²");
inline constexpr Text kPdMax =
    N_("Pd max = (Tj max − Ta) / Rja = (%1 − %2) / %3 = %4 W, arrotondata per difetto a %5 W");

// The plot.
inline constexpr Text kPlotName = N_("Grafico di Rja contro l'area di rame");
inline constexpr Text kPlotDescription = N_(
    "Rja del contenitore %1 scende al crescere dell'area di rame, da %2 a %3 mm². Punto di lavoro: A %4, Rja %5.");
inline constexpr Text kPublished = N_("Punti pubblicati");
inline constexpr Text kCurve = N_("Curva tra i punti");
inline constexpr Text kWorkingPoint = N_("Punto di lavoro: A %1, Rja %2");
inline constexpr Text kRjaLimit = N_("Rja massima per Tj max, %1");
inline constexpr Text kEstimate = N_("Stima per la tua scheda");
inline constexpr Text kEstimateHigh = N_("Bordo alto della stima, usato");
inline constexpr Text kEstimateLow = N_("Bordo basso della stima");
inline constexpr Text kPlotEstimated =
    N_("Stima per un'altra scheda, con la sua banda d'incertezza: i calcoli usano il bordo alto.");
inline constexpr Text kPublishedColumn = N_("Rja pubblicata");
inline constexpr Text kEstimateColumn = N_("Rja stimata, banda");
inline constexpr Text kCurveColumn = N_("Rja della curva");

// Each field the commands check, with its two notices.
inline constexpr FieldCheck kAreaCheck = {"", N_("Hai dimenticato di scrivere l'area di rame (A)"),
                                          N_("Errore di inserimento dati per l'area di rame (A).")};
inline constexpr FieldCheck kPdCheck = {
    "", N_("Hai dimenticato di scrivere la potenza dissipata dal dispositivo (Pd)"),
    N_("Errore di inserimento dati per la potenza dissipata dal dispositivo (Pd).")};
inline constexpr FieldCheck kTaCheck = {
    "", N_("Hai dimenticato di scrivere la temperatura dell'aria ambiente (Ta)"),
    N_("Errore di inserimento dati per la temperatura dell'aria ambiente (Ta).")};
inline constexpr FieldCheck kTjMaxCheck = {
    "", N_("Hai dimenticato di scrivere la temperatura massima ammessa per la giunzione (Tj max)"),
    N_("Errore di inserimento dati per la temperatura massima ammessa per la giunzione (Tj max).")};
inline constexpr Text kMalformedBoardArea =
    N_("Errore di inserimento dati per l'area della scheda (A scheda).");
inline constexpr Text kMalformedBoardThickness =
    N_("Errore di inserimento dati per lo spessore della scheda (Spessore).");
inline constexpr Text kMalformedCopperThickness =
    N_("Errore di inserimento dati per lo spessore del rame (Rame).");
inline constexpr Text kMalformedRjc =
    N_("Errore di inserimento dati per la resistenza termica giunzione contenitore (Rjc).");

} // namespace calc::board_copper_text
