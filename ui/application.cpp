// SPDX-License-Identifier: LicenseRef-proprietary
#include "application.h"

#include "artwork.h"

#include <QApplication>
#include <QPixmapCache>

namespace view {

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Calvento"));
    QApplication::setWindowIcon(applicationIcon());
    // The style keys the pixmaps it caches (button bevels, frames, option
    // marks) by the palette of the window that drew them, and each calculator
    // window opened has a palette of its own: the cache would only fill with
    // pictures of windows already closed, and with their keys, which Qt keeps
    // after the pictures are dropped. Drawing these few controls afresh costs
    // nothing a user could see.
    QPixmapCache::setCacheLimit(0);
}

} // namespace view
