// SPDX-License-Identifier: GPL-3.0-or-later
// The drill window's controls as a test finds them: by objectName, as a user sees them.
#pragma once

#include "window/entry_box.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtGlobal>

namespace drill::testing {

// The window's control of that name and type; a missing one ends the test at once.
template <class W> W* control(const QObject& window, const char* name) {
    W* found = window.findChild<W*>(QString::fromLatin1(name));
    if (!found) qFatal("The window has no %s named %s", W::staticMetaObject.className(), name);
    return found;
}

// Sheet box E1 to E36.
inline EntryBox* sheetBoxOf(const QObject& window, int box) {
    return control<EntryBox>(window, QByteArray("E").append(QByteArray::number(box)).constData());
}

} // namespace drill::testing
