// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/controls.h"
#include "common/quantity_checks.h"
#include "language/text_mark.h"
#include "numbers/field_check.h"

// Every field the one-device windows' commands check, with its two notices,
// one named check each; the quantities other calculators ask for too are
// checks by quantity (quantity_checks.h). The commands' tables list these
// checks in the order they run them.
namespace calc::checks {

// The thermal-resistance window.
namespace resistances {
namespace field = controls::resistances;
inline constexpr FieldCheck kRja = {
    field::kRja,
    N_("Hai dimenticato di scrivere la resistenza termica giunzione ambiente in aria libera Rja  "),
    N_("Errore di inserimento dati per la resistenza termica giunzione ambiente in aria libera Rja.")};
inline constexpr FieldCheck kPd = {
    field::kPd,
    N_("Hai dimenticato di scrivere la potenza dissipata dal dispositivo nelle effettive condizioni di lavoro (Pd)"),
    N_("Errore di inserimento dati per la potenza dissipata dal dispositivo nelle effettive condizioni di lavoro.")};
inline constexpr FieldCheck kTjMax = quantity::kTjMax.on(field::kTjMax);
// The recalculation asks for Tj max in other words when it is missing.
inline constexpr FieldCheck kTjMaxRecalculation = {
    field::kTjMax,
    N_("Hai dimenticato di scrivere la temperatura massima ammessa per la giunzione(Tj)"),
    kTjMax.malformed};
inline constexpr FieldCheck kTaMax = {
    field::kTaMax,
    N_("Hai dimenticato di scrivere la temperatura massima ammessa per l'ambiente (Ta)"),
    N_("Errore di inserimento dati per la temperatura massima ammessa per l'ambiente (Ta) .")};
inline constexpr FieldCheck kRjc = {
    field::kRjc,
    N_("Hai dimenticato di scrivere la resistenza termica giunzione contenitore (Rjc)"),
    N_("Errore di inserimento dati per la resistenza termica giunzione contenitore (Rjc) .")};
inline constexpr FieldCheck kRcs = quantity::kRcs.on(field::kRcs);
} // namespace resistances

// Tc on both sizing windows, for the recalculation.
inline constexpr FieldCheck kTc = {
    controls::sizing::kTc,
    N_("Hai dimenticato di scrivere la temperatura del contenitore (case) del dispositivo nelle condizioni di lavoro indicate"),
    N_("Errore di inserimento dati per la temperatura del contenitore (case) del dispositivo nelle condizioni di lavoro indicate .")};

// The dissipable-power window.
namespace powers {
namespace field = controls::powers;
inline constexpr FieldCheck kTjMaxMaker = {
    field::kTjMaxMaker,
    N_("Hai dimenticato di scrivere la temperatura max della giunzione per cui il costruttore fornisce le potenze max dissipabili: Pd aria libera o Pd case"),
    N_("Errore di inserimento dati per la temperatura max della giunzione per cui il costruttore fornisce le potenze max dissipabili: Pd aria libera o Pd case .")};
inline constexpr FieldCheck kTaMaker = {
    field::kTaMaker,
    N_("Hai dimenticato di scrivere la temperatura ambiente (aria libera) per cui il costruttore fornisce la potenza max dissipabile: Pd aria libera "),
    N_("Errore di inserimento dati per la temperatura ambiente (aria libera) per cui il costruttore fornisce la potenza max dissipabile: Pd aria libera .")};
inline constexpr FieldCheck kTcMaker = {
    field::kTcMaker,
    N_("Hai dimenticato di scrivere la temperatura del case o del tab per cui il costruttore fornisce la potenza max dissipabile: Pd case"),
    N_("Errore di inserimento dati per la Temperatura del case o del tab per cui il costruttore fornisce la potenza max dissipabile: Pd case.")};
inline constexpr FieldCheck kPdFreeAir = {
    field::kPdFreeAir,
    N_("Hai dimenticato di scrivere la potenza dissipabile massima in aria libera a Ta costruttore e giunzione a Tj max costruttore"),
    N_("Errore di inserimento dati per la potenza dissipabile massima in aria libera a Ta costruttore e giunzione a Tj max costruttore .")};
inline constexpr FieldCheck kPdCase = {
    field::kPdCase,
    N_("Hai dimenticato di scrivere la potenza dissipabile massima con il contenitore mantenuto a Tc costruttore e giunzione a Tj max costruttore  "),
    N_("Errore di inserimento dati per la potenza dissipabile massima con il contenitore mantenuto a Tc costruttore e giunzione a Tj max costruttore .")};
inline constexpr FieldCheck kPd = {
    field::kPd,
    N_("Hai dimenticato di scrivere la potenza dissipata dal dispositivo nelle effettive condizioni di lavoro"),
    N_("Errore di inserimento dati per la potenza dissipata dal dispositivo nelle effettive condizioni di lavoro.")};
inline constexpr FieldCheck kTjMax = {
    field::kTjMax, N_("Hai dimenticato di scrivere la temperatura max desiderata per la giunzione"),
    N_("Errore di inserimento dati per la temperatura max desiderata per la giunzione .")};
// The recalculation asks for Tj max in other words.
inline constexpr FieldCheck kTjMaxRecalculation = {
    field::kTjMax,
    N_("Hai dimenticato di scrivere la temperatura massima desiderata per la giunzione (Tj max)"),
    N_("Errore di inserimento dati per la temperatura massima desiderata per la giunzione (Tj max) .")};
inline constexpr FieldCheck kTaMax = {
    field::kTaMax,
    N_("Hai dimenticato di scrivere la temperatura max ammessa per l'ambiente (aria)"),
    N_("Errore di inserimento dati per la temperatura max ammessa per l'ambiente (aria) .")};
inline constexpr FieldCheck kRcs = {
    field::kRcs,
    N_("Hai dimenticato di scrivere la resistenza termica contenitore-dissipatore ( circa 1 °C / W )"),
    N_("Errore di inserimento dati per la resistenza termica contenitore-dissipatore ( circa 1 °C / W ).")};
} // namespace powers

// The verification window; Pd, Rjc and Rcs are asked for as on the
// thermal-resistance window.
namespace verification {
namespace field = controls::verification;
inline constexpr FieldCheck kRsa = quantity::kRsa.on(field::kRsa);
inline constexpr FieldCheck kPd = resistances::kPd.on(field::kPd);
inline constexpr FieldCheck kTa = quantity::kTa.on(field::kTa);
inline constexpr FieldCheck kRjc = resistances::kRjc.on(field::kRjc);
inline constexpr FieldCheck kRcs = resistances::kRcs.on(field::kRcs);
} // namespace verification

} // namespace calc::checks
