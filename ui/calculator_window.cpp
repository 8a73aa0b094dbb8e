#include "calculator_window.h"

#include "appearance.h"
#include "artwork.h"
#include "mouse_release.h"
#include "notice.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace ui {
namespace {

// Lets a hidden label keep its place, so that hiding it moves nothing.
void keepPlaceWhenHidden(QLabel* label) {
    QSizePolicy policy = label->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
}

} // namespace

CalculatorWindow::CalculatorWindow()
    : QWidget(nullptr), operations_(this, [this](const QString& text) { notify(text); }) {
    setAttribute(Qt::WA_DeleteOnClose);
}

void CalculatorWindow::finishSetUp(const QColor& background, QPoint topLeft, QSize outerSize,
                                   const QStringList& displays) {
    setWindowIcon(applicationIcon());
    setBackground(this, background);
    styleCalculator(this, displays);
    // The Rsa row's labels carry the names the calculations use; hiding the
    // row must move nothing else.
    describeRows(this, {{"Label19", {"Label20", "Label21", "Label22"}}});
    for (const char* name : {"Label20", "Label21", "Label23"}) // symbol, unit, hint
        if (auto* label = findChild<QLabel*>(name))
            setBold(label);
    for (const char* name : {"Label19", "Label20", "Label21", "Label22"})
        if (auto* label = findChild<QLabel*>(name))
            keepPlaceWhenHidden(label);
    if (auto* picture = findChild<QLabel*>(QStringLiteral("Picture1")))
        picture->setPixmap(circuitPicture(devicePixelRatioF()));
    placeWindow(this, topLeft, outerSize);
}

void CalculatorWindow::applyChangeRule(std::initializer_list<QLineEdit*> inputs, QLineEdit* tc,
                                       QAbstractButton* recalculate) {
    for (QLineEdit* input : inputs)
        connect(input, &QLineEdit::textChanged, recalculate,
                [recalculate] { recalculate->setEnabled(false); });
    connect(tc, &QLineEdit::textChanged, recalculate,
            [recalculate] { recalculate->setEnabled(true); });
}

void CalculatorWindow::onRelease(QAbstractButton* option, std::function<void()> action) {
    onMouseRelease(option, std::move(action));
}

void CalculatorWindow::writeFields(
    std::initializer_list<std::pair<const char*, const char*>> texts) {
    for (const auto& [field, text] : texts)
        operations_.setFieldText(field, text);
}

void CalculatorWindow::clearLabels(std::initializer_list<const char*> labels) {
    for (const char* label : labels)
        operations_.setLabelText(label, "");
}

void CalculatorWindow::notify(const QString& text) {
    Msg = text;
    showNotice(this, Msg);
}

} // namespace ui
