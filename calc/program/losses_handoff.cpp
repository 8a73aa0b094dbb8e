// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/losses_handoff.h"

#include "common/controls.h"
#include "losses/losses_commands.h"
#include "program/calculators.h"

#include "board_copper/board_copper_controls.h"
#include "several_devices/shared_sink_controls.h"

namespace calc::losses {

std::optional<HandOff> handOff(Target target, const FieldTexts& lossesFields, bool afterSizing,
                               const std::string& separator) {
    const auto losses = carried(lossesFields, afterSizing, separator);
    if (!losses)
        return std::nullopt;
    const Carried& l = *losses;
    HandOff out;
    out.source = l.source;
    const auto put = [&out](Name field, const std::string& text) {
        out.fields[std::string(field)] = text;
    };
    switch (target) {
    case Target::Verification: {
        namespace v = controls::verification;
        out.opens = &kVerification;
        put(v::kPd, l.pd);
        put(v::kTa, l.ta);
        put(v::kRjc, l.rjc);
        put(v::kRcs, l.rcs);
        put(v::kRsa, l.rsa);
        break;
    }
    case Target::ResistanceSizing: {
        namespace r = controls::resistances;
        out.opens = &kResistanceSizing;
        put(r::kRja, l.rja);
        put(r::kPd, l.pd);
        put(r::kTjMax, l.tjMax);
        put(r::kTaMax, l.ta);
        put(r::kRjc, l.rjc);
        put(r::kRcs, l.rcs);
        break;
    }
    case Target::SeveralDevices: {
        namespace s = controls::shared_sink;
        const s::DeviceControls& first = s::kDevices[0];
        out.opens = &kSharedSink;
        put(s::kTa, l.ta);
        put(s::kRsa, l.rsa);
        put(first.pd, l.pd);
        put(first.rjc, l.rjc);
        put(first.rcs, l.rcs);
        put(first.tjMax, l.tjMax);
        break;
    }
    case Target::BoardCopper: {
        namespace b = controls::board_copper;
        out.opens = &kBoardCopper;
        put(b::kPd, l.pd);
        put(b::kTa, l.ta);
        put(b::kTjMax, l.tjMax);
        put(b::kRjc, l.rjc);
        break;
    }
    }
    return out;
}

} // namespace calc::losses
