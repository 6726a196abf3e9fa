// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/window_title.h"

#include <QDir>
#include <QFileInfo>

namespace flexoria {

QString windowTitle(const QString& subject, const QString& program) {
    if (subject.isEmpty()) return program;
    return subject + QStringLiteral(" - ") + program;
}

QString folderInTitle(const QString& folder) {
    const QFileInfo info(QDir::cleanPath(folder));
    const QString parent = info.dir().dirName();
    if (parent.isEmpty() || info.dir().isRoot()) return info.fileName();
    return QDir::toNativeSeparators(parent + QLatin1Char('/') + info.fileName());
}

} // namespace flexoria
