// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/console.h"

namespace launch {

void tell(std::FILE* stream, const QString& text, const char*) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace launch
