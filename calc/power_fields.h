#pragma once

#include "field_table.h"

namespace calc {

// The nine fields of the sizing from dissipable powers, in the order checked.
// The recalculation on the same window checks its first five rows too.
inline constexpr FieldRow kPowerSizingFields[] = {
    {"Text10",
     "Hai dimenticato di scrivere la temperatura max della giunzione per cui il costruttore "
     "fornisce le potenze max dissipabili: Pd aria libera o Pd case",
     "Errore di inserimento dati per la temperatura max della giunzione per cui il costruttore "
     "fornisce le potenze max dissipabili: Pd aria libera o Pd case ."},
    {"Text9",
     "Hai dimenticato di scrivere la temperatura ambiente (aria libera) per cui il costruttore "
     "fornisce la potenza max dissipabile: Pd aria libera ",
     "Errore di inserimento dati per la temperatura ambiente (aria libera) per cui il costruttore "
     "fornisce la potenza max dissipabile: Pd aria libera ."},
    {"Text7",
     "Hai dimenticato di scrivere la temperatura del case o del tab per cui il costruttore "
     "fornisce la potenza max dissipabile: Pd case",
     "Errore di inserimento dati per la Temperatura del case o del tab per cui il costruttore "
     "fornisce la potenza max dissipabile: Pd case."},
    {"Text1",
     "Hai dimenticato di scrivere la potenza dissipabile massima in aria libera a Ta costruttore e "
     "giunzione a Tj max costruttore",
     "Errore di inserimento dati per la potenza dissipabile massima in aria libera a Ta "
     "costruttore e giunzione a Tj max costruttore ."},
    {"Text5",
     "Hai dimenticato di scrivere la potenza dissipabile massima con il contenitore mantenuto a "
     "Tc costruttore e giunzione a Tj max costruttore  ",
     "Errore di inserimento dati per la potenza dissipabile massima con il contenitore mantenuto "
     "a Tc costruttore e giunzione a Tj max costruttore ."},
    {"Text2",
     "Hai dimenticato di scrivere la potenza dissipata dal dispositivo nelle effettive condizioni "
     "di lavoro",
     "Errore di inserimento dati per la potenza dissipata dal dispositivo nelle effettive "
     "condizioni di lavoro."},
    {"Text3", "Hai dimenticato di scrivere la temperatura max desiderata per la giunzione",
     "Errore di inserimento dati per la temperatura max desiderata per la giunzione ."},
    {"Text4", "Hai dimenticato di scrivere la temperatura max ammessa per l'ambiente (aria)",
     "Errore di inserimento dati per la temperatura max ammessa per l'ambiente (aria) ."},
    {"Text6",
     "Hai dimenticato di scrivere la resistenza termica contenitore-dissipatore ( circa 1 °C / W )",
     "Errore di inserimento dati per la resistenza termica contenitore-dissipatore ( circa 1 °C / "
     "W )."},
};

} // namespace calc
