// SPDX-License-Identifier: GPL-3.0-or-later
// The role of a notice that a screen reader speaks as soon as it appears, wherever the focus is.
#pragma once

#include <QAccessible>

namespace flexoria {

// On Linux the accessibility bridge of Qt 6.4 has no notification role of its own: this one is
// told to screen readers as a notification. Elsewhere it is Qt's alert.
QAccessible::Role noticeRole();

} // namespace flexoria
