// SPDX-License-Identifier: GPL-3.0-or-later
// The save question in the browser: the page cannot write the learner's files, so the trimmed
// file is saved in the page's memory under the name the learner gives, then offered as a
// download under that name. The desktop's twin is save_dialog.cpp.
#include "dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>

namespace trim {

namespace {

// Where a file waits for its download, apart from the files the tool reads.
const char* const kDownloads = "/downloads";

} // namespace

void StandardDialogs::prepare(QWidget*) {}

std::optional<QString> StandardDialogs::askSavePath(QWidget*) {
    return std::nullopt; // never asked while waiting: askSavePathThen asks
}

// The name without any folder; an empty name is taken as a cancel.
void StandardDialogs::askSavePathThen(QWidget* parent,
                                      const std::function<void(const QString&)>& save) {
    skipFallbackIconSearch();
    auto* ask = new QInputDialog(parent);
    ask->setObjectName(QStringLiteral("saveName"));
    ask->setAttribute(Qt::WA_DeleteOnClose);
    ask->setWindowTitle(QStringLiteral("Save As"));
    ask->setLabelText(QStringLiteral("Name of the trimmed file:"));
    QObject::connect(ask, &QInputDialog::textValueSelected, ask, [save](const QString& name) {
        const QString file = QFileInfo(name.trimmed()).fileName();
        if (file.isEmpty() || !QDir().mkpath(QString::fromLatin1(kDownloads))) return;
        save(QString::fromLatin1(kDownloads) + QLatin1Char('/') + file);
    });
    ask->open();
}

void StandardDialogs::deliver(const QString& path) {
    QFile saved(path);
    if (!saved.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = saved.readAll();
    saved.remove();
    QFileDialog::saveFileContent(bytes, QFileInfo(path).fileName());
}

} // namespace trim
