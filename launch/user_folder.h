// SPDX-License-Identifier: GPL-3.0-or-later
// The user's Flexoria folder: where the programs work when started from the desktop's menu.
#pragma once

#include <QString>

namespace launch {

// The user's documents folder: the platform's (on Linux XDG_DOCUMENTS_DIR) where that is an
// absolute path, else Documents in the home folder.
QString documentsFolder();

// "Flexoria" in the user's documents folder.
QString userFolder();

// The installed catalogue, found from the program's own folder (PREFIX/bin to
// PREFIX/share/flexoria), so that an install to any prefix finds its own.
QString installedCatalogue();

// The installed icon of the program whose desktop entry is ID, a PNG in the icon theme's folder
// beside the installed catalogue's.
QString installedIcon(const QString& id);

// The wanted list a new user folder starts with: common verbs, one a line, CR LF.
extern const char* const kSampleWantedList;

// Makes FOLDER ready for the trim tool: creates it, writes the sample wanted list as listin.txt
// where nothing of that name is there yet, and provides Verb12Data.txt from CATALOGUE (below).
// Whatever the user put there stays, also a link of theirs that leads nowhere right now (a drive
// not mounted). Returns what failed, or an empty text.
QString prepareUserFolder(const QString& folder, const QString& catalogue);

// The part of prepareUserFolder that differs by platform: DATA, the folder's Verb12Data.txt, as
// the installed CATALOGUE, kept the newest one through upgrades. On Linux a symbolic link to it,
// made where nothing of that name is there; a link to an installed catalogue that has gone (an
// install to another prefix) is renewed, and no other. On Windows, where a link would be a
// shortcut, a copy, renewed when the installed catalogue changes while the copy is as it was
// made (a small file beside it remembers both). Returns what failed, or an empty text.
QString provideCatalogue(const QString& data, const QString& catalogue);

} // namespace launch
