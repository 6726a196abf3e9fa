// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout_style.h"

#include "common/font_substitutes.h"

#include <QApplication>
#include <QComboBox>
#include <QPalette>
#include <QProxyStyle>
#include <QStyledItemDelegate>
#include <QWidget>

namespace drill {

namespace {

struct FontSpec {
    char code;
    const char* face;
    int points;
    enum { WindowText, Black, Title } colour;
};

constexpr FontSpec kFonts[] = {
    {'W', "Cooper Black", 12, FontSpec::Black},
    {'A', "Consolas", 12, FontSpec::WindowText},
    {'P', "Consolas", 12, FontSpec::Black},
    {'B', "Consolas", 14, FontSpec::WindowText},
    {'C', "Consolas", 16, FontSpec::Title},
    {'D', "Consolas", 9, FontSpec::WindowText},
    {'E', "Consolas", 8, FontSpec::WindowText},
    {'K', "Consolas", 11, FontSpec::WindowText},
    {'G', "Franklin Gothic Medium", 10, FontSpec::WindowText},
    {'H', "Franklin Gothic Medium", 8, FontSpec::WindowText},
    {'N', "Arial Narrow", 8, FontSpec::WindowText},
};

const FontSpec& entryOf(char code) {
    for (const FontSpec& entry : kFonts)
        if (entry.code == code) return entry;
    return kFonts[0];
}

} // namespace

QFont layoutFont(char code) {
    const FontSpec& entry = entryOf(code);
    return flexoria::windowsFont(QString::fromLatin1(entry.face), entry.points);
}

void applyLayoutFont(QWidget* widget, char code) {
    const FontSpec& entry = entryOf(code);
    widget->setFont(layoutFont(code));
    QColor colour = entry.colour == FontSpec::Black   ? QColor(Qt::black)
                    : entry.colour == FontSpec::Title ? activeTitleColour()
                                                      : windowTextColour();
    setTextColour(widget, colour);
}

QColor windowColour() {
    return QApplication::palette().color(QPalette::Base);
}
QColor windowTextColour() {
    return QApplication::palette().color(QPalette::WindowText);
}
QColor buttonFaceColour() {
    return QApplication::palette().color(QPalette::Button);
}
QColor activeTitleColour() {
    return QColor(0, 0, 128);
}

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

void setEditBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
}

// Some styles drop a select-only list down as a menu of all its entries around the current one;
// the lists here open as a scrolling list of their stated number of rows instead.
class ListPopupStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == QStyle::SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Rows of a dropped-down list, 19 pixels high.
class ListRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), 19};
    }
};

void useListPopups(QWidget* window, std::initializer_list<QComboBox*> lists) {
    auto* style = new ListPopupStyle;
    style->setParent(window);
    for (QComboBox* list : lists) {
        list->setStyle(style);
        list->setItemDelegate(new ListRowDelegate(list));
    }
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

} // namespace drill
