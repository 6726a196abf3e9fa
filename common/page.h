// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' ties to the web page they run in (built for the browser only).
#pragma once

#include <QString>

namespace flexoria {

// Whether the page's address asks for `word` in its query ("flexoria.html?choose").
bool pageAsks(const char* word);

// Tells the page that the program's window is shown (its first frame drawn): the page's
// `flexoriaShown` becomes the time since the page began to load, in milliseconds, and its
// `flexoriaProbe(objectName)` answers where a widget of the program is on the page (its
// rectangle in page pixels, whether it is visible, its text and a list's entries) for a script
// that drives the page as a learner would and needs to know where to click;
// `flexoriaMemoryBytes()` is the size of the program's memory.
void announceShown();

} // namespace flexoria
