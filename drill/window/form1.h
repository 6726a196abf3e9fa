// The drill's one window: every control of the layout, the practice state and the handlers.
#pragma once

#include "catalogue/catalogue.h"
#include "catalogue/lookup_collation.h"
#include "sheet/sheet.h"
#include "window/dialogs.h"
#include "window/entry_box.h"

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace drill {

#define FLEXORIA_SHEET_BOXES(X)                                                                    \
    X(1)                                                                                           \
    X(2)                                                                                           \
    X(3)                                                                                           \
    X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19)      \
        X(20) X(21) X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30) X(31) X(32) X(33) X(34)  \
            X(35) X(36)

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

    // Top area
    QLabel* Label14;
    QLabel* Label10;
    QLabel* Label11;
    EntryBox* AlphaEdit;
    QPushButton* btnAlpha;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QLabel* Label9;
    QLabel* Label15;
    QFontComboBox* ComboBox4;
    QComboBox* ComboBox5;
    QComboBox* ComboBox6;
    QLabel* Label12;
    QPushButton* ksoOfficeButton1;
    QPushButton* btnHelp;

    // Action panels
    QFrame* Panel2;
    QPushButton* btnTestAnswers;
    QPushButton* btnTestAnswersRestore;
    QPushButton* btnShowAll;
    QPushButton* btnShowAllRestore;
    QFrame* Panel1;
    QLineEdit* EdS4;
    QPushButton* btnShowRand;
    QPushButton* btnShowCorrect;
    QPushButton* btnShowCorrectRestore;

    // Tool row
    QLineEdit* SpChar;
    ClickPanel* panTy;
    QPushButton* leftCopy;
    QPushButton* leftPaste;
    QPushButton* btnUmlauta;
    QPushButton* btnUmlauto;
    QPushButton* btnUmlautu;
    QPushButton* btnSzet;
    QPushButton* btnVar;
    QPushButton* rightCopy;
    QPushButton* rightPaste;
    QPushButton* btnUmlautaR;
    QPushButton* btnUmlautoR;
    QPushButton* btnUmlautuR;
    QPushButton* btnSzetR;

    // Conjugation sheet: E[1] to E[36] (E[0] is unused) and the person labels.
    std::array<EntryBox*, kSheetBoxes + 1> E{};
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label19;
    QLabel* Label20;
    QLabel* Label21;

    // Help panel
    QFrame* helppanel;
    QPlainTextEdit* ksoOfficeMemo1;
    QPushButton* ksoOfficeButton2;
    QCheckBox* SecretCheckBox;

public slots:
    // Catalogue
    void GetData();
    void InitializeComboBoxes();
    // Sheet
    void RefreshEBoxes();
#define FLEXORIA_DECLARE_ENTER(k) void E##k##GetFocus();
    FLEXORIA_SHEET_BOXES(FLEXORIA_DECLARE_ENTER)
#undef FLEXORIA_DECLARE_ENTER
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
    void Showsplash();
    void ComboBox4Change();
    void FormFontChange();
    void FontSetStyle();
    void FontSetSize();
    void btnFontClick();
    void btnHelpClick();
    void ksoOfficeButton2Click();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createTopArea();
    void createActionPanels();
    void createToolRow();
    void createSheet();
    void createHelpPanel();
    void setTabOrder();
    void placeOnScreen();
    void wireEvents();
    void insertSpecialCharacter(char character);

    // SheetView
    std::string boxText(int box) const override;
    void setBoxText(int box, std::string_view text) override;
    void setBoxVisible(int box, bool visible) override;
    void setBoxColour(int box, BoxColour colour) override;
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
    Sheet sheet{*this, verbLines};
    bool shown = false;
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
    // Start the face list on the default face, and fill the help panel.
    void startFaceList();
    void fillHelpPanel();
};

} // namespace drill
