// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "artwork.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmapCache>
#include <QPointer>
#include <QTranslator>

namespace view {
namespace {

QPointer<QTranslator>& italianQtTexts() {
    static QPointer<QTranslator> translator;
    return translator;
}

// Loads Qt's Italian texts before any context menu opens, whichever widget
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
            useItalianQtTexts();
            qApp->removeEventFilter(this); // loaded: no event left to watch
        }
        return false;
    }
    void accessibilityActiveChanged(bool active) override {
        if (active)
            useItalianQtTexts();
    }
};

} // namespace

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Calvento"));
    QApplication::setWindowIcon(applicationIcon());
    new QtTextsWhenNeeded(qApp);
    // The style keys the pixmaps it caches (button bevels, frames, option
    // marks) by the palette of the window that drew them, and each calculator
    // window opened has a palette of its own: the cache would only fill with
    // pictures of windows already closed, and with their keys, which Qt keeps
    // after the pictures are dropped. Drawing these few controls afresh costs
    // nothing a user could see.
    QPixmapCache::setCacheLimit(0);
}

void useItalianQtTexts() {
    QPointer<QTranslator>& translator = italianQtTexts();
    if (translator)
        return;
    translator = new QTranslator(qApp);
    if (translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace view
