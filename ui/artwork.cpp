// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork.h"

namespace view {

QIcon applicationIcon() {
    // The sizes drawn at build time (ui/CMakeLists.txt); each is read only
    // when a window first asks for it.
    static const QIcon icon = [] {
        QIcon drawn;
        for (const int size : {16, 24, 32, 48, 64, 128, 256})
            drawn.addFile(QStringLiteral(":/icon/calvento-%1.png").arg(size), QSize(size, size));
        return drawn;
    }();
    return icon;
}

} // namespace view
