// The two sizing commands: one decision on a heat sink, fed either by the
// device's thermal resistances or by the manufacturer's power ratings.
#include "commands.h"
#include "field_rows.h"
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
    return Device{in[field::kRja], in[field::kRjc]};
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
    const double tjMaxMaker = in[field::kTjMaxMaker];
    return Device{(tjMaxMaker - in[field::kTaMaker]) / pdFreeAir,
                  (tjMaxMaker - in[field::kTcMaker]) / pdCase};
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

constexpr Sizing kFromResistances = {kResistanceFields, deviceFromResistances, false,
                                     notice::kSinkNeededResistances};
constexpr Sizing kFromPowers = {kPowerFields, deviceFromPowers, true, notice::kSinkNeededPowers};

using Kind = TemperatureOutput::Kind;

// No heat sink: the device alone, in free air, at the highest ambient.
bool sizeForFreeAir(Window& window, const Sizing& sizing, const Device& device, double taMax,
                    double pd) {
    window.showNotice(notice::kNoSink);
    setRsaRowVisible(window, false);
    const double tj = taMax + device.rja * pd;
    const TemperatureOutput tjOut{Kind::Display, field::kTj, tj};
    const TemperatureOutput tcOut{Kind::Field, field::kTc, tj - device.rjc * pd};
    return sizing.freeAirTjFirst ? writeTemperatures(window, {tjOut, tcOut})
                                 : writeTemperatures(window, {tcOut, tjOut});
}

// A heat sink: the largest Rsa that keeps Tj at Tj max, and the temperatures
// it gives.
bool sizeHeatSink(Window& window, const Sizing& sizing, const Device& device, double rjaMax,
                  double rcs, double taMax, double pd) {
    window.showNotice(sizing.sinkNeeded);
    setRsaRowVisible(window, true);
    const double rsa = rjaMax - device.rjc - rcs;
    if (rsa <= 0) {
        window.showNotice(notice::kRsaNegative);
        window.setLabelText(field::kRsa, notice::kRsaNegativeDisplay);
        window.setLabelText(field::kTj, "");
        window.setFieldText(field::kTc, "");
        return false;
    }
    const double tc = taMax + (rsa + rcs) * pd;
    const auto temperatures = {TemperatureOutput{Kind::Field, field::kTc, tc},
                               TemperatureOutput{Kind::Display, field::kTj, tc + device.rjc * pd}};
    // Checked before anything is written: an Rsa shown beside emptied
    // temperatures would pass for a result.
    if (!allShowable(temperatures)) {
        refuseOutOfRange(window, temperatures);
        return false;
    }
    window.setLabelText(field::kRsa, oneDecimalText(rsa, window.decimalSeparator()).value_or(""));
    return writeTemperatures(window, temperatures);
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
    const double rjaMax = (tjMax - taMax) / pd;
    const bool done = device->rja < rjaMax ? sizeForFreeAir(window, sizing, *device, taMax, pd)
                                           : sizeHeatSink(window, sizing, *device, rjaMax,
                                                          in[field::kRcs], taMax, pd);
    if (done)
        window.setCommandEnabled(field::kRecalculate, true);
}

} // namespace

void sizeFromResistances(Window& window) {
    size(window, kFromResistances);
}

void sizeFromPowers(Window& window) {
    size(window, kFromPowers);
}

} // namespace calc
