// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/compiled_catalogues.h"

#include <deque>
#include <string>

namespace calc::language {

std::span<const Entry> compiledCatalogue(std::string_view code) {
    if (code == kEnglish)
        return kEnCatalogueEntries;
    return {};
}

void useCompiled(std::string_view code) {
    if (code != kPseudo) {
        use(code, compiledCatalogue(code));
        return;
    }
    // Made once, kept for the program's life as the entries point into it.
    static const std::vector<Entry> pseudoEntries = [] {
        static std::deque<std::string> texts;
        std::vector<Entry> made;
        for (const Entry& entry : kEnCatalogueEntries)
            made.push_back({entry.source, texts.emplace_back(pseudo(entry.source))});
        return made;
    }();
    use(kPseudo, pseudoEntries);
}

} // namespace calc::language
