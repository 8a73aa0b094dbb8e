#pragma once

#include "field_table.h"

namespace calc {

// The six fields of the sizing from thermal resistances, in the order checked.
// The recalculation on the same window and the verification check some of
// the same rows.
inline constexpr FieldRow kResistanceSizingFields[] = {
    {"Text1",
     "Hai dimenticato di scrivere la resistenza termica giunzione ambiente in aria libera Rja  ",
     "Errore di inserimento dati per la resistenza termica giunzione ambiente in aria libera Rja."},
    {"Text2",
     "Hai dimenticato di scrivere la potenza dissipata dal dispositivo nelle effettive condizioni "
     "di lavoro (Pd)",
     "Errore di inserimento dati per la potenza dissipata dal dispositivo nelle effettive "
     "condizioni di lavoro."},
    {"Text3", "Hai dimenticato di scrivere la temperatura desiderata massima della giunzione (Tj)",
     "Errore di inserimento dati per la temperatura desiderata massima della giunzione (Tj) ."},
    {"Text4", "Hai dimenticato di scrivere la temperatura massima ammessa per l'ambiente (Ta)",
     "Errore di inserimento dati per la temperatura massima ammessa per l'ambiente (Ta) ."},
    {"Text5", "Hai dimenticato di scrivere la resistenza termica giunzione contenitore (Rjc)",
     "Errore di inserimento dati per la resistenza termica giunzione contenitore (Rjc) ."},
    {"Text6", "Hai dimenticato di scrivere la resistenza termica contenitore dissipatore (Rcs)",
     "Errore di inserimento dati per la resistenza termica contenitore dissipatore (Rcs) ."},
};

} // namespace calc
