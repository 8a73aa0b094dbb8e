// SPDX-License-Identifier: GPL-3.0-or-later
#include "language_choice.h"

#include "application.h"
#include "engine/texts.h"
#include "language/compiled_catalogues.h"
#include "qt_text.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QInputDialog>
#include <QSettings>
#include <QStyle>

#include <iterator>
#include <string>
#include <vector>

namespace view {
namespace {

constexpr auto kSettingsKey = "language";

// What the program remembers between its runs, in the user's configuration.
QSettings settings() {
    return QSettings(QStringLiteral("Calvento"), QStringLiteral("Calvento"));
}

bool isLanguage(const QString& code) {
    for (std::string_view have : calc::language::kLanguages)
        if (code == qtAsIs(have))
            return true;
    return code == qtAsIs(calc::language::kPseudo);
}

std::vector<std::string> preferredLanguages() {
    std::vector<std::string> preferred;
    for (const QString& code : qEnvironmentVariable("LANGUAGE").split(':', Qt::SkipEmptyParts))
        preferred.push_back(code.toStdString());
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const QString code = qEnvironmentVariable(name); !code.isEmpty())
            preferred.push_back(code.toStdString());
    return preferred;
}

// A dialog as wide as a title bar needs to show `title` whole: the window
// manager writes it in a font of its own, often bold and larger, beside the
// window's icon and its buttons, and cuts it to fit the dialog's width (a
// dialog as narrow as its label showed "Lingu… guage").
int titleBarWidth(const QString& title) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(title) + 8 * metrics.height();
}

void use(const QString& code) {
    calc::language::useCompiled(code.toStdString());
}

} // namespace

void useStartLanguage(QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString code;
        if (arguments[i] == QStringLiteral("--language") && i + 1 < arguments.size()) {
            code = arguments[i + 1];
            arguments.remove(i, 2);
        } else if (arguments[i].startsWith(QStringLiteral("--language="))) {
            code = arguments[i].section('=', 1);
            arguments.remove(i);
        } else {
            continue;
        }
        if (isLanguage(code)) {
            use(code);
            return;
        }
        break; // a language Calvento lacks: as if none were given
    }
    const QString remembered = settings().value(kSettingsKey).toString();
    if (isLanguage(remembered)) {
        use(remembered);
        return;
    }
    use(qtAsIs(calc::language::chosen(preferredLanguages())));
}

bool askLanguage(QWidget* window) {
    namespace text = calc::text;
    QStringList names;
    for (std::string_view name : text::kLanguageNames)
        names << qtAsIs(name);
    const std::string_view inUse = calc::language::inUse();
    int current = 0;
    for (size_t i = 0; i < std::size(calc::language::kLanguages); ++i)
        if (calc::language::kLanguages[i] == inUse)
            current = int(i);
    useQtTextsInLanguage(); // its buttons
    QInputDialog dialog(window);
    const QString title = qtAsIs(text::kLanguageChoice);
    dialog.setWindowTitle(title);
    dialog.setLabelText(title);
    dialog.setComboBoxItems(names);
    dialog.setComboBoxEditable(false);
    dialog.setTextValue(names[current]);
    // The dialog's layout sets its width from its content's, within the
    // dialog's margins.
    if (auto* list = dialog.findChild<QComboBox*>()) {
        const QStyle* style = dialog.style();
        list->setMinimumWidth(titleBarWidth(title) -
                              style->pixelMetric(QStyle::PM_LayoutLeftMargin) -
                              style->pixelMetric(QStyle::PM_LayoutRightMargin));
    }
    const bool chosen = dialog.exec() == QDialog::Accepted;
    const qsizetype index = names.indexOf(dialog.textValue());
    if (!chosen || index < 0 || index == current)
        return false;
    const QString code = qtAsIs(calc::language::kLanguages[size_t(index)]);
    settings().setValue(kSettingsKey, code);
    use(code);
    return true;
}

} // namespace view
