// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/navigation.h"

#include "engine/calculation.h"
#include "engine/texts.h"
#include "language/catalogue.h"

namespace calc {

bool chooseCalculator(Desktop& desktop, const MainBlueprint& main, Name option, TypingLeft& left) {
    const Choice* chosen = nullptr;
    for (const Choice& choice : main.choices) {
        if (choice.option == option)
            chosen = &choice;
        if (desktop.isOpen(*choice.opens) && desktop.isBusy(*choice.opens))
            return false;
    }
    if (!chosen)
        return false;
    for (const Choice& choice : main.choices)
        if (&choice != chosen && desktop.isOpen(*choice.opens)) {
            if (choice.keepsTypingWhenLeft)
                left[choice.opens] = desktop.typing(*choice.opens);
            desktop.close(*choice.opens);
        }
    const Blueprint& opening = *chosen->opens;
    const bool wasOpen = desktop.isOpen(opening);
    desktop.openOrRaise(opening);
    if (const auto kept = left.find(&opening); kept != left.end()) {
        if (!wasOpen && chosen->keepsTypingWhenLeft)
            desktop.resume(opening, kept->second);
        left.erase(kept);
    }
    return true;
}

std::string questionBeforeDesign(const Desktop& desktop, const MainBlueprint& main) {
    for (const Choice& choice : main.choices)
        if (desktop.isOpen(*choice.opens) && desktop.holdsUnsavedTyping(*choice.opens))
            // The caption in the language in use, before the question, whose
            // words are translated whole, is filled.
            return fillFormula(text::design::kReplaceQuestion,
                               {language::shown(choice.opens->caption)});
    return {};
}

Name optionOpening(const MainBlueprint& main, const Blueprint& calculator) {
    for (const Choice& choice : main.choices)
        if (choice.opens == &calculator)
            return choice.option;
    return {};
}

} // namespace calc
