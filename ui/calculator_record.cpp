// SPDX-License-Identifier: LicenseRef-proprietary
// What a calculator window keeps of its last successful calculation: the
// picture with its numbers, and the record that Ctrl+C copies and Ctrl+S saves.
#include "appearance.h"
#include "calculator_window.h"
#include "circuit_picture.h"
#include "display_label.h"
#include "texts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>

namespace view {
namespace {

QString trimmedText(QLabel* label) {
    return label ? label->text().trimmed() : QString();
}

RecordRow recordRow(QWidget* control) {
    const RowLabels row = rowLabels(control);
    QString value;
    if (auto* field = qobject_cast<QLineEdit*>(control))
        value = field->text();
    else if (auto* display = qobject_cast<QLabel*>(control))
        value = display->text();
    return {trimmedText(row.symbol), trimmedText(row.description), value, trimmedText(row.unit)};
}

} // namespace

void CalculatorWindow::addRecordActions() {
    auto* copy = new QAction(text::kCopyAction, this);
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &CalculatorWindow::copyRecord);
    auto* save = new QAction(text::kSaveAction, this);
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, &CalculatorWindow::saveRecord);
    for (QAction* action : {copy, save}) {
        action->setShortcutVisibleInContextMenu(true);
        addAction(action);
    }
    setContextMenuPolicy(Qt::ActionsContextMenu);

    // A field's own context menu offers them too, so that the keyboard's menu
    // key reaches them from wherever the focus is.
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        field->installEventFilter(this);
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(field, &QWidget::customContextMenuRequested, field, [field, copy, save](QPoint at) {
            QMenu* menu = field->createStandardContextMenu();
            menu->addSeparator();
            menu->addActions({copy, save});
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(field->mapToGlobal(at));
        });
        // A field changed after a calculation: the numbers no longer belong to it.
        connect(field, &QLineEdit::textChanged, this, [this] {
            if (!running_)
                showPlainPicture();
        });
    }
    for (DisplayLabel* display : findChildren<DisplayLabel*>())
        display->installEventFilter(this);
}

// Ctrl+C in a field or display copies its selection, as usual; with nothing
// selected it is the window's copy.
bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        bool selected = false;
        if (auto* field = qobject_cast<QLineEdit*>(watched))
            selected = field->hasSelectedText();
        else if (auto* display = qobject_cast<QLabel*>(watched))
            selected = display->hasSelectedText();
        if (!selected) {
            event->ignore();
            return true; // not taken by the control: the window's shortcut runs
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CalculatorWindow::run(void (*command)(calc::Window&)) {
    running_ = true;
    noticesOfRun_.clear();
    calculatedInRun_.reset();
    command(*this);
    running_ = false;
    if (!calculatedInRun_) {
        showPlainPicture(); // a refused command computed nothing to show
        return;
    }

    DesignRecord record{.caption = windowTitle(),
                        .question = question_,
                        .separator = QString::fromStdString(decimalSeparator()),
                        .when = QDateTime::currentDateTime(),
                        .inputs = {},
                        .results = {},
                        .notices = noticesOfRun_,
                        .calculation = *calculatedInRun_};
    for (QLineEdit* input : inputs_)
        record.inputs << recordRow(input);
    for (QWidget* result : results_)
        if (result->isVisibleTo(this))
            record.results << recordRow(result);
    fieldsAtRecord_.clear();
    for (QLineEdit* field : findChildren<QLineEdit*>())
        fieldsAtRecord_.emplace_back(field, field->text());
    record_ = std::move(record);
    circuit::show(picture_, &record_->calculation, record_->separator);
}

void CalculatorWindow::showCalculation(const calc::Calculation& done) {
    calculatedInRun_ = done;
}

void CalculatorWindow::showPlainPicture() {
    circuit::show(picture_);
}

bool CalculatorWindow::changedSinceRecord() const {
    for (const auto& [field, text] : fieldsAtRecord_)
        if (field->text() != text)
            return true;
    return false;
}

void CalculatorWindow::copyRecord() {
    if (!record_) {
        showNotice(text::kNothingCalculated.toStdString());
        return;
    }
    QApplication::clipboard()->setText(copiedText(*record_, changedSinceRecord()));
}

void CalculatorWindow::saveRecord() {
    if (!record_) {
        showNotice(text::kNothingCalculated.toStdString());
        return;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString suggested =
        QDir(folder).filePath(reportFileName(windowTitle(), record_->when.date()));
    QString path = QFileDialog::getSaveFileName(this, text::kSaveDialogTitle, suggested,
                                                text::kSaveDialogFilter);
    if (path.isEmpty())
        return; // the user changed their mind
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QLatin1String(".pdf");
    saveRecordTo(path);
}

bool CalculatorWindow::saveRecordTo(const QString& path) {
    if (!record_) {
        showNotice(text::kNothingCalculated.toStdString());
        return false;
    }
    if (const auto failure = saveReport(*record_, changedSinceRecord(), path)) {
        showNotice(text::kSaveFailed.arg(QDir::toNativeSeparators(path), *failure).toStdString());
        return false;
    }
    return true;
}

} // namespace view
