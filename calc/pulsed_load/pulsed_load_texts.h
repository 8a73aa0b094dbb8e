// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pulsed-load calculator's own texts: its notices, the formulas of its
// record, its plots' words, the question it answers and why a design of it
// cannot be opened. Each text is written once, here.
#include "common/formulas.h"
#include "common/notices.h"
#include "engine/texts.h"
#include "language/text_mark.h"

#include <string_view>

namespace calc::notice {

// A pulsed load; "%1" is the number of a stage of the network.
namespace pulsed {
inline constexpr Text kMissingR =
    N_("Hai dimenticato di scrivere la resistenza R%1 della rete di Foster");
inline constexpr Text kMalformedR =
    N_("Errore di inserimento dati per la resistenza R%1 della rete di Foster.");
inline constexpr Text kMissingTau =
    N_("Hai dimenticato di scrivere la costante di tempo τ%1 della rete di Foster");
inline constexpr Text kMalformedTau =
    N_("Errore di inserimento dati per la costante di tempo τ%1 della rete di Foster.");
inline constexpr Text kMissingPpk =
    N_("Hai dimenticato di scrivere la potenza di picco dell'impulso (Ppk)");
inline constexpr Text kMalformedPpk =
    N_("Errore di inserimento dati per la potenza di picco dell'impulso (Ppk).");
inline constexpr Text kMissingTp = N_("Hai dimenticato di scrivere la durata dell'impulso (tp)");
inline constexpr Text kMalformedTp =
    N_("Errore di inserimento dati per la durata dell'impulso (tp).");
// T may be left empty: one single pulse.
inline constexpr Text kMalformedPeriod =
    N_("Errore di inserimento dati per il periodo degli impulsi (T).");
inline constexpr Text kNoStage = N_("Inserisci almeno una coppia R, τ della rete di Foster.");
inline constexpr Text kStageResistance =
    N_("La resistenza R%1 della rete di Foster deve essere maggiore di zero!");
inline constexpr Text kStageTimeNegative =
    N_("La costante di tempo τ%1 della rete di Foster non può essere negativa!");
inline constexpr Text kTaNotBelowTj = N_("Funzionamento impossibile. Deve essere Ta < Tj max");
inline constexpr Text kPpkNegative = N_("La potenza di picco Ppk non può essere negativa!");
inline constexpr Text kPpkZero = N_("La potenza di picco Ppk non può essere zero!");
inline constexpr Text kTpNotPositive =
    N_("La durata dell'impulso tp deve essere maggiore di zero!");
inline constexpr Text kPeriodNotAboveTp = N_(
    "Il periodo T non può essere minore della durata dell'impulso tp. Lascia T vuoto per un impulso singolo.");
inline constexpr Text kSinkPathNegative =
    N_("Le resistenze termiche Rcs e Rsa non possono essere negative!");
// %1: how far the peak passes Tj max, in °C.
inline constexpr Text kPeakAboveTjMax = N_(
    "La temperatura di picco della giunzione supera Tj max di %1 °C: diminuisci la potenza di picco Ppk o la durata tp, o allunga il periodo T.");
inline constexpr Text kPeakAboveTjMaxOnePulse = N_(
    "La temperatura di picco della giunzione supera Tj max di %1 °C: diminuisci la potenza di picco Ppk o la durata tp.");
inline constexpr Text kPeakAtTjMax =
    N_("La temperatura di picco della giunzione raggiunge Tj max: sei al limite di funzionamento.");
// %1: how far the pulse alone takes the junction past Tj max, in °C.
inline constexpr Text kNoSinkGoodEnough = N_(
    "Nessun dissipatore è abbastanza buono: anche con il dissipatore alla temperatura ambiente, l'impulso porta la giunzione oltre Tj max di %1 °C. Diminuisci la potenza di picco Ppk o la durata tp, o allunga il periodo T.");
inline constexpr Text kReachesTjMaxWithSinkAtTa = N_(
    "Nessun dissipatore è abbastanza buono: anche con il dissipatore alla temperatura ambiente, l'impulso porta la giunzione a Tj max; servirebbe un dissipatore ideale, di Rsa zero.");
inline constexpr Text kAnySink = N_(
    "Con questo impulso singolo la giunzione resta entro Tj max con qualunque dissipatore: Rsa non ha un massimo.");
// The sink's heat capacity may be left empty: a sink without it.
inline constexpr Text kMalformedCsa =
    N_("Errore di inserimento dati per la capacità termica del dissipatore (Csa).");
inline constexpr Text kCsaNegative =
    N_("La capacità termica del dissipatore Csa non può essere negativa!");
// %1: the earliest time the data covers, in s; %2: the slope taken below it.
inline constexpr Text kShortPulse = N_(
    "L'impulso è più breve del primo istante coperto dai dati (%1 s): lì la rete di Foster non descrive il chip. Sotto quell'istante Zth cresce come t elevato a %2, la pendenza che la curva ha in quel punto sugli assi logaritmici e mai più di ½, come la salita del calore che si diffonde nel chip.");
// The 200 °C notices where even a sink of Rsa 0 leaves the peak at or past
// 200 °C: no sink helps.
inline constexpr Text kPulsedTjAbove200 = N_(
    "Non esiste ancora un dispositivo che sopporti temperature della giunzione maggiori di 200 °C. Anche un dissipatore ideale, di Rsa zero, non basta: diminuisci la potenza di picco Ppk o la durata tp, o allunga il periodo T.");
inline constexpr Text kPulsedTjAt200 = N_(
    "Temperature della giunzione uguali a 200 °C sono al limite di funzionamento. Anche un dissipatore ideale, di Rsa zero, non basta: diminuisci la potenza di picco Ppk o la durata tp, o allunga il periodo T.");
inline constexpr Text kAmbientNetworkNoSink =
    N_("La rete di Foster arriva fino all'aria ambiente: non c'è un dissipatore da calcolare.");
inline constexpr Text kPowerOutOfRange = N_(
    "Risultato fuori scala: la potenza di picco calcolata è troppo grande per essere mostrata. Controlla i dati inseriti.");
inline constexpr Text kNoPulseAllowed = N_(
    "Con questi dati la potenza di picco massima è praticamente zero: nessun impulso è ammesso. Controlla i dati inseriti.");
inline constexpr Text kRthOutOfRange = N_(
    "Risultato fuori scala: la resistenza termica della rete (somma delle R) è troppo grande per essere calcolata. Controlla i dati inseriti.");
} // namespace pulsed

} // namespace calc::notice

namespace calc::formula {

// A pulsed load, on the whole path from the junction to the air, bounded so
// that no chain of layers with the data's Zth is hotter: the data's pairs
// with the case held, then Rcs and the sink as two more pairs (R'i, τ'i).
// Zeff is the junction's rise per watt at the end of a pulse: of one single
// pulse, or of a train in its steady state.
inline constexpr Pattern kNetworkRth = N_("Rth = %1 = %2 °C/W");
inline constexpr Pattern kDuty = N_("D = tp / T = %1 / %2 = %3");
inline constexpr Pattern kSinglePulse = N_("Impulso singolo: D = 0");
// %1 the precision of the data in %, %2 τ*.
inline constexpr Pattern kBoundModel = N_(
    "Limite superiore: ogni catena di strati la cui Zth a contenitore fermo è quella dei dati entro il %1 % porta il calore all'interfaccia e al dissipatore non più in fretta della sua costante di tempo più lenta, che è almeno τ* = %2 s: Rcs e il dissipatore si aggiungono alla rete come le coppie (Rcs, τ*) e (Rsa, il maggiore tra Rsa × Csa e τ*)");
inline constexpr Pattern kPathToCase =
    N_("Rcs = %1 °C/W, dissipatore con Csa = %2 J/°C e Rsa = %3 °C/W");
inline constexpr Pattern kPathNoCsa = N_(
    "Rcs = %1 °C/W, Rsa = %2 °C/W; Csa non data: il limite è il più caldo per ogni Csa da 0 a ∞, quello di Csa = 0, e vale per qualunque dissipatore di questa Rsa.");
inline constexpr Pattern kPathToAmbient = N_("Percorso giunzione-aria: la rete del costruttore");
// %1: the pairs, each "R'i = … °C/W, τ'i = … s".
inline constexpr Pattern kPathNetwork = N_("Rete di Foster del limite: %1");
inline constexpr Pattern kPathPair = N_("R'%1 = %2 °C/W, τ'%1 = %3 s");
inline constexpr Pattern kZthOnePulse = N_("Zeff = Zth(tp) = Σ R'i × (1 − e^(−tp/τ'i)) = %1 °C/W");
inline constexpr Pattern kZeffTrain =
    N_("Zeff = Σ R'i × (1 − e^(−tp/τ'i)) / (1 − e^(−T/τ'i)) = %1 °C/W");
// The short-time rule: %1 the earliest time the data covers, %2 Zth there,
// %3 tp, %4 the slope, %5 the rule's value, %6 Zeff.
inline constexpr Pattern kShortPulseRule = N_(
    "tp < t0 = %1 s, il primo istante coperto dai dati: Zth(tp) = Zth(t0) × (tp / t0)^s, con s la pendenza log-log della curva a t0, mai più di ½: %2 × (%3 / %1)^%4 = %5 °C/W, mai meno della rete; Zeff = %6 °C/W");
// %1 the device's own lowest with the case held, %2 what Rcs and the sink
// add at most, %3 their sum.
inline constexpr Pattern kLowestRise = N_(
    "Zmin = Σ Ri × (1 − e^(−tp/τi)) × e^(−(T − tp)/τi) / (1 − e^(−T/τi)) della rete, più il massimo che aggiungono Rcs e il dissipatore = %1 + %2 = %3 °C/W");
inline constexpr Pattern kCaseRise = N_(
    "Zc = Rcs, che porta al più tutta la potenza dell'impulso, più la coppia del dissipatore, e mai più di Zeff: Zc = %1 °C/W");
inline constexpr Pattern kTcPulsed = N_("Tc = Ta + Ppk × Zc = %1 + %2 × %3 = %4 °C");
inline constexpr Pattern kTcAtTa = N_("Tc = Ta = %1 °C");
inline constexpr Pattern kTjPeak = N_("Tj picco = Ta + Ppk × Zeff = %1 + %2 × %3 = %4 °C");
inline constexpr Pattern kTjLowest = N_("Tj min = Ta + Ppk × Zmin = %1 + %2 × %3 = %4 °C");
inline constexpr Pattern kPulseMargin = N_("Margine = Tj max − Tj picco = %1 − %2 = %3 °C");
// %1 the Tj max the maximum keeps to: the typed one to the tenth below, so
// that no temperature shown reads above it.
inline constexpr Pattern kPpkMax =
    N_("Ppk max = (Tj max − Ta) / Zeff = (%1 − %2) / %3 = %4 W, arrotondata per difetto a %5 W");
inline constexpr Pattern kRsaMaxPulsed = N_(
    "Rsa max = la Rsa più grande con cui Tj picco resta entro %1 °C, cercata sul limite (Tj picco cresce con Rsa) = %2 °C/W, arrotondata per difetto a %3 °C/W");
// The likely value beside the bound: %1 Tj peak of the data's own ladder.
inline constexpr Pattern kLadderEstimate = N_(
    "Stima, non un limite: la rete dei dati presa come la catena di strati del dispositivo (forma di Cauer), con Rcs e il dissipatore, dà Tj picco ≈ %1 °C");
// The same with Csa unknown: %2 the Csa at which it is hottest.
inline constexpr Pattern kLadderEstimateHottest = N_(
    "Stima, non un limite: la rete dei dati presa come la catena di strati del dispositivo (forma di Cauer), con Rcs e il dissipatore, dà al più Tj picco ≈ %1 °C, con Csa = %2 J/°C");

} // namespace calc::formula

namespace calc::text {

namespace plot {
// A pulsed load: the junction in time, and the transient impedance.
inline constexpr std::string_view kPulseTimeName =
    N_("Grafico della temperatura della giunzione nel tempo");
inline constexpr std::string_view kPulseTimeTrain = N_(
    "Durante ogni impulso la giunzione si scalda, nella pausa si raffredda. A regime, in due periodi di %1, va da Tj min %2 all'inizio di ogni impulso a Tj picco %3 alla sua fine, con Tj max %4.");
inline constexpr std::string_view kPulseTimeSingle = N_(
    "Durante l'impulso di %1 la giunzione si scalda da %2 fino a Tj picco %3 alla sua fine, poi si raffredda; Tj max %4.");
inline constexpr std::string_view kJunctionInTime = N_("Tj della giunzione");
inline constexpr std::string_view kPeakPoint = N_("Tj picco %1");
inline constexpr std::string_view kZthName = N_("Grafico dell'impedenza termica transitoria");
inline constexpr std::string_view kZthDescription = N_(
    "L'impedenza termica Zth, dalla giunzione all'aria, cresce con la durata dell'impulso, fino alla resistenza termica del percorso intero, %1, per impulsi lunghi. Punto di lavoro: tp %2, Zeff %3.");
inline constexpr std::string_view kZthOnePulse = N_("Zth, impulso singolo");
inline constexpr std::string_view kZthTrain = N_("Zeff, impulsi con D = %1");
inline constexpr std::string_view kZthPoint = N_("Punto di lavoro: tp %1, Zeff %2");
} // namespace plot

// The question the pulsed-load window answers, at the head of its record.
inline constexpr std::string_view kQuestionPulsedLoad = N_(
    "Un dispositivo lavora a impulsi: a quale temperatura si porta la sua giunzione alla fine di ogni impulso, quale potenza di picco può sopportare e quale resistenza termica Rsa massima deve avere il dissipatore?");

namespace design {
inline constexpr std::string_view kTooManyStages = N_(
    "Impossibile aprire il progetto: la sua rete ha %1 coppie R, τ, e se ne calcolano al più %2.");
} // namespace design

} // namespace calc::text
