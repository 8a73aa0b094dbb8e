// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/calculator.h"
#include "engine/window.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QScrollArea;

namespace view {

// A calculator window: a top-level window, discarded when closed, built from
// its Designer form and the core's blueprint. It forwards the user's events (a
// text typed, an option chosen, a command pressed) to the core's Calculator
// and shows what the core tells it; it holds no rule.
class CalculatorWindow : public QWidget, public calc::Face {
    Q_OBJECT

  public:
    QString Msg; // the text of the notice being shown

    const calc::Blueprint& blueprint() const { return calculator_.blueprint(); }

    // A command is running or a notice or dialog of the window is open: the
    // window refuses to close meanwhile.
    bool isBusy() const { return calculator_.busy() || dialogsOpen_ > 0; }

    // What the core tells the window: each operation of face_protocol.h.
    CALVENTO_FACE_OPERATIONS(CALVENTO_FACE_OVERRIDE)
    std::string decimalSeparator() const override;

    // Ctrl+C: the last calculation's data, results and notices as text.
    void copyRecord();
    // Ctrl+S: the last calculation as a PDF, where the user says.
    void saveRecord();
    // The same, to `path` without asking; false when a notice said why not.
    bool saveRecordTo(const QString& path);

    // Ctrl+Shift+S: the design in the window (its calculator and fields) to a
    // file, where the user says.
    void saveDesign();
    // The same, to `path` without asking; false when a notice said why not.
    bool saveDesignTo(const QString& path);
    // Ctrl+O: a design from a file the user chooses, in its calculator's
    // window.
    void openDesign();
    // The same, from `path`; false when a notice said why not.
    bool openDesignFrom(const QString& path);
    // Fills the window with a design read from a file, as if typed.
    bool showDesign(const calc::FieldTexts& fields,
                    const std::optional<calc::FieldOrigin>& origin = std::nullopt);
    // The button beside a field of several lines: its lines from a table in
    // a file the user chooses, or from `path` without asking.
    void openLinesFile(std::string_view field);
    void openLinesFileFrom(std::string_view field, const QString& path);
    bool holdsUnsavedTyping() const { return calculator_.holdsUnsavedTyping(); }
    const std::optional<calc::FieldOrigin>& origin() const { return calculator_.origin(); }
    calc::Calculator::Typing typing() const { return calculator_.typing(); }
    void resume(const calc::Calculator::Typing& left) { calculator_.resume(left); }
    // `again`, a new window of the same calculator, as this one is, in the
    // language now in use.
    void replayInto(CalculatorWindow& again) const { calculator_.replayInto(again.calculator_); }

  protected:
    explicit CalculatorWindow(const calc::Blueprint& blueprint);

    // After setupUi: texts, colours, fonts, icon, picture, accessibility,
    // events, the start state and the window's place.
    void setUp();

    void closeEvent(QCloseEvent* event) override;

  private:
    void setItems(QComboBox* choice, std::span<const calc::ChoiceItem> items);
    // The control a name stands for; a name the window does not have is a
    // programming error, and stops the program in every build.
    template <class Control> Control* control(std::string_view name) const;

    void setTexts();
    void connectEvents();
    void addRecordActions();
    bool eventFilter(QObject* watched, QEvent* event) override;

    calc::Calculator calculator_;
    void showResults();

    QLabel* picture_ = nullptr;
    QLabel* plot_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    int dialogsOpen_ = 0;
    bool writing_ = false; // the core is writing into a field
};

} // namespace view
