// SPDX-License-Identifier: GPL-3.0-or-later
// The trim window's progress gauge: a flat bar, filled from the left in the highlight colour on
// the base colour inside a thin border, with its percentage centred on it.
#pragma once

#include <QProgressBar>

namespace trim {

class Gauge : public QProgressBar {
public:
    using QProgressBar::QProgressBar;

protected:
    // Drawn flat: the style's bar, with its gradients and rounded corners, costs ten times as
    // much to paint, and the gauge is painted once for every percent while a trim runs.
    void paintEvent(QPaintEvent* event) override;
};

} // namespace trim
