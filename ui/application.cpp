// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "artwork.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmapCache>
#include <QTranslator>

namespace view {

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Calvento"));
    QApplication::setWindowIcon(applicationIcon());
    // The whole interface is Italian: so are Qt's own dialogs and menus (the
    // save dialog, its overwrite question, a field's context menu), whatever
    // the desktop's language.
    auto* translator = new QTranslator(qApp);
    if (translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    // The style keys the pixmaps it caches (button bevels, frames, option
    // marks) by the palette of the window that drew them, and each calculator
    // window opened has a palette of its own: the cache would only fill with
    // pictures of windows already closed, and with their keys, which Qt keeps
    // after the pictures are dropped. Drawing these few controls afresh costs
    // nothing a user could see.
    QPixmapCache::setCacheLimit(0);
}

} // namespace view
