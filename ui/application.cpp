// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "artwork.h"
#include "language/catalogue.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmapCache>
#include <QPointer>
#include <QTranslator>

#include <string>

namespace view {
namespace {

// Qt's texts loaded, and the language they were loaded for.
struct QtTexts {
    QPointer<QTranslator> translator;
    std::string language;
};
QtTexts& qtTexts() {
    static QtTexts texts;
    return texts;
}

// Loads Qt's texts before any context menu opens, whichever widget
// it belongs to, and as soon as a screen reader connects.
class QtTextsWhenNeeded final : public QObject, public QAccessible::ActivationObserver {
  public:
    explicit QtTextsWhenNeeded(QObject* parent) : QObject(parent) {
        qApp->installEventFilter(this);
        QAccessible::installActivationObserver(this);
    }
    ~QtTextsWhenNeeded() override { QAccessible::removeActivationObserver(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ContextMenu) {
            useQtTextsInLanguage();
            qApp->removeEventFilter(this); // loaded: no event left to watch
        }
        return false;
    }
    void accessibilityActiveChanged(bool active) override {
        if (active)
            useQtTextsInLanguage();
    }
};

// The program's own top-level windows are plain widgets, which Qt reports
// to screen readers as fillers; reported as windows (frames over AT-SPI), a
// screen reader announces each by its title as it opens.
QAccessibleInterface* topLevelWindow(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->isWindow() || qobject_cast<QDialog*>(widget) ||
        !widget->inherits("QWidget") ||
        widget->metaObject()->className() == QStringLiteral("QWidget"))
        return nullptr;
    const QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!name.startsWith(QStringLiteral("view::")))
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Calvento"));
    QApplication::setWindowIcon(applicationIcon());
    new QtTextsWhenNeeded(qApp);
    QAccessible::installFactory(topLevelWindow);
    // The style keys the pixmaps it caches (button bevels, frames, option
    // marks) by the palette of the window that drew them, and each calculator
    // window opened has a palette of its own: the cache would only fill with
    // pictures of windows already closed, and with their keys, which Qt keeps
    // after the pictures are dropped. Drawing these few controls afresh costs
    // nothing a user could see.
    QPixmapCache::setCacheLimit(0);
}

void useQtTextsInLanguage() {
    QtTexts& texts = qtTexts();
    const std::string_view inUse = calc::language::inUse();
    if (texts.language == inUse)
        return;
    texts.language = inUse;
    if (texts.translator) {
        QApplication::removeTranslator(texts.translator);
        delete texts.translator;
    }
    // Qt's own texts are English already, and the tests' pseudo-language has
    // none of Qt's.
    if (inUse == calc::language::kEnglish || inUse == calc::language::kPseudo)
        return;
    texts.translator = new QTranslator(qApp);
    if (texts.translator->load(QLocale(QString::fromUtf8(inUse.data(), qsizetype(inUse.size()))),
                               QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(texts.translator);
}

} // namespace view
