// Free faces that draw the layout's Windows faces where those are not installed.
#pragma once

namespace drill {

// Registers the stand-ins with QFont. The controls keep the names of the layout's faces; only
// the drawing falls back, to the first stand-in that is installed. Call it before the window is
// created, so that the face list starts on the stand-in of the default face.
void installFontSubstitutes();

} // namespace drill
