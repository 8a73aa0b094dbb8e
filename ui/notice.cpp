#include "notice.h"

#include <QMessageBox>

namespace ui {

void showNotice(QWidget* parent, const QString& text) {
    QMessageBox box(parent);
    box.setWindowTitle(QStringLiteral("Calvento"));
    box.setTextFormat(Qt::PlainText); // "Ta max < Tj max" is not markup
    box.setText(text);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace ui
