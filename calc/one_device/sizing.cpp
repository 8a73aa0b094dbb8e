// SPDX-License-Identifier: GPL-3.0-or-later
// The two sizing commands: one decision on a heat sink, fed either by the
// device's thermal resistances or by the manufacturer's power ratings.
#include "engine/window.h"
#include "numbers/number_rules.h"
#include "one_device/commands.h"
#include "one_device/design_tests.h"
#include "one_device/one_device_checks.h"
#include "one_device/one_device_formulas.h"
#include "one_device/one_device_notices.h"
#include "one_device/one_device_plots.h"
#include "one_device/result_writing.h"

#include <optional>

namespace calc {
namespace {

namespace field = controls::sizing;

// The device's own resistances, junction to ambient in free air and junction
// to case, each with its text for the formulas and the picture.
struct DeviceResistances {
    double rja, rjc;
    std::string rjaText, rjcText;
    std::vector<std::string> formulas; // how they were found, when derived
};

// What sets one sizing command apart from the other.
struct SizingCommand {
    std::span<const FieldCheck> fields; // in the order they are checked
    // Rja and Rjc from the accepted fields; nothing when a notice refused them.
    std::optional<DeviceResistances> (*device)(Window&, const CheckedFields&, const NumberTexts&);
    bool freeAirTjFirst; // the order of the two writes when no sink is needed
    notice::Text sinkNeeded;
};

std::optional<DeviceResistances> deviceFromResistances(Window&, const CheckedFields& in,
                                                       const NumberTexts& n) {
    namespace field = controls::resistances;
    return DeviceResistances{
        in[field::kRja], in[field::kRjc], n.typed(field::kRja), n.typed(field::kRjc), {}};
}

std::optional<DeviceResistances> deviceFromPowers(Window& window, const CheckedFields& in,
                                                  const NumberTexts& n) {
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
    const std::string rjaText = n.derived(rja), rjcText = n.derived(rjc);
    return DeviceResistances{
        rja,
        rjc,
        rjaText,
        rjcText,
        {fillFormula(formula::kRjaFromPower, {n.typed(field::kTjMaxMaker), n.typed(field::kTaMaker),
                                              n.typed(field::kPdFreeAir), rjaText}),
         fillFormula(formula::kRjcFromPower, {n.typed(field::kTjMaxMaker), n.typed(field::kTcMaker),
                                              n.typed(field::kPdCase), rjcText})}};
}

constexpr FieldCheck kResistanceFields[] = {
    checks::resistances::kRja,   checks::resistances::kPd,  checks::resistances::kTjMax,
    checks::resistances::kTaMax, checks::resistances::kRjc, checks::resistances::kRcs,
};

constexpr FieldCheck kPowerFields[] = {
    checks::powers::kTjMaxMaker, checks::powers::kTaMaker, checks::powers::kTcMaker,
    checks::powers::kPdFreeAir,  checks::powers::kPdCase,  checks::powers::kPd,
    checks::powers::kTjMax,      checks::powers::kTaMax,   checks::powers::kRcs,
};

constexpr SizingCommand kFromResistances = {
    .fields = kResistanceFields,
    .device = deviceFromResistances,
    .freeAirTjFirst = false,
    .sinkNeeded = notice::kSinkNeededResistances,
};
constexpr SizingCommand kFromPowers = {
    .fields = kPowerFields,
    .device = deviceFromPowers,
    .freeAirTjFirst = true,
    .sinkNeeded = notice::kSinkNeededPowers,
};

using Kind = TemperatureOutput::Kind;

// The numbers of a sizing.
struct Design {
    double pd, tjMax, taMax, rcs, rjaMax;
    const NumberTexts& n;
    std::string rjaMaxText;
};

// The power the device may dissipate at each ambient: in free air, and with
// the sink sized, whose path is exactly Rja max.
std::shared_ptr<const plot::Plot> deratingPlot(const Design& design,
                                               const DeviceResistances& device,
                                               plot::Derating::Path path, std::string rsaText) {
    const NumberTexts& n = design.n;
    return std::make_shared<plot::Plot>(plot::deratingPlot({.path = path,
                                                            .tjMax = design.tjMax,
                                                            .ta = design.taMax,
                                                            .pd = design.pd,
                                                            .rja = device.rja,
                                                            .sinkPath = design.rjaMax,
                                                            .tjMaxText = n.typed(field::kTjMax),
                                                            .taText = n.typed(field::kTaMax),
                                                            .pdText = n.typed(field::kPd),
                                                            .rjaText = device.rjaText,
                                                            .rsaText = std::move(rsaText),
                                                            .separator = n.separator()}));
}

// The formulas every sizing starts with: how Rja and Rjc were found, Rja max,
// and the decision.
std::vector<std::string> decisionFormulas(const DeviceResistances& device, const Design& design,
                                          bool sinkNeeded) {
    const NumberTexts& n = design.n;
    std::vector<std::string> formulas = device.formulas;
    formulas.push_back(
        fillFormula(formula::kRjaMax, {n.typed(field::kTjMax), n.typed(field::kTaMax),
                                       n.typed(field::kPd), design.rjaMaxText}));
    formulas.push_back(fillFormula(sinkNeeded ? formula::kSinkNeeded : formula::kNoSinkNeeded,
                                   {device.rjaText, design.rjaMaxText}));
    return formulas;
}

// No heat sink: the device alone, in free air, at the highest ambient.
std::optional<Calculation> sizeForFreeAir(Window& window, const SizingCommand& sizing,
                                          const DeviceResistances& device, const Design& design) {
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

    const NumberTexts& n = design.n;
    const std::string& pdText = n.typed(field::kPd);
    const std::string& taText = n.typed(field::kTaMax);
    const std::string tjText = n.temperature(tj), tcText = n.temperature(tc);
    Calculation done{.circuit = freeAirCircuit({.pd = pdText,
                                                .tj = tjText,
                                                .tc = tcText,
                                                .ta = taText,
                                                .rjc = device.rjcText,
                                                .rja = device.rjaText}),
                     .formulas = decisionFormulas(device, design, false),
                     .plot = {}};
    done.formulas.push_back(
        fillFormula(formula::kTjInFreeAir, {taText, device.rjaText, pdText, tjText}));
    done.formulas.push_back(
        fillFormula(formula::kTcInFreeAir, {tjText, device.rjcText, pdText, tcText}));
    done.plot = deratingPlot(design, device, plot::Derating::Path::FreeAir, {});
    return done;
}

// A heat sink: the largest Rsa that keeps Tj at Tj max, and the temperatures
// it gives.
std::optional<Calculation> sizeHeatSink(Window& window, const SizingCommand& sizing,
                                        const DeviceResistances& device, const Design& design) {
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

    const NumberTexts& n = design.n;
    const double ts = design.taMax + rsa * pd;
    const std::string& pdText = n.typed(field::kPd);
    const std::string& taText = n.typed(field::kTaMax);
    const std::string& rcsText = n.typed(field::kRcs);
    const std::string rsaText = n.rsa(rsa);
    const std::string tjText = n.temperature(tj), tcText = n.temperature(tc);
    const std::string tsText = n.temperature(ts);
    Calculation done{.circuit = sinkCircuit({.pd = pdText,
                                             .tj = tjText,
                                             .tc = tcText,
                                             .ts = tsText,
                                             .ta = taText,
                                             .rjc = device.rjcText,
                                             .rcs = rcsText,
                                             .rsa = rsaText}),
                     .formulas = decisionFormulas(device, design, true),
                     .plot = {}};
    done.formulas.push_back(
        fillFormula(formula::kRsa, {design.rjaMaxText, device.rjcText, rcsText, rsaText}));
    done.formulas.push_back(
        fillFormula(formula::kTcWithSink, {taText, rsaText, rcsText, pdText, tcText}));
    done.formulas.push_back(
        fillFormula(formula::kTjFromTc, {tcText, device.rjcText, pdText, tjText}));
    done.formulas.push_back(fillFormula(formula::kTsWithSink, {taText, rsaText, pdText, tsText}));
    done.plot = deratingPlot(design, device, plot::Derating::Path::SizedSink, rsaText);
    return done;
}

void size(Window& window, const SizingCommand& sizing) {
    CheckedFields in;
    if (!checkFields(window, sizing.fields, in))
        return;
    const double pd = in[field::kPd], tjMax = in[field::kTjMax], taMax = in[field::kTaMax];
    if (!passesDesignTests(window, pd, tjMax, taMax))
        return;
    const NumberTexts n(in, window.decimalSeparator());
    const std::optional<DeviceResistances> device = sizing.device(window, in, n);
    if (!device)
        return;
    // The largest resistance from junction to ambient that keeps Tj at Tj max.
    const double rjaMax = (tjMax - taMax) / pd;
    const Design design{pd, tjMax, taMax, in[field::kRcs], rjaMax, n, n.derived(rjaMax)};
    const std::optional<Calculation> done = device->rja < design.rjaMax
                                                ? sizeForFreeAir(window, sizing, *device, design)
                                                : sizeHeatSink(window, sizing, *device, design);
    if (done) {
        window.setCommandEnabled(field::kRecalculate, true);
        window.recordCalculation(*done);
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
