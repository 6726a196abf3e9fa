// SPDX-License-Identifier: GPL-3.0-or-later
// The user's Flexoria folder: where the programs work when started from the desktop's menu.
#pragma once

#include <QString>

namespace launch {

// "Flexoria" in the user's documents folder (XDG_DOCUMENTS_DIR, else ~/Documents).
QString userFolder();

// The installed catalogue, found from the program's own folder (PREFIX/bin to
// PREFIX/share/flexoria), so that an install to any prefix finds its own.
QString installedCatalogue();

// The wanted list a new user folder starts with: common verbs, one a line, CR LF.
extern const char* const kSampleWantedList;

// Makes FOLDER ready for the trim tool: creates it, writes the sample wanted list as listin.txt
// and links Verb12Data.txt to CATALOGUE, each only where nothing of that name is there yet, so
// that whatever the user put there stays. The link follows the installed catalogue through
// package upgrades; a link whose target has gone is made again. Returns what failed, or an empty
// text.
QString prepareUserFolder(const QString& folder, const QString& catalogue);

} // namespace launch
