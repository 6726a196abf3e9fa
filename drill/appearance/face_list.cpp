#include "face_list.h"

#include <QFontDatabase>

namespace drill {

QFont FaceNameDelegate::entryFont(const QString& family, const QFont& listFont) {
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    if (!systems.contains(QFontDatabase::Latin) || systems.contains(QFontDatabase::Symbol))
        return listFont;
    QFont font = listFont;
    font.setFamily(family);
    return font;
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
