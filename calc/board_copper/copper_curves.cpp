// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_copper/copper_curves.h"
#include "language/text_mark.h"

#include <array>

namespace calc::board_copper {
namespace {

constexpr double kSquareInch = 645.16; // mm²

// A curve published as its equation Rθja = a + b / (c + A), A in square
// inches: its values at the areas given, in mm², as the equation gives them.
template <size_t N> struct EquationCurve {
    double a, b, c; // c in in²
    std::array<CopperPoint, N> points;
    constexpr EquationCurve(double a, double b, double c, const double (&inches)[N])
        : a(a), b(b), c(c), points() {
        for (size_t i = 0; i < N; ++i)
            points[i] = {inches[i] * kSquareInch, a + b / (c + inches[i])};
    }
    constexpr double cInMm2() const { return c * kSquareInch; }
};

// Infineon Technologies, "Package and Thermal Information, SOT223-4-2",
// diagram "Thermal Resistance Junction to Ambient Rthj-a vs. PCB Heat Sink
// Area A (zero airflow)": footprint only 164.3 K/W, 300 mm² 81.2 K/W,
// 600 mm² 68 K/W; the same sheet's FEM simulation agrees (164, 82, 68 K/W).
// Board FR4 80 × 80 × 1.5 mm, one layer of 35 µm Cu (5 µm Sn), the heat-sink
// area a square joined to the tab (pin 4).
constexpr CopperPoint kSot223[] = {{0, 164.3}, {300, 81.2}, {600, 68}};

// Fairchild Semiconductor, UltraFET TO-252 data sheets (HUFA75429D3ST,
// rev. A, 2002), "Thermal Resistance vs. Mounting Pad Area", EQ. 2:
// Rθja = 33.32 + 23.84 / (0.268 + Area), Area the top copper in in²;
// horizontal FR-4 board, 1 oz copper, 1000 s of steady power, no air flow.
// The stored copies of HUFA75429D3ST (page 7) and FDD107AN06LA0 (rev. A1,
// 2004, Figure 21) confirm the figure, the board and the conditions, but
// their text ends before the equation: its constants are not confirmed from
// a stored copy. The family's tables agree with them: FDD2572 (rev. B,
// September 2002), FDD2582 (rev. B, 2002), FDD16AN08A0 (rev. A1, May 2002)
// and FDD068AN03L (rev. B1, December 2003) give 52 °C/W on a 1 in² pad,
// the equation 52.1.
constexpr EquationCurve<6> kDpak(33.32, 23.84, 0.268, {0.01, 0.1, 0.25, 0.5, 1, 2});

// Texas Instruments, LM117/LM317-N data sheet (SNVS774Q, rev. June 2020),
// "Heatsinking the TO-252 (NDP) Package", Table 1, layouts 1 to 6: copper on
// the top side only, 0.0123, 0.066, 0.3, 0.53, 0.76 and 1.0 in², RθJA 103,
// 87, 60, 54, 52 and 47 °C/W (rev. O, January 2014, gives the same 103 °C/W
// for the package alone). The table gives neither the board's size nor its
// copper: JEDEC's 1s board, with its 70 µm of copper, is taken, the thicker
// copper being the hotter guess for an estimate on another board.
constexpr CopperPoint kDpakTi[] = {{0.0123 * kSquareInch, 103}, {0.066 * kSquareInch, 87},
                                   {0.3 * kSquareInch, 60},     {0.53 * kSquareInch, 54},
                                   {0.76 * kSquareInch, 52},    {1.0 * kSquareInch, 47}};

// Fairchild Semiconductor, FDB070AN06A0 data sheet (rev. B, March 2003),
// Figure 21 "Thermal Resistance vs Mounting Pad Area", EQ. 2: Rθja = 26.51
// + 19.84 / (0.262 + Area), Area the top copper in in² (EQ. 3 the same in
// cm²); horizontal FR-4 board, 1 oz copper, 1000 s, no air flow; the
// stored copy confirms the constants.
constexpr EquationCurve<6> kD2pak(26.51, 19.84, 0.262, {0.01, 0.1, 0.25, 0.5, 1, 2});

// Texas Instruments, LMH6321 data sheet (SNOSAL8C, April 2006, rev. March
// 2013), Table 2 "θJA vs. Copper Area and PD for SO PowerPAD", 1.0 oz
// copper, no air flow, ambient 22 °C, one layer of copper on the bottom with
// 3 via pads, θJA at 0.5 W: 0.05, 0.1, 0.25, 0.5 and 1.0 in²; the stored
// copy confirms every value.
constexpr CopperPoint kSoPowerPad[] = {{0.05 * kSquareInch, 141.4},
                                       {0.1 * kSquareInch, 134.4},
                                       {0.25 * kSquareInch, 115.4},
                                       {0.5 * kSquareInch, 105.4},
                                       {1.0 * kSquareInch, 100.5}};

// onsemi, NCV8508 data sheet, "Recommend Thermal Data for SOIC-8 EP
// Package": RθJA 122 °C/W on 54 mm² and 84 °C/W on 717 mm² of copper
// (notes 10 and 11: 1 oz copper, 0.062″ thick FR4).
constexpr CopperPoint kSo8Ep[] = {{54, 122}, {717, 84}};

// NXP Semiconductors, 10XS3435 data sheet, thermal addendum (rev. 2.0),
// 10.1.4 "Device on thermal test board", Figure 24 and Table 27: RθJA11
// (the power chip heating, its own junction) 47.77, 42.90, 40.95, 39.85,
// 38.96 K/W for 0, 150, 300, 450, 600 mm² of heat-spreading copper on the
// surface; 1s JEDEC board 76.2 × 114.3 mm, FR4 1.6 mm, 0.07 mm copper,
// still air. The stored copy confirms the table and the board; the data
// sheet's own revision (12.0, 8/2018) is not on it.
constexpr CopperPoint kPqfn24[] = {
    {0, 47.77}, {150, 42.90}, {300, 40.95}, {450, 39.85}, {600, 38.96}};

// Fairchild Semiconductor, FDMS8570SDC data sheet (rev. C2, 2012), thermal
// characteristics: RθJA 81 °C/W on the minimum pad and 38 °C/W on a 1 in²
// pad of 2 oz copper on FR-4, still air, no heat sink (notes 1b and 1a).
constexpr CopperPoint kPower56[] = {{0, 81}, {kSquareInch, 38}};

// onsemi, NTMFS4937N data sheet (SO-8FL, the same 5 × 6 mm outline),
// thermal resistance maximum ratings: RθJA steady state 48 °C/W on a 1 in²
// pad of 1 oz copper (note 3) and 135 °C/W on the minimum recommended pad
// (note 4), FR4 board of no stated size.
constexpr CopperPoint kSo8flNtmfs4937n[] = {{0, 135}, {kSquareInch, 48}};

// onsemi, NTMFS4943N data sheet, as NTMFS4937N's: 49.1 °C/W on 1 in² of
// 1 oz copper, 137.2 °C/W on the minimum pad; the highest of the SO-8FL
// sheets found (NTMFS4939N gives 48.5 and 136, NTMFS4926N 46.3 and 136.2,
// both below it).
constexpr CopperPoint kSo8flNtmfs4943n[] = {{0, 137.2}, {kSquareInch, 49.1}};

// Fairchild Semiconductor, NDS331N data sheet (SuperSOT-3, the SOT-23
// outline), note 1: typical RθJA 270 °C/W on a 0.001 in² pad and 250 °C/W
// on a 0.02 in² pad of 2 oz copper, 4.5″ × 5″ FR-4 board, still air.
constexpr CopperPoint kSot23[] = {{0.001 * kSquareInch, 270}, {0.02 * kSquareInch, 250}};

// The board of a source that gives no size: JEDEC's one-layer board
// (JESD51-3), 76.2 × 114.3 × 1.6 mm.
constexpr double kJedecBoard = 76.2 * 114.3;

constexpr PublishedCurve kCurves[] = {
    {.key = "sot223-infineon",
     .name = N_("SOT-223 — Infineon, FR4 80 × 80 × 1.5 mm, 35 µm"),
     .area = N_("rame unito al tab (piedino 4) oltre l'impronta; 0 = solo l'impronta"),
     .source = N_(
         "Infineon, Package and Thermal Information SOT223-4-2, diagramma Rthj-a vs. PCB Heat Sink Area"),
     .points = kSot223,
     .board = {80 * 80, 1.5, 35},
     .areaBeyondPad = true,
     .boardAssumed = false},
    {.key = "dpak-fairchild",
     .name = N_("DPAK (TO-252) — Fairchild, FR4, 35 µm (1 oz)"),
     .area = N_("rame sul lato dei componenti, piazzola compresa"),
     .source = N_(
         "Fairchild, fogli tecnici UltraFET TO-252 (HUFA75429D3ST), Thermal Resistance vs. Mounting Pad Area, EQ. 2"),
     .points = kDpak.points,
     .c = kDpak.cInMm2(),
     .board = {kJedecBoard, 1.6, 35},
     .areaBeyondPad = false,
     .boardAssumed = true},
    {.key = "dpak-ti",
     .name = N_("DPAK (TO-252) — Texas Instruments, FR4, rame sul solo lato superiore"),
     .area = N_("rame sul lato superiore, piazzola compresa"),
     .source = N_(
         "Texas Instruments, foglio tecnico LM317-N (SNVS774Q), tabella 1 (Heatsinking the TO-252 Package), layout da 1 a 6"),
     .points = kDpakTi,
     .board = {kJedecBoard, 1.6, 70},
     .areaBeyondPad = false,
     .boardAssumed = true},
    {.key = "d2pak-fairchild",
     .name = N_("D2PAK (TO-263) — Fairchild, FR4, 35 µm (1 oz)"),
     .area = N_("rame sul lato dei componenti, piazzola compresa"),
     .source = N_(
         "Fairchild, foglio tecnico FDB070AN06A0, figura 21 (Thermal Resistance vs Mounting Pad Area), EQ. 2"),
     .points = kD2pak.points,
     .c = kD2pak.cInMm2(),
     .board = {kJedecBoard, 1.6, 35},
     .areaBeyondPad = false,
     .boardAssumed = true},
    {.key = "so8-powerpad-ti",
     .name = N_("SO-8 PowerPAD — Texas Instruments, 1 strato, 35 µm (1 oz)"),
     .area = N_("rame sul lato inferiore, unito alla piazzola da 3 vie"),
     .source = N_("Texas Instruments, foglio tecnico LMH6321 (SNOSAL8C), tabella 2, θJA a 0,5 W"),
     .points = kSoPowerPad,
     .board = {kJedecBoard, 1.6, 35},
     .areaBeyondPad = false,
     .boardAssumed = true},
    {.key = "so8ep-onsemi",
     .name = N_("SO-8 EP — onsemi, FR4 1.6 mm, 35 µm (1 oz)"),
     .area = N_("rame unito alla piazzola esposta, piazzola compresa"),
     .source = N_(
         "onsemi, foglio tecnico NCV8508, Recommend Thermal Data for SOIC-8 EP Package (note 10 e 11)"),
     .points = kSo8Ep,
     .board = {kJedecBoard, 1.6, 35},
     .areaBeyondPad = false,
     .boardAssumed = true},
    {.key = "pqfn24-nxp",
     .name = N_("PQFN 24 — NXP, JEDEC 1s 76.2 × 114.3 × 1.6 mm, 70 µm"),
     .area = N_("rame di diffusione sulla superficie, oltre le piazzole"),
     .source = N_("NXP, foglio tecnico MC10XS3435 (revisione 12), figura 24 e tabella 27, RθJA11"),
     .points = kPqfn24,
     .board = {kJedecBoard, 1.6, 70},
     .areaBeyondPad = true,
     .boardAssumed = false},
    {.key = "power56-fairchild",
     .name = N_("Power56 (5 × 6 mm) — Fairchild, FR4, 70 µm (2 oz)"),
     .area = N_("rame della piazzola di drain; 0 = la piazzola minima"),
     .source = N_(
         "Fairchild, foglio tecnico FDMS8570SDC (revisione C2), caratteristiche termiche, note 1a e 1b"),
     .points = kPower56,
     .board = {kJedecBoard, 1.6, 70},
     .areaBeyondPad = false,
     .boardAssumed = true},
    {.key = "power56-onsemi-ntmfs4937n",
     .name = N_("Power56 (5 × 6 mm) — onsemi NTMFS4937N (SO-8FL), FR4, 35 µm (1 oz)"),
     .area = N_("rame della piazzola di drain; 0 = la piazzola minima raccomandata"),
     .source = N_("onsemi, foglio tecnico NTMFS4937N, resistenze termiche (note 3 e 4)"),
     .points = kSo8flNtmfs4937n,
     .board = {kJedecBoard, 1.6, 35},
     .areaBeyondPad = false,
     .boardAssumed = true},
    {.key = "power56-onsemi-ntmfs4943n",
     .name = N_("Power56 (5 × 6 mm) — onsemi NTMFS4943N (SO-8FL), FR4, 35 µm (1 oz)"),
     .area = N_("rame della piazzola di drain; 0 = la piazzola minima raccomandata"),
     .source = N_("onsemi, foglio tecnico NTMFS4943N, resistenze termiche (note 3 e 4)"),
     .points = kSo8flNtmfs4943n,
     .board = {kJedecBoard, 1.6, 35},
     .areaBeyondPad = false,
     .boardAssumed = true},
    {.key = "sot23-fairchild",
     .name = N_("SOT-23 (SuperSOT-3) — Fairchild, FR4 114 × 127 mm, 70 µm (2 oz)"),
     .area = N_("rame della piazzola di drain"),
     .source = N_("Fairchild, foglio tecnico NDS331N, nota 1 (piazzole da 0,001 e 0,02 in²)"),
     .points = kSot23,
     .board = {114.3 * 127, 1.6, 70},
     .areaBeyondPad = false,
     .boardAssumed = true},
};

constexpr std::string_view kDpakKeys[] = {"dpak-fairchild", "dpak-ti"};
constexpr std::string_view kPower56Keys[] = {"power56-fairchild", "power56-onsemi-ntmfs4937n",
                                             "power56-onsemi-ntmfs4943n"};

constexpr PackageEnvelope kEnvelopes[] = {
    {.key = "dpak-envelope",
     .name = N_("DPAK (TO-252) — inviluppo delle curve di Fairchild e Texas Instruments"),
     .keys = kDpakKeys},
    {.key = "power56-envelope",
     .name = N_("Power56 (5 × 6 mm) — inviluppo delle curve di Fairchild e onsemi (SO-8FL)"),
     .keys = kPower56Keys},
};

} // namespace

std::span<const PackageEnvelope> packageEnvelopes() {
    return kEnvelopes;
}

const PackageEnvelope* envelopeOf(std::string_view key) {
    for (const PackageEnvelope& envelope : kEnvelopes)
        if (envelope.key == key)
            return &envelope;
    return nullptr;
}

const PackageEnvelope* envelopeHolding(std::string_view curveKey) {
    for (const PackageEnvelope& envelope : kEnvelopes)
        for (std::string_view key : envelope.keys)
            if (key == curveKey)
                return &envelope;
    return nullptr;
}

std::vector<const PublishedCurve*> curvesNamed(std::string_view key) {
    if (const PublishedCurve* curve = curveOf(key))
        return {curve};
    std::vector<const PublishedCurve*> curves;
    if (const PackageEnvelope* envelope = envelopeOf(key))
        for (std::string_view each : envelope->keys)
            curves.push_back(curveOf(each));
    return curves;
}

std::span<const PublishedCurve> publishedCurves() {
    return kCurves;
}

const PublishedCurve* curveOf(std::string_view key) {
    for (const PublishedCurve& curve : kCurves)
        if (curve.key == key)
            return &curve;
    return nullptr;
}

} // namespace calc::board_copper
