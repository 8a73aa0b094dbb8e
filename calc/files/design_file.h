// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/blueprint.h"
#include "engine/calculator.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A design saved to a file or carried by a link: which calculator, and the
// texts of its input fields, so that either face opens what the other saved.
// The file is JSON that reads like the window:
//   {"format": "calvento-design", "version": 2, "program": "Calvento 1.0.0",
//    "calculator": "several_devices",
//    "fields": {"Ta": "40", "Rsa": "2",
//               "devices": [{"Nome": "TIP41C", "Pd": "10", ...}, ...]}}
// "calculator" is the calculator's name in design files (Blueprint::inDesign);
// "fields" names each field by the symbol its window shows, and holds its
// text as typed; rows the user adds and takes away are an array, each row an
// object of its fields by their symbols without the row's number. Results are
// not kept: the commands compute them again. Files of version 1 (the
// calculator and its fields by their object names, "Form4", "Text1") open
// too. A design handed on from another calculator may say where its Pd came
// from, "pdOrigin": "…", which its record then says until Pd is edited.
// docs/design.schema.json describes the format.
namespace calc::design {

inline constexpr std::string_view kFormat = "calvento-design";
inline constexpr int kVersion = 2;
inline constexpr std::string_view kExtension = ".calvento";
inline constexpr std::string_view kMimeType = "application/x-calvento-design";
// A design is a few kilobytes; anything far larger is not one. Saving
// refuses a file past it too, so that every design saved opens again.
inline constexpr size_t kMostBytes = 1 << 20;
// The longest link to a design that is copied, the page's address included.
// RFC 9110 (section 4.1) asks every sender and recipient of an address to
// take 8000 octets at least, and that is all anyone promises: Chromium keeps
// 2 MB, but Internet Explorer kept 2083 characters, and mail and chat
// programs that wrap or shorten long lines cut far less. Past it the person
// who receives the link may open a design cut short, or nothing.
inline constexpr size_t kMostLinkBytes = 8000;
// What comes after "#" in the page's address of a design: the program's own
// word, or that of the language in use, so that the address reads in the
// language shown. Not from the catalogue: a link in any of them opens in
// every language, whichever catalogue is loaded.
inline constexpr std::string_view kLinkKey = "progetto=";
struct LinkKey {
    std::string_view language, key;
};
inline constexpr LinkKey kOtherLinkKeys[] = {{"en", "design="}, {"pseudo", "design="}};
std::string_view linkKey();

// The field as the window names it to the user: its symbol, or its control
// when it shows none.
std::string shownName(const Row& row);

// Where an input field stands in a file: in a numbered row (from 1; 0 for
// none) and under which key, the symbol the window shows without the row's
// number ("Pd" of "Pd2").
struct Place {
    int row = 0;
    std::string key;
};
Place placeOf(const Blueprint& calculator, const Row& row);

// The input fields of the calculator, which a design file can name.
std::vector<const Row*> inputsOf(const Blueprint& calculator);

// The JSON Schema of the files this version writes, every calculator's
// fields described as its window describes them.
std::string schema();

// The file of a design: the fields named by `fields` that the calculator has,
// in its order, and the sentence of where its Pd came from, when given.
std::string write(const Blueprint& calculator, const FieldTexts& fields,
                  std::string_view pdOrigin = {});

// The key of a design that says where its Pd came from.
inline constexpr std::string_view kPdOriginKey = "pdOrigin";

// Why the design file `file`, about to be saved, could not be opened again;
// empty when it can.
std::string whyNotReopened(std::string_view file);
// Why the link `link`, about to be copied, might not reach whoever opens it
// whole; empty when it does. The notice offers the design's file instead.
std::string whyLinkNotReopened(std::string_view link);

// What opening a file or a link found: a calculator with its fields, or the
// notice that says why it cannot be opened.
struct Opened {
    const Blueprint* calculator = nullptr;
    FieldTexts fields;
    std::string notice; // empty when the design can be opened
    std::optional<FieldOrigin> origin{};
};

Opened read(std::string_view file);

// The page's address of a design: `page` followed by "#", the link key of
// the language in use and the design's file, compact and percent-encoded.
std::string link(std::string_view page, const Blueprint& calculator, const FieldTexts& fields);
// Reads what follows "#" in such an address; anything else is a bad link.
Opened readLink(std::string_view fragment);

// The page's public address, as the program was built; empty when none.
std::string_view pageAddress();
// A copied calculation's text, ending with a line that links to its design
// when `page` is an address; without it when the link could not be opened
// again, with the notice that says so and offers the file instead.
struct Copied {
    std::string text;
    std::string notice; // empty when nothing was left out
};
Copied withLink(std::string copied, std::string_view page, const Blueprint& calculator,
                const FieldTexts& fields);

} // namespace calc::design
