// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/plot.h"
#include "engine/window.h"
#include "page_json.h"

#include <optional>
#include <string>

namespace web {

// The face of one calculator on the page: it keeps what the core tells the
// window during a call, in order, for the page to play once the call has
// returned. The page shows each operation in turn and waits at each notice
// until the user has closed it, as the desktop's modal notice waits.
class PageFace final : public OperationsJson {
  public:
    explicit PageFace(std::string decimalSeparator) : separator_(std::move(decimalSeparator)) {}

    void showPlot(const calc::plot::Plot* plot) override;
    std::string decimalSeparator() const override { return separator_; }

    // The operations kept since the last call, as a JSON array; none are kept
    // after.
    std::string takeOperations() { return take(); }

    // The room the page has for a plot, in its pixels: the plot shown, if
    // any, is laid out again for it.
    void setPlotWidth(double width);

  private:
    std::string separator_;
    std::optional<calc::plot::Plot> plot_; // the plot shown
};

} // namespace web
