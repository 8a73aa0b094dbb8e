#include "calculator_window.h"

#include "appearance.h"
#include "artwork.h"
#include "circuit_picture.h"
#include "option_button.h"
#include "texts.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>

namespace view {
namespace {

QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

CalculatorWindow::CalculatorWindow() : QWidget(nullptr) {
    setAttribute(Qt::WA_DeleteOnClose);
}

void CalculatorWindow::setUp(const CalculatorDesign& design) {
    prepare(design);
    place(design);
}

void CalculatorWindow::prepare(const CalculatorDesign& design) {
    setWindowIcon(applicationIcon());
    setColours(this, design.background, design.text);
    std::vector<QLabel*> displays;
    for (QWidget* result : design.results)
        if (auto* display = qobject_cast<QLabel*>(result))
            displays.push_back(display);
    styleCalculator(this, displays);
    describeRows(this);
    question_ = design.question;
    picture_ = design.picture;
    inputs_ = design.inputs;
    results_ = design.results;
    // Room for the numbers of a calculation, so that the window does not
    // move when they appear.
    picture_->setFixedSize(circuit::kWidth, circuit::kNumbersHeight);
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    showPlainPicture();
    design.inputs.front()->setFocus();
    addRecordActions();

    auto write = [](const std::vector<FieldText>& texts) {
        for (const FieldText& entry : texts)
            entry.field->setText(QString::fromUtf8(entry.text)); // a change of the field
    };
    design.example2N3055->setAction([write, texts = design.data2N3055] { write(texts); },
                                    text::kExampleHowTo);
    design.exampleTBA800->setAction([write, texts = design.dataTBA800] { write(texts); },
                                    text::kExampleHowTo);
    design.clear->setAction(
        [this, fields = design.clearOrder, displays] {
            for (QLineEdit* field : fields)
                field->clear();
            for (QLabel* display : displays)
                display->clear();
            showPlainPicture();
        },
        text::kClearHowTo);
    connect(design.calculate, &QAbstractButton::clicked, this,
            [this, calculation = design.calculation] { run(calculation); });
    connect(design.close, &QAbstractButton::clicked, this, &QWidget::close);
}

void CalculatorWindow::place(const CalculatorDesign& design) {
    placeWindow(this, design.topLeft, design.outerSize);
}

template <class Control> Control* CalculatorWindow::control(std::string_view name) const {
    auto* found = findChild<Control*>(toQt(name));
    if (!found)
        qFatal("%s has no control named %.*s", qPrintable(objectName()), int(name.size()),
               name.data());
    return found;
}

std::string CalculatorWindow::fieldText(std::string_view field) const {
    return control<QLineEdit>(field)->text().toStdString();
}

void CalculatorWindow::setFieldText(std::string_view field, std::string_view text) {
    control<QLineEdit>(field)->setText(toQt(text)); // textChanged runs the change rule
}

void CalculatorWindow::setLabelText(std::string_view label, std::string_view text) {
    control<QLabel>(label)->setText(toQt(text));
}

void CalculatorWindow::setLabelVisible(std::string_view label, bool visible) {
    control<QLabel>(label)->setVisible(visible);
}

void CalculatorWindow::setCommandEnabled(std::string_view command, bool enabled) {
    control<QAbstractButton>(command)->setEnabled(enabled);
}

// Every message of the program: caption "Calvento", the text, one OK button,
// no icon, application-modal. Returns once the user has dismissed it.
void CalculatorWindow::showNotice(std::string_view text) {
    Msg = toQt(text);
    if (running_)
        noticesOfRun_ << Msg;
    QMessageBox box(this);
    box.setWindowTitle(text::kNoticeCaption);
    box.setTextFormat(Qt::PlainText); // "Ta max < Tj max" is not markup
    box.setText(Msg);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

std::string CalculatorWindow::decimalSeparator() const {
    return QLocale().decimalPoint().toStdString();
}

template QLabel* CalculatorWindow::control<QLabel>(std::string_view) const;
template QLineEdit* CalculatorWindow::control<QLineEdit>(std::string_view) const;
template QAbstractButton* CalculatorWindow::control<QAbstractButton>(std::string_view) const;

} // namespace view
