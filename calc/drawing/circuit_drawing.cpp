// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/circuit_drawing.h"

#include "engine/texts.h"

#include "language/catalogue.h"
#include "language/text_mark.h"

#include <algorithm>
#include <utility>

namespace calc {
namespace {

using namespace drawing;

// The chain's rows: the wire, the names under it and over the symbols, the
// numbers under the names and Pd over its arrow.
constexpr int kWireY = 46;
constexpr int kLabelBaseline = 72;      // node names under the wire
constexpr int kSymbolBaseline = 31;     // resistor names over their symbols
constexpr int kValueBaseline = 89;      // resistances under their symbols, below the names
constexpr int kNodeValueBaseline = 107; // temperatures under the node names
constexpr int kPdValueBaseline = 12;    // Pd over its arrow
constexpr int kGap = 2;                 // between a text's room and its neighbour's

// A picture put together from the circuit's parts, in painting order.
class Layout {
  public:
    Layout(int width, int height) {
        drawing_.width = width;
        drawing_.height = height;
        drawing_.primitives.push_back(Box{0, 0, double(width), double(height), Ink::Ground});
    }

    void wire(Point from, Point to) { add(Line{from, to}); }
    void resistor(int left, int y) {
        add(Box{double(left), y - 7.0, 40, 14, Ink::Shade, Ink::Line, kLineWidth});
    }
    void node(int x, int y) { add(Dot{{double(x), double(y)}, 4}); }
    // Pd flowing from the junction.
    void arrow() {
        add(Arrow{Line{{30, 34}, {58, 34}, Ink::Accent},
                  Polyline{{{62, 34}, {55, 30.5}, {55, 37.5}}, Ink::Accent, 0, true, true}});
        text(N_("Pd"), 44, 27, 0, 72, Ink::Accent);
    }
    // A text centred on x as far as its room, halfway to its neighbours
    // [from, to), allows.
    void text(std::string content, int x, int baseline, int from, int to, Ink ink = Ink::Text) {
        add(TextSlot{std::move(content),
                     Anchor::Middle,
                     {double(x), double(baseline)},
                     double(from + kGap),
                     double(to - kGap),
                     kLargestText,
                     false,
                     ink});
    }

    Drawing take(CircuitShape shape, const Circuit* numbers) {
        drawing_.name = text::kCircuitName;
        drawing_.description = circuitDescription(shape, numbers);
        return std::move(drawing_);
    }

  private:
    template <class Part> void add(Part part) { drawing_.primitives.emplace_back(std::move(part)); }
    Drawing drawing_;
};

constexpr int W = kCircuitWidth;

// Tj - Rjc - Tc - Rcs - Ts - Rsa - Ta.
void withSink(Layout& l) {
    l.wire({18, kWireY}, {72, kWireY});
    l.resistor(72, kWireY);
    l.wire({112, kWireY}, {158, kWireY});
    l.resistor(158, kWireY);
    l.wire({198, kWireY}, {240, kWireY});
    l.resistor(240, kWireY);
    l.wire({280, kWireY}, {348, kWireY});
    l.arrow();
    for (int x : {18, 135, 219, 348})
        l.node(x, kWireY);
    l.text(N_("Tj"), 18, kLabelBaseline, 0, 76);
    l.text(N_("Tc"), 135, kLabelBaseline, 76, 177);
    l.text(N_("Ts"), 219, kLabelBaseline, 177, 283);
    l.text(N_("Ta"), 348, kLabelBaseline, 283, W);
    l.text(N_("Rjc"), 92, kSymbolBaseline, 72, 135);
    l.text(N_("Rcs"), 178, kSymbolBaseline, 135, 219);
    l.text(N_("Rsa"), 260, kSymbolBaseline, 219, W);
}

void sinkNumbers(Layout& l, const Circuit& n) {
    l.text(n.pd, 44, kPdValueBaseline, 0, W);
    l.text(n.rjc, 92, kValueBaseline, 0, 135);
    l.text(n.rcs, 178, kValueBaseline, 135, 219);
    l.text(n.rsa, 260, kValueBaseline, 219, W);
    l.text(n.tj, 18, kNodeValueBaseline, 0, 76);
    l.text(n.tc, 135, kNodeValueBaseline, 76, 177);
    l.text(n.ts, 219, kNodeValueBaseline, 177, 283);
    l.text(n.ta, 348, kNodeValueBaseline, 283, W);
}

// The device alone in free air: Tj - Rja - Ta, and no sink.
void freeAir(Layout& l, const Circuit& n, std::string_view where = text::kCircuitFreeAir) {
    l.wire({18, kWireY}, {163, kWireY});
    l.resistor(163, kWireY);
    l.wire({203, kWireY}, {348, kWireY});
    l.arrow();
    l.node(18, kWireY);
    l.node(348, kWireY);
    l.text(N_("Tj"), 18, kLabelBaseline, 0, 100);
    l.text(N_("Ta"), 348, kLabelBaseline, 266, W);
    l.text(N_("Rja"), 183, kSymbolBaseline, 100, 266);
    l.text(n.pd, 44, kPdValueBaseline, 0, W);
    l.text(n.rja, 183, kValueBaseline, 0, W);
    l.text(n.tj, 18, kNodeValueBaseline, 0, 100);
    l.text(std::string(where), 183, kNodeValueBaseline, 100, 266);
    l.text(n.ta, 348, kNodeValueBaseline, 266, W);
}

// The whole path of a pulsed load, plain: Tj, the ladder C1 R1 … Cn Rn, then
// Tc, Rcs, Ts with Csa, Rsa and Ta; or the ladder straight to Ta. The
// capacitances stand on the ambient's line under the wire.
constexpr int kAmbientY = 100;

void capacitor(Layout& l, int x, const std::string& name) {
    l.wire({double(x), kWireY}, {double(x), 66});
    l.wire({x - 8.0, 66}, {x + 8.0, 66});
    l.wire({x - 8.0, 72}, {x + 8.0, 72});
    l.wire({double(x), 72}, {double(x), kAmbientY});
    l.text(name, x + 16, 84, x + 6, x + 34);
}

void ladder(Layout& l, bool toCase, bool sinkCapacity) {
    l.arrow();
    l.node(18, kWireY);
    l.text(N_("Tj"), 18, kLabelBaseline, 0, 34);
    capacitor(l, 40, "C1");
    l.resistor(72, kWireY);
    l.text("R1", 92, kSymbolBaseline, 72, 112);
    l.text("…", 122, kWireY - 4, 112, 132);
    capacitor(l, 140, N_("Cn"));
    l.resistor(150, kWireY);
    l.text(N_("Rn"), 170, kSymbolBaseline, 150, 190);
    l.wire({18, kWireY}, {72, kWireY});
    l.wire({112, kWireY}, {116, kWireY});
    l.wire({128, kWireY}, {150, kWireY});
    const int end = 348;
    if (toCase) {
        l.wire({190, kWireY}, {214, kWireY});
        l.node(204, kWireY);
        l.text(N_("Tc"), 204, kLabelBaseline, 192, 216);
        l.resistor(214, kWireY);
        l.text(N_("Rcs"), 234, kSymbolBaseline, 216, 252);
        l.wire({254, kWireY}, {284, kWireY});
        l.node(268, kWireY);
        l.text(N_("Ts"), 268, kSymbolBaseline, 254, 284);
        if (sinkCapacity)
            capacitor(l, 268, N_("Csa"));
        l.resistor(284, kWireY);
        l.text(N_("Rsa"), 304, kSymbolBaseline, 286, 324);
        l.wire({324, kWireY}, {double(end), kWireY});
    } else {
        l.wire({190, kWireY}, {double(end), kWireY});
    }
    l.node(end, kWireY);
    l.wire({double(end), kWireY}, {double(end), kAmbientY});
    l.wire({40, kAmbientY}, {double(end), kAmbientY});
    l.text(N_("Ta"), 350, kSymbolBaseline, 326, W);
}

// The star's rows: each branch's wire, and where the sink joins them.
constexpr int kStarTop = 30, kBus = 220;
constexpr int kPlainPitch = 46, kNumbersPitch = 64; // numbers take two more lines
constexpr int kPlainBranches = 3;

int branchWire(int branch, bool numbers) {
    return kStarTop + branch * (numbers ? kNumbersPitch : kPlainPitch);
}

// One device's branch: Tj - Rjc - Tc - Rcs to the bus, named `n`.
void branch(Layout& l, int y, const std::string& n, const Branch* numbers) {
    l.wire({24, double(y)}, {kBus, double(y)});
    l.resistor(62, y);
    l.resistor(152, y);
    l.node(24, y);
    l.node(130, y);
    // Rooms wide enough for "Tj1 136,2 °C" and "1,92 °C/W" at the largest
    // size, so that a phone showing the picture at its screen's width keeps
    // them as large as the plots' texts.
    l.text(numbers ? numbers->pd : N_("Pd") + n, 24, y - 10, 0, 60);
    l.text(N_("Rjc") + n, 82, y - 10, 60, 104);
    l.text(N_("Rcs") + n, 172, y - 10, 142, 205);
    if (!numbers) {
        l.text(N_("Tj") + n, 24, y + 17, 0, 60);
        l.text(N_("Tc") + n, 130, y + 17, 86, 180);
        return;
    }
    l.text(numbers->rjc, 82, y + 20, 36, 128);
    l.text(numbers->rcs, 172, y + 20, 128, 218);
    l.text(N_("Tj") + n + " " + numbers->tj, 24, y + 34, 0, 86);
    l.text(N_("Tc") + n + " " + numbers->tc, 130, y + 34, 86, 218);
}

Drawing star(const Circuit* numbers) {
    // The core holds at most kMostBranches devices; a star of none still
    // shows its one branch, empty.
    const int branches =
        numbers ? std::clamp(int(numbers->branches.size()), 1, kMostBranches) : kPlainBranches;
    const bool withNumbers = numbers != nullptr;
    const int first = branchWire(0, withNumbers), last = branchWire(branches - 1, withNumbers);
    Layout l(W, last + 40);
    const Branch empty;
    for (int i = 0; i < branches; ++i) {
        const std::string n = numbers || i + 1 < kPlainBranches ? std::to_string(i + 1) : "n";
        const Branch* b = nullptr;
        if (numbers)
            b = size_t(i) < numbers->branches.size() ? &numbers->branches[size_t(i)] : &empty;
        branch(l, branchWire(i, withNumbers), n, b);
    }
    // The sink: the branches join at Ts, and the total power flows through
    // Rsa to the ambient.
    const int sink = (first + last) / 2;
    l.wire({kBus, double(first)}, {kBus, double(last)});
    l.wire({kBus, double(sink)}, {340, double(sink)});
    l.resistor(250, sink);
    l.node(kBus, sink);
    l.node(340, sink);
    l.text(N_("Rsa"), 270, sink - 10, 240, 296);
    l.text(numbers ? N_("Ts ") + numbers->ts : N_("Ts"), 258, sink + 34, 220, 302);
    l.text(numbers ? N_("Ta ") + numbers->ta : N_("Ta"), 336, sink + 34, 302, W);
    if (numbers)
        l.text(numbers->rsa, 270, sink + 20, 226, 300);
    l.text(numbers ? "P " + numbers->pd : "P", 325, sink - 10, 296, W);
    return l.take(CircuitShape::Star, numbers);
}

} // namespace

namespace {

Drawing laidOutCircuit(CircuitShape shape, const Circuit* numbers) {
    if (shape == CircuitShape::Ladder) {
        // Always plain: the path carries the pulse in time, no one number a part.
        Layout l(W, kChainNumbersHeight);
        ladder(l, !numbers || numbers->withSink, !numbers || numbers->sinkCapacity);
        return l.take(shape, numbers);
    }
    if (numbers && !numbers->numbered)
        numbers = nullptr;
    if (shape == CircuitShape::Star)
        return star(numbers);
    if (shape == CircuitShape::FreeAir) {
        Layout l(W, kChainNumbersHeight);
        freeAir(l, numbers ? *numbers : Circuit{}, text::kCircuitOnCopper);
        return l.take(shape, numbers);
    }
    Layout l(W, numbers ? kChainNumbersHeight : kChainPlainHeight);
    if (numbers && !numbers->withSink) {
        freeAir(l, *numbers);
    } else {
        withSink(l);
        if (numbers)
            sinkNumbers(l, *numbers);
    }
    return l.take(shape, numbers);
}

} // namespace

// The words of the circuit in the language in use; each face fits them in
// their rooms.
Drawing circuitDrawing(CircuitShape shape, const Circuit* numbers) {
    Drawing drawing = laidOutCircuit(shape, numbers);
    drawing.name = language::shown(drawing.name);
    drawing.description = language::shown(drawing.description);
    for (Primitive& primitive : drawing.primitives)
        if (auto* slot = std::get_if<TextSlot>(&primitive))
            slot->text = language::shown(slot->text);
    return drawing;
}

std::string circuitDescription(CircuitShape shape, const Circuit* n) {
    if (shape == CircuitShape::Ladder) {
        if (n && !n->withSink)
            return std::string(text::kLadderToAmbientDescription);
        return std::string(n && !n->sinkCapacity ? text::kLadderNoCsaDescription
                                                 : text::kLadderDescription);
    }
    if (n && !n->numbered)
        n = nullptr;
    const bool star = shape == CircuitShape::Star;
    if (!n)
        return std::string(star                             ? text::kStarDescription
                           : shape == CircuitShape::FreeAir ? text::kFreeAirDescription
                                                            : text::kCircuitDescription);
    if (star) {
        std::string out;
        for (const Branch& b : n->branches)
            out +=
                fillFormula(text::kStarBranchNumbers, {b.device, b.pd, b.tj, b.rjc, b.tc, b.rcs});
        return out + fillFormula(text::kStarSinkNumbers, {n->pd, n->ts, n->rsa, n->ta});
    }
    if (!n->withSink)
        return fillFormula(shape == CircuitShape::FreeAir ? text::kCircuitOnCopperNumbers
                                                          : text::kCircuitFreeAirNumbers,
                           {n->pd, n->tj, n->rja, n->ta});
    return fillFormula(text::kCircuitNumbers,
                       {n->pd, n->tj, n->rjc, n->tc, n->rcs, n->ts, n->rsa, n->ta});
}

} // namespace calc
