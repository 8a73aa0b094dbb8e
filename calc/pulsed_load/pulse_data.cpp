// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulsed_load/pulse_data.h"
#include "pulsed_load/network_fit.h"
#include "pulsed_load/pulsed_load_controls.h"
#include "pulsed_load/pulsed_load_texts.h"

#include "common/controls.h"
#include "common/notices.h"
#include "common/quantity_checks.h"
#include "engine/calculation.h"
#include "engine/window.h"
#include "numbers/check_entry.h"
#include "numbers/field_check.h"

#include <cmath>

namespace calc::pulsed_load {
namespace {

namespace c = controls::pulsed;
namespace text = notice::pulsed;
using controls::Name;

// The check step on one field with its two notices; nothing when refused.
std::optional<double> checked(Window& window, Name field, std::string_view missing,
                              std::string_view malformed) {
    return checkText(window.fieldText(field), missing, malformed, window);
}

std::optional<double> checked(Window& window, const FieldCheck& check) {
    return checked(window, check.field, check.missing, check.malformed);
}

bool readStages(Window& window, PulseData& data) {
    for (int i = 0; i < c::kMostStages; ++i) {
        const c::StageControls& row = c::kStages[i];
        if (!window.labelVisible(row.group) ||
            !countsAsStage(window.fieldText(row.r), window.fieldText(row.tau)))
            continue;
        const int n = i + 1;
        const auto r =
            checked(window, row.r, numbered(text::kMissingR, n), numbered(text::kMalformedR, n));
        if (!r)
            return false;
        const auto tau = checked(window, row.tau, numbered(text::kMissingTau, n),
                                 numbered(text::kMalformedTau, n));
        if (!tau)
            return false;
        data.stages.push_back({*r, *tau});
        data.stageNumbers.push_back(n);
    }
    return true;
}

bool readPulse(Window& window, Needs needs, PulseData& data) {
    if (needs.ppk) {
        const auto ppk = checked(window, c::kPpk, text::kMissingPpk, text::kMalformedPpk);
        if (!ppk)
            return false;
        data.ppk = *ppk;
    }
    const auto tp = checked(window, c::kTp, text::kMissingTp, text::kMalformedTp);
    if (!tp)
        return false;
    data.pulse.tp = *tp;
    // An empty period is one single pulse.
    if (!window.fieldText(c::kPeriod).empty()) {
        const auto period =
            checked(window, c::kPeriod, text::kMalformedPeriod, text::kMalformedPeriod);
        if (!period)
            return false;
        data.pulse.period = *period;
    }
    return true;
}

bool readSinkPath(Window& window, Needs needs, PulseData& data) {
    if (!data.sinkMatters())
        return true;
    const auto rcs = checked(window, checks::quantity::kRcs.on(c::kRcs));
    if (!rcs)
        return false;
    data.rcs = *rcs;
    // An empty Csa is a sink without heat capacity.
    if (!window.fieldText(c::kCsa).empty()) {
        const auto csa = checked(window, c::kCsa, text::kMalformedCsa, text::kMalformedCsa);
        if (!csa)
            return false;
        data.csa = *csa;
        data.csaGiven = true;
    }
    if (!needs.sinkRsa)
        return true;
    const auto rsa = checked(window, checks::quantity::kRsa.on(c::kRsa));
    if (!rsa)
        return false;
    data.sink = pulsed::SinkPath{*rcs, *rsa, data.csa};
    return true;
}

// The rules on accepted numbers, in order; false after the notice.
bool passesRules(Window& window, Needs needs, const PulseData& data) {
    auto refuse = [&window](std::string_view why) {
        window.showNotice(why);
        return false;
    };
    if (data.stages.empty())
        return refuse(text::kNoStage);
    for (size_t i = 0; i < data.stages.size(); ++i) {
        if (!(data.stages[i].r > 0))
            return refuse(numbered(text::kStageResistance, data.stageNumbers[i]));
        if (data.stages[i].tau < 0)
            return refuse(numbered(text::kStageTimeNegative, data.stageNumbers[i]));
    }
    if (!std::isfinite(pulsed::steadyResistance(data.stages)))
        return refuse(text::kRthOutOfRange);
    if (data.tjMax > 200)
        return refuse(notice::kTjAbove200);
    if (!(data.ta < data.tjMax))
        return refuse(text::kTaNotBelowTj);
    if (needs.ppk && data.ppk < 0)
        return refuse(text::kPpkNegative);
    if (!(data.pulse.tp > 0))
        return refuse(text::kTpNotPositive);
    if (data.pulse.period && !(*data.pulse.period >= data.pulse.tp))
        return refuse(text::kPeriodNotAboveTp);
    if (data.sinkMatters() && (data.rcs < 0 || (data.sink && data.sink->rsa < 0)))
        return refuse(text::kSinkPathNegative);
    if (data.sinkMatters() && data.csa < 0)
        return refuse(text::kCsaNegative);
    return true;
}

} // namespace

bool countsAsStage(const std::string& r, const std::string& tau) {
    return !r.empty() || !tau.empty();
}

std::optional<PulseData> checkPulseData(Window& window, Needs needs) {
    PulseData data;
    data.toAmbient = !window.fieldText(c::kToAmbient).empty();
    const auto tjMax = checked(window, checks::quantity::kTjMax.on(c::kTjMax));
    if (!tjMax)
        return std::nullopt;
    data.tjMax = *tjMax;
    const auto ta = checked(window, checks::quantity::kTa.on(c::kTa));
    if (!ta)
        return std::nullopt;
    data.ta = *ta;
    // A network fitted to the curve says nothing below its first point.
    const ReadPoints curve = readPoints(window.fieldText(c::kCurvePoints));
    if (curve.badLine == 0 && !curve.points.empty() && curve.points.front().t > 0)
        data.earliest = curve.points.front().t;
    if (!readPulse(window, needs, data) || !readSinkPath(window, needs, data) ||
        !readStages(window, data) || !passesRules(window, needs, data))
        return std::nullopt;
    return data;
}

} // namespace calc::pulsed_load
