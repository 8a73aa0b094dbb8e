// SPDX-License-Identifier: GPL-3.0-or-later
#include "losses/losses_reading.h"

#include "losses/losses_controls.h"
#include "losses/losses_texts.h"

#include "common/quantity_checks.h"
#include "engine/calculation.h"
#include "engine/text_file.h"
#include "language/catalogue.h"
#include "numbers/field_check.h"
#include "numbers/number_rules.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace calc::losses {
namespace {

namespace c = controls::losses;
namespace text = losses_text;
namespace quantity = checks::quantity;

// Data sheets' temperatures go this far past the highest the data name
// before the loop is said to run away.
constexpr double kReachBeyond = 100;

constexpr Name kMosfetFields[] = {c::kRds25, c::kRdsCurve, c::kHotTj, c::kRdsHot};
constexpr Name kSwitchingFields[] = {c::kCurrentOn, c::kRipple, c::kDuty,        c::kVoltage,
                                     c::kFrequency, c::kEnergy, c::kTestVoltage, c::kTestCurrent,
                                     c::kRise,      c::kFall,   c::kEoss,        c::kCoer};
constexpr Name kDiodeFields[] = {c::kMeanCurrent,   c::kDiodeRms,       c::kConducting,
                                 c::kThreshold,     c::kSlope,          c::kReverseVoltage,
                                 c::kBlocking,      c::kLeakage,        c::kLeakageTj,
                                 c::kLeakageGrowth, c::kLeakageDoubling};
constexpr Name kLinearFields[] = {c::kVin, c::kVout, c::kLoad, c::kGround};
constexpr Name kPathFields[] = {c::kTa, c::kTjMax, c::kRjc, c::kRcs, c::kRsa, c::kRja};

bool among(std::span<const Name> names, Name field) {
    return std::find(names.begin(), names.end(), field) != names.end();
}

bool isDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// Reads the fields one by one; the first refusal stops it and says why.
class Reader {
  public:
    Reader(const FieldTexts& fields, const std::string& separator)
        : fields_(fields), separator_(separator) {}

    std::string text(Name field) const {
        const auto it = fields_.find(field);
        return it == fields_.end() ? std::string() : it->second;
    }
    bool has(Name field) const { return !text(field).empty(); }
    std::string typed(Name field) const { return typedInText(text(field), separator_); }
    std::string n(double value) const { return derivedNumber(value, separator_); }

    std::optional<double> number(Name field, std::string_view symbol) {
        return numberWith(field, fillFormula(text::kMissing, {shownSymbol(symbol)}),
                          fillFormula(text::kMalformed, {shownSymbol(symbol)}));
    }
    // A field of the shared checks by quantity.
    std::optional<double> number(Name field, const FieldCheck& check) {
        return numberWith(field, std::string(language::shown(check.missing)),
                          language::shown(check.malformed));
    }
    std::optional<double> positive(Name field, std::string_view symbol) {
        const auto value = number(field, symbol);
        if (value && !(*value > 0))
            return refuse(fillFormula(text::kNotPositive, {shownSymbol(symbol)}));
        return value;
    }
    std::optional<double> nonNegative(Name field, std::string_view symbol) {
        const auto value = number(field, symbol);
        if (value && *value < 0)
            return refuse(fillFormula(text::kNegative, {shownSymbol(symbol)}));
        return value;
    }
    bool stop(std::string why) {
        refuse(std::move(why));
        return false;
    }
    bool stop(std::string_view notice) { return stop(std::string(language::shown(notice))); }
    std::nullopt_t refuse(std::string why) {
        if (refusal.empty())
            refusal = std::move(why);
        return std::nullopt;
    }

    std::string refusal;

  private:
    static std::string shownSymbol(std::string_view symbol) {
        return std::string(language::translated(symbol));
    }
    std::optional<double> numberWith(Name field, std::string missing, std::string malformed) {
        const std::string typedText = text(field);
        if (typedText.empty())
            return refuse(std::move(missing));
        const auto value = wholeTextToNumber(typedText);
        if (!value || !std::isfinite(*value))
            return refuse(malformed + language::shown(kMalformedSuffix));
        return value;
    }

    const FieldTexts& fields_;
    const std::string& separator_;
};

// The normalised curve's points; none, refused, when they are not a curve.
std::optional<std::vector<FactorPoint>> curvePoints(Reader& r) {
    const std::string typed = r.text(c::kRdsCurve);
    std::string_view rest = typed;
    std::vector<FactorPoint> points;
    int number = 0;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string line = text_file::plainLine(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        ++number;
        // A table's header is passed over, as a file's is.
        if (std::none_of(line.begin(), line.end(), isDigit) ||
            (points.empty() && !text_file::startsWithNumber(line)))
            continue;
        const std::vector<std::string> cells = text_file::cellsOf(line);
        const auto badLine = [&] {
            return r.refuse(fillFormula(text::kCurveBadLine, {std::to_string(number)}));
        };
        if (cells.size() != 2)
            return badLine();
        const auto tj = wholeTextToNumber(cells[0]);
        const auto factor = wholeTextToNumber(cells[1]);
        if (!tj || !factor || !std::isfinite(*tj) || !std::isfinite(*factor))
            return badLine();
        if (!points.empty() && !(*tj > points.back().tj))
            return r.refuse(fillFormula(text::kCurveNotRising, {std::to_string(number)}));
        if (!(*factor > 0))
            return r.refuse(fillFormula(text::kCurveFactorNotPositive, {std::to_string(number)}));
        points.push_back({*tj, *factor});
    }
    if (points.size() < 2)
        return r.refuse(std::string(language::shown(text::kCurveTooFew)));
    return points;
}

// Rds(on) at 25 °C and how it grows: the law, its record's line, and the
// highest temperature it names.
bool readResistance(Reader& r, Device& d, double currentSquared) {
    const auto rds25 = r.positive(c::kRds25, text::kRds25);
    if (!rds25)
        return false;
    double named = 25;
    if (r.has(c::kRdsCurve)) {
        const auto points = curvePoints(r);
        if (!points)
            return false;
        d.law.resistance = FactorLaw::curve(*points);
        d.curveEnd = points->back().tj;
        named = points->back().tj;
        d.lines.push_back(fillFormula(text::kLawCurve, {r.typed(c::kRds25), r.n(points->front().tj),
                                                        r.n(points->back().tj)}));
    } else if (r.has(c::kHotTj) || r.has(c::kRdsHot)) {
        const auto hotTj = r.number(c::kHotTj, text::kHotTj);
        const auto hot = hotTj ? r.positive(c::kRdsHot, text::kRdsHot) : std::nullopt;
        if (!hot)
            return false;
        if (!(*hotTj > 25))
            return r.stop(text::kHotNotAbove25);
        if (*hot < *rds25)
            return r.stop(text::kHotBelowCold);
        const double rate = std::log(*hot / *rds25) / (*hotTj - 25);
        d.law.resistance = FactorLaw::exponential(rate, 25);
        named = *hotTj;
        d.lines.push_back(
            fillFormula(text::kLawHot, {r.typed(c::kRds25), r.typed(c::kRdsHot), r.typed(c::kHotTj),
                                        r.n(100 * std::expm1(rate))}));
    } else {
        return r.stop(text::kNoLaw);
    }
    d.law.conducting = currentSquared * *rds25 * 1e-3;
    // Its Tj, factor and loss are put in where the loop settles.
    d.lines.push_back(fillFormula(text::kConductionLine,
                                  {r.n(currentSquared), r.typed(c::kRds25), "%3", "%1", "%4"}));
    d.reach = std::max(d.reach, named);
    return true;
}

bool readSwitching(Reader& r, Device& d) {
    const auto current = r.positive(c::kCurrentOn, text::kCurrentOn);
    if (!current)
        return false;
    double ripple = 0;
    if (r.has(c::kRipple)) {
        const auto typed = r.nonNegative(c::kRipple, text::kRipple);
        if (!typed)
            return false;
        ripple = *typed;
    }
    const auto duty = r.number(c::kDuty, text::kDuty);
    if (!duty)
        return false;
    if (!(*duty > 0 && *duty <= 1))
        return r.stop(text::kDutyOutside);
    const auto voltage = r.positive(c::kVoltage, text::kVoltage);
    const auto frequency = voltage ? r.positive(c::kFrequency, text::kFrequency) : std::nullopt;
    if (!frequency)
        return false;
    const double squared = *duty * (*current * *current + ripple * ripple / 12);
    d.lines.push_back(fillFormula(text::kRmsOfSwitch,
                                  {r.typed(c::kDuty), r.typed(c::kCurrentOn),
                                   r.has(c::kRipple) ? r.typed(c::kRipple) : "0", r.n(squared)}));
    if (!readResistance(r, d, squared))
        return false;
    // Turned on at the ripple's valley and off at its peak: both taken at
    // the peak, the hotter.
    const double peak = *current + ripple / 2;
    const double fsw = *frequency * 1e3;
    if (r.has(c::kEnergy) || r.has(c::kTestVoltage) || r.has(c::kTestCurrent)) {
        const auto energy = r.positive(c::kEnergy, text::kEnergy);
        const auto testV = energy ? r.positive(c::kTestVoltage, text::kTestVoltage) : std::nullopt;
        const auto testI = testV ? r.positive(c::kTestCurrent, text::kTestCurrent) : std::nullopt;
        if (!testI)
            return false;
        d.law.switching = *energy * 1e-6 * (*voltage / *testV) * (peak / *testI) * fsw;
        d.lines.push_back(fillFormula(
            text::kSwitchingByEnergy,
            {r.typed(c::kEnergy), r.typed(c::kVoltage), r.typed(c::kTestVoltage), r.n(peak),
             r.typed(c::kTestCurrent), r.typed(c::kFrequency), r.n(d.law.switching)}));
    } else if (r.has(c::kRise) || r.has(c::kFall)) {
        const auto rise = r.nonNegative(c::kRise, text::kRise);
        const auto fall = rise ? r.nonNegative(c::kFall, text::kFall) : std::nullopt;
        if (!fall)
            return false;
        d.law.switching = 0.5 * *voltage * peak * (*rise + *fall) * 1e-9 * fsw;
        d.lines.push_back(
            fillFormula(text::kSwitchingByTimes,
                        {r.typed(c::kVoltage), r.n(peak), r.typed(c::kRise), r.typed(c::kFall),
                         r.typed(c::kFrequency), r.n(d.law.switching)}));
    } else {
        return r.stop(text::kNoSwitching);
    }
    d.lines.push_back(std::string(language::shown(text::kSwitchingAsGiven)));
    if (r.has(c::kEoss)) {
        const auto eoss = r.nonNegative(c::kEoss, text::kEoss);
        if (!eoss)
            return false;
        d.law.capacitance = *eoss * 1e-6 * fsw;
        d.lines.push_back(
            fillFormula(text::kCapacitanceByEnergy,
                        {r.typed(c::kEoss), r.typed(c::kFrequency), r.n(d.law.capacitance)}));
    } else if (r.has(c::kCoer)) {
        const auto coer = r.nonNegative(c::kCoer, text::kCoer);
        if (!coer)
            return false;
        d.law.capacitance = 0.5 * *coer * 1e-12 * *voltage * *voltage * fsw;
        d.lines.push_back(fillFormula(text::kCapacitanceByCoer,
                                      {r.typed(c::kCoer), r.typed(c::kVoltage),
                                       r.typed(c::kFrequency), r.n(d.law.capacitance)}));
    } else {
        d.lines.push_back(std::string(language::shown(text::kCapacitanceInEon)));
    }
    d.lines.push_back(std::string(language::shown(text::kGateNotCounted)));
    return true;
}

bool readConducting(Reader& r, Device& d) {
    const auto rms = r.positive(c::kCurrentRms, text::kCurrentRms);
    if (!rms)
        return false;
    const double squared = *rms * *rms;
    d.lines.push_back(fillFormula(text::kRmsTyped, {r.typed(c::kCurrentRms), r.n(squared)}));
    return readResistance(r, d, squared);
}

bool readReverse(Reader& r, Device& d, std::optional<double> conducting) {
    const auto vr = r.nonNegative(c::kReverseVoltage, text::kReverseVoltage);
    if (!vr)
        return false;
    double blocking = 1;
    std::string blockingText = "1";
    if (r.has(c::kBlocking)) {
        const auto typed = r.number(c::kBlocking, text::kBlocking);
        if (!typed)
            return false;
        if (!(*typed >= 0 && *typed <= 1))
            return r.stop(text::kBlockingOutside);
        blocking = *typed;
        blockingText = r.typed(c::kBlocking);
    } else if (conducting) {
        blocking = 1 - *conducting;
        blockingText = r.n(blocking);
    } else {
        d.assumed.push_back(std::string(language::shown(text::kBlockingAssumed)));
        d.lines.push_back(d.assumed.back());
    }
    const auto leakage = r.positive(c::kLeakage, text::kLeakage);
    const auto at = leakage ? r.number(c::kLeakageTj, text::kLeakageTj) : std::nullopt;
    if (!at)
        return false;
    const bool growth = r.has(c::kLeakageGrowth), doubling = r.has(c::kLeakageDoubling);
    if (growth && doubling)
        return r.stop(text::kBothGrowths);
    if (!growth && !doubling)
        return r.stop(text::kNoGrowth);
    double rate = 0;
    if (growth) {
        const auto percent = r.nonNegative(c::kLeakageGrowth, text::kLeakageGrowth);
        if (!percent)
            return false;
        // Read as a continuous rate, e^(rate · ΔTj): of the readings of
        // "% per °C" the one that grows faster.
        rate = *percent / 100;
        d.lines.push_back(fillFormula(text::kGrowthTyped, {r.typed(c::kLeakageGrowth), r.n(rate)}));
    } else {
        const auto every = r.positive(c::kLeakageDoubling, text::kLeakageDoubling);
        if (!every)
            return false;
        rate = std::numbers::ln2 / *every;
        d.lines.push_back(
            fillFormula(text::kGrowthDoubling, {r.typed(c::kLeakageDoubling), r.n(rate)}));
    }
    d.law.blocking = *vr * *leakage * 1e-3 * blocking;
    d.law.leakage = FactorLaw::exponential(rate, *at);
    d.reach = std::max(d.reach, *at);
    // The line's Tj is put in where the loop settles.
    d.lines.push_back(fillFormula(text::kReverseLine,
                                  {r.typed(c::kReverseVoltage), r.typed(c::kLeakage),
                                   r.typed(c::kLeakageTj), r.n(rate), blockingText, "%1", "%2"}));
    return true;
}

bool readDiode(Reader& r, Device& d) {
    const auto mean = r.positive(c::kMeanCurrent, text::kMeanCurrent);
    if (!mean)
        return false;
    std::optional<double> conducting;
    if (r.has(c::kConducting)) {
        conducting = r.number(c::kConducting, text::kConducting);
        if (!conducting)
            return false;
        if (!(*conducting > 0 && *conducting <= 1))
            return r.stop(text::kConductingOutside);
    }
    double rms = *mean;
    if (r.has(c::kDiodeRms)) {
        const auto typed = r.positive(c::kDiodeRms, text::kDiodeRms);
        if (!typed)
            return false;
        rms = *typed;
    } else if (conducting) {
        rms = *mean / std::sqrt(*conducting);
        d.lines.push_back(fillFormula(
            text::kDiodeRmsSquare, {r.typed(c::kMeanCurrent), r.typed(c::kConducting), r.n(rms)}));
    } else {
        d.lines.push_back(fillFormula(text::kDiodeRmsDc, {r.typed(c::kMeanCurrent)}));
    }
    const auto v0 = r.nonNegative(c::kThreshold, text::kThreshold);
    const auto rd = v0 ? r.nonNegative(c::kSlope, text::kSlope) : std::nullopt;
    if (!rd)
        return false;
    d.law.forward = *v0 * *mean + *rd * 1e-3 * rms * rms;
    d.lines.push_back(
        fillFormula(text::kForwardLine, {r.typed(c::kThreshold), r.typed(c::kMeanCurrent),
                                         r.typed(c::kSlope), r.n(rms), r.n(d.law.forward)}));
    return !r.has(c::kReverseVoltage) || readReverse(r, d, conducting);
}

bool readLinear(Reader& r, Device& d) {
    const auto vin = r.positive(c::kVin, text::kVin);
    const auto vout = vin ? r.nonNegative(c::kVout, text::kVout) : std::nullopt;
    const auto load = vout ? r.positive(c::kLoad, text::kLoad) : std::nullopt;
    if (!load)
        return false;
    double ground = 0;
    if (r.has(c::kGround)) {
        const auto typed = r.nonNegative(c::kGround, text::kGround);
        if (!typed)
            return false;
        ground = *typed;
    }
    if (!(*vin > *vout))
        return r.stop(text::kVinNotAboveVout);
    d.law.forward = (*vin - *vout) * *load + *vin * ground * 1e-3;
    d.lines.push_back(fillFormula(
        text::kLinearLine, {r.typed(c::kVin), r.typed(c::kVout), r.typed(c::kLoad),
                            r.has(c::kGround) ? r.typed(c::kGround) : "0", r.n(d.law.forward)}));
    return true;
}

bool readPath(Reader& r, Device& d, PathNeed need) {
    const auto ta = r.number(c::kTa, quantity::kTa);
    const auto tjMax = ta ? r.number(c::kTjMax, quantity::kTjMax) : std::nullopt;
    if (!tjMax)
        return false;
    d.ta = *ta;
    d.tjMax = *tjMax;
    if (r.has(c::kRjc) || need == PathNeed::ForSizing) {
        d.rjc = r.nonNegative(c::kRjc, "Rjc");
        if (!d.rjc)
            return false;
    }
    if (need == PathNeed::ForSizing) {
        if (!r.has(c::kRcs))
            return r.stop(text::kSizeNeedsSink);
        const auto rcs = r.number(c::kRcs, quantity::kRcs);
        if (!rcs)
            return false;
        if (*rcs < 0)
            return r.stop(fillFormula(text::kNegative, {"Rcs"}));
        d.rcs = *rcs;
    } else if (r.has(c::kRja) && r.has(c::kRsa)) {
        // Which path the device has is the user's to say, not a guess.
        return r.stop(text::kBothPaths);
    } else if (r.has(c::kRja)) {
        const auto rja = r.positive(c::kRja, "Rja");
        if (!rja)
            return false;
        d.freeAir = true;
        d.rth = *rja;
        d.lines.push_back(fillFormula(text::kRthFreeAir, {r.typed(c::kRja)}));
    } else {
        if (!d.rjc || !r.has(c::kRcs) || !r.has(c::kRsa))
            return r.stop(text::kNoPath);
        const auto rcs = r.number(c::kRcs, quantity::kRcs);
        const auto rsa = rcs ? r.number(c::kRsa, quantity::kRsa) : std::nullopt;
        if (!rsa)
            return false;
        if (*rcs < 0 || *rsa < 0)
            return r.stop(fillFormula(text::kNegative, {*rcs < 0 ? "Rcs" : "Rsa"}));
        d.rcs = *rcs;
        d.rsa = *rsa;
        d.rth = *d.rjc + *rcs + *rsa;
        d.lines.push_back(fillFormula(
            text::kRthOfSink, {r.typed(c::kRjc), r.typed(c::kRcs), r.typed(c::kRsa), r.n(d.rth)}));
    }
    if (!(d.ta < d.tjMax))
        return r.stop(text::kTaNotBelowTj);
    return true;
}

} // namespace

Reading readDevice(const FieldTexts& fields, PathNeed need, const std::string& separator) {
    Reader r(fields, separator);
    Device d;
    d.kind = r.text(c::kDevice);
    bool read = false;
    if (d.kind == kMosfetSwitching)
        read = readSwitching(r, d);
    else if (d.kind == kMosfetConducting)
        read = readConducting(r, d);
    else if (d.kind == kDiode)
        read = readDiode(r, d);
    else if (d.kind == kLinear)
        read = readLinear(r, d);
    else
        r.stop(text::kNoDevice);
    if (!read || !readPath(r, d, need))
        return {std::nullopt, r.refusal};
    d.reach = std::max({d.reach, d.tjMax, d.ta}) + kReachBeyond;
    return {std::move(d), {}};
}

bool holdsData(Name field, const FieldTexts& texts) {
    if (field == c::kDevice || among(kPathFields, field))
        return true;
    const auto it = texts.find(c::kDevice);
    const std::string_view kind = it == texts.end() ? std::string_view() : it->second;
    if (kind == kMosfetSwitching)
        return among(kSwitchingFields, field) || among(kMosfetFields, field);
    if (kind == kMosfetConducting)
        return field == c::kCurrentRms || among(kMosfetFields, field);
    if (kind == kDiode)
        return among(kDiodeFields, field);
    if (kind == kLinear)
        return among(kLinearFields, field);
    return false;
}

std::span<const Name> fieldNames() {
    return c::kFields;
}

} // namespace calc::losses
