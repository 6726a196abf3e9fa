// SPDX-License-Identifier: GPL-3.0-or-later
// The window's font set: the defaults at the first activation, and the face, style and sheet size
// chosen with the font lists.
#include "window/testing/window_fixture.h"

#include "verbdata/testing/record_builder.h"

#include "appearance/face_list.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTest>

#include <map>
#include <utility>
#include <vector>

using namespace drill;
using drill::testing::control;

namespace {

// Two plain verbs with the record builder's forms.
const std::string kTwoVerbs = verbdata::testing::dataFile({{}, {}});

const QString kDefaultFace = QStringLiteral("Franklin Gothic Medium");

enum Group { Heading, SheetLabel, List, Button, Sheet, Header };

// The 79 controls of the font set.
std::vector<std::pair<QString, Group>> fontSetTable() {
    std::vector<std::pair<QString, Group>> table;
    auto add = [&](Group group, std::initializer_list<const char*> names) {
        for (const char* name : names)
            table.emplace_back(QString::fromLatin1(name), group);
    };
    add(Heading, {"Label10", "Label11", "Label14"});
    add(SheetLabel, {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
                     "Label19", "Label20", "Label21"});
    add(List, {"ComboBox1", "ComboBox2", "ComboBox5", "ComboBox6", "AlphaEdit"});
    add(Button, {"btnTestAnswers", "btnTestAnswersRestore",
                 "btnShowAll",     "btnShowAllRestore",
                 "btnShowCorrect", "btnShowCorrectRestore",
                 "btnShowRand",    "leftCopy",
                 "leftPaste",      "rightCopy",
                 "rightPaste",     "btnVar",
                 "panTy",          "btnUmlauta",
                 "btnUmlauto",     "btnUmlautu",
                 "btnSzet",        "btnUmlautaR",
                 "btnUmlautoR",    "btnUmlautuR",
                 "btnSzetR"});
    for (int k = 1; k <= 36; ++k)
        table.emplace_back(QStringLiteral("E%1").arg(k), Sheet);
    add(Sheet, {"EdS4"});
    add(Header, {"Label9", "Label15"});
    return table;
}

// The controls whose fonts never change.
const char* const kFixedFonts[] = {
    "Form1",          "btnAlpha",  "btnHelp",        "ksoOfficeButton1",
    "ComboBox4",      "helppanel", "ksoOfficeMemo1", "ksoOfficeButton2",
    "SecretCheckBox", "SpChar",    "Panel1",         "Panel2"};

struct Expected {
    QString face; // of the first five groups; the header labels always have the default face
    int sheetSize;
    bool bold;
    bool italic;
};

int sizeOf(Group group, int sheetSize) {
    switch (group) {
    case Heading:
        return 14;
    case Sheet:
        return sheetSize;
    case Header:
        return 16;
    default:
        return 12;
    }
}

QString describe(const QFont& font) {
    return QStringLiteral("%1 %2pt%3%4")
        .arg(font.family())
        .arg(font.pointSize())
        .arg(font.bold() ? QStringLiteral(" bold") : QString())
        .arg(font.italic() ? QStringLiteral(" italic") : QString());
}

QWidget* namedControl(TForm1& form, const QString& name) {
    return name == form.objectName() ? &form : form.findChild<QWidget*>(name);
}

// Every control of the font set, and the tense caption, whose font differs from the expected one.
// `caption` is the tense caption's font without bold and italic.
QStringList differences(TForm1& form, const Expected& expected, const QFont& caption) {
    QStringList found;
    for (const auto& [name, group] : fontSetTable()) {
        QWidget* widget = namedControl(form, name);
        QFont want = widget->font();
        want.setFamily(group == Header ? kDefaultFace : expected.face);
        want.setPointSize(sizeOf(group, expected.sheetSize));
        want.setBold(expected.bold);
        want.setItalic(expected.italic);
        if (describe(widget->font()) != describe(want))
            found << name + ": " + describe(widget->font()) + ", expected " + describe(want);
        bool label = group == Heading || group == SheetLabel || group == Header;
        if (label && widget->size() != widget->sizeHint())
            found << name + ": not sized to its text";
    }
    QFont want = caption;
    want.setBold(expected.bold);
    want.setItalic(expected.italic);
    if (describe(control<QLabel>(form, "Label12")->font()) != describe(want))
        found << "Label12: " + describe(control<QLabel>(form, "Label12")->font()) + ", expected " +
                     describe(want);
    if (control<QLabel>(form, "Label12")->size() != control<QLabel>(form, "Label12")->sizeHint())
        found << "Label12: not sized to its text";
    return found;
}

std::map<QString, QFont> fixedFonts(TForm1& form) {
    std::map<QString, QFont> fonts;
    for (const char* name : kFixedFonts)
        fonts[QString::fromLatin1(name)] = namedControl(form, QString::fromLatin1(name))->font();
    return fonts;
}

QStringList faceNames(TForm1& form) {
    QStringList names;
    for (int i = 0; i < control<FaceList>(form, "ComboBox4")->count(); ++i)
        names << control<FaceList>(form, "ComboBox4")->itemText(i);
    return names;
}

void selectFace(TForm1& form, const QString& face) {
    control<FaceList>(form, "ComboBox4")
        ->setCurrentIndex(control<FaceList>(form, "ComboBox4")->findText(face));
}

} // namespace

class FontsTest : public QObject {
    Q_OBJECT
private slots:
    void activationAppliesTheDefaults();
    void choicesFollowTheTable();
    void switchingWindowsKeepsTheChoices();
    void fontButtonShowsAndHidesTheListsTogether();
    void refillOfTheFaceListAppliesItsFaceAgain();
    void faceListShowsReadableNamesAndTakesNoTyping();
    void faceListNamesEachFamilyOnceSorted();
    void faceListNamesTheFamiliesFontconfigLists();
};

void FontsTest::activationAppliesTheDefaults() {
    testing::StartedWindow started(&kTwoVerbs, false);
    TForm1& form = *started.form;
    const QFont caption = control<QLabel>(form, "Label12")->font();
    const Expected defaults{kDefaultFace, 10, false, false};
    QVERIFY(!differences(form, defaults, caption).isEmpty());
    const auto fixed = fixedFonts(form);

    QVERIFY(started.start());
    QCOMPARE(differences(form, defaults, caption), QStringList());
    QCOMPARE(fixedFonts(form), fixed);
    QVERIFY(control<FaceList>(form, "ComboBox4")->isHidden() &&
            control<QComboBox>(form, "ComboBox5")->isHidden() &&
            control<QComboBox>(form, "ComboBox6")->isHidden());
    QCOMPARE(control<QComboBox>(form, "ComboBox5")->currentIndex(), -1);
    QCOMPARE(control<QComboBox>(form, "ComboBox6")->currentIndex(), -1);
    // The face list starts on the face the defaults show (its stand-in where it is missing).
    QCOMPARE(QFontInfo(QFont(control<FaceList>(form, "ComboBox4")->currentText())).family(),
             QFontInfo(QFont(kDefaultFace)).family());
}

void FontsTest::choicesFollowTheTable() {
    testing::StartedWindow started(&kTwoVerbs, false);
    TForm1& form = *started.form;
    const QFont caption = control<QLabel>(form, "Label12")->font();
    const auto fixed = fixedFonts(form);
    QVERIFY(started.start());
    auto* faces = control<FaceList>(form, "ComboBox4");
    const QString start = faces->currentText();
    const QString serif = QStringLiteral("DejaVu Serif");
    const QString mono = QStringLiteral("DejaVu Sans Mono");
    QVERIFY(faces->findText(serif) >= 0 && faces->findText(mono) >= 0);
    QTest::mouseClick(control<QPushButton>(form, "ksoOfficeButton1"), Qt::LeftButton);

    struct Step {
        const char* what;
        std::function<void()> act;
        Expected expected;
    };
    const Step steps[] = {
        {"style Bold before any size",
         [&] { control<QComboBox>(form, "ComboBox5")->setCurrentIndex(1); },
         {start, 10, true, false}},
        {"a face", [&] { selectFace(form, serif); }, {serif, 10, true, false}},
        {"size 12 with the End key",
         [&] { QTest::keyClick(control<QComboBox>(form, "ComboBox6"), Qt::Key_End); },
         {serif, 12, true, false}},
        {"style B-I",
         [&] { control<QComboBox>(form, "ComboBox5")->setCurrentIndex(3); },
         {serif, 12, true, true}},
        {"another face", [&] { selectFace(form, mono); }, {mono, 12, true, true}},
        {"size 8",
         [&] { control<QComboBox>(form, "ComboBox6")->setCurrentIndex(0); },
         {mono, 8, true, true}},
        {"a face after size 8", [&] { selectFace(form, serif); }, {serif, 8, true, true}},
        {"style Reg",
         [&] { control<QComboBox>(form, "ComboBox5")->setCurrentIndex(0); },
         {serif, 8, false, false}},
        {"style Ital",
         [&] { control<QComboBox>(form, "ComboBox5")->setCurrentIndex(2); },
         {serif, 8, false, true}},
        {"the defaults again", [&] { form.Showsplash(); }, {kDefaultFace, 10, false, true}},
        {"size 9 after the defaults",
         [&] { control<QComboBox>(form, "ComboBox6")->setCurrentIndex(1); },
         {serif, 9, false, true}},
    };
    for (const Step& step : steps) {
        step.act();
        QVERIFY2(differences(form, step.expected, caption).isEmpty(),
                 qPrintable(QString::fromLatin1(step.what) + ": " +
                            differences(form, step.expected, caption).join(QStringLiteral("; "))));
    }
    // The defaults left the lists' selections alone, and nothing touched the fixed fonts.
    QCOMPARE(faces->currentText(), serif);
    QCOMPARE(control<QComboBox>(form, "ComboBox5")->currentIndex(), 2);
    QCOMPARE(fixedFonts(form), fixed);
}

void FontsTest::switchingWindowsKeepsTheChoices() {
    testing::StartedWindow started(&kTwoVerbs, false);
    TForm1& form = *started.form;
    const QFont caption = control<QLabel>(form, "Label12")->font();
    QVERIFY(started.start());
    control<QComboBox>(form, "ComboBox6")->setCurrentIndex(4);
    control<QComboBox>(form, "ComboBox5")->setCurrentIndex(1);
    const Expected chosen{control<FaceList>(form, "ComboBox4")->currentText(), 12, true, false};
    QCOMPARE(differences(form, chosen, caption), QStringList());

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(differences(form, chosen, caption), QStringList());
}

void FontsTest::fontButtonShowsAndHidesTheListsTogether() {
    testing::StartedWindow started(&kTwoVerbs, false);
    TForm1& form = *started.form;
    QVERIFY(started.start());
    auto shown = [&] {
        return QList<bool>{control<FaceList>(form, "ComboBox4")->isVisible(),
                           control<QComboBox>(form, "ComboBox5")->isVisible(),
                           control<QComboBox>(form, "ComboBox6")->isVisible()};
    };
    QTest::mouseClick(control<QPushButton>(form, "ksoOfficeButton1"), Qt::LeftButton);
    QCOMPARE(shown(), QList<bool>({true, true, true}));
    // Choosing from the lists leaves them shown.
    control<QComboBox>(form, "ComboBox5")->setCurrentIndex(1);
    QCOMPARE(shown(), QList<bool>({true, true, true}));
    QTest::mouseClick(control<QPushButton>(form, "ksoOfficeButton1"), Qt::LeftButton);
    QCOMPARE(shown(), QList<bool>({false, false, false}));
    // The face list alone decides.
    control<FaceList>(form, "ComboBox4")->show();
    QTest::mouseClick(control<QPushButton>(form, "ksoOfficeButton1"), Qt::LeftButton);
    QCOMPARE(shown(), QList<bool>({false, false, false}));
}

void FontsTest::refillOfTheFaceListAppliesItsFaceAgain() {
    testing::StartedWindow started(&kTwoVerbs, false);
    TForm1& form = *started.form;
    const QFont caption = control<QLabel>(form, "Label12")->font();
    QVERIFY(started.start());
    const QString serif = QStringLiteral("DejaVu Serif");
    selectFace(form, serif);
    form.Showsplash(); // the defaults, while the face list keeps its entry

    // A font added while the program runs refills the face list.
    const int added = QFontDatabase::addApplicationFont(
        QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
    QVERIFY(added >= 0);
    QCOMPARE(control<FaceList>(form, "ComboBox4")->currentText(), serif);
    QCOMPARE(differences(form, {serif, 10, false, false}, caption), QStringList());
    QFontDatabase::removeApplicationFont(added);
}

void FontsTest::faceListShowsReadableNamesAndTakesNoTyping() {
    testing::StartedWindow started(&kTwoVerbs, false);
    TForm1& form = *started.form;
    QVERIFY(started.start());
    auto* delegate =
        qobject_cast<FaceNameDelegate*>(control<FaceList>(form, "ComboBox4")->itemDelegate());
    QVERIFY(delegate);
    QVERIFY(!control<FaceList>(form, "ComboBox4")->isEditable());
    const QFont listFont = control<FaceList>(form, "ComboBox4")->font();
    QCOMPARE(FaceNameDelegate::entryFont(QStringLiteral("DejaVu Serif"), listFont).family(),
             QStringLiteral("DejaVu Serif"));
    QCOMPARE(FaceNameDelegate::entryFont(QStringLiteral("DejaVu Serif"), listFont).pointSize(),
             listFont.pointSize());
    QStringList symbolFaces;
    for (const QString& family : QFontDatabase::families())
        if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol))
            symbolFaces << family;
    QVERIFY(!symbolFaces.isEmpty());
    for (const QString& family : symbolFaces)
        QCOMPARE(FaceNameDelegate::entryFont(family, listFont), listFont);
    // URW's Dingbats and Symbol stand-ins map the Latin letters to their signs and claim the
    // Latin code page (Windows lists them as Latin faces): their names too are drawn readable.
    for (const QString& family :
         {QStringLiteral("D050000L"), QStringLiteral("Standard Symbols PS")})
        QCOMPARE(FaceNameDelegate::entryFont(family, listFont), listFont);

    QStyleOptionViewItem option;
    option.font = listFont;
    QCOMPARE(delegate->sizeHint(option, control<FaceList>(form, "ComboBox4")->model()->index(0, 0))
                 .height(),
             22);
}

// Each family once, sorted: Qt names a family that several foundries provide once per foundry
// ("C059 [urw]"), and adds fontconfig's generic names ("Monospace", "Sans Serif", "Serif"), which
// are no families of their own.
void FontsTest::faceListNamesEachFamilyOnceSorted() {
    testing::StartedWindow started(&kTwoVerbs);
    const QStringList names = faceNames(*started.form);
    QVERIFY(names.contains(QStringLiteral("DejaVu Sans")));
    QStringList once = names;
    once.removeDuplicates();
    QCOMPARE(names, once);
    QStringList sorted = names;
    sorted.sort(Qt::CaseInsensitive);
    QCOMPARE(names, sorted);
    for (const char* alias : {"Monospace", "Sans Serif", "Serif"})
        QVERIFY2(!names.contains(QLatin1String(alias)), alias);
}

// The list names the installed families as fontconfig lists them.
void FontsTest::faceListNamesTheFamiliesFontconfigLists() {
#ifdef Q_OS_WIN
    QSKIP("fontconfig lists the installed families on Linux; Windows has no fc-list");
#endif
    testing::StartedWindow started(&kTwoVerbs);
    const QStringList names = faceNames(*started.form);

    // fontconfig's names of each installed font, its family's name in other styles or languages
    // among them ("DejaVu Sans,DejaVu Sans Condensed").
    QProcess fcList;
    fcList.start(QStringLiteral("fc-list"),
                 {QStringLiteral("--format"), QStringLiteral("%{family}\\n")});
    QVERIFY(fcList.waitForFinished());
    QStringList installed;
    for (const QString& line : QString::fromUtf8(fcList.readAllStandardOutput()).split(u'\n'))
        installed << line.split(u',');
    installed.removeAll(QString());
    QVERIFY(installed.contains(QStringLiteral("DejaVu Sans")));
    for (const QString& name : names)
        QVERIFY2(installed.contains(name), qPrintable(name));
    for (const QString& family : QFontDatabase::families()) {
        const QString name = family.section(QStringLiteral(" ["), 0, 0);
        if (installed.contains(name) && !QFontDatabase::isPrivateFamily(family))
            QVERIFY2(names.contains(name), qPrintable(name));
    }
}

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
