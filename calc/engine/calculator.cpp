// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/calculator.h"

#include "engine/text_file.h"
#include "engine/texts.h"

#include "language/catalogue.h"

#include <algorithm>

namespace calc {
namespace {

bool contains(std::span<const Name> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// Every field of a window: its inputs and the result fields.
template <class Visit> void forEachField(const Blueprint& blueprint, Visit visit) {
    for (const Row& row : blueprint.inputs)
        visit(row);
    for (const Row& row : blueprint.results)
        if (row.kind != Row::Kind::Display)
            visit(row);
}

// A held text, empty when none was ever given.
std::string heldText(const std::map<std::string, std::string, std::less<>>& texts,
                     std::string_view name) {
    const auto it = texts.find(name);
    return it == texts.end() ? std::string() : it->second;
}

} // namespace

int numberedRowsIn(const NumberedRows& rows, const FieldTexts& fields) {
    int highest = 0;
    for (const auto& [name, text] : fields) {
        if (!name.starts_with(rows.prefix))
            continue;
        int number = 0;
        size_t at = rows.prefix.size();
        while (at < name.size() && name[at] >= '0' && name[at] <= '9' && number < 1000)
            number = number * 10 + (name[at++] - '0');
        highest = std::max(highest, number);
    }
    return highest > 0 ? highest : rows.atStart;
}

Calculator::Calculator(const Blueprint& blueprint, Face& face)
    : blueprint_(blueprint), face_(face) {}

// The start state is not a change: no rule runs on it.
void Calculator::start() {
    for (const Row& row : blueprint_.inputs)
        if (!row.initial.empty()) {
            fields_[std::string(row.control)] = row.initial;
            face_.setFieldText(row.control, row.initial);
        }
    for (Name label : blueprint_.hiddenAtStart)
        setLabelVisible(label, false);
    for (Name command : blueprint_.disabledAtStart)
        setCommandEnabled(command, false);
    face_.showCircuit(blueprint_.pictureShape, nullptr);
    designKept_ = design();
}

// A field never written holds the empty text.
void Calculator::fieldTyped(Name field, std::string_view text) {
    std::string& held = fields_[std::string(field)];
    if (held == text)
        return;
    held = text;
    const bool numbersShown = circuitShown_;
    fieldChanged(field);
    logTyping(field, text, numbersShown && !circuitShown_);
}

// Played again, a run of typing in one field does what each of its keystrokes
// did when it keeps its first text (the change rule's effects, which depend
// only on the field), each text that took the picture's numbers away and its
// last: the texts between are dropped, so that a long paste edited key by key
// is not kept once a key.
void Calculator::logTyping(Name field, std::string_view text, bool tookNumbers) {
    const auto typedHere = [field](const Event& event) {
        return event.kind == Event::Kind::Typed && event.name == field;
    };
    const size_t n = journal_.size();
    if (n >= 2 && typedHere(journal_[n - 1]) && !journal_[n - 1].tookNumbers &&
        typedHere(journal_[n - 2])) {
        journal_.back().text = text;
        journal_.back().tookNumbers = tookNumbers;
        return;
    }
    journal_.push_back({.kind = Event::Kind::Typed,
                        .name = std::string(field),
                        .text = std::string(text),
                        .tookNumbers = tookNumbers});
}

void Calculator::designSaved() {
    designKept_ = design();
    journal_.push_back({.kind = Event::Kind::Saved});
}

void Calculator::replayInto(Calculator& again) const {
    again.replaying_ = true;
    for (const Event& event : journal_) {
        switch (event.kind) {
        case Event::Kind::Typed: // the face shows what the user types
            again.face_.setFieldText(event.name, event.text);
            again.fieldTyped(event.name, event.text);
            break;
        case Event::Kind::Written:
            again.writeField(event.name, event.text);
            again.journal_.push_back(event);
            break;
        case Event::Kind::Option:
            again.optionActivated(event.name);
            break;
        case Event::Kind::Command:
            again.commandPressed(event.name);
            break;
        case Event::Kind::Design:
            again.openDesign(event.fields,
                             event.name.empty()
                                 ? std::nullopt
                                 : std::optional(FieldOrigin{event.name, event.text}));
            break;
        case Event::Kind::Resume:
            again.resume({event.fields, event.kept});
            break;
        case Event::Kind::Saved:
            again.designSaved();
            break;
        }
    }
    again.replaying_ = false;
}

void Calculator::fileOpened(Name field, std::string_view fileName, std::string_view bytes) {
    const auto isLines = [field](const Row& row) {
        return row.kind == Row::Kind::Lines && row.control == field;
    };
    if (running_ || std::none_of(blueprint_.inputs.begin(), blueprint_.inputs.end(), isLines))
        return;
    if (const auto lines = text_file::linesOf(bytes)) {
        writeField(field, *lines);
        journal_.push_back(
            {.kind = Event::Kind::Written, .name = std::string(field), .text = *lines});
    } else
        face_.showNotice(
            language::shown(fillFormula(text::lines_file::kUnreadable, {std::string(fileName)})));
}

void Calculator::fieldChanged(Name field) {
    // A number edited is the user's own, wherever it came from.
    if (origin_ && origin_->field == field)
        origin_.reset();
    const ChangeRule& rule = blueprint_.changeRule;
    if (!rule.command.empty()) {
        if (contains(rule.disarmedBy, field))
            setCommandEnabled(rule.command, false);
        if (field == rule.armedBy)
            setCommandEnabled(rule.command, true);
    }
    if (!calculating_ && contains(blueprint_.source.fields, field))
        for (Name display : blueprint_.source.displays)
            setLabelText(display, "");
    // The numbers of the picture and the marks of the result no longer
    // belong to the fields once their data changed.
    if (!running_ && circuitShown_ && changedSinceRecord()) {
        drawCircuit(nullptr);
        for (Name mark : blueprint_.marksOfResult)
            setLabelText(mark, "");
    }
}

void Calculator::optionActivated(Name option) {
    if (running_)
        return; // a notice is open: its command's data stay as they are
    journal_.push_back({.kind = Event::Kind::Option, .name = std::string(option)});
    origin_.reset(); // an example or the clear action is another device
    for (const Example& example : blueprint_.examples)
        if (example.option == option) {
            if (example.arrange)
                example.arrange(*this);
            for (const Write& write : example.writes)
                writeField(write.field, write.text);
        }
    if (const Clear& clear = blueprint_.clear; clear.option == option) {
        for (Name field : clear.fields)
            writeField(field, "");
        for (Name display : clear.displays)
            setLabelText(display, "");
        if (clear.restore)
            clear.restore(*this);
        drawCircuit(nullptr);
    }
    // An example or the clear action is one press away: nothing typed is lost.
    designKept_ = design();
}

void Calculator::commandPressed(Name command) {
    if (running_)
        return;
    if (auto it = enabled_.find(command); it != enabled_.end() && !it->second)
        return;
    const auto action =
        std::find_if(blueprint_.actions.begin(), blueprint_.actions.end(),
                     [command](const Action& action) { return action.command == command; });
    if (action == blueprint_.actions.end())
        return;
    journal_.push_back({.kind = Event::Kind::Command, .name = std::string(command)});
    if (!action->calculates) {
        changeWindow(*action);
        return;
    }

    running_ = calculating_ = true;
    readInRun_.clear();
    noticesOfRun_.clear();
    calculatedInRun_.reset();
    action->run(*this);
    running_ = calculating_ = false;

    if (!calculatedInRun_) {
        // A refused command leaves no result on screen to copy or save.
        record_.reset();
        lastRunRefused_ = true;
        drawCircuit(nullptr);
        return;
    }

    Record record{.caption = language::shown(blueprint_.caption),
                  .question = language::shown(blueprint_.question),
                  .inputs = {},
                  .results = {},
                  .notices = noticesOfRun_,
                  .calculation = *calculatedInRun_,
                  .changedSince = false};
    // The data the command used, as it read them, in the window's order; a
    // result field it read (Tc of the recalculation) is data too.
    std::vector<std::string> used;
    forEachField(blueprint_, [&](const Row& row) {
        if (auto it = readInRun_.find(row.control); it != readInRun_.end()) {
            used.emplace_back(row.control);
            // A field left empty, or one that holds no data, is not data.
            if (!it->second.empty() && holdsData(row.control, readInRun_))
                appendRecordLines(record.inputs, recordRow(row, it->second));
        }
    });
    std::string_view headed; // a group the core captioned heads its results, as on screen
    for (const Row& row : blueprint_.results) {
        if (std::find(used.begin(), used.end(), row.control) != used.end())
            continue;
        if (auto it = visible_.find(row.control); it != visible_.end() && !it->second)
            continue;
        if (!row.group.empty() && !labelVisible(row.group))
            continue;
        const std::string value = row.kind != Row::Kind::Display ? heldText(fields_, row.control)
                                                                 : heldText(labels_, row.control);
        if (value.empty()) // nothing was shown there
            continue;
        if (row.group != headed && labels_.contains(row.group))
            record.results.push_back({.symbol = heldText(labels_, row.group)});
        headed = row.group;
        appendRecordLines(record.results, recordRow(row, value));
    }
    // Every field as the run leaves it; a field the user changed while a
    // notice was open already differs from what the command read.
    fieldsAtRecord_.clear();
    forEachField(blueprint_, [&](const Row& row) {
        const auto read = readInRun_.find(row.control);
        fieldsAtRecord_[std::string(row.control)] =
            read != readInRun_.end() ? read->second : heldText(fields_, row.control);
    });
    // Where a number handed on from another calculator came from, before
    // what the command itself said.
    if (origin_)
        record.notices.insert(record.notices.begin(), origin_->sentence);
    record_ = std::move(record);
    recordedBy_ = std::string(command);
    lastRunRefused_ = false;
    drawCircuit(&record_->calculation.circuit);
}

// A design is what the user typed: the input fields of the rows shown.
FieldTexts Calculator::design() const {
    FieldTexts design;
    for (const Row& row : blueprint_.inputs)
        if (row.kind != Row::Kind::Display && (row.group.empty() || labelVisible(row.group)))
            design[std::string(row.control)] = heldText(fields_, row.control);
    return design;
}

bool Calculator::openDesign(const FieldTexts& design, std::optional<FieldOrigin> origin) {
    if (running_)
        return false;
    journal_.push_back({.kind = Event::Kind::Design,
                        .name = origin ? origin->field : std::string(),
                        .text = origin ? origin->sentence : std::string(),
                        .fields = design});
    origin_.reset();
    fillWithDesign(design);
    // Only a field the design fills can say where its number came from.
    if (origin && !heldText(fields_, origin->field).empty())
        origin_ = std::move(origin);
    return true;
}

void Calculator::fillWithDesign(const FieldTexts& design) {
    if (const NumberedRows& rows = blueprint_.numberedRows; rows.keep)
        rows.keep(*this, numberedRowsIn(rows, design));
    for (Name field : blueprint_.clear.fields)
        if (!design.contains(field))
            writeField(field, "");
    for (const Row& row : blueprint_.inputs)
        if (row.kind != Row::Kind::Display)
            writeField(row.control, heldText(design, row.control));
    for (Name display : blueprint_.clear.displays)
        setLabelText(display, "");
    for (Name mark : blueprint_.marksOfResult)
        setLabelText(mark, "");
    // What was calculated belongs to the data that were in the window.
    record_.reset();
    fieldsAtRecord_.clear();
    lastRunRefused_ = false;
    drawCircuit(nullptr);
    designKept_ = this->design();
}

bool Calculator::resume(const Typing& left) {
    if (running_)
        return false;
    journal_.push_back({.kind = Event::Kind::Resume, .fields = left.typed, .kept = left.lastKept});
    fillWithDesign(left.typed);
    origin_.reset();
    // Typing not kept before stays so, and is asked about before a design
    // replaces it.
    designKept_ = left.lastKept;
    return true;
}

std::optional<Record> Calculator::recordOrNotice() {
    if (!record_) {
        face_.showNotice(whyNoRecord());
        return std::nullopt;
    }
    return currentRecord();
}

std::string_view Calculator::whyNoRecord() const {
    return lastRunRefused_ ? text::kLastRunRefused : text::kNothingCalculated;
}

std::optional<Record> Calculator::currentRecord() const {
    if (!record_)
        return std::nullopt;
    Record record = *record_;
    record.changedSince = changedSinceRecord();
    return record;
}

// A command that changes the window, not the results (a row added or taken
// away): the record stays, and it has changed only if data changed with it.
void Calculator::changeWindow(const Action& action) {
    running_ = true;
    action.run(*this);
    running_ = false;
    if (circuitShown_ && changedSinceRecord()) {
        drawCircuit(nullptr);
        for (Name mark : blueprint_.marksOfResult)
            setLabelText(mark, "");
    }
}

bool Calculator::changedSinceRecord() const {
    for (const auto& [field, text] : fieldsAtRecord_)
        if (heldText(fields_, field) != text &&
            (holdsData(field, fieldsAtRecord_) || holdsData(field, fields_)))
            return true;
    return false;
}

bool Calculator::holdsData(Name field, const FieldTexts& texts) const {
    return !blueprint_.holdsData || blueprint_.holdsData(field, texts);
}

// A toggle is recorded only when on, as a yes; a choice by its words.
RecordLine Calculator::recordRow(const Row& row, std::string value) const {
    if (row.kind == Row::Kind::Toggle)
        value = text::kToggleOnRecorded;
    // A choice is recorded by its entry's words.
    if (const ChoiceItem* item = itemOf(row, value))
        value = item->text;
    const auto say = [](std::string_view text) { return trimmed(language::shown(text)); };
    return {say(row.symbol), say(row.description), language::shown(value), say(row.unit)};
}

// The plot goes with the numbers of the picture: both belong to the last
// calculation while its data stay as they were.
void Calculator::drawCircuit(const Circuit* numbers) {
    const bool plotted = plotShown_;
    circuitShown_ = numbers != nullptr;
    face_.showCircuit(blueprint_.pictureShape, numbers);
    const plot::Plot* plot = numbers ? record_->calculation.plot.get() : nullptr;
    plotShown_ = plot != nullptr;
    if (plot || plotted)
        face_.showPlot(plot);
}

std::string Calculator::fieldText(std::string_view field) const {
    std::string text = heldText(fields_, field);
    if (running_)
        readInRun_.emplace(std::string(field), text); // the first read is what was checked
    return text;
}

void Calculator::setFieldText(std::string_view field, std::string_view text) {
    writeField(field, text);
}

// The face is told of every write, as the command made it; the rules run
// only on a change.
void Calculator::writeField(Name field, std::string_view text) {
    std::string& held = fields_[std::string(field)];
    const bool changed = held != text;
    held = text;
    face_.setFieldText(field, text);
    if (changed)
        fieldChanged(field);
}

void Calculator::setLabelText(std::string_view label, std::string_view text) {
    labels_[std::string(label)] = text;
    face_.setLabelText(label, language::shown(text));
}

void Calculator::setLabelVisible(std::string_view label, bool visible) {
    visible_[std::string(label)] = visible;
    face_.setLabelVisible(label, visible);
}

bool Calculator::labelVisible(std::string_view label) const {
    if (auto it = visible_.find(std::string(label)); it != visible_.end())
        return it->second;
    return !contains(blueprint_.hiddenAtStart, label);
}

// A command already in the state asked for is left alone: the sizing arms
// the recalculation by its write of Tc and again by its own rule.
void Calculator::setCommandEnabled(std::string_view command, bool enabled) {
    auto [it, added] = enabled_.try_emplace(std::string(command), enabled);
    if (!added && it->second == enabled)
        return;
    it->second = enabled;
    face_.setCommandEnabled(command, enabled);
}

void Calculator::showNotice(std::string_view text) {
    noticesOfRun_.push_back(language::shown(text));
    if (!replaying_)
        face_.showNotice(noticesOfRun_.back());
}

void Calculator::recordCalculation(const Calculation& done) {
    calculatedInRun_ = done;
    calculatedInRun_->circuit.shape = blueprint_.pictureShape;
    // A formula written whole, with no number put in, is in the sources'
    // words until here.
    for (std::string& formula : calculatedInRun_->formulas)
        formula = language::shown(formula);
}

std::string Calculator::decimalSeparator() const {
    return face_.decimalSeparator();
}

std::string_view Calculator::resultShownOf() const {
    return record_ && !changedSinceRecord() ? std::string_view(recordedBy_) : std::string_view();
}

// Played again in another language, the design was opened already.
void Calculator::openDesignText(std::string_view design) {
    if (!replaying_)
        face_.openDesignText(design);
}

} // namespace calc
