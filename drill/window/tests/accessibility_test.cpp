// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of the window: names, descriptions and the marks of Test Answers,
// read through Qt's accessibility interface.
#include "window/testing/window_fixture.h"

#include "text/ansi.h"
#include "verbdata/testing/record_builder.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QtTest>

// The platform's accessibility bridge, turned on here as a screen reader would turn it on.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace drill;
using drill::testing::control;
using drill::testing::sheetBoxOf;

namespace {

QString accessibleText(QWidget* widget, QAccessible::Text kind) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QString();
}

// The accessibility events the window sends: (object, event type).
std::vector<std::pair<QObject*, QAccessible::Event>> events;
void recordEvent(QAccessibleEvent* event) {
    events.emplace_back(event->object(), event->type());
}
int eventCount(QObject* object, QAccessible::Event type) {
    return static_cast<int>(std::count(events.begin(), events.end(), std::pair{object, type}));
}

// One plain verb: its present shows E5 to E8 and E21 to E24 with the forms "t0b5" and so on.
std::string oneVerb() {
    return verbdata::testing::dataFile({verbdata::testing::RecordSpec{}});
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyControlIsNamedAndEveryButtonDescribed();
    void sheetBoxesSayPersonTenseAndWord_data();
    void sheetBoxesSayPersonTenseAndWord();
    void theMismatchMarkIsAnnounced();
};

void AccessibilityTest::initTestCase() {
    QPlatformAccessibility* bridge = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(bridge);
    QAccessible::installUpdateHandler(recordEvent);
    bridge->setActive(true);
    QVERIFY(QAccessible::isActive());
}

// Every control a learner can reach, and every panel, has a name; every button says what it does,
// and the three Restore buttons can be told apart.
void AccessibilityTest::everyControlIsNamedAndEveryButtonDescribed() {
    std::string data = oneVerb();
    testing::StartedWindow started(&data);
    TForm1& form = *started.form;
    QStringList unnamed, undescribed;
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        QWidget* parent = widget->parentWidget();
        bool layoutControl = parent == &form || parent == control<QFrame>(form, "Panel1") ||
                             parent == control<QFrame>(form, "Panel2") ||
                             parent == control<QFrame>(form, "helppanel");
        if (!layoutControl) continue; // the parts Qt builds inside its own widgets
        bool isLabel =
            qobject_cast<QLabel*>(widget) && widget != control<ClickPanel>(form, "panTy");
        if (!isLabel && accessibleText(widget, QAccessible::Name).trimmed().isEmpty())
            unnamed << widget->objectName();
        bool acts =
            qobject_cast<QAbstractButton*>(widget) || widget == control<ClickPanel>(form, "panTy");
        if (acts && accessibleText(widget, QAccessible::Description).isEmpty())
            undescribed << widget->objectName();
    }
    QCOMPARE(unnamed, QStringList());
    QCOMPARE(undescribed, QStringList());

    QStringList restores;
    for (QWidget* restore : {control<QPushButton>(form, "btnTestAnswersRestore"),
                             control<QPushButton>(form, "btnShowAllRestore"),
                             control<QPushButton>(form, "btnShowCorrectRestore")})
        restores << accessibleText(restore, QAccessible::Name);
    restores.removeDuplicates();
    QCOMPARE(restores.size(), 3);
    // Twin buttons say which of the two they are.
    for (auto [left, right] :
         {std::pair<QWidget*, QWidget*>{control<QPushButton>(form, "leftCopy"),
                                        control<QPushButton>(form, "rightCopy")},
          {control<QPushButton>(form, "leftPaste"), control<QPushButton>(form, "rightPaste")},
          {control<QPushButton>(form, "btnUmlauta"), control<QPushButton>(form, "btnUmlautaR")},
          {control<QPushButton>(form, "btnSzet"), control<QPushButton>(form, "btnSzetR")}})
        QVERIFY(accessibleText(left, QAccessible::Name) !=
                accessibleText(right, QAccessible::Name));
    QCOMPARE(accessibleText(control<QPushButton>(form, "btnUmlauta"), QAccessible::Name),
             fromAnsi("Insert \xe4, left"));
    // The variant button tells what its digit counts.
    QCOMPARE(accessibleText(control<QPushButton>(form, "btnVar"), QAccessible::Name),
             QStringLiteral("Participle variants: 1"));
    QCOMPARE(accessibleText(control<QPushButton>(form, "btnHelp"), QAccessible::Name),
             QStringLiteral("Help"));
    // Shown values stay the names: the verb type on the Type panel, the header line.
    QCOMPARE(accessibleText(control<ClickPanel>(form, "panTy"), QAccessible::Name),
             QStringLiteral("Type"));
    QCOMPARE(accessibleText(control<QLabel>(form, "Label9"), QAccessible::Name),
             QStringLiteral("lernen"));
}

void AccessibilityTest::sheetBoxesSayPersonTenseAndWord_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("tense");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("name");
    // Tense 0 is the one chosen at start-up, before any change of the tense list. The word counts
    // the boxes the row shows: a separable verb's present shows columns 2 and 4, its compound
    // tenses columns 1 and 3; a plain verb's present column 2 alone.
    QTest::newRow("ich, start-up") << "sepa" << 0 << 5 << "ich, Indikativ Pr\u00e4sens, word 1";
    QTest::newRow("er/sie/es, the particle")
        << "sepa" << 0 << 16 << "er/sie/es, Indikativ Pr\u00e4sens, word 2";
    QTest::newRow("du, past") << "nons" << 1 << 6 << "du, Indikativ Pr\u00e4teritum, word 1";
    QTest::newRow("wir, auxiliary") << "sepa" << 3 << 17 << "wir, Indikativ Perfekt, word 1";
    QTest::newRow("wir, participle") << "sepa" << 3 << 25 << "wir, Indikativ Perfekt, word 2";
    QTest::newRow("formal Sie, right half")
        << "refl" << 7 << 31 << "Sie, Konjunktiv II Pr\u00e4teritum, word 3";
    QTest::newRow("sie, plural") << "refl" << 13 << 28 << "sie, Konjunktiv II Futur II, word 3";
    QTest::newRow("imperative du") << "nons" << 14 << 33 << "(du), Imperativ";
    QTest::newRow("imperative ihr") << "nons" << 14 << 34 << "(ihr), Imperativ";
    QTest::newRow("imperative Sie") << "nons" << 14 << 35 << "Sie, Imperativ, verb before Sie";
    QTest::newRow("after Sie") << "refl" << 14 << 36 << "Sie, Imperativ, words after Sie";
}

// The names follow the tense, also when it goes back and forth.
void AccessibilityTest::sheetBoxesSayPersonTenseAndWord() {
    QFETCH(QString, kind);
    QFETCH(int, tense);
    QFETCH(int, box);
    QFETCH(QString, name);
    verbdata::testing::RecordSpec verb;
    verb.kindCode = kind.toStdString();
    std::string data = verbdata::testing::dataFile({verb});
    testing::StartedWindow started(&data);
    TForm1& form = *started.form;
    if (tense != 0) {
        control<QComboBox>(form, "ComboBox2")->setCurrentIndex(tense == 1 ? 2 : 1);
        control<QComboBox>(form, "ComboBox2")->setCurrentIndex(tense);
    }
    QVERIFY(sheetBoxOf(form, box)->isVisibleTo(&form));
    QCOMPARE(accessibleText(sheetBoxOf(form, box), QAccessible::Name), name);
}

// Test Answers marks wrong boxes in their description too, and tells assistive technology of each
// box that it newly marks, and of no other; Restore and a change of tense take the marks away.
void AccessibilityTest::theMismatchMarkIsAnnounced() {
    std::string data = oneVerb();
    testing::StartedWindow started(&data);
    TForm1& form = *started.form;
    sheetBoxOf(form, 5)->setText(QStringLiteral("t0b5"));
    sheetBoxOf(form, 6)->setText(QStringLiteral("T0b6"));
    auto marked = [&](int box) {
        return accessibleText(sheetBoxOf(form, box), QAccessible::Description)
            .contains(QLatin1String("wrong"));
    };

    events.clear();
    QTest::mouseClick(control<QPushButton>(form, "btnTestAnswers"), Qt::LeftButton);
    QVERIFY(!marked(5));
    QVERIFY(marked(6));  // one letter in the wrong case
    QVERIFY(marked(7));  // left empty
    QVERIFY(!marked(9)); // hidden, nothing to type
    QCOMPARE(eventCount(sheetBoxOf(form, 6), QAccessible::DescriptionChanged), 1);
    QCOMPARE(eventCount(sheetBoxOf(form, 5), QAccessible::DescriptionChanged), 0);
    QCOMPARE(eventCount(sheetBoxOf(form, 9), QAccessible::DescriptionChanged), 0);

    events.clear();
    QTest::mouseClick(control<QPushButton>(form, "btnTestAnswersRestore"), Qt::LeftButton);
    QVERIFY(!marked(6) && !marked(7));
    QCOMPARE(eventCount(sheetBoxOf(form, 6), QAccessible::DescriptionChanged), 1);

    QTest::mouseClick(control<QPushButton>(form, "btnTestAnswers"), Qt::LeftButton);
    QVERIFY(marked(8));
    control<QComboBox>(form, "ComboBox2")->setCurrentIndex(1);
    QVERIFY(!marked(8));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
