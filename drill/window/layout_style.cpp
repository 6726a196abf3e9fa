// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout_style.h"

#include "common/font_substitutes.h"

#include <QApplication>
#include <QComboBox>
#include <QPalette>
#include <QProxyStyle>
#include <QStyledItemDelegate>
#include <QWidget>

#include <iterator>

namespace drill {

namespace {

struct FontSpec {
    LayoutFont font;
    const char* face;
    int points;
    enum { WindowText, Black, Title } colour;
};

constexpr FontSpec kFonts[] = {
    {LayoutFont::Window, "Cooper Black", 12, FontSpec::Black},
    {LayoutFont::Text, "Consolas", 12, FontSpec::WindowText},
    {LayoutFont::TypePanel, "Consolas", 12, FontSpec::Black},
    {LayoutFont::Caption, "Consolas", 14, FontSpec::WindowText},
    {LayoutFont::Header, "Consolas", 16, FontSpec::Title},
    {LayoutFont::Sheet, "Consolas", 9, FontSpec::WindowText},
    {LayoutFont::Small, "Consolas", 8, FontSpec::WindowText},
    {LayoutFont::HelpPanel, "Consolas", 11, FontSpec::WindowText},
    {LayoutFont::HelpButton, "Franklin Gothic Medium", 10, FontSpec::WindowText},
    {LayoutFont::HelpText, "Franklin Gothic Medium", 8, FontSpec::WindowText},
    {LayoutFont::CheckBox, "Arial Narrow", 8, FontSpec::WindowText},
};

// Every font has its entry, at its own place.
constexpr bool inOrder() {
    for (std::size_t i = 0; i < std::size(kFonts); ++i)
        if (static_cast<std::size_t>(kFonts[i].font) != i) return false;
    return std::size(kFonts) == static_cast<std::size_t>(LayoutFont::CheckBox) + 1;
}
static_assert(inOrder());

const FontSpec& entryOf(LayoutFont font) {
    return kFonts[static_cast<std::size_t>(font)];
}

} // namespace

QFont layoutFont(LayoutFont font) {
    const FontSpec& entry = entryOf(font);
    return flexoria::windowsFont(QString::fromLatin1(entry.face), entry.points);
}

void applyLayoutFont(QWidget* widget, LayoutFont font) {
    const FontSpec& entry = entryOf(font);
    widget->setFont(layoutFont(font));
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
