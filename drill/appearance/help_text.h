// SPDX-License-Identifier: GPL-3.0-or-later
// The help text shown on the help panel.
#pragma once

#include <QString>

namespace drill {

// Forty-one paragraphs separated by "\n".
QString helpText();

} // namespace drill
