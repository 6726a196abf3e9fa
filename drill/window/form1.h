// SPDX-License-Identifier: GPL-3.0-or-later
// The drill's one window: every control of the layout, the practice state and the handlers.
#pragma once

#include "appearance/face_list.h"
#include "catalogue/catalogue.h"
#include "catalogue/lookup_collation.h"
#include "common/message_box.h"
#include "sheet/sheet.h"
#include "window/dialogs.h"
#include "window/entry_box.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace drill {

struct FontGroup;

// The sheet boxes E[1] to E[36]; E[0] is unused.
using SheetBoxes = std::array<EntryBox*, kSheetBoxes + 1>;

class TForm1 : public QWidget, private SheetView {
    Q_OBJECT
public:
    // Without dialogs the real message boxes are used.
    explicit TForm1(std::unique_ptr<Dialogs> dialogs = nullptr, QWidget* parent = nullptr);
    ~TForm1() override;

    const PracticeState& practiceState() const { return sheet.state(); }
    void seedRandom(std::uint32_t value) { sheet.seed(value); }
    // The verb data file that GetData loads: "Verb12Data.txt" in the working folder unless set.
    void setCatalogueFile(const QString& path) { catalogueFile = path; }
    // The catalogue's bytes, already in memory (in the browser, downloaded or picked by the
    // learner): GetData takes them over in place of reading the file.
    void setCatalogue(verbdata::FileBytes bytes) { givenCatalogue = std::move(bytes); }

    // The default font set, as the window first shown and active has it; no control brings it
    // back later, so a test that changes the fonts reaches it here.
    void Showsplash();

    // The window's key set-up and what it tells assistive technology work on its controls.
    friend void setUpKeys(TForm1& form);
    friend void setUpAccessibility(TForm1& form);

signals:
    // The sheet was refilled for the selected verb and tense.
    void refilled();

private slots:
    // Catalogue
    void GetData();
    void InitializeComboBoxes();
    // Sheet
    void RefreshEBoxes();
    // Entering sheet box E1 to E36: box is its number.
    void EGetFocus(int box);
    void AlphaEditGetFocus();
    void btnTestAnswersClick();
    void btnTestAnswersRestoreClick();
    void btnShowAllClick();
    void btnShowAllRestoreClick();
    void btnShowCorrectClick();
    void btnShowCorrectRestoreClick();
    void btnShowRandClick();
    void panTyClick();
    // Editing
    void leftCopyClick();
    void leftPasteClick();
    void btnUmlautaClick();
    void btnUmlautoClick();
    void btnUmlautuClick();
    void btnSzetClick();
    void ReturnCursor();
    void KeyDown(int key, Qt::KeyboardModifiers shift);
    // Appearance
    void ComboBox4Change();
    void FormFontChange();
    void FontSetStyle();
    void FontSetSize();
    void btnFontClick();
    void btnHelpClick();
    void ksoOfficeButton2Click();

protected:
    void showEvent(QShowEvent* event) override;
    // While the help panel is shown, Tab and Shift+Tab go round the controls on it.
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;

private:
    // Top area
    QLabel* Label14;               // caption "Alpha"
    QLabel* Label10;               // caption "Verb List"
    QLabel* Label11;               // caption "Tense"
    EntryBox* AlphaEdit;           // the Alpha box: first letters of a verb to look up
    QPushButton* btnAlpha;         // the narrow button that starts the lookup
    QComboBox* ComboBox1;          // the verb list
    QComboBox* ComboBox2;          // the tense list
    QLabel* Label9;                // first header line of the selected tense
    QLabel* Label15;               // second header line of the selected tense
    FaceList* ComboBox4;           // the face list (hidden until "F")
    QComboBox* ComboBox5;          // the style list: regular, bold, italic, bold italic
    QComboBox* ComboBox6;          // the size list of the sheet boxes
    QLabel* Label12;               // the tense caption, top right
    QPushButton* ksoOfficeButton1; // "F": shows and hides the three font lists
    QPushButton* btnHelp;          // "H": shows the help panel

    // Action panels
    QFrame* Panel2; // green panel: Test Answers and Show All with their Restore buttons
    QPushButton* btnTestAnswers;
    QPushButton* btnTestAnswersRestore;
    QPushButton* btnShowAll;
    QPushButton* btnShowAllRestore;
    QFrame* Panel1;  // beige panel: Show Correct with its Restore, and Show Random
    QLineEdit* EdS4; // the reveal box: the letters Show Random has revealed
    QPushButton* btnShowRand;
    QPushButton* btnShowCorrect;
    QPushButton* btnShowCorrectRestore;

    // Tool row
    QLineEdit* SpChar; // hidden carrier of one special character on its way to the clipboard
    ClickPanel* panTy; // the Type panel: "Type" or the verb's type word
    QPushButton* leftCopy;
    QPushButton* leftPaste;
    QPushButton* btnUmlauta;
    QPushButton* btnUmlauto;
    QPushButton* btnUmlautu;
    QPushButton* btnSzet;
    QPushButton* btnVar; // shows the number of participle variants
    QPushButton* rightCopy;
    QPushButton* rightPaste;
    QPushButton* btnUmlautaR;
    QPushButton* btnUmlautoR;
    QPushButton* btnUmlautuR;
    QPushButton* btnSzetR;

    // Conjugation sheet: E[1] to E[36] (E[0] is unused) and the person labels.
    SheetBoxes E{};
    QLabel* Label1;  // "ich"
    QLabel* Label2;  // "du"
    QLabel* Label3;  // "Sie", left
    QLabel* Label4;  // "er/sie/es"
    QLabel* Label5;  // "wir"
    QLabel* Label6;  // "ihr"
    QLabel* Label7;  // "Sie", right
    QLabel* Label8;  // "sie"
    QLabel* Label19; // "(du)", imperative row
    QLabel* Label20; // "(ihr)", imperative row
    QLabel* Label21; // "Sie", imperative row

    // Help panel
    QFrame* helppanel;
    QPlainTextEdit* ksoOfficeMemo1; // the help text
    QPushButton* ksoOfficeButton2;  // "Close": hides the help panel
    QCheckBox* SecretCheckBox;      // shows all forms at every refill while ticked

    void createTopArea();
    void createActionPanels();
    void createToolRow();
    void createSheet();
    void createHelpPanel();
    void setTabOrder();
    void wireEvents();
    void insertSpecialCharacter(char character);

    // SheetView
    std::string boxText(int box) const override;
    void setBoxText(int box, std::string_view text) override;
    std::string boxEntry(int box) const override;
    void setBoxEntry(int box, std::string_view entry) override;
    void setBoxVisible(int box, bool visible) override;
    void setBoxColour(int box, BoxColour colour) override;
    void setAcceptedNote(int box, std::string_view shownForm) override;
    void setHeaderLines(std::string_view line1, std::string_view line2) override;
    void setTenseCaption(std::string_view caption) override;
    void setVariantCaption(std::string_view digit) override;
    std::string revealText() const override;
    void setRevealText(std::string_view text) override;
    bool typePanelRevealed() const override;
    void setTypePanelRevealed(bool revealed) override;
    std::string typeCaption() const override;
    void setTypeCaption(std::string_view caption) override;
    int verbPosition() const override;
    int tensePosition() const override;
    bool secretChecked() const override;

    std::unique_ptr<Dialogs> dialogs;
    verbdata::LineFile verbLines;
    QString catalogueFile = QString::fromLatin1(kDataFileName);
    std::optional<verbdata::FileBytes> givenCatalogue;
    Sheet sheet{*this, verbLines};
    bool shown = false;
    // Centres the window with its frame, which is 1020 x 500 pixels, as it is first shown.
    flexoria::ScreenPlacement placement{this, {1020, 500}};
    bool activated = false;

    // Lookup and editing
public:
    // The locale whose order the verb lookup follows (the learner's unless set).
    void setLookupLocale(const QLocale& locale);

private:
    // The active sheet box or the Alpha box; none when no box is active.
    EntryBox* activeEntryBox() const;
    LocaleOrder lookupOrder;

    // Appearance
    int sheetFontSize = 10;
    // The controls whose fonts the face, style and size lists set, in six groups.
    std::array<FontGroup, 6> fontSet() const;
    // Start the face list on the default face, and fill the help panel.
    void startFaceList();
    void fillHelpPanel();
};

} // namespace drill
