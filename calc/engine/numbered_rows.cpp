// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/numbered_rows.h"

namespace calc {

int rowsShown(const Window& window, const RowKind& kind) {
    int shown = 0;
    while (shown < kind.most && window.labelVisible(kind.row(shown).groups.front()))
        ++shown;
    return shown;
}

void keepRows(Window& window, const RowKind& kind, int rows) {
    for (int i = 0; i < kind.most; ++i) {
        const RowControls row = kind.row(i);
        const bool keep = i < rows;
        if (!keep && window.labelVisible(row.groups.front())) {
            for (Name field : row.fields)
                window.setFieldText(field, "");
            for (Name display : row.displays)
                window.setLabelText(display, "");
        }
        for (Name group : row.groups)
            window.setLabelVisible(group, keep);
    }
    window.setCommandEnabled(kind.add, rows < kind.most);
    window.setCommandEnabled(kind.remove, rows > 1);
}

} // namespace calc
