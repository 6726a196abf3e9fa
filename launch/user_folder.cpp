// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/user_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace launch {

const char* const kSampleWantedList = "arbeiten\r\n"
                                      "fahren\r\n"
                                      "geben\r\n"
                                      "gehen\r\n"
                                      "haben\r\n"
                                      "kommen\r\n"
                                      "lernen\r\n"
                                      "lesen\r\n"
                                      "machen\r\n"
                                      "sagen\r\n"
                                      "schreiben\r\n"
                                      "sehen\r\n"
                                      "sein\r\n"
                                      "spielen\r\n"
                                      "sprechen\r\n"
                                      "werden\r\n";

QString userFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
           QStringLiteral("/Flexoria");
}

QString installedCatalogue() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/" FLEXORIA_DATA_FROM_BIN "/Verb12Data.txt"));
}

namespace {

// True when PATH names nothing, or a link to nothing (which is then removed).
bool vacant(const QString& path) {
    const QFileInfo info(path);
    if (info.exists()) return false;
    if (info.isSymLink()) QFile::remove(path);
    return true;
}

} // namespace

QString prepareUserFolder(const QString& folder, const QString& catalogue) {
    if (!QDir().mkpath(folder)) return QStringLiteral("Cannot create the folder %1.").arg(folder);
    const QString list = folder + QStringLiteral("/listin.txt");
    if (vacant(list)) {
        QFile file(list);
        if (!file.open(QIODevice::WriteOnly) || file.write(kSampleWantedList) < 0 || !file.flush())
            return QStringLiteral("Cannot create file %1.").arg(list);
    }
    const QString data = folder + QStringLiteral("/Verb12Data.txt");
    if (vacant(data) && QFileInfo::exists(catalogue) && !QFile::link(catalogue, data))
        return QStringLiteral("Cannot link %1 to %2.").arg(data, catalogue);
    return {};
}

} // namespace launch
