// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/user_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <windows.h>

namespace launch {

namespace {

// What tells one version of a file from another: its size and the time it was last written.
QByteArray stamp(const QString& path) {
    const QFileInfo file(path);
    return QByteArray::number(file.size()) + ' ' +
           QByteArray::number(file.lastModified().toMSecsSinceEpoch());
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

} // namespace

// The memo beside the copy holds two lines: the installed catalogue's stamp when it was copied,
// and the copy's own stamp then. A copy without a memo, or one whose stamp differs from its line,
// is the user's own file and stays.
QString provideCatalogue(const QString& data, const QString& catalogue) {
    if (!QFileInfo::exists(catalogue)) return {};
    const QString memo = data + QStringLiteral(".installed");
    if (QFileInfo::exists(data)) {
        const QList<QByteArray> made = contents(memo).split('\n');
        if (made.size() != 2 || made[1].trimmed() != stamp(data)) return {}; // the user's own
        if (made[0].trimmed() == stamp(catalogue)) return {};                // the newest one
    }
    const QString fresh = data + QStringLiteral(".new");
    QFile::remove(fresh);
    if (!QFile::copy(catalogue, fresh))
        return QStringLiteral("Cannot copy %1 to %2.").arg(catalogue, data);
    // A catalogue installed read-only gives a copy that the user may change.
    QFile::setPermissions(fresh, QFile::permissions(fresh) | QFile::WriteOwner | QFile::WriteUser);
    // Replaced in one step: the copy is the old one or the new one, never gone.
    const QString from = QDir::toNativeSeparators(fresh), to = QDir::toNativeSeparators(data);
    if (!MoveFileExW(reinterpret_cast<const wchar_t*>(from.utf16()),
                     reinterpret_cast<const wchar_t*>(to.utf16()),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        QFile::remove(fresh);
        return QStringLiteral("Cannot create file %1.").arg(data);
    }
    QFile file(memo);
    SetFileAttributesW(reinterpret_cast<const wchar_t*>(memo.utf16()), FILE_ATTRIBUTE_NORMAL);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(stamp(catalogue) + '\n' + stamp(data) + '\n') < 0 || !file.flush())
        return QStringLiteral("Cannot create file %1.").arg(memo);
    file.close();
    SetFileAttributesW(reinterpret_cast<const wchar_t*>(memo.utf16()), FILE_ATTRIBUTE_HIDDEN);
    return {};
}

} // namespace launch
