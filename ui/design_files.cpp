// SPDX-License-Identifier: GPL-3.0-or-later
#include "design_files.h"
#include "file_dialog.h"

#include "application.h"
#include "calculator_window.h"
#include "engine/navigation.h"
#include "engine/texts.h"
#include "files/design_file.h"
#include "program/calculators.h"
#include "qt_desktop.h"
#include "qt_text.h"
#include "record_pdf.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>

namespace view {
namespace {

namespace t = calc::text::design;

std::string native(const QString& path) {
    return QDir::toNativeSeparators(path).toStdString();
}

} // namespace

void showNoticeOver(QWidget* parent, std::string_view text) {
    useQtTextsInLanguage(); // the button
    QMessageBox box(parent);
    box.setWindowTitle(qt(calc::text::kNoticeCaption));
    box.setTextFormat(Qt::PlainText); // "Ta max < Tj max" is not markup
    box.setText(qt(text));
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

bool askReplaceOver(QWidget* parent, std::string_view question) {
    QMessageBox box(parent);
    box.setWindowTitle(qt(calc::text::kNoticeCaption));
    box.setTextFormat(Qt::PlainText);
    box.setText(qt(question));
    box.setIcon(QMessageBox::NoIcon);
    QPushButton* open = box.addButton(qt(t::kReplaceOpen), QMessageBox::AcceptRole);
    QPushButton* keep = box.addButton(qt(t::kReplaceKeep), QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return box.clickedButton() == open;
}

DesignDialogs dialogsOver(QWidget* parent) {
    const QPointer<QWidget> over(parent);
    return {[over](std::string_view text) { showNoticeOver(over, text); },
            [over](std::string_view question) { return askReplaceOver(over, question); }};
}

QString documentsFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return folder;
}

std::optional<QString> askDesignToOpen(QWidget* parent) {
    return fileChosen(
        parent, {.title = qt(t::kOpenDialogTitle),
                 .filter = qt(t::kDialogFilter) + QStringLiteral(";;") + qt(t::kAllFilesFilter)});
}

bool openDesignFile(const QString& path, const DesignDialogs& dialogs) {
    const ShowNotice& notice = dialogs.notice;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        notice(calc::fillFormula(t::kReadFailed, {native(path)}));
        return false;
    }
    // One byte past the bound is enough for the core to refuse a large file.
    const QByteArray bytes = file.read(qint64(calc::design::kMostBytes) + 1);
    if (file.error() != QFileDevice::NoError) {
        notice(calc::fillFormula(t::kReadFailed, {native(path)}));
        return false;
    }
    return openDesignText(std::string_view(bytes.constData(), size_t(bytes.size())), dialogs);
}

bool openDesignText(std::string_view text, const DesignDialogs& dialogs) {
    const calc::design::Opened opened = calc::design::read(text);
    if (!opened.calculator) {
        dialogs.notice(opened.notice);
        return false;
    }
    if (const std::string question = questionBeforeDesign();
        !question.empty() && !dialogs.ask(question))
        return false;
    chooseCalculator(calc::optionOpening(calc::kMainWindow, *opened.calculator));
    CalculatorWindow* window = openCalculator(*opened.calculator);
    return window && window->showDesign(opened.fields, opened.origin);
}

std::optional<std::string> whyDesignNotSaved(const calc::Blueprint& calculator,
                                             const calc::FieldTexts& fields) {
    std::string why = calc::design::whyNotReopened(calc::design::write(calculator, fields));
    return why.empty() ? std::nullopt : std::optional(std::move(why));
}

std::optional<QString> writeDesignFile(const calc::Blueprint& calculator,
                                       const calc::FieldTexts& fields, const QString& path,
                                       std::string_view pdOrigin) {
    const std::string text = calc::design::write(calculator, fields, pdOrigin);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return whyNotSaved(path, file.error());
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit())
        return whyNotSaved(path, file.error());
    return std::nullopt;
}

QString designFileName(const calc::Blueprint& calculator) {
    // The caption in the language in use; the name is not translated again.
    return qtAsIs(calc::fillFormula(t::kFileName, {calc::language::shown(calculator.caption)}));
}

QString copiedWithLink(std::string copied, const calc::Blueprint& calculator,
                       const calc::FieldTexts& fields, const ShowNotice& notice) {
    const calc::design::Copied linked =
        calc::design::withLink(std::move(copied), calc::design::pageAddress(), calculator, fields);
    if (!linked.notice.empty())
        notice(linked.notice);
    return qt(linked.text);
}

} // namespace view
