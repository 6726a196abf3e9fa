// SPDX-License-Identifier: GPL-3.0-or-later
// A small verb data file for the monkey test: records of every kind, type and variant code, and
// odd ones the window must cope with.
#pragma once

#include <string>

namespace monkey {

std::string monkeyCatalogue();

} // namespace monkey
