// SPDX-License-Identifier: GPL-3.0-or-later
#include "gauge.h"

#include <QPainter>

#include <algorithm>

namespace trim {

void Gauge::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    const int span = std::max(maximum() - minimum(), 1);
    const int filledWidth = inside.width() * (value() - minimum()) / span;
    const QRect filled(inside.topLeft(), QSize(filledWidth, inside.height()));
    painter.fillRect(inside, palette().color(QPalette::Base));
    painter.fillRect(filled, palette().color(QPalette::Highlight));
    // The percentage in the text colour on the empty part and in the highlighted text colour on
    // the filled part, so that it reads wherever the fill ends.
    const QString percent = text();
    painter.setClipRect(inside);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(inside, Qt::AlignCenter, percent);
    painter.setClipRect(filled);
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.drawText(inside, Qt::AlignCenter, percent);
}

} // namespace trim
