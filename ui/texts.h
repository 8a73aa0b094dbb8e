// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

#include <QString>

// The texts the windows show or tell a screen reader beyond those of their
// Designer forms, each written once.
namespace view::text {

inline const QString kNoticeCaption = QStringLiteral("Calvento");

// How to run an option from the keyboard, as a screen reader reads it.
inline const QString kOpenCalculatorHowTo = QStringLiteral("Premi Invio per aprire il calcolo");
inline const QString kExampleHowTo = QStringLiteral("Premi Invio per inserire l'esempio");
inline const QString kClearHowTo = QStringLiteral("Premi Invio per azzerare tutti i dati");

// The circuit picture, for whoever cannot see it.
inline const QString kCircuitName = QStringLiteral("Circuito termico equivalente");
inline const QString kCircuitDescription = QStringLiteral(
    "La potenza Pd scorre dalla giunzione, a temperatura Tj, attraverso la resistenza termica giunzione-contenitore Rjc al contenitore, a temperatura Tc; poi attraverso la resistenza contenitore-dissipatore Rcs al dissipatore, a temperatura Ts; infine attraverso la resistenza dissipatore-ambiente Rsa all'aria ambiente, a temperatura Ta.");

// The circuit picture after a calculation.
inline const QString kCircuitFreeAir = QStringLiteral("senza dissipatore");
inline const QString kCircuitNumbers = QStringLiteral(
    "Pd %1 scorre dalla giunzione, Tj %2, attraverso Rjc %3 al contenitore, Tc %4; attraverso Rcs %5 al dissipatore, Ts %6; attraverso Rsa %7 all'aria ambiente, Ta %8.");
inline const QString kCircuitFreeAirNumbers = QStringLiteral(
    "Senza dissipatore, il dispositivo in aria libera: Pd %1 scorre dalla giunzione, Tj %2, attraverso Rja %3 all'aria ambiente, Ta %4.");

// Copying the results and saving the design record.
inline const QString kCopyAction = QStringLiteral("Copia dati e risultati");
inline const QString kSaveAction = QStringLiteral("Salva relazione PDF…");
inline const QString kNothingCalculated = QStringLiteral(
    "Non c'è ancora nessun calcolo da copiare o da salvare: inserisci i dati ed esegui prima il calcolo.");
inline const QString kChangedSince = QStringLiteral("Dati modificati dopo l'ultimo calcolo");
inline const QString kInputsHeading = QStringLiteral("Dati");
inline const QString kResultsHeading = QStringLiteral("Risultati");
inline const QString kNoticesHeading = QStringLiteral("Avvisi");
inline const QString kNoNotices = QStringLiteral("Nessun avviso.");
inline const QString kFormulasHeading = QStringLiteral("Formule");
inline const QString kCircuitHeading = QStringLiteral("Circuito termico");
inline const QString kReportTitle = QStringLiteral("Calvento - relazione di progetto termico");
inline const QString kReportDate = QStringLiteral("Data: %1");
inline const QString kReportFileName = QStringLiteral("Calvento - %1 - %2.pdf");
inline const QString kSaveDialogTitle = QStringLiteral("Salva relazione PDF");
inline const QString kSaveDialogFilter = QStringLiteral("Documenti PDF (*.pdf)");
inline const QString kSaveFailed =
    QStringLiteral("Impossibile salvare la relazione PDF in «%1»: %2");

// The question each calculator answers, at the head of its design record.
inline const QString kQuestionResistances = QStringLiteral(
    "Serve un dissipatore, e di quale resistenza termica Rsa massima, dati la resistenza termica giunzione-ambiente Rja e giunzione-contenitore Rjc del dispositivo?");
inline const QString kQuestionPowers = QStringLiteral(
    "Serve un dissipatore, e di quale resistenza termica Rsa massima, date le potenze massime dissipabili dichiarate dal costruttore?");
inline const QString kQuestionVerification = QStringLiteral(
    "Con un dissipatore di resistenza termica Rsa nota, a quali temperature si portano il contenitore (Tc) e la giunzione (Tj)?");

} // namespace view::text
