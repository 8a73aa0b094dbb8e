#include "calculator_window.h"

#include "appearance.h"
#include "artwork.h"
#include "mouse_release.h"
#include "notice.h"

#include <QLabel>

namespace ui {

CalculatorWindow::CalculatorWindow()
    : QWidget(nullptr), operations_(this, [this](const QString& text) { notify(text); }) {
    setAttribute(Qt::WA_DeleteOnClose);
}

void CalculatorWindow::finishSetUp(const QColor& background, QPoint topLeft, QSize outerSize,
                                   const QStringList& displays,
                                   const QMap<QString, QStringList>& rows) {
    setWindowIcon(applicationIcon());
    setBackground(this, background);
    styleCalculator(this, displays);
    describeRows(this, rows);
    if (auto* picture = findChild<QLabel*>(QStringLiteral("Picture1")))
        picture->setPixmap(circuitPicture(devicePixelRatioF()));
    placeWindow(this, topLeft, outerSize);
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

void keepPlaceWhenHidden(QLabel* label) {
    QSizePolicy policy = label->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
}

} // namespace ui
