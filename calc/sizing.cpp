// SPDX-License-Identifier: LicenseRef-proprietary
// The two sizing commands: one decision on a heat sink, fed either by the
// device's thermal resistances or by the manufacturer's power ratings.
#include "commands.h"
#include "field_rows.h"
#include "formulas.h"
#include "notices.h"
#include "number_rules.h"
#include "results.h"
#include "window.h"

#include <optional>

namespace calc {
namespace {

namespace field = controls::sizing;

// The device's own resistances, junction to ambient in free air and junction
// to case.
struct Device {
    double rja, rjc;
    std::vector<std::string> formulas; // how they were found, when derived
};

// What sets one sizing command apart from the other.
struct Sizing {
    std::span<const FieldRow> fields; // in the order they are checked
    // Rja and Rjc from the accepted entries; nothing when a notice refused them.
    std::optional<Device> (*device)(Window&, const Entries&);
    bool freeAirTjFirst; // the order of the two writes when no sink is needed
    notice::Text sinkNeeded;
};

std::optional<Device> deviceFromResistances(Window&, const Entries& in) {
    namespace field = controls::resistances;
    return Device{in[field::kRja], in[field::kRjc], {}};
}

std::optional<Device> deviceFromPowers(Window& window, const Entries& in) {
    namespace field = controls::powers;
    const double pdFreeAir = in[field::kPdFreeAir], pdCase = in[field::kPdCase];
    if (pdFreeAir == 0) {
        window.showNotice(notice::kPdFreeAirZero);
        return std::nullopt;
    }
    if (pdCase == 0) {
        window.showNotice(notice::kPdCaseZero);
        return std::nullopt;
    }
    const double tjMaxMaker = in[field::kTjMaxMaker], taMaker = in[field::kTaMaker];
    const double tcMaker = in[field::kTcMaker];
    const double rja = (tjMaxMaker - taMaker) / pdFreeAir;
    const double rjc = (tjMaxMaker - tcMaker) / pdCase;
    return Device{
        rja,
        rjc,
        {fillFormula(formula::kRjaFromPower, {formulaNumber(tjMaxMaker), formulaNumber(taMaker),
                                              formulaNumber(pdFreeAir), formulaNumber(rja)}),
         fillFormula(formula::kRjcFromPower, {formulaNumber(tjMaxMaker), formulaNumber(tcMaker),
                                              formulaNumber(pdCase), formulaNumber(rjc)})}};
}

constexpr FieldRow kResistanceFields[] = {
    rows::resistances::kRjaRow,   rows::resistances::kPdRow,  rows::resistances::kTjMaxRow,
    rows::resistances::kTaMaxRow, rows::resistances::kRjcRow, rows::resistances::kRcsRow,
};

constexpr FieldRow kPowerFields[] = {
    rows::powers::kTjMaxMakerRow, rows::powers::kTaMakerRow, rows::powers::kTcMakerRow,
    rows::powers::kPdFreeAirRow,  rows::powers::kPdCaseRow,  rows::powers::kPdRow,
    rows::powers::kTjMaxRow,      rows::powers::kTaMaxRow,   rows::powers::kRcsRow,
};

constexpr Sizing kFromResistances = {
    .fields = kResistanceFields,
    .device = deviceFromResistances,
    .freeAirTjFirst = false,
    .sinkNeeded = notice::kSinkNeededResistances,
};
constexpr Sizing kFromPowers = {
    .fields = kPowerFields,
    .device = deviceFromPowers,
    .freeAirTjFirst = true,
    .sinkNeeded = notice::kSinkNeededPowers,
};

using Kind = TemperatureOutput::Kind;

// The numbers of a sizing, as the formulas use them.
struct Design {
    double pd, tjMax, taMax, rcs, rjaMax;
};

// The formulas every sizing starts with: how Rja and Rjc were found, Rja max,
// and the decision.
std::vector<std::string> decisionFormulas(const Device& device, const Design& design,
                                          bool sinkNeeded) {
    std::vector<std::string> formulas = device.formulas;
    formulas.push_back(
        fillFormula(formula::kRjaMax, {formulaNumber(design.tjMax), formulaNumber(design.taMax),
                                       formulaNumber(design.pd), formulaNumber(design.rjaMax)}));
    formulas.push_back(fillFormula(sinkNeeded ? formula::kSinkNeeded : formula::kNoSinkNeeded,
                                   {formulaNumber(device.rja), formulaNumber(design.rjaMax)}));
    return formulas;
}

// No heat sink: the device alone, in free air, at the highest ambient.
std::optional<Calculation> sizeForFreeAir(Window& window, const Sizing& sizing,
                                          const Device& device, const Design& design) {
    window.showNotice(notice::kNoSink);
    setRsaRowVisible(window, false);
    const double pd = design.pd;
    const double tj = design.taMax + device.rja * pd;
    const double tc = tj - device.rjc * pd;
    const TemperatureOutput tjOut{Kind::Display, field::kTj, tj};
    const TemperatureOutput tcOut{Kind::Field, field::kTc, tc};
    if (!(sizing.freeAirTjFirst ? writeTemperatures(window, {tjOut, tcOut})
                                : writeTemperatures(window, {tcOut, tjOut})))
        return std::nullopt;

    Calculation done{.withSink = false,
                     .pd = pd,
                     .tj = tj,
                     .tc = tc,
                     .ta = design.taMax,
                     .rjc = device.rjc,
                     .rja = device.rja,
                     .formulas = decisionFormulas(device, design, false)};
    done.formulas.push_back(
        fillFormula(formula::kTjInFreeAir, {formulaNumber(design.taMax), formulaNumber(device.rja),
                                            formulaNumber(pd), shownTemperature(tj)}));
    done.formulas.push_back(
        fillFormula(formula::kTcInFreeAir, {shownTemperature(tj), formulaNumber(device.rjc),
                                            formulaNumber(pd), shownTemperature(tc)}));
    return done;
}

// A heat sink: the largest Rsa that keeps Tj at Tj max, and the temperatures
// it gives.
std::optional<Calculation> sizeHeatSink(Window& window, const Sizing& sizing, const Device& device,
                                        const Design& design) {
    window.showNotice(sizing.sinkNeeded);
    setRsaRowVisible(window, true);
    const double pd = design.pd, rcs = design.rcs;
    const double rsa = design.rjaMax - device.rjc - rcs;
    if (rsa <= 0) {
        window.showNotice(notice::kRsaNegative);
        window.setLabelText(field::kRsa, notice::kRsaNegativeDisplay);
        window.setLabelText(field::kTj, "");
        window.setFieldText(field::kTc, "");
        return std::nullopt;
    }
    const double tc = design.taMax + (rsa + rcs) * pd;
    const double tj = tc + device.rjc * pd;
    const auto temperatures = {TemperatureOutput{Kind::Field, field::kTc, tc},
                               TemperatureOutput{Kind::Display, field::kTj, tj}};
    // Checked before anything is written: an Rsa shown beside emptied
    // temperatures would pass for a result.
    if (!allShowable(temperatures)) {
        refuseOutOfRange(window, temperatures);
        return std::nullopt;
    }
    window.setLabelText(field::kRsa, oneDecimalText(rsa, window.decimalSeparator()).value_or(""));
    if (!writeTemperatures(window, temperatures))
        return std::nullopt;

    const double ts = design.taMax + rsa * pd;
    Calculation done{.withSink = true,
                     .pd = pd,
                     .tj = tj,
                     .tc = tc,
                     .ta = design.taMax,
                     .rjc = device.rjc,
                     .rcs = rcs,
                     .rsa = rsa,
                     .ts = ts,
                     .formulas = decisionFormulas(device, design, true)};
    const std::string rsaText = shownRsa(rsa);
    done.formulas.push_back(
        fillFormula(formula::kRsa, {formulaNumber(design.rjaMax), formulaNumber(device.rjc),
                                    formulaNumber(rcs), rsaText}));
    done.formulas.push_back(
        fillFormula(formula::kTcWithSink, {formulaNumber(design.taMax), rsaText, formulaNumber(rcs),
                                           formulaNumber(pd), shownTemperature(tc)}));
    done.formulas.push_back(
        fillFormula(formula::kTjFromTc, {shownTemperature(tc), formulaNumber(device.rjc),
                                         formulaNumber(pd), shownTemperature(tj)}));
    done.formulas.push_back(
        fillFormula(formula::kTsWithSink, {formulaNumber(design.taMax), rsaText, formulaNumber(pd),
                                           shownTemperature(ts)}));
    return done;
}

void size(Window& window, const Sizing& sizing) {
    Entries in;
    if (!checkFields(window, sizing.fields, in))
        return;
    const double pd = in[field::kPd], tjMax = in[field::kTjMax], taMax = in[field::kTaMax];
    if (!passesDesignTests(window, pd, tjMax, taMax))
        return;
    const std::optional<Device> device = sizing.device(window, in);
    if (!device)
        return;
    // The largest resistance from junction to ambient that keeps Tj at Tj max.
    const Design design{pd, tjMax, taMax, in[field::kRcs], (tjMax - taMax) / pd};
    const std::optional<Calculation> done = device->rja < design.rjaMax
                                                ? sizeForFreeAir(window, sizing, *device, design)
                                                : sizeHeatSink(window, sizing, *device, design);
    if (done) {
        window.setCommandEnabled(field::kRecalculate, true);
        window.showCalculation(*done);
    }
}

} // namespace

void sizeFromResistances(Window& window) {
    size(window, kFromResistances);
}

void sizeFromPowers(Window& window) {
    size(window, kFromPowers);
}

} // namespace calc
