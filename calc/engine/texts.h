// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The program's own texts beyond the windows' controls, notices and formulas,
// each written once: what a screen reader is told, the picture's words, copy
// and the design record.
namespace calc::text {

inline constexpr std::string_view kNoticeCaption = "Calvento";

// How to run an option from the keyboard, as a screen reader reads it.
inline constexpr std::string_view kOpenCalculatorHowTo = "Premi Invio per aprire il calcolo";
inline constexpr std::string_view kExampleHowTo = "Premi Invio per inserire l'esempio";
inline constexpr std::string_view kClearHowTo = "Premi Invio per azzerare tutti i dati";

// The circuit picture, for whoever cannot see it.
inline constexpr std::string_view kCircuitName = "Circuito termico equivalente";
inline constexpr std::string_view kCircuitDescription =
    "La potenza Pd scorre dalla giunzione, a temperatura Tj, attraverso la resistenza termica giunzione-contenitore Rjc al contenitore, a temperatura Tc; poi attraverso la resistenza contenitore-dissipatore Rcs al dissipatore, a temperatura Ts; infine attraverso la resistenza dissipatore-ambiente Rsa all'aria ambiente, a temperatura Ta.";

// The circuit picture after a calculation.
inline constexpr std::string_view kCircuitFreeAir = "senza dissipatore";
inline constexpr std::string_view kCircuitNumbers =
    "Pd %1 scorre dalla giunzione, Tj %2, attraverso Rjc %3 al contenitore, Tc %4; attraverso Rcs %5 al dissipatore, Ts %6; attraverso Rsa %7 all'aria ambiente, Ta %8.";
inline constexpr std::string_view kCircuitFreeAirNumbers =
    "Senza dissipatore, il dispositivo in aria libera: Pd %1 scorre dalla giunzione, Tj %2, attraverso Rja %3 all'aria ambiente, Ta %4.";

// The star of several devices on one sink: each device's branch, then the
// sink's.
inline constexpr std::string_view kStarDescription =
    "Più dispositivi su un dissipatore: ogni dispositivo porta la sua potenza Pd dalla giunzione, a temperatura Tj, attraverso la sua Rjc al contenitore, a temperatura Tc, e attraverso la sua Rcs al dissipatore comune, a temperatura Ts; la potenza totale P scorre poi attraverso Rsa all'aria ambiente, a temperatura Ta.";
inline constexpr std::string_view kStarBranchNumbers =
    "dispositivo %1: Pd %2 dalla giunzione, Tj %3, attraverso Rjc %4 al contenitore, Tc %5, attraverso Rcs %6 al dissipatore; ";
inline constexpr std::string_view kStarSinkNumbers =
    "in tutto P %1 dal dissipatore, Ts %2, attraverso Rsa %3 all'aria ambiente, Ta %4.";
// What marks the device that limits the sink, in words.
inline constexpr std::string_view kLimitingMark = "limita il dissipatore";
// A device named in a notice or the picture: its number, and its name when
// the user gave one.
inline constexpr std::string_view kNamedDevice = "%1 (%2)";
// The question the window of several devices answers, at the head of its
// design record.
inline constexpr std::string_view kQuestionSharedSink =
    "Su un dissipatore sono montati più dispositivi: quale resistenza termica Rsa massima deve avere, e a quali temperature si portano i loro contenitori (Tc) e le loro giunzioni (Tj)?";

// Copying the results and saving the design record.
inline constexpr std::string_view kCopyAction = "Copia dati e risultati del calcolo";
inline constexpr std::string_view kSaveAction = "Salva relazione PDF…";
inline constexpr std::string_view kNothingCalculated =
    "Non c'è ancora nessun calcolo da copiare o da salvare: inserisci i dati ed esegui prima il calcolo.";
// After a command that ended in a refusal the window holds no result of it.
inline constexpr std::string_view kLastRunRefused =
    "L'ultimo calcolo non ha dato risultati: non c'è nulla da copiare o da salvare. Correggi i dati ed esegui di nuovo il calcolo.";
inline constexpr std::string_view kChangedSince = "Dati modificati dopo l'ultimo calcolo";
inline constexpr std::string_view kInputsHeading = "Dati";
inline constexpr std::string_view kResultsHeading = "Risultati";
inline constexpr std::string_view kNoticesHeading = "Avvisi";
inline constexpr std::string_view kNoNotices = "Nessun avviso.";
inline constexpr std::string_view kFormulasHeading = "Formule";
inline constexpr std::string_view kCircuitHeading = "Circuito termico";
inline constexpr std::string_view kReportTitle = "Calvento - relazione di progetto termico";
inline constexpr std::string_view kReportDate = "Data: %1";
// The months, as a record's date names them.
inline constexpr std::string_view kMonths[] = {"gennaio",   "febbraio", "marzo",    "aprile",
                                               "maggio",    "giugno",   "luglio",   "agosto",
                                               "settembre", "ottobre",  "novembre", "dicembre"};
inline constexpr std::string_view kReportFileName = "Calvento - %1 - %2.pdf";
inline constexpr std::string_view kSaveDialogTitle = "Salva relazione PDF";
inline constexpr std::string_view kSaveDialogFilter = "Documenti PDF (*.pdf)";
// Why a record could not be saved, after kSaveFailed.
inline constexpr std::string_view kSaveFolderMissing = "la cartella non esiste.";
inline constexpr std::string_view kSaveNotPermitted =
    "non hai il permesso di scrivere in questa cartella.";
inline constexpr std::string_view kSaveWriteFailed =
    "il file non può essere scritto qui (disco pieno, di sola lettura o non disponibile).";
inline constexpr std::string_view kSaveFailed = "Impossibile salvare la relazione PDF in «%1»: %2";

} // namespace calc::text
