// SPDX-License-Identifier: GPL-3.0-or-later
#include "ansi.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace drill {

QString fromAnsi(std::string_view text) {
    QStringDecoder decode("windows-1252");
    return decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

std::string toAnsi(const QString& text) {
    QStringEncoder encode("windows-1252");
    QByteArray bytes = encode(text);
    return bytes.toStdString();
}

} // namespace drill
