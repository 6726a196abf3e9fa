// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts and colours of the window layout.
#pragma once

#include <QColor>
#include <QFont>

#include <initializer_list>

class QComboBox;
class QWidget;

namespace drill {

// The fonts of the window's layout, by what they are for.
enum class LayoutFont {
    Window,     // the window's own, the Alpha box and the first sheet box
    Text,       // labels, buttons and lists
    TypePanel,  // the Type panel
    Caption,    // the captions over the Alpha box and the lists
    Header,     // the header lines
    Sheet,      // the sheet boxes and the reveal box
    Small,      // the tense caption and the small buttons
    HelpPanel,  // the help panel
    HelpButton, // the help panel's Close button
    HelpText,   // the help text
    CheckBox,   // the Secret Check Box
};

QFont layoutFont(LayoutFont font);
// Gives the widget the face, size and text colour of a layout font.
void applyLayoutFont(QWidget* widget, LayoutFont font);

// System colours, as this desktop defines them.
QColor windowColour(); // background of edit boxes
QColor windowTextColour();
QColor buttonFaceColour();
QColor activeTitleColour(); // the header lines' text

// Fixed colours.
inline const QColor kMismatchColour{249, 185, 157};
inline const QColor kTypeTextColour{191, 14, 4};
inline const QColor kPanel2Colour{179, 227, 166};
inline const QColor kPanel1Colour{234, 224, 185};
inline const QColor kHelpPanelColour{187, 201, 255};

// The background of a window, panel or label.
void setBackground(QWidget* widget, const QColor& colour);
// The background of an edit box.
void setEditBackground(QWidget* widget, const QColor& colour);
void setTextColour(QWidget* widget, const QColor& colour);

// Drop-down lists open as a scrolling list of their stated number of rows, 19 pixels each.
void useListPopups(QWidget* window, std::initializer_list<QComboBox*> lists);

} // namespace drill
