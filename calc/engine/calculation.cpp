// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/calculation.h"

#include "language/catalogue.h"
#include "language/text_mark.h"

namespace calc {

std::string watts(std::string_view number) {
    return std::string(number) + " W";
}

std::string degrees(std::string_view number) {
    return std::string(number) + N_(" °C");
}

std::string degreesPerWatt(std::string_view number) {
    return std::string(number) + N_(" °C/W");
}

Circuit sinkCircuit(const SinkChain& n) {
    Circuit circuit;
    circuit.withSink = true;
    circuit.pd = watts(n.pd);
    circuit.tj = degrees(n.tj);
    circuit.tc = degrees(n.tc);
    circuit.ts = degrees(n.ts);
    circuit.ta = degrees(n.ta);
    circuit.rjc = degreesPerWatt(n.rjc);
    circuit.rcs = degreesPerWatt(n.rcs);
    circuit.rsa = degreesPerWatt(n.rsa);
    return circuit;
}

Circuit freeAirCircuit(const FreeAirChain& n) {
    Circuit circuit;
    circuit.withSink = false;
    circuit.pd = watts(n.pd);
    circuit.tj = degrees(n.tj);
    circuit.tc = degrees(n.tc);
    circuit.ta = degrees(n.ta);
    circuit.rjc = degreesPerWatt(n.rjc);
    circuit.rja = degreesPerWatt(n.rja);
    return circuit;
}

std::string fillFormula(std::string_view source, std::initializer_list<std::string> values) {
    // The pattern in the language in use: the numbers go into its words.
    const std::string_view pattern = language::translated(source);
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const std::size_t index = std::size_t(pattern[i + 1] - '1');
            if (index < values.size())
                text += *(values.begin() + index);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string numbered(std::string_view pattern, int number) {
    return fillFormula(pattern, {std::to_string(number)});
}

} // namespace calc
