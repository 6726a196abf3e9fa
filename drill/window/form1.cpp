// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include "text/ansi.h"
#include "window/accessibility.h"
#include "window/keys.h"
#include "window/layout_style.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStringListModel>

namespace drill {

namespace {

template <class Widget>
Widget* place(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

QLabel* label(QWidget* parent, const char* name, int left, int top, const char* text,
              LayoutFont font) {
    auto* widget = new QLabel(fromAnsi(text), parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setTextFormat(Qt::PlainText); // the header lines show data file text as it stands
    applyLayoutFont(widget, font);
    widget->move(left, top);
    widget->adjustSize();
    return widget;
}

QPushButton* button(QWidget* parent, const char* name, int left, int top, int width, int height,
                    const char* text, LayoutFont font) {
    auto* widget = place<QPushButton>(parent, name, left, top, width, height);
    widget->setText(fromAnsi(text));
    applyLayoutFont(widget, font);
    return widget;
}

QComboBox* dropDown(QWidget* parent, const char* name, int left, int width, int rows) {
    auto* widget = place<QComboBox>(parent, name, left, 48, width, 27);
    applyLayoutFont(widget, LayoutFont::Text);
    widget->setMaxVisibleItems(rows);
    return widget;
}

QFrame* panel(QWidget* parent, const char* name, int left, int top, int width, int height,
              const QColor& colour) {
    auto* widget = place<QFrame>(parent, name, left, top, width, height);
    widget->setAutoFillBackground(true);
    setBackground(widget, colour);
    return widget;
}

// Sheet box geometry: left edges and widths of the four columns of each half.
constexpr int kColumnLeft[2][4] = {{133, 207, 302, 432}, {600, 674, 770, 900}};
constexpr int kColumnWidth[4] = {65, 86, 121, 63};
constexpr int kRowTop[4] = {252, 292, 332, 372};
struct ImperativeBox {
    int left, width;
};
constexpr ImperativeBox kImperativeBoxes[4] = {{236, 115}, {420, 115}, {596, 94}, {740, 90}};

} // namespace

TForm1::TForm1(std::unique_ptr<Dialogs> dialogs_, QWidget* parent)
    : QWidget(parent),
      dialogs(dialogs_ ? std::move(dialogs_) : std::make_unique<MessageBoxDialogs>()) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Flexoria"));
    applyLayoutFont(this, LayoutFont::Window);
    setAutoFillBackground(true);
    setBackground(this, buttonFaceColour());
    resize(1020, 500); // less the frame, once the window has one

    createTopArea();
    createActionPanels();
    createToolRow();
    createSheet();
    createHelpPanel();
    setTabOrder();
    useListPopups(this, {ComboBox1, ComboBox2, ComboBox4, ComboBox5, ComboBox6});
    wireEvents();
    startFaceList(); // after the list popups: the face list's rows are drawn by a delegate of its
                     // own
    fillHelpPanel();
    setUpAccessibility(*this);
    setUpKeys(*this);
}

TForm1::~TForm1() = default;

void TForm1::createTopArea() {
    Label14 = label(this, "Label14", 44, 24, "Alpha", LayoutFont::Caption);
    Label10 = label(this, "Label10", 193, 24, "Verb List", LayoutFont::Caption);
    Label11 = label(this, "Label11", 435, 24, "Tense", LayoutFont::Caption);
    AlphaEdit = place<EntryBox>(this, "AlphaEdit", 20, 48, 100, 27);
    btnAlpha = button(this, "btnAlpha", 120, 48, 8, 30, "", LayoutFont::Small);
    ComboBox1 = dropDown(this, "ComboBox1", 135, 193, 14);
    // Thousands of entries: a list of texts takes them in one go, where the default model makes
    // an item of each.
    ComboBox1->setModel(new QStringListModel(ComboBox1));
    ComboBox2 = dropDown(this, "ComboBox2", 336, 256, 15);
    for (int tense = 0; tense < verbdata::kTenseCount; ++tense)
        ComboBox2->addItem(fromAnsi(verbdata::tenseListEntry(tense)));
    ComboBox2->setCurrentIndex(-1);
    Label9 = label(this, "Label9", 609, 37, "", LayoutFont::Header);
    Label15 = label(this, "Label15", 609, 61, "", LayoutFont::Header);
    ComboBox4 = place<FaceList>(this, "ComboBox4", 608, 48, 241, 28);
    ComboBox4->setMaxVisibleItems(13);
    ComboBox4->hide();
    ComboBox5 = dropDown(this, "ComboBox5", 859, 57, 14);
    ComboBox5->addItems({" Reg", " Bold", " Ital", " B-I"});
    ComboBox5->setCurrentIndex(-1);
    ComboBox5->hide();
    ComboBox6 = dropDown(this, "ComboBox6", 926, 57, 14);
    ComboBox6->addItems({" 8", " 9", " 10", " 11", " 12"});
    ComboBox6->setCurrentIndex(-1);
    ComboBox6->hide();
    Label12 = label(this, "Label12", 799, 1, "", LayoutFont::Small);
    ksoOfficeButton1 = button(this, "ksoOfficeButton1", 981, 0, 16, 16, "F", LayoutFont::Small);
    btnHelp = button(this, "btnHelp", 997, 0, 16, 16, "H", LayoutFont::Small);
}

void TForm1::createActionPanels() {
    Panel2 = panel(this, "Panel2", 34, 104, 454, 89, kPanel2Colour);
    btnTestAnswers =
        button(Panel2, "btnTestAnswers", 52, 20, 129, 25, "Test Answers", LayoutFont::Text);
    btnTestAnswersRestore =
        button(Panel2, "btnTestAnswersRestore", 79, 45, 75, 25, "Restore", LayoutFont::Text);
    btnShowAll = button(Panel2, "btnShowAll", 266, 20, 129, 25, "Show All", LayoutFont::Text);
    btnShowAllRestore =
        button(Panel2, "btnShowAllRestore", 293, 45, 75, 25, "Restore", LayoutFont::Text);

    Panel1 = panel(this, "Panel1", 524, 104, 454, 89, kPanel1Colour);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    EdS4 = place<QLineEdit>(Panel1, "EdS4", 272, 20, 121, 27);
    applyLayoutFont(EdS4, LayoutFont::Sheet);
    EdS4->setReadOnly(true);
    EdS4->setFocusPolicy(Qt::ClickFocus); // readable and selectable, but no tab stop
    setEditBackground(EdS4, Qt::white);
    btnShowRand = button(Panel1, "btnShowRand", 269, 45, 129, 25, "Show Random", LayoutFont::Text);
    btnShowCorrect =
        button(Panel1, "btnShowCorrect", 62, 20, 129, 25, "Show Correct", LayoutFont::Text);
    btnShowCorrectRestore =
        button(Panel1, "btnShowCorrectRestore", 92, 45, 75, 25, "Restore", LayoutFont::Text);
}

void TForm1::createToolRow() {
    SpChar = place<QLineEdit>(this, "SpChar", 24, 224, 49, 27);
    SpChar->setText(QStringLiteral("SpChar"));
    SpChar->hide();
    panTy = place<ClickPanel>(this, "panTy", 133, 224, 65, 25);
    panTy->setText(QStringLiteral("Type"));
    applyLayoutFont(panTy, LayoutFont::TypePanel);
    setBackground(panTy, buttonFaceColour());
    leftCopy = button(this, "leftCopy", 226, 224, 75, 25, "Copy", LayoutFont::Text);
    leftPaste = button(this, "leftPaste", 306, 224, 75, 25, "Paste", LayoutFont::Text);
    btnUmlauta = button(this, "btnUmlauta", 394, 224, 22, 25, "\xe4", LayoutFont::Text);
    btnUmlauto = button(this, "btnUmlauto", 421, 224, 22, 25, "\xf6", LayoutFont::Text);
    btnUmlautu = button(this, "btnUmlautu", 448, 224, 22, 25, "\xfc", LayoutFont::Text);
    btnSzet = button(this, "btnSzet", 475, 224, 22, 25, "\xdf", LayoutFont::Text);
    btnVar = button(this, "btnVar", 600, 224, 24, 25, "", LayoutFont::Text);
    rightCopy = button(this, "rightCopy", 691, 224, 75, 25, "Copy", LayoutFont::Text);
    rightPaste = button(this, "rightPaste", 771, 224, 75, 25, "Paste", LayoutFont::Text);
    btnUmlautaR = button(this, "btnUmlautaR", 860, 224, 22, 25, "\xe4", LayoutFont::Text);
    btnUmlautoR = button(this, "btnUmlautoR", 887, 224, 22, 25, "\xf6", LayoutFont::Text);
    btnUmlautuR = button(this, "btnUmlautuR", 914, 224, 22, 25, "\xfc", LayoutFont::Text);
    btnSzetR = button(this, "btnSzetR", 941, 224, 22, 25, "\xdf", LayoutFont::Text);
}

void TForm1::createSheet() {
    for (int k = 1; k <= 32; ++k) {
        int half = (k - 1) / 16, column = (k - 1) % 16 / 4, row = (k - 1) % 4;
        QByteArray name = "E" + QByteArray::number(k);
        E[k] = place<EntryBox>(this, name.constData(), kColumnLeft[half][column], kRowTop[row],
                               kColumnWidth[column], 27);
    }
    for (int i = 0; i < 4; ++i) {
        QByteArray name = "E" + QByteArray::number(33 + i);
        E[33 + i] = place<EntryBox>(this, name.constData(), kImperativeBoxes[i].left, 415,
                                    kImperativeBoxes[i].width, 27);
    }
    for (int k = 2; k <= kSheetBoxes; ++k)
        applyLayoutFont(E[k], LayoutFont::Sheet);
    applyLayoutFont(E[1], LayoutFont::Window);

    Label1 = label(this, "Label1", 96, 252, "ich", LayoutFont::Text);
    Label2 = label(this, "Label2", 96, 292, "du", LayoutFont::Text);
    Label3 = label(this, "Label3", 88, 332, "Sie", LayoutFont::Text);
    Label4 = label(this, "Label4", 48, 372, "er/sie/es", LayoutFont::Text);
    Label5 = label(this, "Label5", 566, 249, "wir", LayoutFont::Text);
    Label6 = label(this, "Label6", 566, 289, "ihr", LayoutFont::Text);
    Label7 = label(this, "Label7", 567, 329, "Sie", LayoutFont::Text);
    Label8 = label(this, "Label8", 568, 369, "sie", LayoutFont::Text);
    Label19 = label(this, "Label19", 194, 416, "(du)", LayoutFont::Text);
    Label20 = label(this, "Label20", 369, 416, "(ihr)", LayoutFont::Text);
    Label21 = label(this, "Label21", 703, 416, "Sie", LayoutFont::Text);
}

void TForm1::createHelpPanel() {
    helppanel = panel(this, "helppanel", 978, 32, 945, 409, kHelpPanelColour);
    helppanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    applyLayoutFont(helppanel, LayoutFont::HelpPanel);
    ksoOfficeMemo1 = place<QPlainTextEdit>(helppanel, "ksoOfficeMemo1", 24, 19, 897, 345);
    applyLayoutFont(ksoOfficeMemo1, LayoutFont::HelpText);
    ksoOfficeMemo1->setReadOnly(true);
    // Read by the arrow keys, as a screen reader reads it; Tab leaves it.
    ksoOfficeMemo1->setTextInteractionFlags(Qt::TextSelectableByKeyboard |
                                            Qt::TextSelectableByMouse);
    ksoOfficeMemo1->setTabChangesFocus(true);
    ksoOfficeMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ksoOfficeMemo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ksoOfficeButton2 =
        button(helppanel, "ksoOfficeButton2", 441, 377, 62, 22, "Close", LayoutFont::HelpButton);
    SecretCheckBox = place<QCheckBox>(helppanel, "SecretCheckBox", 816, 380, 97, 17);
    SecretCheckBox->setText(QStringLiteral("Secret Check Box"));
    applyLayoutFont(SecretCheckBox, LayoutFont::CheckBox);
    helppanel->hide();
    helppanel->raise();
}

// Tab order of the window: each container's children follow it before the next control.
void TForm1::setTabOrder() {
    std::vector<QWidget*> order = {
        EdS4,           btnShowRand,           btnShowCorrect, btnShowCorrectRestore,
        btnTestAnswers, btnTestAnswersRestore, btnShowAll,     btnShowAllRestore};
    for (int k = 1; k <= kSheetBoxes; ++k)
        order.push_back(E[k]);
    for (QWidget* widget :
         {static_cast<QWidget*>(leftPaste),        static_cast<QWidget*>(ksoOfficeMemo1),
          static_cast<QWidget*>(ksoOfficeButton2), static_cast<QWidget*>(SecretCheckBox),
          static_cast<QWidget*>(rightCopy),        static_cast<QWidget*>(rightPaste),
          static_cast<QWidget*>(btnHelp),          static_cast<QWidget*>(ksoOfficeButton1),
          static_cast<QWidget*>(btnUmlauta),       static_cast<QWidget*>(btnUmlauto),
          static_cast<QWidget*>(btnUmlautu),       static_cast<QWidget*>(btnSzet),
          static_cast<QWidget*>(SpChar),           static_cast<QWidget*>(btnUmlautaR),
          static_cast<QWidget*>(btnUmlautoR),      static_cast<QWidget*>(btnUmlautuR),
          static_cast<QWidget*>(btnSzetR),         static_cast<QWidget*>(ComboBox1),
          static_cast<QWidget*>(ComboBox2),        static_cast<QWidget*>(leftCopy),
          static_cast<QWidget*>(ComboBox5),        static_cast<QWidget*>(ComboBox6),
          static_cast<QWidget*>(AlphaEdit),        static_cast<QWidget*>(ComboBox4),
          static_cast<QWidget*>(btnAlpha),         static_cast<QWidget*>(btnVar)})
        order.push_back(widget);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TForm1::wireEvents() {
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TForm1::RefreshEBoxes);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &TForm1::RefreshEBoxes);
    connect(btnAlpha, &QPushButton::clicked, this, &TForm1::InitializeComboBoxes);
    connect(AlphaEdit, &EntryBox::entered, this, &TForm1::AlphaEditGetFocus);
    connect(AlphaEdit, &EntryBox::keyDown, this, &TForm1::KeyDown);
    for (int k = 1; k <= kSheetBoxes; ++k) {
        connect(E[k], &EntryBox::entered, this, [this, k] { EGetFocus(k); });
        connect(E[k], &EntryBox::keyDown, this, &TForm1::KeyDown);
    }
    connect(btnTestAnswers, &QPushButton::clicked, this, &TForm1::btnTestAnswersClick);
    connect(btnTestAnswersRestore, &QPushButton::clicked, this,
            &TForm1::btnTestAnswersRestoreClick);
    connect(btnShowAll, &QPushButton::clicked, this, &TForm1::btnShowAllClick);
    connect(btnShowAllRestore, &QPushButton::clicked, this, &TForm1::btnShowAllRestoreClick);
    connect(btnShowCorrect, &QPushButton::clicked, this, &TForm1::btnShowCorrectClick);
    connect(btnShowCorrectRestore, &QPushButton::clicked, this,
            &TForm1::btnShowCorrectRestoreClick);
    connect(btnShowRand, &QPushButton::clicked, this, &TForm1::btnShowRandClick);
    connect(panTy, &ClickPanel::clicked, this, &TForm1::panTyClick);
    for (QPushButton* copy : {leftCopy, rightCopy})
        connect(copy, &QPushButton::clicked, this, &TForm1::leftCopyClick);
    for (QPushButton* paste : {leftPaste, rightPaste})
        connect(paste, &QPushButton::clicked, this, &TForm1::leftPasteClick);
    for (QPushButton* a : {btnUmlauta, btnUmlautaR})
        connect(a, &QPushButton::clicked, this, &TForm1::btnUmlautaClick);
    for (QPushButton* o : {btnUmlauto, btnUmlautoR})
        connect(o, &QPushButton::clicked, this, &TForm1::btnUmlautoClick);
    for (QPushButton* u : {btnUmlautu, btnUmlautuR})
        connect(u, &QPushButton::clicked, this, &TForm1::btnUmlautuClick);
    for (QPushButton* sz : {btnSzet, btnSzetR})
        connect(sz, &QPushButton::clicked, this, &TForm1::btnSzetClick);
    connect(ksoOfficeButton1, &QPushButton::clicked, this, &TForm1::btnFontClick);
    connect(ComboBox4, &QComboBox::currentIndexChanged, this, &TForm1::FormFontChange);
    connect(ComboBox5, &QComboBox::currentIndexChanged, this, &TForm1::FontSetStyle);
    connect(ComboBox6, &QComboBox::currentIndexChanged, this, &TForm1::FontSetSize);
    connect(btnHelp, &QPushButton::clicked, this, &TForm1::btnHelpClick);
    connect(ksoOfficeButton2, &QPushButton::clicked, this, &TForm1::ksoOfficeButton2Click);
}

// The first show loads the catalogue before the window becomes visible.
void TForm1::showEvent(QShowEvent* event) {
    if (!shown && !event->spontaneous()) {
        shown = true;
        GetData();
    }
    QWidget::showEvent(event);
}

// The default fonts are applied once, when the window first becomes active.
void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activated) {
        activated = true;
        Showsplash();
    }
}

// SheetView

std::string TForm1::boxText(int box) const {
    return toAnsi(E[box]->text());
}
void TForm1::setBoxText(int box, std::string_view text) {
    E[box]->showFromStart(fromAnsi(text));
}
// Entries are kept as UTF-8, which holds whatever the learner typed.
std::string TForm1::boxEntry(int box) const {
    return E[box]->text().toStdString();
}
void TForm1::setBoxEntry(int box, std::string_view entry) {
    E[box]->showFromStart(QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())));
}
void TForm1::setBoxVisible(int box, bool visible) {
    E[box]->setVisible(visible);
}

void TForm1::setBoxColour(int box, BoxColour colour) {
    setEditBackground(E[box], colour == BoxColour::Mismatch ? kMismatchColour : windowColour());
    setMismatchMark(E[box], colour == BoxColour::Mismatch);
}
void TForm1::setAcceptedNote(int box, std::string_view shownForm) {
    setAcceptedMark(E[box], fromAnsi(shownForm));
}

void TForm1::setHeaderLines(std::string_view line1, std::string_view line2) {
    Label9->setText(fromAnsi(line1));
    Label9->adjustSize();
    Label15->setText(fromAnsi(line2));
    Label15->adjustSize();
    showWholeTextWhereCut(Label9);
    showWholeTextWhereCut(Label15);
}

void TForm1::setTenseCaption(std::string_view caption) {
    Label12->setText(fromAnsi(caption));
    Label12->adjustSize();
}

void TForm1::setVariantCaption(std::string_view digit) {
    btnVar->setText(fromAnsi(digit));
    nameVariantButton(btnVar, btnVar->text());
}
std::string TForm1::revealText() const {
    return toAnsi(EdS4->text());
}
void TForm1::setRevealText(std::string_view text) {
    EdS4->setText(fromAnsi(text));
}

bool TForm1::typePanelRevealed() const {
    return panTy->palette().color(QPalette::Window) == windowColour();
}

void TForm1::setTypePanelRevealed(bool revealed) {
    setBackground(panTy, revealed ? windowColour() : buttonFaceColour());
    setTextColour(panTy, revealed ? kTypeTextColour : QColor(Qt::black));
}

std::string TForm1::typeCaption() const {
    return toAnsi(panTy->text());
}
void TForm1::setTypeCaption(std::string_view caption) {
    panTy->setText(fromAnsi(caption));
}
int TForm1::verbPosition() const {
    return ComboBox1->currentIndex();
}
int TForm1::tensePosition() const {
    return ComboBox2->currentIndex();
}
bool TForm1::secretChecked() const {
    return SecretCheckBox->isChecked();
}

} // namespace drill
