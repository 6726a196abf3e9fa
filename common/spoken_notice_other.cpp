// SPDX-License-Identifier: GPL-3.0-or-later
#include "spoken_notice.h"

namespace flexoria {

QAccessible::Role noticeRole() {
    return QAccessible::AlertMessage;
}

} // namespace flexoria
