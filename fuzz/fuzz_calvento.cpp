// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target on the calculation core: arbitrary texts into the check
// step and the number reader, arbitrary doubles into the displays, arbitrary
// field texts into the commands of every calculator, design files and links,
// and points pasted into the pulsed-load window. Beyond "no crash, no
// sanitizer report" it checks what the program promises about what it shows.
//
// Input: the first byte chooses the target; the rest is its data.
// - From 0xF0: a design file (even first byte) or what follows "#" in a link
//   (odd), opened, saved again and its window's every command run.
// - From 0xE0: points pasted into the pulsed-load window, or read from a file
//   (bit 2), fitted with an Rth (bit 0) and as a normalised curve (bit 1).
// - From 0xD0: the lines of any calculator of the main window's list (the low
//   four bits choose it) into its input rows, and one of its commands.
// - Below, by the first byte modulo 3: 0 a text into the check step, 1 the
//   doubles into the displays, 2 a command of a calculator chosen by the
//   first byte divided by 3 (see fuzzCommand), the rest split at '\n' into
//   the texts of its fields.
#include "board_copper/board_copper_controls.h"
#include "board_copper/copper_curves.h"
#include "common/controls.h"
#include "drawing/plot.h"
#include "engine/calculator.h"
#include "engine/text_file.h"
#include "engine/texts.h"
#include "files/design_file.h"
#include "numbers/check_entry.h"
#include "numbers/number_rules.h"
#include "one_device/commands.h"
#include "one_device/one_device_notices.h"
#include "program/calculators.h"
#include "pulsed_load/pulsed_load_controls.h"
#include "pulsed_load/pulsed_load_texts.h"
#include "several_devices/shared_sink.h"
#include "several_devices/shared_sink_controls.h"
#include "several_devices/shared_sink_data.h"
#include "several_devices/shared_sink_texts.h"

#include "fake_face.h"
#include "fake_window.h"
#include "pulsed/foster_network.h"
#include "pulsed_load/network_fit.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

void require(bool condition, const char* what, std::string_view detail = {}) {
    if (condition)
        return;
    std::fprintf(stderr, "broken promise: %s [%.*s]\n", what, int(detail.size()), detail.data());
    std::abort();
}

// Digits only, with at most one leading '-' (std::regex would be too slow here).
bool isSignedDigits(std::string_view text) {
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool isWholeNumberText(const std::string& text) {
    if (!isSignedDigits(text) || text == "-0" || text.size() > 6)
        return false;
    const size_t digits = text.size() - (text.front() == '-');
    if (digits > 1 && text[text.size() - digits] == '0')
        return false; // no leading zeros
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return value >= -32768 && value <= 32767;
}

bool isOneDecimalText(const std::string& text, std::string_view separator) {
    if (text.size() < separator.size() + 2)
        return false;
    const size_t at = text.size() - 1 - separator.size();
    if (text.compare(at, separator.size(), separator) != 0)
        return false;
    const std::string digits = text.substr(0, at) + text.back();
    return isSignedDigits(digits) && text != "-0" + std::string(separator) + "0";
}

void fuzzText(const std::string& text) {
    FakeWindow window;
    const calc::EntryVerdict verdict = calc::CheckEntry(text, "missing", "malformed", window);
    const std::optional<double> value = calc::textToNumber(text);
    if (!verdict.rejected) {
        require(value.has_value() && std::isfinite(*value), "accepted text reads as finite", text);
        require(verdict.value == *value, "the check step reads the number as the rule does", text);
        require(calc::textToNumber(calc::numberAsTyped(text)) == value,
                "the number as typed reads back the same", text);
        require(window.log.empty(), "an accepted text shows no notice", text);
    } else {
        require(window.log.size() == 1, "a refusal shows exactly one notice", text);
    }
    if (value)
        require(std::isfinite(*value), "a number is finite", text);
}

void fuzzDisplays(const uint8_t* data, size_t size) {
    for (size_t i = 0; i + sizeof(double) <= size; i += sizeof(double)) {
        double value;
        std::memcpy(&value, data + i, sizeof value);
        if (auto whole = calc::wholeNumberText(value))
            require(isWholeNumberText(*whole), "whole-number display", *whole);
        else
            require(!std::isfinite(value) || std::fabs(value) > 32767, "whole-number refusal");
        if (std::isfinite(value)) {
            // A derived number is short, and reads back close to the value.
            const std::string derived = calc::derivedNumber(value);
            const std::optional<double> back = calc::textToNumber(derived);
            require(derived.size() <= 16, "a derived number is short", derived);
            require(back && (std::fabs(*back - value) <= 5e-3 * std::fabs(value) ||
                             std::fabs(*back - value) <= 5e-6),
                    "a derived number reads back close to the value", derived);
        }
        // Each separator on ordinary numbers; a huge one, whose hundreds of
        // exact digits take long to find, once.
        const bool huge = std::fabs(value) > 1e15;
        for (std::string_view separator : {".", ",", "\xd9\xab"}) {
            if (huge && separator != ".")
                break;
            if (auto text = calc::oneDecimalText(value, separator))
                require(isOneDecimalText(*text, separator), "one-decimal display", *text);
            else
                require(!std::isfinite(value), "one-decimal refusal");
        }
    }
}

// What a command may leave in a display or in the Tc field.
void checkWindow(const ShownState& window) {
    for (const auto& [label, text] : window.labels) {
        if (text.empty())
            continue;
        if (label == calc::controls::sizing::kRsa)
            require(text == calc::notice::kRsaNegativeDisplay ||
                        isOneDecimalText(text, window.separator),
                    "Rsa display", text);
        else if (label == calc::controls::sizing::kTj)
            require(text == calc::notice::kTjNotBelowMaxDisplay || isWholeNumberText(text),
                    "Tj display", text);
        else
            require(isWholeNumberText(text), "temperature display", text);
    }
    const auto tc = window.fields.find(calc::controls::sizing::kTc);
    if (tc != window.fields.end())
        for (const std::string& entry : window.log)
            if (entry.rfind("field Text8=", 0) == 0) {
                const std::string text = entry.substr(12);
                require(text.empty() || isWholeNumberText(text), "Tc field", text);
            }
    for (const std::string& entry : window.log) {
        require(entry.find("nan") == std::string::npos && entry.find("inf") == std::string::npos,
                "no nan or inf shown", entry);
    }
}

// A temperature of several devices in tenths ("-12.3"); its value in tenths.
std::optional<long long> tenthsOf(const std::string& text, std::string_view separator) {
    const size_t at = text.size() >= separator.size() + 1 ? text.size() - 1 - separator.size()
                                                          : std::string::npos;
    if (at == std::string::npos || text.compare(at, separator.size(), separator) != 0)
        return std::nullopt;
    const std::string whole = text.substr(0, at), tenth = text.substr(text.size() - 1);
    if (!isWholeNumberText(whole == "-0" ? "0" : whole) || !isSignedDigits(tenth) ||
        tenth[0] == '-')
        return std::nullopt;
    const long long magnitude =
        std::llabs(std::strtoll(whole.c_str(), nullptr, 10)) * 10 + (tenth[0] - '0');
    return text[0] == '-' ? -magnitude : magnitude;
}

// A plot, whatever numbers it was made from, lays out inside its bounds with
// every number placed and no two texts on each other.
void checkPlot(const std::optional<calc::plot::Plot>& plot) {
    if (!plot)
        return;
    const calc::drawing::Drawing drawing = calc::plot::plotDrawing(*plot);
    std::vector<calc::drawing::Area> rooms;
    for (const calc::drawing::Primitive& primitive : drawing.primitives) {
        const calc::drawing::Area a = calc::drawing::covered(primitive);
        require(std::isfinite(a.left) && std::isfinite(a.top) && std::isfinite(a.right) &&
                    std::isfinite(a.bottom),
                "every part of a plot has a place", plot->description);
        require(a.left >= 0 && a.top >= 0 && a.right <= drawing.width && a.bottom <= drawing.height,
                "a plot stays inside its bounds", plot->description);
        if (const auto* slot = std::get_if<calc::drawing::TextSlot>(&primitive)) {
            for (const calc::drawing::Area& other : rooms)
                require(!calc::drawing::overlap(other, a), "no two texts of a plot overlap",
                        slot->text);
            rooms.push_back(a);
        }
    }
}

// Several devices on one sink: Rsa max never above its value, temperatures
// in tenths, each margin the Tj max less the Tj shown, no notice with "?"
// or a negative excess.
// A device's results are captioned with its name once it has one.
bool isResultsGroup(std::string_view label) {
    for (const calc::controls::shared_sink::DeviceControls& device :
         calc::controls::shared_sink::kDevices)
        if (label == device.resultsGroup)
            return true;
    return false;
}

void checkSharedSink(ShownState& sink) {
    namespace s = calc::controls::shared_sink;
    for (const std::string& entry : sink.log)
        if (entry.rfind("notice ", 0) == 0) {
            require(entry.find(" di -") == std::string::npos, "no negative excess", entry);
            require(entry.find('?') == std::string::npos ||
                        entry.substr(7) == calc::notice::kTaBelow40,
                    "no unknown number", entry);
        }
    for (const auto& [label, text] : sink.labels) {
        if (text.empty())
            continue;
        if (label == s::kRsaMax)
            require(calc::textToNumber(text).value_or(0) > 0 || sink.separator != ".",
                    "Rsa max display", text);
        else if (label.ends_with("Limiting"))
            require(text == calc::text::kLimitingMark, "the limiting mark", text);
        else if (isResultsGroup(label))
            continue; // a caption with the device's name, not a number
        else
            require(tenthsOf(text, sink.separator).has_value(), "temperature display", text);
    }
    const std::string& rsaMax = sink.labels[std::string(s::kRsaMax)];
    if (rsaMax.empty() || sink.separator != ".")
        return;
    FakeWindow quiet;
    std::vector<calc::shared_sink::TypedDevice> rows;
    for (int i = 0; i < 2; ++i)
        rows.push_back({sink.fields[std::string(s::kDevices[i].pd)],
                        sink.fields[std::string(s::kDevices[i].rjc)],
                        sink.fields[std::string(s::kDevices[i].rcs)],
                        sink.fields[std::string(s::kDevices[i].tjMax)]});
    const auto data =
        calc::shared_sink::checkSinkData(sink.fields[std::string(s::kTa)], rows, nullptr, quiet);
    require(data.has_value(), "a sized sink had accepted data", rsaMax);
    const auto sized = calc::shared_sink::size(data->devices, data->ta);
    require(sized.rsaMax &&
                *calc::textToNumber(rsaMax) <= *sized.rsaMax * (1 + calc::kArithmeticNoise),
            "Rsa max never shown above its value", rsaMax);
    for (size_t k = 0; k < data->devices.size(); ++k) {
        const int row = data->rowNumbers[k] - 1;
        const auto tj = tenthsOf(sink.labels[std::string(s::kDevices[row].tj)], ".");
        const auto margin = tenthsOf(sink.labels[std::string(s::kDevices[row].margin)], ".");
        const double tjMax = data->devices[k].tjMax;
        require(tj && margin, "Tj and margin shown",
                sink.labels[std::string(s::kDevices[row].margin)]);
        // Safe side: the margin not above Tj max less the Tj shown; equal to
        // it for a Tj max in tenths.
        const auto tjMaxTenths = calc::tenthsDown(tjMax);
        require(tjMaxTenths && *margin <= *tjMaxTenths - *tj + 1 && *margin >= 0,
                "a margin on the sink of the Rsa shown",
                sink.labels[std::string(s::kDevices[row].margin)]);
        if (tjMax * 10 == std::round(tjMax * 10) && std::fabs(tjMax) < 1e6)
            require(*tjMaxTenths - *tj == *margin, "Tj max less Tj is the margin shown",
                    sink.labels[std::string(s::kDevices[row].margin)]);
    }
}

// The lines of a command's input, in the order of the fields Text1 to Text11
// (fewer when the input has fewer lines).
using TypedFields = std::map<std::string, std::string, std::less<>>;
constexpr const char* kFields[] = {"Text1", "Text2", "Text3", "Text4",  "Text5", "Text6",
                                   "Text7", "Text8", "Text9", "Text10", "Text11"};

TypedFields typedFields(std::string_view data) {
    TypedFields typed;
    size_t field = 0;
    while (field < std::size(kFields)) {
        const size_t end = data.find('\n');
        typed[kFields[field++]] = std::string(data.substr(0, end));
        if (end == std::string_view::npos)
            break;
        data.remove_prefix(end + 1);
    }
    return typed;
}

// Whatever a calculator shows in a result is a number: no infinity, no
// unknown, no nan.
void checkResultsAreNumbers(const FakeFace& face, const char* what) {
    for (const auto& [name, shown] : face.labels)
        for (std::string_view bad : {"∞", "?", "nan", "inf"})
            require(shown.find(bad) == std::string::npos, what, shown);
}

// A calculation's copied record starts with its caption.
void checkCopiedCaption(FakeFace& face) {
    if (const auto record = face.calculator.recordOrNotice())
        require(calc::copiedText(*record).find(record->caption) == 0,
                "the copied text starts with the caption", record->caption);
}

// A device on the board's copper: the first line picks an entry of the list
// by its length (or none), the next go to its fields (with bit 2 of `which`
// the other board's too: an estimate), and one of its three commands runs.
void fuzzBoardCopper(int which, TypedFields& typed, const std::string& separator) {
    namespace b = calc::controls::board_copper;
    FakeFace board(calc::kBoardCopper);
    board.separator = separator;
    const auto curves = calc::board_copper::publishedCurves();
    const size_t pick = typed[kFields[0]].size() % (curves.size() + 1);
    board.type(b::kCurve, pick < curves.size() ? curves[pick].key : "");
    const calc::Name boardFields[] = {b::kArea, b::kPd, b::kTa, b::kTjMax, b::kRjc};
    for (size_t i = 0; i < std::size(boardFields); ++i)
        board.type(boardFields[i], typed[kFields[i + 1]]);
    if (which & 4) {
        const calc::Name otherBoard[] = {b::kBoardArea, b::kBoardThickness, b::kCopperThickness};
        for (size_t i = 0; i < std::size(otherBoard); ++i)
            board.type(otherBoard[i], typed[kFields[i + 6]]);
    }
    board.log.clear();
    const calc::Name commands[] = {b::kTjOnCopper, b::kLeastCopper, b::kMostPower, b::kTjOnCopper};
    board.calculator.commandPressed(commands[which & 3]);
    checkPlot(board.plot);
    checkResultsAreNumbers(board, "a board's result is a number");
    // An estimate's Rja is its band's high edge, as the band shows it.
    if (const std::string& band = board.labels[std::string(b::kBand)]; !band.empty())
        require(band.ends_with(" … " + board.labels[std::string(b::kRja)] + " °C/W"),
                "Rja is the estimate's high edge", band);
    // After a sizing or a maximum, Tj shown is within the Tj max typed.
    const auto tj = tenthsOf(board.labels[std::string(b::kTj)], separator);
    const auto tjMax = calc::textToNumber(board.fields[std::string(b::kTjMax)]);
    const bool sized = !board.labels[std::string(b::kAreaMin)].empty() ||
                       !board.labels[std::string(b::kPdMax)].empty();
    if (sized && tj && tjMax)
        require(double(*tj) <= *tjMax * 10 * (1 + 1e-12) + 1e-9,
                "no Tj shown above Tj max after a sizing", board.labels[std::string(b::kTj)]);
    checkCopiedCaption(board);
}

// A pulsed load: the lines go to its fields, the check box on when the first
// line holds a text, and one of its three commands runs.
void fuzzPulsedLoad(int which, TypedFields& typed, const std::string& separator) {
    namespace p = calc::controls::pulsed;
    FakeFace pulsed(calc::kPulsedLoad);
    pulsed.separator = separator;
    const calc::Name pulseFields[] = {
        p::kToAmbient, p::kStages[0].r, p::kStages[0].tau, p::kTjMax, p::kTa, p::kPpk,
        p::kTp,        p::kPeriod,      p::kRcs,           p::kRsa,   p::kCsa};
    for (size_t i = 0; i < std::size(pulseFields); ++i)
        pulsed.type(pulseFields[i], typed[kFields[i]]);
    // Bit 2: a second pair of the first's R, its τ a part in 1E12 longer;
    // bit 4: a curve in the window whose first point is ten times the pulse,
    // so that the pulse falls below the data.
    const auto number = [&](calc::Name field) {
        return calc::textToNumber(pulsed.fields[std::string(field)]);
    };
    const auto digits = [](double x) {
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", x);
        return std::string(text);
    };
    if (which & 4) {
        if (const auto tau = number(p::kStages[0].tau)) {
            pulsed.calculator.commandPressed(p::kAddStage);
            pulsed.type(p::kStages[1].r, pulsed.fields[std::string(p::kStages[0].r)]);
            pulsed.type(p::kStages[1].tau, digits(*tau * (1 + 1e-12)));
        }
    }
    if (which & 16) {
        if (const auto tp = number(p::kTp))
            pulsed.type(p::kCurvePoints, digits(*tp * 10) + " 0.5\n" + digits(*tp * 100) + " 1\n" +
                                             digits(*tp * 1000) + " 1.2");
    }
    pulsed.log.clear();
    const calc::Name commands[] = {p::kPeak, p::kPeakPowerMax, p::kSize, p::kPeak};
    pulsed.calculator.commandPressed(commands[which & 3]);
    checkPlot(pulsed.plot);
    checkResultsAreNumbers(pulsed, "a pulse's result is a number");
    // The margin shown is never above Tj max less the peak shown.
    const auto peak = tenthsOf(pulsed.labels[std::string(p::kTjPeak)], separator);
    const auto margin = tenthsOf(pulsed.labels[std::string(p::kMargin)], separator);
    const auto tjMax = calc::textToNumber(pulsed.fields[std::string(p::kTjMax)]);
    if (peak && margin && tjMax)
        if (const auto tjMaxTenths = calc::tenthsDown(*tjMax))
            require(*margin <= *tjMaxTenths - *peak + 1, "a pulse's margin on the safe side",
                    pulsed.labels[std::string(p::kMargin)]);
    // A maximum shown keeps every temperature shown within the Tj max typed.
    const bool maximum = !pulsed.labels[std::string(p::kPpkMax)].empty() ||
                         !pulsed.labels[std::string(p::kRsaMax)].empty();
    if (maximum && peak && tjMax)
        require(double(*peak) <= *tjMax * 10 * (1 + 1e-12) + 1e-9,
                "no peak shown above Tj max after a maximum",
                pulsed.labels[std::string(p::kTjPeak)]);
    checkCopiedCaption(pulsed);
}

// Several devices on one sink: the lines go to Ta, Rsa and the first two
// rows' fields; bit 0 of `which` checks the sink, else sizes it.
void fuzzSharedSink(int which, TypedFields& typed, const std::string& separator) {
    namespace s = calc::controls::shared_sink;
    FakeFace sink(calc::kSharedSink);
    sink.separator = separator;
    const calc::Name sinkFields[] = {s::kTa,
                                     s::kRsa,
                                     s::kDevices[0].pd,
                                     s::kDevices[0].rjc,
                                     s::kDevices[0].rcs,
                                     s::kDevices[0].tjMax,
                                     s::kDevices[1].pd,
                                     s::kDevices[1].rjc,
                                     s::kDevices[1].rcs,
                                     s::kDevices[1].tjMax};
    for (size_t i = 0; i < std::size(sinkFields); ++i)
        sink.type(sinkFields[i], typed[kFields[i]]);
    sink.log.clear();
    sink.calculator.commandPressed((which & 1) ? s::kCheck : s::kSize);
    checkSharedSink(sink);
    checkPlot(sink.plot);
    if (const auto record = sink.calculator.recordOrNotice())
        require(!calc::circuitDescription(calc::CircuitShape::Star, &record->calculation.circuit)
                     .empty(),
                "the star is described", calc::copiedText(*record));
}

// One device: the verification, or either sizing with its first command or
// its recalculation from Tc (the low three bits of `which` choose), the lines
// going to the fields of the same names.
void fuzzOneDevice(int which, TypedFields& typed, const std::string& separator) {
    // Through the calculator behind the window, as a face runs it, so that
    // the record is built and rendered too.
    struct Run {
        const calc::Blueprint& blueprint;
        std::string_view command;
    };
    const Run runs[] = {{calc::kVerification, "Command1"},
                        {calc::kResistanceSizing, "Command1"},
                        {calc::kPowerSizing, "Command1"},
                        {calc::kResistanceSizing, "Command2"},
                        {calc::kPowerSizing, "Command2"}};
    const Run& run = runs[std::min(which & 7, 4)];
    FakeFace window(run.blueprint);
    window.separator = separator;
    // Tc typed last, through a text of its own first, so that it changes and
    // arms the recalculation whatever it holds.
    for (const auto& [name, text] : typed)
        if (name != "Text8")
            window.type(name, text);
    window.type("Text8", "!");
    window.type("Text8", typed["Text8"]);
    window.log.clear(); // what the command shows, not what was typed
    window.calculator.commandPressed(run.command);
    checkWindow(window);
    checkPlot(window.plot);
    if (const auto record = window.calculator.recordOrNotice()) {
        const std::string copied = calc::copiedText(*record);
        require(copied.find(record->caption) == 0, "the copied text starts with the caption",
                copied);
        require(!calc::circuitDescription(calc::CircuitShape::Chain, &record->calculation.circuit)
                     .empty(),
                "the picture is described", copied);
    }
}

// A calculation command on field texts: bit 6 of `which` the board's copper,
// else bit 5 a pulsed load, else bit 4 several devices, else one device; bit
// 3 the comma as the decimal separator.
void fuzzCommand(int which, std::string_view data) {
    TypedFields typed = typedFields(data);
    const std::string separator = (which & 8) ? "," : ".";
    if (which & 64)
        fuzzBoardCopper(which, typed, separator);
    else if (which & 32)
        fuzzPulsedLoad(which, typed, separator);
    else if (which & 16)
        fuzzSharedSink(which, typed, separator);
    else
        fuzzOneDevice(which, typed, separator);
}

// Two designs that fill a window alike: a field one leaves out is empty.
bool sameDesign(const calc::FieldTexts& a, const calc::FieldTexts& b) {
    const auto within = [](const calc::FieldTexts& some, const calc::FieldTexts& other) {
        for (const auto& [name, text] : some) {
            const auto it = other.find(name);
            if (text != (it == other.end() ? std::string() : it->second))
                return false;
        }
        return true;
    };
    return within(a, b) && within(b, a);
}

// A design file or link: refused with a notice, or opened with fields its
// calculator has; what opens is written and read back the same, and opens in
// a window whose every command then runs.
void fuzzDesign(bool isLink, std::string_view data) {
    const calc::design::Opened opened =
        isLink ? calc::design::readLink(data) : calc::design::read(data);
    require(!opened.calculator == !opened.notice.empty(), "a design is opened or refused");
    if (!opened.calculator) {
        require(opened.notice.starts_with("Impossibile aprire il progetto"),
                "a refusal says it cannot open", opened.notice);
        return;
    }
    const calc::Blueprint& blueprint = *opened.calculator;
    const calc::design::Opened again =
        calc::design::read(calc::design::write(blueprint, opened.fields));
    require(again.calculator == &blueprint && sameDesign(again.fields, opened.fields),
            "a design opened is saved the same");
    const std::string link = calc::design::link("https://example.org/", blueprint, opened.fields);
    require(sameDesign(calc::design::readLink(link.substr(link.find('#'))).fields, opened.fields),
            "a design's link carries it whole");
    FakeFace face(blueprint);
    require(face.calculator.openDesign(opened.fields), "a design opens in its window");
    for (const auto& [name, text] : opened.fields)
        require(face.fields[name] == text, "each field of a design is shown as saved", name);
    // Each command, with the checks of its window's own target.
    // The later calculators show tenths and words, not the one-device
    // windows' whole numbers.
    const bool oneDevice = &blueprint == &calc::kVerification ||
                           &blueprint == &calc::kResistanceSizing ||
                           &blueprint == &calc::kPowerSizing;
    for (const calc::Action& action : blueprint.actions) {
        face.log.clear();
        face.calculator.commandPressed(action.command);
        if (oneDevice)
            checkWindow(face);
        else if (&blueprint == &calc::kSharedSink)
            checkSharedSink(face);
        checkPlot(face.plot);
    }
}

// Any calculator of the main window's list, a new one too: the lines go to
// its input rows in order (a list's row takes the entry its line's length
// picks, or none), one of its commands runs, and no result or plot holds
// anything but numbers and words.
void fuzzAnyCalculator(uint8_t how, std::string_view data) {
    const auto& choices = calc::kMainWindow.choices;
    const calc::Blueprint* blueprint = choices[(how & 0x0F) % choices.size()].opens;
    if (!blueprint || blueprint->actions.empty())
        return;
    FakeFace face(*blueprint);
    for (const calc::Row& row : blueprint->inputs) {
        const size_t end = data.find('\n');
        const std::string line(data.substr(0, end));
        data = end == std::string_view::npos ? std::string_view() : data.substr(end + 1);
        if (row.kind == calc::Row::Kind::Choice) {
            const size_t pick = line.size() % (row.items.size() + 1);
            face.type(row.control, pick < row.items.size() ? row.items[pick].key : "");
        } else {
            face.type(row.control, line);
        }
    }
    face.log.clear();
    const size_t action = data.size() % blueprint->actions.size();
    face.calculator.commandPressed(blueprint->actions[action].command);
    checkPlot(face.plot);
    for (const auto& [name, shown] : face.labels)
        for (std::string_view bad : {"∞", "nan", "inf"})
            require(shown.find(bad) == std::string::npos, "a result is a number or words", shown);
    if (const auto record = face.calculator.recordOrNotice())
        require(calc::copiedText(*record).find(record->caption) == 0,
                "the copied text starts with the caption", record->caption);
}

} // namespace

// Points pasted into the pulsed-load window, as they come, fitted with or
// without an Rth and as a normalised curve or not: a fit refused says why,
// and one made fills the network's rows with numbers and keeps every point
// under its curve.
void fuzzCurvePoints(uint8_t how, std::string_view points) {
    namespace p = calc::controls::pulsed;
    FakeFace pulsed(calc::kPulsedLoad);
    // Every other input comes as a file of a table: refused by a notice that
    // leaves the field empty, or read into it as UTF-8 lines ending in "\n".
    std::string fromFile;
    if (how & 4) {
        pulsed.calculator.fileOpened(p::kCurvePoints, "fuzz.csv", points);
        fromFile = pulsed.fields[std::string(p::kCurvePoints)];
        if (!pulsed.notices().empty()) {
            require(fromFile.empty(), "a refused file leaves the field", std::string(points));
            return;
        }
        require(calc::text_file::plainUtf8(fromFile) && fromFile.find('\r') == std::string::npos &&
                    fromFile.ends_with('\n'),
                "a file's lines are UTF-8 ending in a line end", std::string(points));
        points = fromFile;
    }
    pulsed.type(p::kCurvePoints, points);
    pulsed.type(p::kRthMax, (how & 1) ? "2.3" : "");
    pulsed.type(p::kNormalised, (how & 2) ? "1" : "");
    pulsed.log.clear();
    pulsed.calculator.commandPressed(p::kFit);
    checkPlot(pulsed.plot);
    const auto read = calc::pulsed_load::readPoints(points);
    if (pulsed.notices().empty()) {
        require(read.badLine == 0, "a fit is made only from points", std::string(points));
        std::vector<calc::pulsed::Stage> stages;
        for (const auto& stage : p::kStages) {
            const std::string& r = pulsed.fields[std::string(stage.r)];
            if (r.empty())
                break;
            stages.push_back(
                {calc::textToNumber(r).value_or(0),
                 calc::textToNumber(pulsed.fields[std::string(stage.tau)]).value_or(0)});
        }
        require(!stages.empty(), "a fit fills the network", std::string(points));
        if (!(how & 2))
            for (const auto& point : read.points)
                require(calc::pulsed::zth(stages, point.t) >= point.zth * (1 - 1e-5),
                        "no point above the fitted curve", std::string(points));
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const uint8_t target = data[0];
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    if (target >= 0xF0) {
        fuzzDesign(target % 2 == 1, rest);
        return 0;
    }
    if (target >= 0xE0) {
        fuzzCurvePoints(target, rest);
        return 0;
    }
    if (target >= 0xD0) {
        fuzzAnyCalculator(target, rest);
        return 0;
    }
    switch (target % 3) {
    case 0:
        fuzzText(std::string(rest));
        break;
    case 1:
        fuzzDisplays(data + 1, size - 1);
        break;
    default:
        fuzzCommand(target / 3, rest);
        break;
    }
    return 0;
}
