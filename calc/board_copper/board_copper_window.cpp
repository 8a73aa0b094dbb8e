// SPDX-License-Identifier: GPL-3.0-or-later
// The window of a surface-mount device on the board's copper: the package
// and its board from the makers' published curves, the copper area, Pd, Ta,
// Tj max and Rjc, and the three commands.
#include "board_copper/board_copper_calculator.h"
#include "board_copper/board_copper_commands.h"
#include "board_copper/board_copper_controls.h"
#include "board_copper/board_copper_examples.h"
#include "board_copper/board_copper_texts.h"
#include "board_copper/copper_curves.h"

#include "common/common_rows.h"
#include "language/text_mark.h"

#include <vector>

namespace calc {
namespace {

namespace c = controls::board_copper;
namespace text = board_copper_text;
namespace example = board_copper_examples;
using Kind = Row::Kind;
using common_rows::kBlack;
using common_rows::kDegrees;
using common_rows::kDegreesPerWatt;
using common_rows::kGreen;
using common_rows::kRose;
using common_rows::kWatts;

constexpr Caption kCaptions[] = {
    {c::kIntroduction, text::kIntroduction},
    {c::kExampleRegulator, example::kRegulatorCaption},
    {c::kExampleMosfet, example::kMosfetCaption},
    {c::kClear, N_("Azzera")},
    {c::kTjOnCopper, text::kTjOnCopper},
    {c::kLeastCopper, text::kLeastCopper},
    {c::kMostPower, text::kMostPower},
    {c::kClose, N_("Esci")},
};

// The library's curves as the list shows them: a package of several makers
// first by the envelope of their curves, then by each curve alone.
const std::vector<ChoiceItem> kCurveItems = [] {
    std::vector<ChoiceItem> items;
    for (const board_copper::PublishedCurve& curve : board_copper::publishedCurves()) {
        const auto* envelope = board_copper::envelopeHolding(curve.key);
        if (envelope && envelope->keys.front() == curve.key)
            items.push_back({envelope->key, envelope->name});
        items.push_back({curve.key, curve.name});
    }
    return items;
}();

const std::vector<Row> kInputs = {
    {.kind = Kind::Choice,
     .control = c::kCurve,
     .symbol = text::kCurveSymbol,
     .unit = "",
     .description = text::kCurveDescription,
     .initial = board_copper::publishedCurves().front().key,
     .items = kCurveItems},
    {Kind::Field, c::kArea, text::kAreaSymbol, text::kAreaUnit, text::kAreaDescription},
    {Kind::Field, c::kPd, N_("Pd"), kWatts, N_("Potenza dissipata dal dispositivo")},
    {Kind::Field, c::kTa, N_("Ta"), kDegrees, N_("Temperatura dell'aria ambiente")},
    {Kind::Field, c::kTjMax, N_("Tj max"), kDegrees,
     N_("Temperatura max ammessa per la giunzione")},
    {Kind::Field, c::kRjc, N_("Rjc"), kDegreesPerWatt, text::kRjcDescription},
    {Kind::Field, c::kBoardArea, text::kBoardAreaSymbol, text::kBoardAreaUnit,
     text::kBoardAreaDescription},
    {Kind::Field, c::kBoardThickness, text::kBoardThicknessSymbol, text::kBoardThicknessUnit,
     text::kBoardThicknessDescription},
    {Kind::Field, c::kCopperThickness, text::kCopperThicknessSymbol, text::kCopperThicknessUnit,
     text::kCopperThicknessDescription},
};

constexpr Row kResults[] = {
    {Kind::Display, c::kRja, N_("Rja"), kDegreesPerWatt,
     N_("Resistenza termica giunzione-ambiente all'area A: della curva o, per un'altra scheda, il bordo alto della stima")},
    {Kind::Display, c::kBand, text::kBandSymbol, "", text::kBandDescription},
    {Kind::Display, c::kTj, N_("Tj"), kDegrees, N_("Temperatura della giunzione")},
    {Kind::Display, c::kTc, N_("Tc"), kDegrees, N_("Temperatura del contenitore (tab o piazzola)")},
    {Kind::Display, c::kMargin, N_("Margine"), kDegrees, N_("Tj max meno Tj")},
    {Kind::Display, c::kAreaMin, N_("A min"), text::kAreaUnit,
     N_("La minima area di rame con cui Tj resta entro Tj max")},
    {Kind::Display, c::kPdMax, N_("Pd max"), kWatts,
     N_("La massima potenza con cui Tj resta entro Tj max, all'area A")},
    {Kind::Display, c::kSource, text::kSourceSymbol, "", text::kSourceDescription},
};

constexpr Name kClearedFields[] = {
    c::kArea,           c::kPd, c::kTa, c::kTjMax, c::kRjc, c::kBoardArea, c::kBoardThickness,
    c::kCopperThickness};
constexpr Name kClearedDisplays[] = {c::kRja,    c::kBand,    c::kTj,    c::kTc,
                                     c::kMargin, c::kAreaMin, c::kPdMax, c::kSource};

constexpr Action kActions[] = {
    {c::kTjOnCopper, board_copper::junctionTemperature},
    {c::kLeastCopper, board_copper::leastCopper},
    {c::kMostPower, board_copper::mostPower},
};

constexpr Tint kCommandGrounds[] = {
    {c::kTjOnCopper, kGreen}, {c::kLeastCopper, kGreen}, {c::kMostPower, kGreen}};

} // namespace

const Blueprint kBoardCopper = {
    .form = c::kForm,
    .inDesign = "board_copper",
    .caption = text::kCaption,
    .question = text::kQuestion,
    .introduction = c::kIntroduction,
    .background = kRose,
    .text = kBlack,
    .placement = {80, 50, 900, 700},
    .picture = c::kPicture,
    .pictureShape = CircuitShape::FreeAir,
    .captions = kCaptions,
    .inputs = kInputs,
    .results = kResults,
    .commandGrounds = kCommandGrounds,
    .examples = {{c::kExampleRegulator, example::kRegulatorWrites},
                 {c::kExampleMosfet, example::kMosfetWrites}},
    .clear = {c::kClear, kClearedFields, kClearedDisplays},
    .actions = kActions,
    .close = c::kClose,
};

} // namespace calc
