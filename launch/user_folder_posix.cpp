// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/user_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace launch {

namespace {

// True when LINK leads to CATALOGUE, or to where an installed catalogue lies under another
// prefix (".../share/flexoria/Verb12Data.txt", the last three parts of CATALOGUE's path).
bool leadsToAnInstalledCatalogue(const QFileInfo& link, const QString& catalogue) {
    const QString target = QDir::cleanPath(link.symLinkTarget());
    const QString tail = QLatin1Char('/') + catalogue.section(QLatin1Char('/'), -3);
    return target == QDir::cleanPath(catalogue) || target.endsWith(tail);
}

} // namespace

QString provideCatalogue(const QString& data, const QString& catalogue) {
    if (!QFileInfo::exists(catalogue)) return {};
    const QFileInfo there(data);
    if (there.isSymLink()) {
        // Renewed only when it leads to an installed catalogue that is not there any more.
        if (there.exists() || !leadsToAnInstalledCatalogue(there, catalogue)) return {};
        if (!QFile::remove(data)) return QStringLiteral("Cannot renew the link %1.").arg(data);
    } else if (there.exists()) {
        return {};
    }
    if (!QFile::link(catalogue, data))
        return QStringLiteral("Cannot link %1 to %2.").arg(data, catalogue);
    return {};
}

} // namespace launch
