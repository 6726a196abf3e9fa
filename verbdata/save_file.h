// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a file whole, as desktop programs do, so that a failure leaves the old file as it was.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace verbdata {

// Writes BYTES as the file PATH: into a new file beside it, which is then renamed over it, so
// that a reader sees the old file or the new one and never half of either. The new file keeps
// the permissions of the file it replaces.
//
// A symbolic link is written through, to the file it leads to (also where that is not there
// yet), as the user's link keeps leading to their file. Only a link that leads to the file
// INSTALLED (the catalogue every user shares) is itself replaced, and that file stays as it was;
// an empty INSTALLED names none. Where no new file can be made beside the target (a read-only
// folder holding a writable file, or a name so long that the new file's name runs past the
// limit), the target is written in place, as a plain save would. A device or a pipe is written
// directly.
//
// Paths are in the system's own encoding for file names, as QFile::encodeName and the command
// line give them: UTF-8 on Linux, the ANSI code page on Windows.
//
// Returns the reason of a failure, or no error.
std::error_code saveFile(const std::string& path, std::string_view bytes,
                         const std::string& installed);

} // namespace verbdata
