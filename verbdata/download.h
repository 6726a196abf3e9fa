// SPDX-License-Identifier: GPL-3.0-or-later
// Files that a page in the browser fetches from its own site.
#pragma once

#include "file_bytes.h"

#include <functional>
#include <optional>
#include <string>

namespace verbdata {

// Fetches the gzip file at `url` (served as it is, so that any web server can serve it, and
// small on the wire) and inflates it into memory of its own as it arrives: the inflated size,
// from the file's trailer, is taken once, and each piece is written straight into its place.
// `done` gets the inflated bytes, or nothing when the file cannot be had, is no gzip file or
// inflates to another size than its trailer says. Returns at once; `done` runs later, from the
// browser's event loop.
void downloadCompressed(const std::string& url, std::function<void(std::optional<FileBytes>)> done);

} // namespace verbdata
