// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the schema of the design files and designs as the program saves
// them, for the check that every saved design follows the schema published
// (tests/check_design_schema.py): each calculator after each of its
// examples, and with every field it has holding a text.
//   design_samples FOLDER
#include "fake_face.h"
#include "files/design_file.h"
#include "losses/losses_controls.h"
#include "program/calculators.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

bool save(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return bool(out);
}

// The losses calculator after its first example and its working Tj.
struct FaceForLosses : FakeFace {
    FaceForLosses() : FakeFace(calc::kLosses) {}
    void openDesignText(std::string_view design) override { handed = design; }
    std::string handedOn() {
        calculator.optionActivated(calc::kLosses.examples[0].option);
        calculator.commandPressed(calc::kLosses.actions[0].command);
        calculator.commandPressed(calc::controls::losses::kToVerification);
        return handed;
    }
    std::string handed;
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    bool saved = save(folder + "/design.schema.json", calc::design::schema());
    for (const calc::Choice& choice : calc::kMainWindow.choices) {
        const calc::Blueprint& calculator = *choice.opens;
        const std::string name(calculator.inDesign);
        for (const calc::Example& example : calculator.examples) {
            FakeFace face(calculator);
            face.calculator.optionActivated(example.option);
            saved =
                saved && save(folder + "/" + name + "-" + std::string(example.option) + ".calvento",
                              calc::design::write(calculator, face.calculator.design()));
        }
        // Every field, each row of every kind the user may add included.
        calc::FieldTexts every;
        for (const calc::Row* row : calc::design::inputsOf(calculator))
            every[std::string(row->control)] =
                row->kind == calc::Row::Kind::Toggle   ? calc::kToggleOn
                : row->kind == calc::Row::Kind::Choice ? row->items.back().key
                                                       : "1,5 \"°C\"";
        saved = saved && save(folder + "/" + name + "-every-field.calvento",
                              calc::design::write(calculator, every));
    }
    // A design another calculator handed on, saying where its Pd came from.
    FaceForLosses losses;
    saved = saved && save(folder + "/verification-handed-on.calvento", losses.handedOn());
    return saved ? 0 : 1;
}
