// How the face list draws its entries.
#pragma once

#include <QStyledItemDelegate>

namespace drill {

// Draws each face name in its own face, and symbol faces and faces without Latin letters in the
// list's own font, so that every name stays readable. Rows are 22 pixels high.
class FaceNameDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The font the entry of `family` is drawn in.
    static QFont entryFont(const QString& family, const QFont& listFont);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace drill
