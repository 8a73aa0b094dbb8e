#pragma once

#include <QIcon>

namespace view {

// The application icon, drawn from its vector source at 16 and 32 pixels and
// at the larger sizes a scaled desktop asks for.
QIcon applicationIcon();

} // namespace view
