// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_copper/board_copper_data.h"

#include "board_copper/board_copper_controls.h"
#include "board_copper/board_copper_texts.h"

#include "language/catalogue.h"
#include "numbers/field_check.h"
#include "numbers/number_rules.h"

#include <algorithm>
#include <cmath>

namespace calc::board_copper {
namespace {

namespace c = controls::board_copper;
namespace text = board_copper_text;
using controls::Name;

constexpr Name kDisplays[] = {c::kRja,    c::kBand,    c::kTj,    c::kTc,
                              c::kMargin, c::kAreaMin, c::kPdMax, c::kSource};

// The fields of another board, each one written: the rest stay as on each
// curve's board. None when a notice refused one.
std::optional<TypedBoard> typedBoard(Window& window) {
    struct Measure {
        Name field;
        std::string_view malformed;
        double scale, least, most; // from the field's unit to the board's
        std::optional<double> TypedBoard::*part;
    };
    static constexpr Measure kMeasures[] = {
        {c::kBoardArea, text::kMalformedBoardArea, 100, 1, 10000, &TypedBoard::area},
        {c::kBoardThickness, text::kMalformedBoardThickness, 1, 0.2, 6, &TypedBoard::thickness},
        {c::kCopperThickness, text::kMalformedCopperThickness, 1, 5, 500, &TypedBoard::copper},
    };
    TypedBoard board;
    for (const Measure& m : kMeasures) {
        const std::string typedText = window.fieldText(m.field);
        if (typedText.empty())
            continue;
        const auto value = checkText(typedText, m.malformed, m.malformed, window);
        if (!value)
            return std::nullopt;
        if (!(*value >= m.least && *value <= m.most)) {
            window.showNotice(text::kBoardOutOfRange);
            return std::nullopt;
        }
        board.*m.part = *value * m.scale;
    }
    return board;
}

// The fields the command needs, each through the check step in the window's
// order; Rjc may stay empty (then there is no Tc). False once a notice has
// refused one.
bool checkFields(Window& window, int needs, CopperData& data) {
    const auto check = [&](const FieldCheck& field, Name control) {
        return checkText(window.fieldText(control), field.missing, field.malformed, window);
    };
    std::optional<double> area = 0, pd = 0;
    if (needs & kArea)
        area = check(text::kAreaCheck, c::kArea);
    if (area && (needs & kPd))
        pd = check(text::kPdCheck, c::kPd);
    const auto ta = area && pd ? check(text::kTaCheck, c::kTa) : std::nullopt;
    const auto tjMax = ta ? check(text::kTjMaxCheck, c::kTjMax) : std::nullopt;
    if (!tjMax)
        return false;
    data.area = *area;
    data.pd = *pd;
    data.pdText = typedInText(window.fieldText(c::kPd), window.decimalSeparator());
    data.ta = *ta;
    data.tjMax = *tjMax;
    if (const std::string rjc = window.fieldText(c::kRjc); !rjc.empty()) {
        data.rjc = checkText(rjc, text::kMalformedRjc, text::kMalformedRjc, window);
        if (!data.rjc)
            return false;
    }
    const auto board = typedBoard(window);
    if (!board)
        return false;
    data.board = *board;
    return true;
}

// The notice of the first rule the numbers break, or none.
std::string_view brokenRule(const CopperData& data, int needs) {
    if (data.area < 0)
        return text::kAreaNegative;
    if (data.pd < 0)
        return text::kPdNegative;
    if ((needs & kPd) && !(needs & kArea) && data.pd == 0)
        return text::kPdZero;
    if (data.rjc && *data.rjc < 0)
        return text::kRjcNegative;
    if (!(data.ta < data.tjMax))
        return text::kTaNotBelowTj;
    return {};
}

// The copper has to lie on the board, as a disc around each curve's seat;
// the smallest area the choice reads too, or the board holds none of its
// areas. The notice that says why not, or none.
std::string copperOffBoard(const Window& window, const CopperData& data, int needs) {
    const auto cm2 = [&window](double mm2) {
        return derivedNumber(std::ceil(mm2 / 10 * (1 - kArithmeticNoise)) / 10,
                             window.decimalSeparator());
    };
    double smallest = 0;
    for (const PublishedCurve* curve : data.curves)
        smallest = std::max(smallest, curve->points.front().area);
    for (const PublishedCurve* curve : data.curves) {
        const auto board = boardFor(data.board, curve->board);
        if (!board)
            continue;
        const double least = copperDisc(*curve, smallest), disc = copperDisc(*curve, data.area);
        if (least > board->area)
            return fillFormula(text::kBoardTooSmall, {cm2(board->area), cm2(least)});
        if ((needs & kArea) && disc > board->area)
            return fillFormula(text::kBoardBelowCopper, {cm2(board->area), cm2(disc)});
    }
    return {};
}

} // namespace

void clearResults(Window& window) {
    for (Name display : kDisplays)
        window.setLabelText(display, "");
}

void refuse(Window& window, std::string_view notice) {
    window.showNotice(notice);
    clearResults(window);
}

std::optional<CopperData> readCopperData(Window& window, int needs) {
    CopperData data;
    data.choice = window.fieldText(c::kCurve);
    data.curves = curvesNamed(data.choice);
    if (data.curves.empty()) {
        refuse(window, text::kNoCurve);
        return std::nullopt;
    }
    if (!checkFields(window, needs, data)) {
        clearResults(window);
        return std::nullopt;
    }
    if (const std::string_view fault = brokenRule(data, needs); !fault.empty()) {
        refuse(window, fault);
        return std::nullopt;
    }
    if (const std::string fault = copperOffBoard(window, data, needs); !fault.empty()) {
        refuse(window, fault);
        return std::nullopt;
    }
    return data;
}

} // namespace calc::board_copper
