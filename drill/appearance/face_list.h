// SPDX-License-Identifier: GPL-3.0-or-later
// The face list and how it draws its entries.
#pragma once

#include <QComboBox>
#include <QStyledItemDelegate>

namespace drill {

// A drop-down list of the installed font families, each name once, sorted. When the installed
// fonts change it fills itself again, keeps the selected name where it is still there, and then
// reports one change of its selection.
class FaceList : public QComboBox {
    Q_OBJECT
public:
    explicit FaceList(QWidget* parent = nullptr);

    // The family names: a family that several foundries provide is listed once, without the
    // foundry that Qt adds to tell them apart ("C059 [urw]").
    static QStringList installedFaces();

private:
    void fill();
};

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
