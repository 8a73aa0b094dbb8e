// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/blueprint.h"
#include "engine/record.h"
#include "engine/window.h"

#include <map>
#include <optional>
#include <string>

namespace calc {

// Where a field's number came from when another calculator handed it on: its
// record says so until the field is edited.
struct FieldOrigin {
    std::string field;    // the control
    std::string sentence; // in the language it was handed on in
    bool operator==(const FieldOrigin&) const = default;
};

// The live calculator behind one open window: it holds the window's state
// (the texts of its fields and labels, what is shown, what is enabled) and
// every rule of the window (start state, examples, "Azzera", commands, the
// change rule, the record of the last calculation), and tells `face` only what
// changed. The face forwards the user's events here.
class Calculator final : private Window {
  public:
    Calculator(const Blueprint& blueprint, Face& face);

    const Blueprint& blueprint() const { return blueprint_; }

    // Sets the window's start state: initial texts, hidden labels, disabled
    // commands, the plain picture.
    void start();

    // Events. The user gave a field a new text; the face shows it already.
    void fieldTyped(Name field, std::string_view text);
    // The user chose a file of a table for a field of several lines: its
    // lines replace the field's text, as if typed, or a notice names the file
    // and says why they cannot. Refused while a command runs.
    void fileOpened(Name field, std::string_view fileName, std::string_view bytes);
    // Runs an option's example or clear action.
    void optionActivated(Name option);
    // Runs a command's calculation, if it is enabled.
    void commandPressed(Name command);

    // The design in the window: the text of each input field it shows.
    FieldTexts design() const;
    // Opens a design, as if the user had typed each field: the rows it fills
    // are shown, every other input is emptied, results and the record of the
    // last calculation go; nothing is calculated. Refused (false) while a
    // command runs. `origin`, when the design says where a number came from,
    // goes into every record until that field is edited.
    bool openDesign(const FieldTexts& design, std::optional<FieldOrigin> origin = std::nullopt);
    // Where a field's number came from, while its record says so.
    const std::optional<FieldOrigin>& origin() const { return origin_; }
    // Whether the design differs from the last one kept: the start state, an
    // example or the clear action, a design opened or saved. A design opened
    // over typing not kept is asked about first.
    bool holdsUnsavedTyping() const { return design() != designKept_; }
    // The design in the window has been saved.
    void designSaved();

    // What the user left in the window, for a window opened again later:
    // its fields as typed and whether they still differ from the last kept.
    struct Typing {
        FieldTexts typed, lastKept;
    };
    Typing typing() const { return {design(), designKept_}; }
    // Fills the window as it was left; what was calculated from those data is
    // not shown again until a command runs. Refused (false) while a command
    // runs.
    bool resume(const Typing& left);

    // True while a command runs, so while its notices are open: options and
    // commands are refused then, and the face must not close the window.
    bool busy() const { return running_; }

    // The record of the last calculation; when there is none, shows the
    // notice that says why and returns nothing.
    std::optional<Record> recordOrNotice();
    // The same without a notice: for a face that must show something at once
    // (a page printed by the browser's own command).
    std::optional<Record> currentRecord() const;
    // Why there is no record: nothing calculated yet, or the last command
    // refused its data.
    std::string_view whyNoRecord() const;

    // Plays on `again`, a calculator of the same blueprint just started, what
    // the user did here since this one started, its notices not shown again:
    // it holds then the same fields, results, record, picture and plot, their
    // words in the language now in use. For a window made again in another
    // language.
    void replayInto(Calculator& again) const;

  private:
    // What the user did, kept for replayInto; a run of typing in one field is
    // kept short (see logTyping).
    struct Event {
        enum class Kind { Typed, Written, Option, Command, Design, Resume, Saved } kind;
        std::string name{}, text{};
        FieldTexts fields{}, kept{};
        bool tookNumbers = false; // a typing that took the picture's numbers away
    };
    void logTyping(Name field, std::string_view text, bool tookNumbers);
    void fillWithDesign(const FieldTexts& design);

    // The window as the commands see it: each write is kept here, ruled on
    // and then shown by the face.
    std::string fieldText(std::string_view field) const override;
    void setFieldText(std::string_view field, std::string_view text) override;
    void setLabelText(std::string_view label, std::string_view text) override;
    void setLabelVisible(std::string_view label, bool visible) override;
    bool labelVisible(std::string_view label) const override;
    void setCommandEnabled(std::string_view command, bool enabled) override;
    void showNotice(std::string_view text) override;
    void recordCalculation(const Calculation& done) override;
    std::string decimalSeparator() const override;
    std::string_view resultShownOf() const override;
    void openDesignText(std::string_view design) override;

    // A field's text changed, by the user or by a write.
    void fieldChanged(Name field);
    void writeField(Name field, std::string_view text);
    void drawCircuit(const Circuit* numbers);
    void changeWindow(const Action& action);
    bool changedSinceRecord() const;
    bool holdsData(Name field, const FieldTexts& texts) const;
    RecordLine recordRow(const Row& row, std::string value) const;

    const Blueprint& blueprint_;
    Face& face_;

    FieldTexts fields_;
    std::map<std::string, std::string, std::less<>> labels_;
    std::map<std::string, bool, std::less<>> visible_;
    std::map<std::string, bool, std::less<>> enabled_;

    // The run of a command.
    bool running_ = false;
    bool calculating_ = false; // a calculating command runs: its writes keep their source
    mutable FieldTexts readInRun_;
    std::vector<std::string> noticesOfRun_;
    std::optional<Calculation> calculatedInRun_;

    // The last calculation, and every field as the run left it.
    std::optional<Record> record_;
    std::string recordedBy_; // the command whose calculation record_ holds
    std::optional<FieldOrigin> origin_;
    FieldTexts fieldsAtRecord_;
    FieldTexts designKept_;
    bool lastRunRefused_ = false;
    std::vector<Event> journal_;
    bool replaying_ = false; // notices were shown when the events first came
    bool circuitShown_ = false;
    bool plotShown_ = false;
};

// How many numbered rows a design fills: the highest row any of its fields
// names, or the rows at start when it names none.
int numberedRowsIn(const NumberedRows& rows, const FieldTexts& fields);

} // namespace calc
