// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/user_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace launch {

const char* const kSampleWantedList = FLEXORIA_SAMPLE_WANTED_LIST;

QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir::isAbsolutePath(documents)) return documents;
    return QDir::homePath() + QStringLiteral("/Documents");
}

QString userFolder() {
    return documentsFolder() + QStringLiteral("/Flexoria");
}

QString installedCatalogue() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/" FLEXORIA_DATA_FROM_BIN "/Verb12Data.txt"));
}

QString installedIcon(const QString& id) {
    return QDir::cleanPath(
        QCoreApplication::applicationDirPath() +
        QStringLiteral("/" FLEXORIA_DATA_FROM_BIN "/../icons/hicolor/128x128/apps/%1.png").arg(id));
}

QString prepareUserFolder(const QString& folder, const QString& catalogue) {
    if (!QDir().mkpath(folder)) return QStringLiteral("Cannot create the folder %1.").arg(folder);
    const QString list = folder + QStringLiteral("/listin.txt");
    const QFileInfo listThere(list);
    if (!listThere.exists() && !listThere.isSymLink()) {
        QFile file(list);
        if (!file.open(QIODevice::WriteOnly) || file.write(kSampleWantedList) < 0 || !file.flush())
            return QStringLiteral("Cannot create file %1.").arg(list);
    }
    return provideCatalogue(folder + QStringLiteral("/Verb12Data.txt"), catalogue);
}

} // namespace launch
