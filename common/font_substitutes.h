// SPDX-License-Identifier: GPL-3.0-or-later
// Free faces that draw the programs' Windows faces where those are not installed.
#pragma once

#include <QFont>

namespace flexoria {

// Registers the stand-ins with QFont. The controls keep the names of the Windows faces; only the
// drawing falls back, to the first stand-in that is installed. Call it before any window is
// created.
void installFontSubstitutes();

// A font of a Windows face at a point size. Where the face is not installed, the font asks for
// the style and width of the stand-in that come nearest to the face's weight and widths.
QFont windowsFont(const QString& face, int points);

// In the browser, where only Qt's own three faces are at hand: adds the stand-ins that come
// with the program. Call it before installFontSubstitutes.
void addBundledFonts();

} // namespace flexoria
