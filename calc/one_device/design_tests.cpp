// SPDX-License-Identifier: GPL-3.0-or-later
#include "one_device/design_tests.h"

#include "engine/window.h"
#include "one_device/one_device_notices.h"

namespace calc {

bool passesDesignTests(Window& window, double pd, double tjMax, double taMax) {
    if (pd == 0) {
        window.showNotice(notice::kPdZero);
        return false;
    }
    if (tjMax > 200) {
        window.showNotice(notice::kTjAbove200);
        return false;
    }
    if (taMax < 40)
        window.showNotice(notice::kTaBelow40); // a warning: the command goes on
    if (tjMax <= taMax) {
        window.showNotice(notice::kTaNotBelowTj);
        return false;
    }
    return true;
}

} // namespace calc
