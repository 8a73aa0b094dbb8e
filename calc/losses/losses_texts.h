// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts of a device's losses and the working temperature: its window,
// its notices, the lines of its record and its plot's words. Each text is
// written once, here.
#include "language/text_mark.h"

#include <string_view>

namespace calc::losses_text {

using Text = std::string_view;

// The window.
inline constexpr Text kCaption = N_("Perdite e temperatura di lavoro");
inline constexpr Text kQuestion = N_(
    "Quanta potenza dissipa il dispositivo alla temperatura a cui lavora davvero, a quale temperatura si porta la giunzione, e c'è un punto di lavoro o va in fuga termica?");
inline constexpr Text kIntroduction = N_(
    "Le perdite crescono con la temperatura della giunzione (Rds(on) di un MOSFET, corrente inversa di uno Schottky) e la temperatura cresce con le perdite. Scegli il dispositivo e come lavora, scrivi i suoi dati (servono solo quelli del suo tipo) e il percorso termico: Rjc, Rcs e Rsa, o Rja in aria libera. La potenza della carica di gate Qg si dissipa nel driver e nei suoi resistori, non nel dispositivo: qui non si chiede.");
inline constexpr Text kWorkingTj = N_("Calcola Tj di lavoro");
inline constexpr Text kSize = N_("Calcola Rsa massima");
inline constexpr Text kDeviceSymbol = N_("Dispositivo");
inline constexpr Text kDeviceDescription = N_("Il dispositivo e come lavora");
inline constexpr Text kMosfetSwitching = N_("MOSFET in commutazione in un convertitore DC-DC");
inline constexpr Text kMosfetConducting =
    N_("MOSFET o transistor in conduzione (interruttore di carico, protezione dall'inversione)");
inline constexpr Text kDiode = N_("Diodo o raddrizzatore");
inline constexpr Text kLinear = N_("Regolatore lineare o transistor di passo");

// The rows' units.
inline constexpr Text kAmperes = N_("[A]");
inline constexpr Text kMilliamperes = N_("[mA]");
inline constexpr Text kVolts = N_("[V]");
inline constexpr Text kKilohertz = N_("[kHz]");
inline constexpr Text kMilliohms = N_("[mΩ]");
inline constexpr Text kMicrojoules = N_("[µJ]");
inline constexpr Text kNanoseconds = N_("[ns]");
inline constexpr Text kPicofarads = N_("[pF]");
inline constexpr Text kPercentPerDegree = N_("[% / °C]");

// The rows: each symbol, then its description.
inline constexpr Text kCurrentOn = "I";
inline constexpr Text kCurrentOnDescription = N_(
    "MOSFET in commutazione: corrente mentre conduce (il suo valore medio sul tempo di conduzione)");
inline constexpr Text kRipple = "ΔI";
inline constexpr Text kRippleDescription =
    N_("Ondulazione picco-picco della corrente; vuota, nessuna");
inline constexpr Text kDuty = "D";
inline constexpr Text kDutyDescription =
    N_("Duty cycle: la frazione del periodo in cui il MOSFET conduce, da 0 a 1");
inline constexpr Text kVoltage = "V";
inline constexpr Text kVoltageDescription = N_("Tensione che il MOSFET commuta");
inline constexpr Text kFrequency = "fsw";
inline constexpr Text kFrequencyDescription = N_("Frequenza di commutazione");
inline constexpr Text kCurrentRms = "Irms";
inline constexpr Text kCurrentRmsDescription =
    N_("MOSFET o transistor in conduzione: corrente efficace (RMS)");
inline constexpr Text kRds25 = N_("Rds(on) 25 °C");
inline constexpr Text kRds25Description =
    N_("Rds(on) massima a 25 °C, alla tensione di gate usata, del foglio tecnico");
inline constexpr Text kRdsCurve = N_("Curva Rds(on)");
inline constexpr Text kRdsCurveDescription = N_(
    "Punti della curva normalizzata del foglio tecnico, uno per riga: Tj in °C e Rds(on) / Rds(on) a 25 °C; vuota, il valore caldo qui sotto");
inline constexpr Text kHotTj = N_("Tj calda");
inline constexpr Text kHotTjDescription =
    N_("Oppure: una temperatura calda a cui il foglio tecnico dà Rds(on)");
inline constexpr Text kRdsHot = N_("Rds(on) calda");
inline constexpr Text kRdsHotDescription =
    N_("Rds(on) massima a quella temperatura: tra i due valori, e oltre, una legge esponenziale");
inline constexpr Text kEnergy = N_("Eon + Eoff");
inline constexpr Text kEnergyDescription =
    N_("Energie di commutazione del foglio tecnico, alla sua tensione e corrente di prova");
inline constexpr Text kTestVoltage = N_("V prova");
inline constexpr Text kTestVoltageDescription = N_("Tensione di prova di Eon ed Eoff");
inline constexpr Text kTestCurrent = N_("I prova");
inline constexpr Text kTestCurrentDescription = N_("Corrente di prova di Eon ed Eoff");
inline constexpr Text kRise = "tr";
inline constexpr Text kRiseDescription =
    N_("Oppure: tempo di salita della corrente, per ½ · V · I · (tr + tf) · fsw");
inline constexpr Text kFall = "tf";
inline constexpr Text kFallDescription = N_("Tempo di discesa della corrente");
inline constexpr Text kEoss = "Eoss";
inline constexpr Text kEossDescription = N_(
    "Energia della capacità d'uscita alla tensione commutata, persa una volta per periodo; vuota con Co(er) vuota, compresa in Eon");
inline constexpr Text kCoer = "Co(er)";
inline constexpr Text kCoerDescription =
    N_("Oppure: la capacità d'uscita equivalente in energia, per ½ · Co(er) · V²");
inline constexpr Text kMeanCurrent = "IF(AV)";
inline constexpr Text kMeanCurrentDescription = N_("Diodo: corrente diretta media");
inline constexpr Text kDiodeRms = "IF(RMS)";
inline constexpr Text kDiodeRmsDescription =
    N_("Corrente diretta efficace; vuota, dall'onda: continua, o quadra di duty δ (IF(AV) / √δ)");
inline constexpr Text kConducting = "δ";
inline constexpr Text kConductingDescription = N_(
    "Frazione del periodo in cui il diodo conduce, per un'onda quadra; vuota, corrente continua");
inline constexpr Text kThreshold = "V0";
inline constexpr Text kThresholdDescription =
    N_("Soglia della caduta diretta del foglio tecnico: P = V0 · IF(AV) + rd · IF²(RMS)");
inline constexpr Text kSlope = "rd";
inline constexpr Text kSlopeDescription = N_("Resistenza differenziale della caduta diretta");
inline constexpr Text kReverseVoltage = "VR";
inline constexpr Text kReverseVoltageDescription =
    N_("Tensione inversa che il diodo blocca; vuota, nessuna perdita inversa");
inline constexpr Text kBlocking = "1 − δ";
inline constexpr Text kBlockingDescription =
    N_("Frazione del tempo in cui il diodo blocca VR; vuota, 1 − δ");
inline constexpr Text kLeakage = "IR";
inline constexpr Text kLeakageDescription =
    N_("Corrente inversa massima del foglio tecnico, a VR e alla temperatura TR");
inline constexpr Text kLeakageTj = "TR";
inline constexpr Text kLeakageTjDescription = N_("Temperatura della giunzione a cui vale IR");
inline constexpr Text kLeakageGrowth = N_("Crescita IR");
inline constexpr Text kLeakageGrowthDescription =
    N_("Di quanto cresce IR per ogni grado: IR · e^(crescita · ΔTj)");
inline constexpr Text kLeakageDoubling = N_("Raddoppio IR");
inline constexpr Text kLeakageDoublingDescription = N_("Oppure: ogni quanti gradi IR raddoppia");
inline constexpr Text kVin = N_("Vin max");
inline constexpr Text kVinDescription = N_("Regolatore lineare: tensione d'ingresso più alta");
inline constexpr Text kVout = "Vout";
inline constexpr Text kVoutDescription = N_("Tensione d'uscita");
inline constexpr Text kLoad = "Iout";
inline constexpr Text kLoadDescription = N_("Corrente di carico");
inline constexpr Text kGround = "Iq";
inline constexpr Text kGroundDescription =
    N_("Corrente di terra (di riposo) del regolatore; vuota, zero");
inline constexpr Text kRjcDescription = N_("Resistenza termica giunzione-contenitore");
inline constexpr Text kRsaDescription =
    N_("Resistenza termica del dissipatore; vuota con Rja, nessun dissipatore");
inline constexpr Text kRjaDescription = N_(
    "Oppure, per un dispositivo in aria libera: la resistenza termica giunzione-ambiente, al posto di Rcs e Rsa");

// The results.
inline constexpr Text kConduction = "Pcond";
inline constexpr Text kConductionDescription =
    N_("Perdite di conduzione (dirette per un diodo; tutte, per un regolatore lineare) a Tj");
inline constexpr Text kSwitching = "Psw";
inline constexpr Text kSwitchingDescription = N_("Perdite di commutazione");
inline constexpr Text kCapacitance = "Pcoss";
inline constexpr Text kCapacitanceDescription = N_("Energia della capacità d'uscita per fsw");
inline constexpr Text kReverse = "Prev";
inline constexpr Text kReverseDescription = N_("Perdite inverse del diodo a Tj");
inline constexpr Text kPdDescription =
    N_("Potenza dissipata a Tj, la somma delle parti, arrotondata per eccesso");
inline constexpr Text kTjDescription =
    N_("Temperatura a cui la giunzione si porta, partendo da fredda");
inline constexpr Text kLoop = N_("Anello");
inline constexpr Text kLoopDescription = N_(
    "Rth · dP/dTj a Tj: sotto 1 il punto di lavoro è stabile; vicino a 1 il calore aumenta le perdite quasi quanto il percorso le porta via, e un piccolo aumento di Rth o di Ta porta alla fuga termica");
inline constexpr Text kRsaMaxDescription =
    N_("Resistenza termica dissipatore-ambiente max con le perdite più alte tra Ta e Tj max");
inline constexpr Text kRthLimit = N_("Rth limite");
inline constexpr Text kRthLimitDescription = N_(
    "Fuga termica: la Rsa (o la Rja) più grande con cui il dispositivo troverebbe ancora un punto di lavoro");

// The loop's gain in words; %1 the gain.
// Short, as the display shows them whole; the description says more.
inline constexpr Text kLoopCalm = N_("%1: stabile");
inline constexpr Text kLoopFelt = N_("%1: stabile, sensibile");
inline constexpr Text kLoopNear = N_("%1: quasi in fuga");
inline constexpr Text kLoopNone = N_("fuga termica");

// The notices. %1 the field's symbol as the window shows it.
inline constexpr Text kMissing = N_("Hai dimenticato di scrivere %1: il campo è vuoto.");
inline constexpr Text kMalformed = N_("Errore di inserimento dati per %1.");
inline constexpr Text kNotPositive =
    N_("%1 deve essere maggiore di zero: scrivi un valore positivo.");
inline constexpr Text kNegative =
    N_("%1 non può essere negativo: scrivi zero o un valore positivo.");
inline constexpr Text kNoDevice = N_("Scegli dall'elenco il dispositivo e come lavora.");
inline constexpr Text kDutyOutside = N_(
    "Il duty cycle D deve stare tra 0 e 1 (0 escluso): scrivi la frazione del periodo in cui il MOSFET conduce.");
inline constexpr Text kConductingOutside = N_(
    "δ deve stare tra 0 e 1 (0 escluso): scrivi la frazione del periodo in cui il diodo conduce.");
inline constexpr Text kBlockingOutside =
    N_("1 − δ deve stare tra 0 e 1: scrivi la frazione del tempo in cui il diodo blocca VR.");
inline constexpr Text kNoLaw = N_(
    "Manca come Rds(on) cresce con Tj: scrivi i punti della curva normalizzata, oppure Tj calda e Rds(on) calda.");
inline constexpr Text kHotNotAbove25 = N_(
    "Tj calda deve essere maggiore di 25 °C: scrivi la temperatura a cui il foglio tecnico dà Rds(on) calda.");
inline constexpr Text kHotBelowCold = N_(
    "Rds(on) calda è minore di Rds(on) a 25 °C: in un MOSFET di silicio cresce con Tj. Controlla i due valori.");
// %1 the line.
inline constexpr Text kCurveBadLine = N_(
    "La riga %1 della curva di Rds(on) non è un punto: scrivi Tj e Rds(on) / Rds(on) a 25 °C, separati da un punto e virgola, una tabulazione o uno spazio.");
inline constexpr Text kCurveTooFew = N_(
    "La curva di Rds(on) ha meno di due punti: scrivine almeno due, o svuotala e usa Tj calda e Rds(on) calda.");
// %1 the line.
inline constexpr Text kCurveNotRising = N_(
    "Alla riga %1 della curva di Rds(on) Tj non è maggiore di quella della riga prima: scrivi i punti per Tj crescente.");
// %1 the line.
inline constexpr Text kCurveFactorNotPositive = N_(
    "Alla riga %1 della curva di Rds(on) il fattore non è maggiore di zero: scrivi Rds(on) / Rds(on) a 25 °C.");
inline constexpr Text kNoSwitching = N_(
    "Mancano le perdite di commutazione: scrivi Eon + Eoff con la tensione e la corrente di prova, oppure tr e tf.");
inline constexpr Text kBothGrowths =
    N_("Scrivi soltanto uno tra crescita di IR e raddoppio di IR: svuota l'altro.");
inline constexpr Text kNoGrowth = N_(
    "Manca come IR cresce con Tj: scrivi di quanto cresce per grado, o ogni quanti gradi raddoppia.");
inline constexpr Text kVinNotAboveVout =
    N_("Vin max deve essere maggiore di Vout: controlla le due tensioni.");
inline constexpr Text kNoPath = N_(
    "Manca il percorso termico: scrivi Rjc, Rcs e Rsa, oppure Rja per un dispositivo in aria libera.");
inline constexpr Text kBothPaths = N_(
    "Rsa e Rja sono scritte entrambe: per un dispositivo su dissipatore lascia vuota Rja, per uno in aria libera lascia vuota Rsa.");
inline constexpr Text kSizeNeedsSink =
    N_("Per calcolare Rsa massima servono Rjc e Rcs: scrivili (Rsa e Rja non servono).");
inline constexpr Text kTaNotBelowTj = N_("Funzionamento impossibile: deve essere Ta < Tj max.");
inline constexpr Text kOverflow = N_(
    "Con questi dati le perdite crescono oltre ogni numero che si può calcolare: controlla la legge con cui crescono con Tj.");
inline constexpr Text kBlockingAssumed = N_(
    "Non è detto per quanto tempo il diodo blocca VR: lo si prende per tutto il tempo, il caso più caldo. Scrivi δ o 1 − δ se è meno.");
// %1 the curve's last Tj.
inline constexpr Text kBeyondCurve = N_(
    "Tj va oltre l'ultimo punto della curva di Rds(on), %1 °C: oltre, la curva prosegue con la pendenza del suo ultimo tratto, mai più piatta.");
// %1 how far the search went, %2 the largest Rth with an operating point,
// %3 its name (Rsa or Rja).
inline constexpr Text kRunaway = N_(
    "Fuga termica: fino a %1 °C le perdite crescono più in fretta di quanto il percorso termico le porti via, e non c'è punto di lavoro. Servirebbe %3 non oltre %2 °C/W, o perdite minori.");
inline constexpr Text kRunawayAnyPath = N_(
    "Fuga termica: fino a %1 °C le perdite crescono più in fretta di quanto il percorso termico le porti via, e non c'è punto di lavoro, nemmeno senza Rsa. Servono perdite minori.");
// %1 by how much Tj passes Tj max.
inline constexpr Text kTjAboveMax =
    N_("Tj supera Tj max di %1 °C: diminuisci Rsa (dissipatore più grande) o le perdite.");
inline constexpr Text kNoSinkEnough = N_(
    "Nessun dissipatore basta: già Rjc e Rcs portano la giunzione oltre Tj max con le perdite più alte. Diminuisci le perdite o scegli un dispositivo con Rjc minore.");
inline constexpr Text kOutOfRange = N_(
    "Risultato fuori scala: un numero calcolato è troppo grande per essere mostrato. Controlla i dati inseriti.");

// The record's lines.
// %1 D, %2 I, %3 ΔI, %4 the result.
inline constexpr Text kRmsOfSwitch =
    N_("Irms² = D · (I² + ΔI² / 12) = %1 × (%2² + %3² / 12) = %4 A²");
// %1 Irms, %2 Irms².
inline constexpr Text kRmsTyped = N_("Irms² = %1² = %2 A²");
// %1 Rds(on) at 25 °C, %2 the first point's Tj, %3 the last's.
inline constexpr Text kLawCurve = N_(
    "Rds(on)(Tj) = %1 mΩ × il fattore della curva normalizzata, per segmenti tra i suoi punti da %2 a %3 °C; sotto il primo punto il suo fattore, oltre l'ultimo la pendenza dell'ultimo tratto, mai più piatta");
// %1 Rds(on) at 25 °C, %2 the hot one, %3 its Tj, %4 the rise per °C.
inline constexpr Text kLawHot = N_(
    "Rds(on)(Tj) = %1 mΩ × (%2 / %1)^((Tj − 25) / (%3 − 25)): una legge esponenziale per i due valori del foglio tecnico, %4 % per °C");
// %1 Irms², %2 Rds(on) at 25 °C, %3 the factor, %4 Tj, %5 the loss.
inline constexpr Text kConductionLine =
    N_("Pcond = Irms² · Rds(on)(Tj) = %1 A² × %2 mΩ × %3 (a Tj = %4 °C) = %5 W");
// %1 E, %2 V, %3 V test, %4 I peak, %5 I test, %6 fsw, %7 the loss.
inline constexpr Text kSwitchingByEnergy = N_(
    "Psw = (Eon + Eoff) · (V / V prova) · (I + ΔI / 2) / I prova · fsw = %1 µJ × (%2 / %3) × (%4 / %5) × %6 kHz = %7 W: le energie del foglio tecnico scalate in proporzione a tensione e corrente, dalla loro prova a %3 V e %5 A, alla corrente di picco");
// %1 V, %2 I peak, %3 tr, %4 tf, %5 fsw, %6 the loss.
inline constexpr Text kSwitchingByTimes = N_(
    "Psw = ½ · V · (I + ΔI / 2) · (tr + tf) · fsw = ½ × %1 V × %2 A × (%3 + %4) ns × %5 kHz = %6 W, alla corrente di picco");
// %1 Eoss, %2 fsw, %3 the loss.
inline constexpr Text kCapacitanceByEnergy = N_("Pcoss = Eoss · fsw = %1 µJ × %2 kHz = %3 W");
// %1 Co(er), %2 V, %3 fsw, %4 the loss.
inline constexpr Text kCapacitanceByCoer =
    N_("Pcoss = ½ · Co(er) · V² · fsw = ½ × %1 pF × %2² V² × %3 kHz = %4 W");
inline constexpr Text kCapacitanceInEon = N_(
    "Eoss e Co(er) non date: l'energia della capacità d'uscita è presa compresa in Eon, come la misura la prova a doppio impulso");
inline constexpr Text kGateNotCounted = N_(
    "La potenza della carica di gate Qg · Vgs · fsw si dissipa nel driver e nei resistori di gate, non nel MOSFET: non è contata");
inline constexpr Text kSwitchingAsGiven = N_(
    "Le perdite di commutazione sono prese come le dà il foglio tecnico, alla temperatura della sua prova");
// %1 IF(AV), %2 δ, %3 IF(RMS).
inline constexpr Text kDiodeRmsSquare = N_("IF(RMS) = IF(AV) / √δ = %1 / √%2 = %3 A (onda quadra)");
// %1 IF(AV).
inline constexpr Text kDiodeRmsDc = N_("IF(RMS) = IF(AV) = %1 A (corrente continua)");
// %1 V0, %2 IF(AV), %3 rd, %4 IF(RMS), %5 the loss.
inline constexpr Text kForwardLine = N_(
    "Pcond = V0 · IF(AV) + rd · IF²(RMS) = %1 V × %2 A + %3 mΩ × %4² A² = %5 W, qualunque sia Tj");
// %1 the rise per °C as typed or from the doubling, %2 its source.
inline constexpr Text kGrowthTyped =
    N_("IR cresce del %1 % per °C: IR(Tj) = IR · e^(%2 · (Tj − TR))");
// %1 the doubling, %2 the rate.
inline constexpr Text kGrowthDoubling =
    N_("IR raddoppia ogni %1 °C: IR(Tj) = IR · e^(%2 · (Tj − TR)), %2 = ln 2 / %1");
// %1 VR, %2 IR, %3 TR, %4 the rate, %5 1 − δ, %6 Tj, %7 the loss.
inline constexpr Text kReverseLine = N_(
    "Prev = VR · IR(Tj) · (1 − δ) = %1 V × %2 mA × e^(%4 × (%6 − %3)) × %5 = %7 W (a Tj = %6 °C)");
// %1 Vin, %2 Vout, %3 Iout, %4 Iq, %5 the loss.
inline constexpr Text kLinearLine = N_(
    "Pcond = (Vin − Vout) · Iout + Vin · Iq = (%1 − %2) V × %3 A + %1 V × %4 mA = %5 W, qualunque sia Tj");
// %1 Rjc, %2 Rcs, %3 Rsa, %4 the sum.
inline constexpr Text kRthOfSink = N_("Rth = Rjc + Rcs + Rsa = %1 + %2 + %3 = %4 °C/W");
// %1 Rja.
inline constexpr Text kRthFreeAir = N_("Rth = Rja = %1 °C/W, in aria libera");
// %1 Ta, %2 Rth, %3 P, %4 Tj.
inline constexpr Text kLoopLine = N_(
    "Tj = Ta + Rth · P(Tj), la Tj più bassa da Ta in su, per bisezione fra due temperature che la racchiudono: %1 + %2 × %3 W = %4 °C");
// %1 … %4 the parts, %5 their sum rounded up.
inline constexpr Text kPdLine = N_("Pd = Pcond + Psw + Pcoss + Prev = %1 + %2 + %3 + %4 = %5 W");
// %1 Tj, %2 Rjc, %3 Pd, %4 Tc.
inline constexpr Text kTcLine = N_("Tc = Tj − Rjc · Pd = %1 − %2 × %3 = %4 °C");
// %1 Tj max, %2 Tj, %3 the margin.
inline constexpr Text kMarginLine = N_("Margine = Tj max − Tj = %1 − %2 = %3 °C");
// %1 Rth, %2 dP/dTj, %3 the gain.
inline constexpr Text kGainLine = N_(
    "Rth · dP/dTj = %1 × %2 W/°C = %3: sotto 1 un grado in più porta meno di un grado di perdite in più, e la giunzione si ferma");
// %1 how far the search went, %2 the largest Rth, %3 what it means for Rsa or Rja.
inline constexpr Text kRunawayLine =
    N_("Nessun punto di lavoro fino a %1 °C. La Rth più grande con cui c'è ancora: %2 °C/W; %3");
// %1 Rjc, %2 Rcs, %3 Rth limit, %4 Rsa limit.
inline constexpr Text kRsaLimitLine =
    N_("Rsa limite = %3 − %1 − %2 = %4 °C/W, arrotondata per difetto");
// %1 Rja limit.
inline constexpr Text kRjaLimitLine = N_("Rja limite = %1 °C/W, arrotondata per difetto");
// %1 the largest losses, %2 where.
inline constexpr Text kWorstLine =
    N_("Perdite più alte tra Ta e Tj max: %1 W, a Tj = %2 °C (dove crescono soltanto, a Tj max)");
// %1 Tj max, %2 Ta, %3 Pd, %4 Rjc, %5 Rcs, %6 the value, %7 as shown.
inline constexpr Text kRsaMaxLine = N_(
    "Rsa max = (Tj max − Ta) / Pd − Rjc − Rcs = (%1 − %2) / %3 − %4 − %5 = %6, arrotondata per difetto a %7 °C/W");
inline constexpr Text kSizedSettles = N_(
    "Con Rsa max le perdite a Tj max non superano quelle più alte: la linea del percorso passa sopra la curva delle perdite a Tj max, e la giunzione, salendo da fredda, la incontra prima, dove la incrocia dal basso: entro Tj max e stabile");

// The plot.
inline constexpr Text kPlotName = N_("Grafico delle perdite e del percorso termico contro Tj");
// %1 Ta, %2 Rth, %3 the operating point's words.
inline constexpr Text kPlotDescription = N_(
    "Le perdite P(Tj) e la linea del percorso (Tj − Ta) / Rth, da Ta = %1 °C con Rth = %2 °C/W: la giunzione si ferma dove si incontrano, salendo da fredda. %3");
// %1 Tj, %2 Pd.
inline constexpr Text kPlotMeet = N_("Punto di lavoro: Tj %1 °C, P %2 W, dove si incontrano.");
inline constexpr Text kPlotApart =
    N_("Nessun punto di lavoro: le perdite restano sopra la linea del percorso, fuga termica.");
inline constexpr Text kLossesCurve = N_("Perdite P(Tj)");
inline constexpr Text kPathLine = N_("Percorso (Tj − Ta) / Rth");
// %1 Tj, %2 Pd.
inline constexpr Text kWorkingPoint = N_("Punto di lavoro: %1 °C, %2 W");
inline constexpr Text kTjMaxLevel = N_("Tj max");
inline constexpr Text kPathColumn = N_("Percorso");

// Where Pd came from, in the record of a calculator it is carried to; %1 Pd,
// %2 Tj, %3 the device's kind.
inline constexpr Text kCarriedAtTj = N_(
    "Pd dalle perdite e temperatura di lavoro: %1 W, le perdite di %3 alla Tj di lavoro di %2 °C");
inline constexpr Text kCarriedAtTjMax = N_(
    "Pd dalle perdite e temperatura di lavoro: %1 W, le perdite più alte di %3 tra Ta e Tj max (%2 °C)");

// The commands that open another calculator with the device's path and Pd.
inline constexpr Text kToVerification = N_("Porta Pd nella verifica");
inline constexpr Text kToResistanceSizing = N_("Porta Pd nel calcolo con resistenze termiche");
inline constexpr Text kToSeveralDevices = N_("Porta Pd tra più dispositivi");
inline constexpr Text kToBoardCopper = N_("Porta Pd sul rame del circuito stampato");
inline constexpr Text kNothingToCarry = N_(
    "Non c'è ancora un Pd da portare in un altro calcolo: premi prima «Calcola Tj di lavoro» o «Calcola Rsa massima», e di nuovo dopo aver cambiato i dati.");
inline constexpr Text kRunawayNotCarried = N_(
    "Non c'è un Pd da portare in un altro calcolo: su questo percorso il dispositivo va in fuga termica e non ha una temperatura di lavoro. Riduci Rsa (o Rja) sotto il limite indicato, o premi «Calcola Rsa massima».");

} // namespace calc::losses_text
