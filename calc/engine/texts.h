// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/text_mark.h"

#include <string_view>

// The program's own texts beyond the windows' controls, notices and formulas,
// each written once: what a screen reader is told, the picture's words, copy
// and the design record.
namespace calc::text {

inline constexpr std::string_view kNoticeCaption = N_("Calvento");

// The choice of language, in both so that whoever reads either finds it;
// each language by its own name.
inline constexpr std::string_view kLanguageChoice = N_("Lingua / Language");
inline constexpr std::string_view kLanguageNames[] = {N_("Italiano"), N_("English")};

// How to run an option from the keyboard, as a screen reader reads it.
inline constexpr std::string_view kOpenCalculatorHowTo = N_("Premi Invio per aprire il calcolo");
// On the page, under the options, once one is pressed before the program has
// loaded.
// On the page, when a new version of the site has installed and waits.
inline constexpr std::string_view kUpdateReady = N_(
    "È pronta una nuova versione di Calvento: sarà usata quando la pagina verrà chiusa e riaperta.");
inline constexpr std::string_view kOpeningWhenLoaded =
    N_("Il calcolo scelto si apre appena il programma è caricato…");
inline constexpr std::string_view kExampleHowTo = N_("Premi Invio per inserire l'esempio");
inline constexpr std::string_view kClearHowTo = N_("Premi Invio per azzerare tutti i dati");

// The circuit picture, for whoever cannot see it.
inline constexpr std::string_view kCircuitName = N_("Circuito termico equivalente");
inline constexpr std::string_view kCircuitDescription = N_(
    "La potenza Pd scorre dalla giunzione, a temperatura Tj, attraverso la resistenza termica giunzione-contenitore Rjc al contenitore, a temperatura Tc; poi attraverso la resistenza contenitore-dissipatore Rcs al dissipatore, a temperatura Ts; infine attraverso la resistenza dissipatore-ambiente Rsa all'aria ambiente, a temperatura Ta.");

// The device alone, from the junction to the air.
inline constexpr std::string_view kFreeAirDescription = N_(
    "La potenza Pd scorre dalla giunzione, a temperatura Tj, attraverso la resistenza termica giunzione-ambiente Rja all'aria ambiente, a temperatura Ta.");

// The whole path of a pulsed load: with a sink that holds heat, with one
// that does not (Csa not given), or a network that ends in the air.
inline constexpr std::string_view kLadderDescription = N_(
    "La potenza Pd scorre dalla giunzione, a temperatura Tj, attraverso la rete del dispositivo in forma di Cauer, le resistenze R1 … Rn con le capacità termiche C1 … Cn verso l'ambiente, fino al contenitore, a temperatura Tc; poi attraverso Rcs al dissipatore, a temperatura Ts, con la sua capacità termica Csa verso l'ambiente; infine attraverso Rsa all'aria ambiente, a temperatura Ta.");
inline constexpr std::string_view kLadderNoCsaDescription = N_(
    "La potenza Pd scorre dalla giunzione, a temperatura Tj, attraverso la rete del dispositivo in forma di Cauer, le resistenze R1 … Rn con le capacità termiche C1 … Cn verso l'ambiente, fino al contenitore, a temperatura Tc; poi attraverso Rcs al dissipatore, a temperatura Ts, senza capacità termica; infine attraverso Rsa all'aria ambiente, a temperatura Ta.");
inline constexpr std::string_view kLadderToAmbientDescription = N_(
    "La potenza Pd scorre dalla giunzione, a temperatura Tj, attraverso la rete del dispositivo in forma di Cauer, le resistenze R1 … Rn con le capacità termiche C1 … Cn verso l'ambiente, fino all'aria ambiente, a temperatura Ta.");

// The circuit picture after a calculation.
inline constexpr std::string_view kCircuitFreeAir = N_("senza dissipatore");
// The device whose heat sink is its board's copper.
inline constexpr std::string_view kCircuitOnCopper = N_("sul rame della scheda");
inline constexpr std::string_view kCircuitOnCopperNumbers = N_(
    "Il dispositivo sul rame del circuito stampato: Pd %1 scorre dalla giunzione, Tj %2, attraverso Rja %3, rame compreso, all'aria ambiente, Ta %4.");
inline constexpr std::string_view kCircuitNumbers = N_(
    "Pd %1 scorre dalla giunzione, Tj %2, attraverso Rjc %3 al contenitore, Tc %4; attraverso Rcs %5 al dissipatore, Ts %6; attraverso Rsa %7 all'aria ambiente, Ta %8.");
inline constexpr std::string_view kCircuitFreeAirNumbers = N_(
    "Senza dissipatore, il dispositivo in aria libera: Pd %1 scorre dalla giunzione, Tj %2, attraverso Rja %3 all'aria ambiente, Ta %4.");

// The star of several devices on one sink: each device's branch, then the
// sink's.
inline constexpr std::string_view kStarDescription = N_(
    "Più dispositivi su un dissipatore: ogni dispositivo porta la sua potenza Pd dalla giunzione, a temperatura Tj, attraverso la sua Rjc al contenitore, a temperatura Tc, e attraverso la sua Rcs al dissipatore comune, a temperatura Ts; la potenza totale P scorre poi attraverso Rsa all'aria ambiente, a temperatura Ta.");
inline constexpr std::string_view kStarBranchNumbers = N_(
    "dispositivo %1: Pd %2 dalla giunzione, Tj %3, attraverso Rjc %4 al contenitore, Tc %5, attraverso Rcs %6 al dissipatore; ");
inline constexpr std::string_view kStarSinkNumbers =
    N_("in tutto P %1 dal dissipatore, Ts %2, attraverso Rsa %3 all'aria ambiente, Ta %4.");
// What marks the device that limits the sink, in words.
inline constexpr std::string_view kLimitingMark = N_("limita il dissipatore");
// A device named in a notice or the picture: its number, and its name when
// the user gave one.
inline constexpr std::string_view kNamedDevice = "%1 (%2)";

// The plots after a calculation: their names, what a screen reader is told
// of them, their axes, legends and tables.
namespace plot {
// The power a device may dissipate against the ambient temperature.
inline constexpr std::string_view kDeratingName = N_("Grafico della potenza dissipabile");
inline constexpr std::string_view kDeratingFreeAir = N_(
    "La potenza che il dispositivo può dissipare, Pd max, scende in linea retta al crescere della temperatura ambiente Ta, fino a zero a Tj max %1. Punto di lavoro: Ta %2, Pd %3, sotto la retta in aria libera (Pd max %4): non serve un dissipatore.");
inline constexpr std::string_view kDeratingSink = N_(
    "La potenza che il dispositivo può dissipare, Pd max, scende in linea retta al crescere della temperatura ambiente Ta, fino a zero a Tj max %1. Punto di lavoro: Ta %2, Pd %3, sopra la retta in aria libera (Pd max %4) e sulla retta con il dissipatore di Rsa %5: la giunzione arriva a Tj max.");
inline constexpr std::string_view kDeratingChosenSink = N_(
    "La potenza che il dispositivo può dissipare, Pd max, scende in linea retta al crescere della temperatura ambiente Ta, fino a zero a Tj max %1. Punto di lavoro: Ta %2, Pd %3, sotto la retta con il dissipatore di Rsa %5 (Pd max %4): la giunzione resta sotto Tj max.");
inline constexpr std::string_view kDeratingFreeAirCurve = N_("Pd max in aria libera (Rja %1)");
inline constexpr std::string_view kDeratingSinkCurve = N_("Pd max con il dissipatore (Rsa %1)");
inline constexpr std::string_view kTjMaxLevel = N_("Tj max %1");
inline constexpr std::string_view kDeratingPoint = N_("Punto di lavoro: Ta %1, Pd %2");
inline constexpr std::string_view kFreeAirColumn = N_("Pd max in aria libera");
inline constexpr std::string_view kSinkColumn = N_("Pd max con il dissipatore");

// The junction's temperature against the power, on a known sink.
inline constexpr std::string_view kJunctionName = N_("Grafico della temperatura della giunzione");
inline constexpr std::string_view kJunctionWithin = N_(
    "La temperatura della giunzione Tj cresce in linea retta con la potenza P, da Ta %1 a potenza nulla, di %2 per ogni watt (Rjc + Rcs + Rsa). Punto di lavoro: Pd %3, Tj %4, con un margine di %5 dal limite di 200 °C.");
inline constexpr std::string_view kJunctionBeyond = N_(
    "La temperatura della giunzione Tj cresce in linea retta con la potenza P, da Ta %1 a potenza nulla, di %2 per ogni watt (Rjc + Rcs + Rsa). Punto di lavoro: Pd %3, Tj %4, oltre il limite di 200 °C di %5.");
inline constexpr std::string_view kJunctionCurve = N_("Tj sul dissipatore di Rsa %1");
inline constexpr std::string_view kJunctionLimit = N_("Limite della giunzione: 200 °C");
inline constexpr std::string_view kJunctionPoint = N_("Punto di lavoro: Pd %1, Tj %2");
inline constexpr std::string_view kMarginSpan = N_("Margine: %1");
inline constexpr std::string_view kBeyondSpan = N_("Oltre il limite di %1");

} // namespace plot

// Copying the results and saving the design record.
inline constexpr std::string_view kCopyAction = N_("Copia dati e risultati del calcolo");
inline constexpr std::string_view kSaveAction = N_("Salva relazione PDF…");
inline constexpr std::string_view kNothingCalculated = N_(
    "Non c'è ancora nessun calcolo da copiare o da salvare: inserisci i dati ed esegui prima il calcolo.");
// After a command that ended in a refusal the window holds no result of it.
inline constexpr std::string_view kLastRunRefused = N_(
    "L'ultimo calcolo non ha dato risultati: non c'è nulla da copiare o da salvare. Correggi i dati ed esegui di nuovo il calcolo.");
// A toggle that is on, as the record writes it.
inline constexpr std::string_view kToggleOnRecorded = N_("sì");
inline constexpr std::string_view kChangedSince = N_("Dati modificati dopo l'ultimo calcolo");
inline constexpr std::string_view kInputsHeading = N_("Dati");
inline constexpr std::string_view kResultsHeading = N_("Risultati");
inline constexpr std::string_view kNoticesHeading = N_("Avvisi");
inline constexpr std::string_view kNoNotices = N_("Nessun avviso.");
inline constexpr std::string_view kFormulasHeading = N_("Formule");
inline constexpr std::string_view kCircuitHeading = N_("Circuito termico");
inline constexpr std::string_view kPlotHeading = N_("Grafico");
// Where the page keeps a plot's numbers as a table.
inline constexpr std::string_view kPlotData = N_("Numeri del grafico");
inline constexpr std::string_view kReportTitle = N_("Calvento - relazione di progetto termico");
inline constexpr std::string_view kReportDate = N_("Data: %1");
// The months, as a record's date names them.
inline constexpr std::string_view kMonths[] = {N_("gennaio"),
                                               NC_("texts:kMonths", "febbraio"),
                                               NC_("texts:kMonths", "marzo"),
                                               NC_("texts:kMonths", "aprile"),
                                               NC_("texts:kMonths", "maggio"),
                                               N_("giugno"),
                                               N_("luglio"),
                                               N_("agosto"),
                                               N_("settembre"),
                                               N_("ottobre"),
                                               N_("novembre"),
                                               N_("dicembre")};
inline constexpr std::string_view kReportFileName = N_("Calvento - %1 - %2.pdf");
inline constexpr std::string_view kSaveDialogTitle = N_("Salva relazione PDF");
inline constexpr std::string_view kSaveDialogFilter = N_("Documenti PDF (*.pdf)");
// Why a record could not be saved, after kSaveFailed.
inline constexpr std::string_view kSaveFolderMissing = N_("la cartella non esiste.");
inline constexpr std::string_view kSaveNotPermitted =
    N_("non hai il permesso di scrivere in questa cartella.");
inline constexpr std::string_view kSaveWriteFailed =
    N_("il file non può essere scritto qui (disco pieno, di sola lettura o non disponibile).");
inline constexpr std::string_view kSaveFailed =
    N_("Impossibile salvare la relazione PDF in «%1»: %2");

// Designs saved and opened: the commands, the file's kind, and why a file
// or a link cannot be opened. Opening changes nothing then.
namespace design {
inline constexpr std::string_view kSave = N_("Salva progetto…");
inline constexpr std::string_view kOpen = N_("Apri progetto…");
inline constexpr std::string_view kCopyLink = N_("Copia collegamento");
inline constexpr std::string_view kFileKind = N_("Progetto di Calvento");
// What the schema of the design files says of them.
inline constexpr std::string_view kSchemaAbout = N_(
    "Un progetto salvato da Calvento: il calcolo, e il testo di ogni campo della sua finestra così come è stato scritto, col simbolo che la finestra gli mostra accanto.");
// What the schema says of the key that tells where a design's Pd came from.
inline constexpr std::string_view kPdOriginAbout = N_(
    "Da dove viene Pd, quando un altro calcolo lo ha portato in questo: la relazione lo dice finché Pd non viene cambiato.");
inline constexpr std::string_view kLinkCopied = N_(
    "Il collegamento al progetto è stato copiato: chi lo apre vede questo calcolo con gli stessi dati.");
// The last line of a copied calculation, when the page has a public address.
inline constexpr std::string_view kLinkLine = N_("Apri il progetto: %1");
inline constexpr std::string_view kSaveDialogTitle = N_("Salva progetto");
inline constexpr std::string_view kOpenDialogTitle = N_("Apri progetto");
inline constexpr std::string_view kDialogFilter = N_("Progetti di Calvento (*.calvento)");
inline constexpr std::string_view kAllFilesFilter = N_("Tutti i file (*)");
inline constexpr std::string_view kFileName = N_("%1.calvento");
// %1 the file, %2 why (the same reasons as a PDF record's).
inline constexpr std::string_view kSaveFailed = N_("Impossibile salvare il progetto in «%1»: %2");
inline constexpr std::string_view kReadFailed =
    N_("Impossibile aprire il progetto «%1»: il file non esiste o non può essere letto.");

// Asked before a design replaces typing not saved; %1 the open window's
// caption. Keeping the data is the answer a plain Enter or Escape gives.
inline constexpr std::string_view kReplaceQuestion = N_(
    "I dati scritti in «%1» non sono salvati e il progetto da aprire li sostituisce. Aprire il progetto e perdere i dati scritti?");
inline constexpr std::string_view kReplaceOpen = N_("Apri il progetto");
inline constexpr std::string_view kReplaceKeep = N_("Tieni i dati scritti");

inline constexpr std::string_view kTooLarge = N_(
    "Impossibile aprire il progetto: il file è più grande di 1 MB, e un progetto di Calvento occupa pochi kilobyte.");
// Said when saving a design whose file opening would refuse.
inline constexpr std::string_view kTooLargeToSave = N_(
    "Impossibile salvare il progetto: il file sarebbe più grande di 1 MB, il limite dei progetti che Calvento apre, e non si potrebbe riaprire. Accorcia i dati più lunghi (per esempio i punti della curva) e salva di nuovo.");
// %1 the most characters a link is copied with.
inline constexpr std::string_view kLinkTooLong = N_(
    "Impossibile copiare il collegamento: sarebbe lungo più di %1 caratteri, oltre quanto browser e programmi di posta conservano interi, e chi lo apre potrebbe ricevere un progetto tagliato. Salva invece il progetto come file («Salva progetto…») e invia il file.");
// %1 as for kLinkTooLong; the calculation's text is copied all the same.
inline constexpr std::string_view kCopiedWithoutLink = N_(
    "Il calcolo è stato copiato senza il collegamento al progetto: sarebbe lungo più di %1 caratteri, oltre quanto browser e programmi di posta conservano interi. Per condividere i dati salva il progetto come file («Salva progetto…»).");
inline constexpr std::string_view kNotUtf8 = N_(
    "Impossibile aprire il progetto: il testo del file non è in UTF-8 (forse è salvato in UTF-16 o in un'altra codifica). Salvalo come UTF-8 e riprova.");
inline constexpr std::string_view kNotJson = N_(
    "Impossibile aprire il progetto: il file non è un progetto di Calvento (non è un testo JSON valido).");
// %1 the key: JSON allows it, but which of its values is meant cannot be told.
inline constexpr std::string_view kKeyGivenTwice = N_(
    "Impossibile aprire il progetto: nel file la chiave «%1» compare due volte nello stesso oggetto, e non si sa quale dei due valori valga. Lasciane una sola e riprova.");
inline constexpr std::string_view kOtherProgram = N_(
    "Impossibile aprire il progetto: il file è un testo JSON, ma non un progetto di Calvento (manca \"format\": \"calvento-design\").");
inline constexpr std::string_view kLaterVersion = N_(
    "Impossibile aprire il progetto: è scritto nel formato %1, di una versione più recente di Calvento; questa versione legge il formato %2. Aggiorna Calvento per aprirlo.");
inline constexpr std::string_view kBadVersion = N_(
    "Impossibile aprire il progetto: la versione del formato (\"version\") non è un numero intero positivo.");
inline constexpr std::string_view kUnknownCalculator = N_(
    "Impossibile aprire il progetto: il calcolo «%1» non esiste in questa versione di Calvento.");
inline constexpr std::string_view kNoCalculator = N_(
    "Impossibile aprire il progetto: il file non dice quale calcolo contiene (manca \"calculator\", il nome del calcolo tra virgolette).");
inline constexpr std::string_view kNoFields =
    N_("Impossibile aprire il progetto: mancano i dati del calcolo (\"fields\").");
inline constexpr std::string_view kUnknownField =
    N_("Impossibile aprire il progetto: il campo «%1» non esiste nel calcolo «%2».");
// %1 what the design file calls the rows ("devices").
inline constexpr std::string_view kRowsNotList = N_(
    "Impossibile aprire il progetto: «%1» non è un elenco di righe, ciascuna tra parentesi graffe.");
inline constexpr std::string_view kNotText =
    N_("Impossibile aprire il progetto: il dato «%1» non è un testo tra virgolette.");
inline constexpr std::string_view kControlCharacter = N_(
    "Impossibile aprire il progetto: il dato «%1» contiene un a capo o un altro carattere di controllo.");
inline constexpr std::string_view kBadToggle =
    N_("Impossibile aprire il progetto: la casella «%1» vale \"1\" (segnata) o \"\" (vuota).");
// %1 the field, %2 what the file gives it.
inline constexpr std::string_view kBadChoice = N_(
    "Impossibile aprire il progetto: «%2» non è una delle voci dell'elenco «%1» in questa versione di Calvento.");
inline constexpr std::string_view kBadLink =
    N_("Impossibile aprire il progetto del collegamento: l'indirizzo è incompleto o alterato.");
} // namespace design

// A field of several lines filled from a file of a table: the button beside
// it, the dialog, and why a file cannot be read (%1 its name). The field
// keeps its text then.
namespace lines_file {
inline constexpr std::string_view kOpen = N_("Leggi da un file CSV…");
inline constexpr std::string_view kDialogTitle = N_("Leggi i punti da un file");
inline constexpr std::string_view kDialogFilter = N_("Tabelle CSV o di testo (*.csv *.tsv *.txt)");
inline constexpr std::string_view kUnreadable = N_(
    "Impossibile leggere il file «%1»: non è una tabella di numeri in un file di testo UTF-8 di al più 64 kB, come il file CSV di un foglio di calcolo o di un digitalizzatore di grafici.");
inline constexpr std::string_view kReadFailed =
    N_("Impossibile leggere il file «%1»: il file non esiste o non può essere letto.");
} // namespace lines_file

} // namespace calc::text
