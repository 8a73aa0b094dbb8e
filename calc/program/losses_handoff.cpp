// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/losses_handoff.h"

#include "common/controls.h"
#include "files/design_file.h"
#include "losses/losses_calculator.h"
#include "losses/losses_commands.h"
#include "losses/losses_controls.h"
#include "losses/losses_texts.h"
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

namespace {

// Only a result on screen is handed on: what it shows is what the other
// calculator gets, never a number of data changed since.
void carry(Window& window, Target target) {
    const std::string_view shown = window.resultShownOf();
    if (shown != controls::losses::kWorkingTj && shown != controls::losses::kSize) {
        window.showNotice(losses_text::kNothingToCarry);
        return;
    }
    FieldTexts fields;
    for (const Row& row : kLosses.inputs)
        if (row.kind != Row::Kind::Display)
            fields[std::string(row.control)] = window.fieldText(row.control);
    const auto out =
        handOff(target, fields, shown == controls::losses::kSize, window.decimalSeparator());
    if (!out) {
        window.showNotice(losses_text::kRunawayNotCarried);
        return;
    }
    window.openDesignText(design::write(*out->opens, out->fields, out->source));
}

} // namespace

void carryToVerification(Window& window) {
    carry(window, Target::Verification);
}
void carryToResistanceSizing(Window& window) {
    carry(window, Target::ResistanceSizing);
}
void carryToSeveralDevices(Window& window) {
    carry(window, Target::SeveralDevices);
}
void carryToBoardCopper(Window& window) {
    carry(window, Target::BoardCopper);
}

} // namespace calc::losses
