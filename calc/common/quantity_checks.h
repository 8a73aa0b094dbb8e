// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/text_mark.h"
#include "numbers/field_check.h"

// The notices of a field that asks for one quantity, whatever window it is
// on: a window puts them on its own field with on(). A calculator whose
// field asks for something of its own writes its notices in its folder.
namespace calc::checks::quantity {

// The maximum junction temperature wanted.
inline constexpr FieldCheck kTjMax = {
    {},
    N_("Hai dimenticato di scrivere la temperatura desiderata massima della giunzione (Tj)"),
    N_("Errore di inserimento dati per la temperatura desiderata massima della giunzione (Tj) .")};
// The ambient temperature.
inline constexpr FieldCheck kTa = {
    {},
    NC_("quantity_checks:kTa", "Hai dimenticato di scrivere la temperatura ambiente (Ta)"),
    N_("Errore di inserimento dati per la temperatura ambiente (Ta) .")};
// The case-to-sink resistance.
inline constexpr FieldCheck kRcs = {
    {},
    N_("Hai dimenticato di scrivere la resistenza termica contenitore dissipatore (Rcs)"),
    N_("Errore di inserimento dati per la resistenza termica contenitore dissipatore (Rcs) .")};
// The sink-to-ambient resistance.
inline constexpr FieldCheck kRsa = {
    {},
    N_("Hai dimenticato di scrivere la resistenza termica dissipatore ambiente Rsa"),
    N_("Errore di inserimento dati per la resistenza termica dissipatore ambiente Rsa.")};

} // namespace calc::checks::quantity
