#pragma once

class QString;
class QWidget;

namespace ui {

// Every message of the program: caption "Calvento", the text, one OK button,
// no icon, application-modal. Returns once the user has dismissed it.
void showNotice(QWidget* parent, const QString& text);

} // namespace ui
