// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts of the window: the default font set, and the face, style and sheet size the learner picks.
#include "window/form1.h"

#include "appearance/face_list.h"

#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <array>
#include <vector>

namespace drill {

// One group of the font set: its controls, the point size the defaults give them, and whether
// they are labels sized to their text.
struct FontGroup {
    std::vector<QWidget*> controls;
    int defaultSize;
    bool sizedToText;
};

namespace {

QString defaultFace() {
    return QStringLiteral("Franklin Gothic Medium");
}

enum GroupIndex { HeadingLabels, SheetLabels, ListGroup, ButtonGroup, SheetGroup, HeaderLabels };
constexpr int kGroups = 6;

// Gives every control of the group the face (an empty face leaves each control's face) and the
// point size; bold and italic stay.
void setGroupFont(const FontGroup& group, const QString& face, int points) {
    for (QWidget* control : group.controls) {
        QFont font = control->font();
        if (!face.isEmpty()) {
            font.setFamily(face);
            font.setStyleName({}); // the window face's stand-in style goes with that face
        }
        font.setPointSize(points);
        control->setFont(font);
        if (group.sizedToText) control->adjustSize();
    }
}

} // namespace

// The font set: 79 controls in six groups, in the order of GroupIndex.
std::array<FontGroup, kGroups> TForm1::fontSet() const {
    FontGroup boxes{{EdS4}, 10, false};
    for (int k = 1; k <= kSheetBoxes; ++k)
        boxes.controls.push_back(E[k]);
    return {{
        {{Label10, Label11, Label14}, 14, true},
        {{Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label19, Label20,
          Label21},
         12,
         true},
        {{ComboBox1, ComboBox2, ComboBox5, ComboBox6, AlphaEdit}, 12, false},
        {{btnTestAnswers, btnTestAnswersRestore,
          btnShowAll,     btnShowAllRestore,
          btnShowCorrect, btnShowCorrectRestore,
          btnShowRand,    leftCopy,
          leftPaste,      rightCopy,
          rightPaste,     btnVar,
          panTy,          btnUmlauta,
          btnUmlauto,     btnUmlautu,
          btnSzet,        btnUmlautaR,
          btnUmlautoR,    btnUmlautuR,
          btnSzetR},
         12,
         false},
        boxes,
        {{Label9, Label15}, 16, true},
    }};
}

// The window became active.
void TForm1::Showsplash() {
    ComboBox4Change();
}

// The default font set: the default face and each group's default size.
void TForm1::ComboBox4Change() {
    for (const FontGroup& group : fontSet())
        setGroupFont(group, defaultFace(), group.defaultSize);
}

// The face of the face list and the sizes; the header labels keep the default face.
void TForm1::FormFontChange() {
    const QString face = ComboBox4->currentText(); // empty while nothing is selected
    const auto groups = fontSet();
    for (int g = HeadingLabels; g <= SheetGroup; ++g) {
        const FontGroup& group = groups[static_cast<std::size_t>(g)];
        setGroupFont(group, face, g == SheetGroup ? sheetFontSize : group.defaultSize);
    }
    setGroupFont(groups[HeaderLabels], defaultFace(), groups[HeaderLabels].defaultSize);
}

// Bold and italic of the font set and the tense caption, by the style list.
void TForm1::FontSetStyle() {
    enum { Regular, Bold, Italic, BoldItalic };
    const int style = ComboBox5->currentIndex();
    std::vector<QWidget*> styled{Label12};
    for (const FontGroup& group : fontSet())
        styled.insert(styled.end(), group.controls.begin(), group.controls.end());
    for (QWidget* control : styled) {
        QFont font = control->font();
        font.setBold(style == Bold || style == BoldItalic);
        font.setItalic(style == Italic || style == BoldItalic);
        control->setFont(font);
    }
    Label12->adjustSize();
    FormFontChange();
}

// The point size of the sheet boxes and the reveal box, by the size list (" 8" to " 12").
void TForm1::FontSetSize() {
    const int index = ComboBox6->currentIndex();
    if (index >= 0 && index <= 4) sheetFontSize = 8 + index;
    FormFontChange();
}

// The font button shows or hides the three font lists together.
void TForm1::btnFontClick() {
    const bool show = ComboBox4->isHidden();
    for (QWidget* list : {static_cast<QWidget*>(ComboBox4), static_cast<QWidget*>(ComboBox5),
                          static_cast<QWidget*>(ComboBox6)})
        list->setVisible(show);
}

// Before the window is first shown: the face list moves to the default face and the help panel
// takes its text.
void TForm1::startFaceList() {
    ComboBox4->setItemDelegate(new FaceNameDelegate(ComboBox4));
    // The default font set comes with the first activation: the start entry applies nothing.
    const QSignalBlocker quiet(ComboBox4);
    const int start = ComboBox4->findText(QFontInfo(QFont(defaultFace())).family());
    if (start >= 0) ComboBox4->setCurrentIndex(start); // the stand-in where the face is missing
}

} // namespace drill
