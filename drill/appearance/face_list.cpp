// SPDX-License-Identifier: GPL-3.0-or-later
#include "face_list.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QRawFont>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace drill {

FaceList::FaceList(QWidget* parent) : QComboBox(parent) {
    setEditable(false); // a list to pick from, not to type into
    fill();
    connect(qApp, &QGuiApplication::fontDatabaseChanged, this, &FaceList::fill);
}

QStringList FaceList::installedFaces() {
    static const QRegularExpression foundry(QStringLiteral(" \\[[^\\]]*\\]$"));
    // Qt lists fontconfig's generic names beside the families; they stand for other faces.
    static const QStringList aliases{QStringLiteral("Monospace"), QStringLiteral("Sans Serif"),
                                     QStringLiteral("Serif")};
    QStringList faces;
    for (QString family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family) && !aliases.contains(family))
            faces << family.remove(foundry);
    faces.sort(Qt::CaseInsensitive);
    faces.removeDuplicates();
    return faces;
}

void FaceList::fill() {
    {
        const QSignalBlocker quiet(this);
        const QString selected = currentText();
        clear();
        addItems(installedFaces());
        setCurrentIndex(selected.isEmpty() ? 0 : std::max(0, findText(selected)));
    }
    emit currentIndexChanged(currentIndex());
}

namespace {

// Whether FONT draws text: a symbol face may map the Latin letters to its own signs and claim
// the Latin code page for them (URW's Dingbats and Symbol do, and Windows then lists them as
// Latin faces), but it lacks the typographic marks of Windows-1252 that every text face has.
bool drawsText(const QFont& font) {
    static QHash<QString, bool> known;
    const auto found = known.constFind(font.family());
    if (found != known.constEnd()) return *found;
    const QRawFont raw = QRawFont::fromFont(font);
    const bool text = raw.isValid() && raw.supportsCharacter(U'\u2013') && // – en dash
                      raw.supportsCharacter(U'\u201C') &&                  // “
                      raw.supportsCharacter(U'\u201D');                    // ”
    known.insert(font.family(), text);
    return text;
}

} // namespace

QFont FaceNameDelegate::entryFont(const QString& family, const QFont& listFont) {
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    if (!systems.contains(QFontDatabase::Latin) || systems.contains(QFontDatabase::Symbol))
        return listFont;
    QFont font = listFont;
    font.setFamily(family);
    return drawsText(font) ? font : listFont;
}

QSize FaceNameDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    return {QStyledItemDelegate::sizeHint(option, index).width(), 22};
}

void FaceNameDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->font = entryFont(index.data(Qt::DisplayRole).toString(), option->font);
}

} // namespace drill
