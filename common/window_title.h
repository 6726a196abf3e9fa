// SPDX-License-Identifier: GPL-3.0-or-later
// Window titles of both programs: what the window shows, then the program's name.
#pragma once

#include <QString>

namespace flexoria {

// "SUBJECT - PROGRAM", or PROGRAM alone when there is no subject. The separator is the one that
// Windows uses, and plain ASCII, so that X's legacy title property (Latin-1) holds all of it.
QString windowTitle(const QString& subject, const QString& program);

// A folder as a title names it: its parent's name and its own, "Documents\Flexoria" on Windows,
// so that a folder called like the program does not read as the program's name.
QString folderInTitle(const QString& folder);

} // namespace flexoria
