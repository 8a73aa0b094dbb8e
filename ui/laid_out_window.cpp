// SPDX-License-Identifier: GPL-3.0-or-later
#include "laid_out_window.h"

#include "display_label.h"
#include "flow_layout.h"
#include "program/calculators.h"
#include "qt_text.h"
#include "screen_room.h"
#include "wrapping_option.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <map>

namespace view {
namespace {

QLabel* newLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

// A row's control with its symbol, unit and description labels, named as
// the blueprint's rows name them.
struct RowWidgets {
    QLabel *symbol, *unit, *description;
    QWidget* control;
    QPushButton* file = nullptr; // fills a field of several lines from a file
    bool words = false;          // a display of words, with no unit
};

RowWidgets newRow(const calc::Row& row, QWidget* parent) {
    const QString name = qt(row.control);
    QWidget* control = nullptr;
    if (row.kind == calc::Row::Kind::Toggle) {
        control = new QCheckBox(parent);
    } else if (row.kind == calc::Row::Kind::Field) {
        auto* field = new QLineEdit(parent);
        field->setMinimumWidth(70);
        control = field;
    } else if (row.kind == calc::Row::Kind::Choice) {
        // As wide as its longest entry, so that the one chosen shows whole
        // (the package and the board it was measured on both count).
        auto* choice = new QComboBox(parent);
        choice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        control = choice;
    } else if (row.kind == calc::Row::Kind::Lines) {
        // Points pasted as a table's two columns: a few lines in view, Tab
        // moves on rather than writing a tab (a pasted tab stays).
        auto* lines = new QPlainTextEdit(parent);
        lines->setTabChangesFocus(true);
        lines->setLineWrapMode(QPlainTextEdit::NoWrap);
        lines->setMinimumSize(160, 110);
        control = lines;
    } else {
        control = new DisplayLabel(parent);
        control->setMinimumWidth(row.unit.empty() ? 140 : 60);
    }
    control->setObjectName(name);
    QPushButton* file = nullptr;
    if (row.kind == calc::Row::Kind::Lines) {
        file = new QPushButton(parent);
        file->setObjectName(name + QLatin1String("File"));
    }
    return {newLabel(name + QLatin1String("Symbol"), parent),
            newLabel(name + QLatin1String("Unit"), parent),
            newLabel(name + QLatin1String("Description"), parent),
            control,
            file,
            row.kind == calc::Row::Kind::Display && row.unit.empty()};
}

QPushButton* newButton(calc::Name name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(qt(name));
    return button;
}

// Rows outside any group: symbol, control, unit and description on a grid.
void addLoneRow(QGridLayout* grid, const RowWidgets& row) {
    const int line = grid->rowCount();
    grid->addWidget(row.symbol, line, 0);
    // A field of several lines has no unit: it takes the unit's column too,
    // so that the other rows' units stay beside their fields.
    // So does a choice, and a display of words (no unit), whose value is long.
    // A choice, as wide as its longest entry, takes the description's
    // column as well, and its description goes below it: the other rows'
    // descriptions keep their width.
    const bool words = row.words;
    if (qobject_cast<QComboBox*>(row.control)) {
        grid->addWidget(row.control, line, 1, 1, 3, Qt::AlignLeft);
        grid->addWidget(row.description, line + 1, 1, 1, 3);
    } else if (qobject_cast<QPlainTextEdit*>(row.control) || words) {
        grid->addWidget(row.control, line, 1, 1, 2);
        grid->addWidget(row.description, line, 3);
    } else {
        grid->addWidget(row.control, line, 1);
        grid->addWidget(row.unit, line, 2);
        grid->addWidget(row.description, line, 3);
    }
    if (row.file)
        grid->addWidget(row.file, line + 1, 1, 1, 2, Qt::AlignLeft);
    row.description->setWordWrap(true);
    grid->setColumnStretch(3, 1);
    if (!qobject_cast<QCheckBox*>(row.control) && !qobject_cast<QPlainTextEdit*>(row.control) &&
        !qobject_cast<QComboBox*>(row.control) && !words)
        row.control->setMaximumWidth(qobject_cast<QLineEdit*>(row.control) ? 90 : 130);
}

// The rows of a group side by side; each description stays the control's
// accessible description (with the device's number) rather than taking room.
void addRows(QWidget* parent, QVBoxLayout* column, std::span<const calc::Row> rows) {
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    std::map<std::string_view, FlowLayout*> groups;
    for (const calc::Row& row : rows) {
        if (row.group.empty()) {
            addLoneRow(grid, newRow(row, parent));
            continue;
        }
        auto& line = groups[row.group];
        if (!line) {
            auto* box = new QGroupBox(parent);
            box->setObjectName(qt(row.group));
            // The fields of a device go on to a second line rather than
            // widen the window past a small screen.
            line = new FlowLayout(box);
            line->setSpacing(14);
            column->addWidget(box);
        }
        const RowWidgets widgets = newRow(row, parent);
        // A field of a short line keeps the width of a number.
        widgets.control->setMaximumWidth(160);
        auto* field = new QHBoxLayout; // a symbol, its field and unit never part
        for (QWidget* w : {static_cast<QWidget*>(widgets.symbol), widgets.control,
                           static_cast<QWidget*>(widgets.unit)}) {
            w->setParent(line->parentWidget());
            field->addWidget(w);
        }
        line->addItem(field);
        widgets.description->setParent(line->parentWidget());
        widgets.description->hide();
    }
}

} // namespace

LaidOutWindow::LaidOutWindow(const calc::Blueprint& b) : CalculatorWindow(b) {
    setObjectName(qt(b.form));

    auto* content = new QWidget;
    scrollOver(this, content);

    // On top the introduction and the options beside the picture; below, in
    // reading order, the data, the commands that change the rows, the
    // calculations, the results and "Esci".
    auto* left = new QVBoxLayout(content);
    auto* top = new QHBoxLayout;
    auto* options = new QVBoxLayout;
    top->addLayout(options, 1);
    left->addLayout(top);
    if (!b.introduction.empty()) {
        QLabel* intro = newLabel(qt(b.introduction), content);
        intro->setWordWrap(true);
        options->addWidget(intro);
    }
    for (calc::Name option : {b.examples[0].option, b.examples[1].option, b.clear.option}) {
        auto* button = new WrappingOption(content);
        button->setObjectName(qt(option));
        options->addWidget(button);
    }
    options->addStretch();
    QLabel* picture = newLabel(qt(b.picture), content);
    top->addWidget(picture, 0, Qt::AlignTop);

    addRows(content, left, b.inputs);
    // Made in the order they are seen, which is the order Tab takes: the
    // commands that change the rows, then the calculations.
    auto* rowCommands = new FlowLayout;
    auto* calculations = new FlowLayout;
    for (bool calculates : {false, true})
        for (const calc::Action& action : b.actions)
            if (action.calculates == calculates)
                (calculates ? calculations : rowCommands)
                    ->addWidget(newButton(action.command, content));
    left->addLayout(rowCommands);
    left->addLayout(calculations);
    addRows(content, left, b.results);
    QLabel* plot = newLabel(QStringLiteral("plot"), content);
    plot->setFocusPolicy(Qt::TabFocus);
    left->addWidget(plot, 0, Qt::AlignLeft);
    auto* closeLine = new QHBoxLayout;
    closeLine->addStretch();
    closeLine->addWidget(newButton(b.close, content));
    left->addLayout(closeLine);
    left->addStretch();

    setUp();
}

} // namespace view
