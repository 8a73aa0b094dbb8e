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

} // namespace view::text
