// SPDX-License-Identifier: GPL-3.0-or-later
#include "font_set_up.h"

#include <QtGlobal>

#if defined(Q_OS_LINUX)
#include <dlfcn.h>
#endif

namespace view {

std::thread startReadingFontConfiguration() {
#if defined(Q_OS_LINUX)
    // Fontconfig is Qt's, already loaded with Qt's GUI library: looked up, not
    // linked again. Its set-up is safe to race: whichever thread finishes
    // first installs its configuration, and the other's is dropped.
    using Init = int (*)();
    if (const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit")))
        return std::thread(init);
#endif
    return {};
}

} // namespace view
