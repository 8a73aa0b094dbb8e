// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

namespace view {

// What the program sets once, before its first window: its name and icon, and
// a style that caches no pixmaps (see application.cpp).
void setUpApplication();

} // namespace view
