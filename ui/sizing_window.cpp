// SPDX-License-Identifier: LicenseRef-proprietary
#include "sizing_window.h"

#include "appearance.h"
#include "controls.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace view {
namespace {

namespace name = calc::controls::sizing;

// Lets a hidden label keep its place, so that hiding it moves nothing.
void keepPlaceWhenHidden(QLabel* label) {
    QSizePolicy policy = label->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
}

} // namespace

void SizingWindow::setUp(const CalculatorDesign& design, const SizingDesign& sizing) {
    prepare(design);

    setBold(control<QLabel>(name::kRsaSymbol));
    setBold(control<QLabel>(name::kRsaUnit));
    setBold(control<QLabel>(name::kHint));
    for (std::string_view label : name::kRsaRow) {
        keepPlaceWhenHidden(control<QLabel>(label));
        setLabelVisible(label, sizing.rsaRowShownAtStart);
    }

    // The change rule: new input data disarms the recalculation, a new Tc
    // arms it; the program's own writes count too.
    auto* recalculate = control<QAbstractButton>(name::kRecalculate);
    for (QLineEdit* input : design.inputs)
        connect(input, &QLineEdit::textChanged, recalculate,
                [recalculate] { recalculate->setEnabled(false); });
    connect(control<QLineEdit>(name::kTc), &QLineEdit::textChanged, recalculate,
            [recalculate] { recalculate->setEnabled(true); });
    connect(recalculate, &QAbstractButton::clicked, this,
            [this, recalculation = sizing.recalculation] { run(recalculation); });

    place(design);
}

} // namespace view
