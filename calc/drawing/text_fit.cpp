// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/text_fit.h"

#include <algorithm>
#include <vector>

namespace calc::drawing {
namespace {

// Where each character of a UTF-8 text starts, and its end: a cut falls only
// between whole characters.
std::vector<size_t> characterStarts(std::string_view text) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    starts.push_back(text.size());
    return starts;
}

// The text cut in the middle, keeping the fewest characters that still say
// something (two) when nothing longer fits.
std::string cutToFit(std::string_view text, double room, int pixels, bool bold, TextWidth width) {
    const std::vector<size_t> starts = characterStarts(text);
    const size_t count = starts.size() - 1;
    std::string shown(text);
    for (size_t keep = count - 1; keep > 1 && count > 2; --keep) {
        const size_t head = (keep + 1) / 2, tail = keep - head;
        shown = std::string(text.substr(0, starts[head])) + "…" +
                std::string(text.substr(starts[count - tail]));
        if (width(shown, pixels, bold) <= room)
            break;
    }
    return shown;
}

} // namespace

FittedText fitText(const TextSlot& slot, TextWidth width) {
    const double room = slot.to - slot.from;
    FittedText fitted{slot.text, std::max(slot.largest, kSmallestText)};
    fitted.width = width(fitted.shown, fitted.pixels, slot.bold);
    while (fitted.width > room && fitted.pixels > kSmallestText)
        fitted.width = width(fitted.shown, --fitted.pixels, slot.bold);
    if (fitted.width > room) {
        fitted.shown = cutToFit(slot.text, room, fitted.pixels, slot.bold, width);
        fitted.width = std::min(width(fitted.shown, fitted.pixels, slot.bold), room);
    }
    const double x = slot.at.x;
    const double anchored = slot.anchor == Anchor::Start ? x
                            : slot.anchor == Anchor::End ? x - fitted.width
                                                         : x - fitted.width / 2;
    fitted.left = std::max(slot.from, std::min(anchored, slot.to - fitted.width));
    return fitted;
}

} // namespace calc::drawing
