// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_dialog.h"

#include "application.h"
#include "design_files.h"

#include <QFileDialog>

namespace view {

std::optional<QString> fileChosen(QWidget* parent, const FileDialogAsks& asks) {
    useQtTextsInLanguage();
    QFileDialog dialog(parent, asks.title, documentsFolder(), asks.filter);
    dialog.setAcceptMode(asks.saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(asks.saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (asks.saving) {
        dialog.setDefaultSuffix(asks.suffix);
        dialog.selectFile(asks.proposed);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace view
