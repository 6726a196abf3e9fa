// SPDX-License-Identifier: GPL-3.0-or-later
// Where a program's answers on the command line (help, version, a wrong option) are read.
#pragma once

#include <QString>

#include <cstdio>

namespace launch {

// Writes TEXT to STREAM (stdout or stderr). On Windows a windowed program has no console of its
// own: started from a console without a redirection it writes to that console, and started from
// neither (a shortcut with an option) it shows TEXT in a message box titled TITLE.
void tell(std::FILE* stream, const QString& text, const char* title);

} // namespace launch
