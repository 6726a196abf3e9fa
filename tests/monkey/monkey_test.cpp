// SPDX-License-Identifier: GPL-3.0-or-later
// A monkey test of the real window, headless: thousands of random user events from a fixed seed
// (clicks on every control, typing, Tab, F5 to F8, Return, list keys, the font lists, the help
// panel, the mouse wheel, context menus, another window taking the focus), and after each event
// the rules the window must always keep. A broken rule fails the test with the seed and the
// events that led to it.
//
//   FLEXORIA_MONKEY_SEED    the seed (default below)
//   FLEXORIA_MONKEY_EVENTS  how many events (default 20000)
#include "monkey_catalogue.h"
#include "window/testing/window_fixture.h"

#include "text/ansi.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <deque>
#include <map>
#include <random>
#include <set>

using namespace drill;
using drill::testing::control;
using drill::testing::sheetBoxOf;

namespace {

constexpr std::uint32_t kDefaultSeed = 20260206;
constexpr int kDefaultEvents = 20000;
constexpr std::size_t kEventsShown = 40; // of the log, when a rule breaks

std::uint32_t envNumber(const char* name, std::uint32_t fallback) {
    bool ok = false;
    uint value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

QString nameOf(const QObject* object) {
    if (!object) return QStringLiteral("none");
    for (; object; object = object->parent())
        if (!object->objectName().isEmpty() && !object->objectName().startsWith("qt_"))
            return object->objectName();
    return QStringLiteral("unnamed");
}

class Monkey {
public:
    Monkey(TForm1& form, std::uint32_t seed) : form(form), random(seed) {
        for (QWidget* widget : form.findChildren<QWidget*>())
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
                controls.push_back(widget);
    }

    // One random event; returns what it did.
    QString step() {
        // Closing a popup on the offscreen platform can leave no window active, where a desktop
        // gives the activation back; a real click on an inactive window activates it first.
        if (!QApplication::activePopupWidget() && !form.isActiveWindow()) {
            form.activateWindow();
            QApplication::processEvents();
        }
        int roll = number(100);
        if (roll < 26) return click(Qt::LeftButton);
        if (roll < 40) return typeCharacter();
        if (roll < 47) return tab();
        if (roll < 54) return specialKey();
        if (roll < 59) return key(Qt::Key_Return, "\r");
        if (roll < 70) return navigationKey();
        if (roll < 74) return editShortcut();
        if (roll < 80)
            return clickIn(
                {control<QPushButton>(form, "ksoOfficeButton1"),
                 control<QPushButton>(form, "btnHelp"),
                 control<QPushButton>(form, "ksoOfficeButton2"),
                 control<QCheckBox>(form, "SecretCheckBox"), control<FaceList>(form, "ComboBox4"),
                 control<QComboBox>(form, "ComboBox5"), control<QComboBox>(form, "ComboBox6"),
                 control<ClickPanel>(form, "panTy")});
        if (roll < 90) return pickInList();
        if (roll < 94) return wheel();
        if (roll < 96) return click(Qt::RightButton);
        if (roll < 97) return otherWindowTakesFocus();
        return clickAnywhere();
    }

private:
    int number(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    QWindow* keyWindow() const {
        QWindow* focus = QGuiApplication::focusWindow();
        return focus ? focus : form.windowHandle();
    }
    QString focusName() const { return nameOf(QApplication::focusWidget()); }

    QString key(Qt::Key code, const QString& text, Qt::KeyboardModifiers modifiers = {}) {
        QString where = focusName();
        send([&] { QTest::sendKeyEvent(QTest::Click, keyWindow(), code, text, modifiers); });
        return QStringLiteral("key %1 in %2")
            .arg(QKeySequence(QKeyCombination(modifiers, code)).toString(), where);
    }

    QString typeCharacter() {
        static const QString letters =
            QString::fromUtf8("aeilnrstugbcdhkmwzEAILRS \xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f-1");
        QChar c = letters[number(static_cast<int>(letters.size()))];
        Qt::Key code = Qt::Key(c.toUpper().unicode()); // the key codes of Latin-1 are its letters
        return key(code, c, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
    }

    QString tab() {
        return number(3) ? key(Qt::Key_Tab, "\t") : key(Qt::Key_Backtab, {}, Qt::ShiftModifier);
    }

    QString specialKey() {
        static const Qt::Key keys[] = {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8};
        static const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::NoModifier,
                                                          Qt::ShiftModifier, Qt::ControlModifier,
                                                          Qt::AltModifier};
        return key(keys[number(4)], {}, modifiers[number(5)]);
    }

    QString navigationKey() {
        static const std::pair<Qt::Key, const char*> keys[] = {
            {Qt::Key_Up, ""},       {Qt::Key_Down, ""},       {Qt::Key_PageUp, ""},
            {Qt::Key_PageDown, ""}, {Qt::Key_Home, ""},       {Qt::Key_End, ""},
            {Qt::Key_Left, ""},     {Qt::Key_Right, ""},      {Qt::Key_Backspace, "\b"},
            {Qt::Key_Delete, ""},   {Qt::Key_Escape, "\x1b"}, {Qt::Key_Space, " "},
            {Qt::Key_F4, ""},       {Qt::Key_Enter, "\r"}};
        auto [code, text] = keys[number(static_cast<int>(std::size(keys)))];
        if (code == Qt::Key_Down && number(4) == 0)
            return key(code, {}, Qt::AltModifier); // drops a list down
        return key(code, QString::fromLatin1(text));
    }

    QString editShortcut() {
        static const std::pair<Qt::Key, const char*> keys[] = {{Qt::Key_A, "\x01"},
                                                               {Qt::Key_C, "\x03"},
                                                               {Qt::Key_V, "\x16"},
                                                               {Qt::Key_X, "\x18"},
                                                               {Qt::Key_Z, "\x1a"}};
        auto [code, text] = keys[number(5)];
        return key(code, QString::fromLatin1(text), Qt::ControlModifier);
    }

    // A click where a control lies; whatever is shown there takes it, as for a real pointer.
    QString clickAt(QPoint where, Qt::MouseButton button) {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup && number(2)) {
            QPoint inside(number(popup->width()), number(popup->height()));
            QString what =
                QStringLiteral("click in popup of %1 at %2,%3")
                    .arg(nameOf(popup), QString::number(inside.x()), QString::number(inside.y()));
            send([&] { QTest::mouseClick(popup->windowHandle(), button, {}, inside); });
            return what;
        }
        QString what = QStringLiteral("%1 %2 at %3,%4")
                           .arg(button == Qt::LeftButton ? "click" : "right-click",
                                nameOf(form.childAt(where)), QString::number(where.x()),
                                QString::number(where.y()));
        if (button == Qt::LeftButton && number(10) == 0) {
            send([&] { QTest::mouseDClick(form.windowHandle(), button, {}, where); });
            return what + " (double)";
        }
        send([&] { QTest::mouseClick(form.windowHandle(), button, {}, where); });
        return what;
    }

    // Sends one input. Some context menus (scroll bars, the help text) run an event loop of
    // their own until they close, so that the input would not return: a menu still open while
    // its input has not returned is closed from within that loop.
    template <class Send> void send(Send input) {
        int mine = ++inputs;
        QTimer::singleShot(0, &form, [this, mine] {
            if (QWidget* menu = QApplication::activePopupWidget(); menu && sending == mine)
                menu->close();
        });
        sending = mine;
        input();
        sending = 0;
    }

    QPoint pointIn(const QWidget* control) {
        QRect area = control->rect();
        QPoint local(area.left() + number(std::max(1, area.width())),
                     area.top() + number(std::max(1, area.height())));
        QPoint where = control->mapTo(&form, local);
        if (!form.rect().contains(where)) where = {number(form.width()), number(form.height())};
        return where;
    }

    QString click(Qt::MouseButton button) {
        return clickAt(
            pointIn(controls[static_cast<std::size_t>(number(static_cast<int>(controls.size())))]),
            button);
    }

    QString clickIn(std::initializer_list<QWidget*> choice) {
        QWidget* control = *(choice.begin() + number(static_cast<int>(choice.size())));
        return clickAt(pointIn(control), Qt::LeftButton);
    }

    QString clickAnywhere() {
        return clickAt({number(form.width()), number(form.height())}, Qt::LeftButton);
    }

    // A click on a list drops it down; a few keys move in it, then Return or Escape.
    QString pickInList() {
        QString what =
            clickIn({control<QComboBox>(form, "ComboBox1"), control<QComboBox>(form, "ComboBox2"),
                     control<FaceList>(form, "ComboBox4"), control<QComboBox>(form, "ComboBox5"),
                     control<QComboBox>(form, "ComboBox6")});
        static const Qt::Key moves[] = {Qt::Key_Down,     Qt::Key_Down, Qt::Key_Up,
                                        Qt::Key_PageDown, Qt::Key_End,  Qt::Key_Home};
        for (int n = number(6); n > 0; --n) {
            Qt::Key move = moves[number(static_cast<int>(std::size(moves)))];
            send([&] { QTest::sendKeyEvent(QTest::Click, keyWindow(), move, QString(), {}); });
            what += " " + QKeySequence(move).toString();
        }
        if (number(5)) {
            send([&] { QTest::sendKeyEvent(QTest::Click, keyWindow(), Qt::Key_Return, "\r", {}); });
            return what + " Return";
        }
        send([&] { QTest::sendKeyEvent(QTest::Click, keyWindow(), Qt::Key_Escape, "\x1b", {}); });
        return what + " Esc";
    }

    // The wheel over a closed list changes its selection.
    QString wheel() {
        static const std::initializer_list<QWidget*> lists = {
            control<QComboBox>(form, "ComboBox1"), control<QComboBox>(form, "ComboBox2"),
            control<FaceList>(form, "ComboBox4"), control<QComboBox>(form, "ComboBox5"),
            control<QComboBox>(form, "ComboBox6")};
        QWidget* list = *(lists.begin() + number(static_cast<int>(lists.size())));
        QPoint where = pointIn(list);
        QWidget* target = form.childAt(where);
        if (!target) target = &form;
        QPoint local = target->mapFrom(&form, where);
        int delta = number(2) ? 120 : -120;
        QWheelEvent event(local, target->mapToGlobal(local), {}, {0, delta}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
        QApplication::processEvents();
        return QStringLiteral("wheel %1 over %2").arg(delta).arg(nameOf(target));
    }

    // Another window of the program takes the focus and is closed again. Then either the focus
    // simply comes back, or the learner clicks into the window, which a desktop activates with
    // that click.
    QString otherWindowTakesFocus() {
        QString where = focusName();
        QWidget other;
        other.setObjectName(QStringLiteral("otherWindow"));
        other.resize(100, 100);
        other.show();
        other.activateWindow();
        QApplication::processEvents();
        QString what = QStringLiteral("another window took the focus from %1").arg(where);
        if (number(2)) {
            what += ", then " + clickAt(pointIn(controls[static_cast<std::size_t>(
                                            number(static_cast<int>(controls.size())))]),
                                        Qt::LeftButton);
        }
        other.close();
        form.activateWindow();
        QApplication::processEvents();
        return what + " and the window was active again";
    }

    TForm1& form;
    std::mt19937 random;
    std::vector<QWidget*> controls;
    int inputs = 0;  // inputs sent so far
    int sending = 0; // the input not yet returned, or 0
};

// The rules that hold after every event; an empty result when all hold.
QString brokenRule(const TForm1& form) {
    const PracticeState& state = form.practiceState();
    for (int k = 1; k <= kSheetBoxes; ++k) {
        bool visible = sheetBoxOf(form, k)->isVisibleTo(&form);
        if (visible != !state.answers[k].empty())
            return QStringLiteral("E%1 is %2 but its correct form is \"%3\"")
                .arg(k)
                .arg(visible ? "shown" : "hidden", fromAnsi(state.answers[k]));
        if (!visible && !sheetBoxOf(form, k)->text().isEmpty())
            return QStringLiteral("hidden E%1 holds \"%2\"")
                .arg(k)
                .arg(sheetBoxOf(form, k)->text());
    }
    if (state.activeBox < kNoBox || state.activeBox > kAlphaBox)
        return QStringLiteral("active box %1 is no box").arg(state.activeBox);
    if (state.activeBox != kNoBox && state.activeBox != kAlphaBox &&
        !sheetBoxOf(form, state.activeBox)->isVisibleTo(&form))
        return QStringLiteral("the active box E%1 is hidden").arg(state.activeBox);
    // Show Random: the revealed letters and the letters left make up the active box's form.
    std::string revealed = toAnsi(control<QLineEdit>(form, "EdS4")->text());
    if (state.activeBox >= 1 && state.activeBox <= kSheetBoxes) {
        std::string letters = revealed + (state.revealDone ? "" : state.revealPool);
        std::string form_ = state.answers[state.activeBox];
        std::sort(letters.begin(), letters.end());
        std::sort(form_.begin(), form_.end());
        if (letters != form_)
            return QStringLiteral("the reveal box shows \"%1\" and the pool holds \"%2\" for "
                                  "E%3, whose form is \"%4\"")
                .arg(control<QLineEdit>(form, "EdS4")->text(), fromAnsi(state.revealPool))
                .arg(state.activeBox)
                .arg(fromAnsi(state.answers[state.activeBox]));
    } else if (!revealed.empty() || !state.revealPool.empty()) {
        return QStringLiteral("no sheet box is active, yet the reveal box shows \"%1\" and the "
                              "pool holds \"%2\"")
            .arg(control<QLineEdit>(form, "EdS4")->text(), fromAnsi(state.revealPool));
    }
    QString caption = control<ClickPanel>(form, "panTy")->text();
    if (caption != QLatin1String("Type") && caption != fromAnsi(state.verbTypeWord))
        return QStringLiteral("the Type panel shows \"%1\", the type word is \"%2\"")
            .arg(caption, fromAnsi(state.verbTypeWord));
    // The box that holds the focus is the one that recorded itself as active.
    if (!QApplication::activePopupWidget() && form.isActiveWindow()) {
        QWidget* focus = QApplication::focusWidget();
        for (int k = 1; k <= kSheetBoxes; ++k)
            if (focus == sheetBoxOf(form, k) && state.activeBox != k)
                return QStringLiteral("E%1 has the focus but the active box is %2")
                    .arg(k)
                    .arg(state.activeBox);
        if (focus == control<EntryBox>(form, "AlphaEdit") && state.activeBox != kAlphaBox)
            return QStringLiteral("the Alpha box has the focus but the active box is %1")
                .arg(state.activeBox);
    }
    if (QWidget* modal = QApplication::activeModalWidget())
        return QStringLiteral("a modal window is open: %1").arg(nameOf(modal));
    return {};
}

// Drops the offscreen platform's warnings whenever a popup grabs the keyboard or a window is
// raised, while it lives.
class QuietPlatform {
public:
    QuietPlatform() { previous = qInstallMessageHandler(&QuietPlatform::handle); }
    ~QuietPlatform() { qInstallMessageHandler(previous); }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.startsWith(QLatin1String("This plugin does not support")))
            previous(type, context, message);
    }
    static inline QtMessageHandler previous = nullptr;
};

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void randomEventsKeepTheWindowConsistent();
};

void MonkeyTest::randomEventsKeepTheWindowConsistent() {
    const std::uint32_t seed = envNumber("FLEXORIA_MONKEY_SEED", kDefaultSeed);
    const int events = static_cast<int>(envNumber("FLEXORIA_MONKEY_EVENTS", kDefaultEvents));
    std::string catalogue = monkey::monkeyCatalogue();
    testing::StartedWindow started(&catalogue);
    QVERIFY(started.exposed);
    TForm1& form = *started.form;
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.seedRandom(seed);
    const std::size_t informations = started.informations.size();
    QCOMPARE(informations, std::size_t(1)); // the catalogue ends in half a record
    QVERIFY(started.errors.empty());

    QuietPlatform quiet;
    std::map<QString, int> changes; // selection changes of each list: how far the events reached
    for (QComboBox* list : form.findChildren<QComboBox*>())
        QObject::connect(list, &QComboBox::currentIndexChanged, list,
                         [&changes, list] { ++changes[list->objectName()]; });

    Monkey monkey(form, seed);
    std::deque<QString> log;
    std::set<std::pair<int, int>> sheets; // verb and tense pairs seen
    std::set<int> activeBoxes;            // boxes that became the active one
    int inactive = 0;                     // events after which the window was not active
    QElapsedTimer timer;
    timer.start();
    for (int i = 1; i <= events; ++i) {
        QString event = monkey.step();
        if (!form.isActiveWindow()) {
            event += QStringLiteral(" [window not active]");
            ++inactive;
        }
        activeBoxes.insert(form.practiceState().activeBox);
        log.push_back(QStringLiteral("%1: %2").arg(i).arg(event));
        if (log.size() > kEventsShown) log.pop_front();
        sheets.insert({control<QComboBox>(form, "ComboBox1")->currentIndex(),
                       control<QComboBox>(form, "ComboBox2")->currentIndex()});
        QString broken = brokenRule(form);
        if (broken.isEmpty() &&
            (started.errors.size() > 0 || started.informations.size() != informations))
            broken = QStringLiteral("a message box was asked for");
        if (!broken.isEmpty()) {
            QString report = QStringLiteral("Rule broken after event %1 of seed %2: %3\n"
                                            "Last events (FLEXORIA_MONKEY_SEED=%2 repeats them):\n")
                                 .arg(i)
                                 .arg(seed)
                                 .arg(broken);
            for (const QString& event : log)
                report += "  " + event + "\n";
            QFAIL(qPrintable(report));
        }
    }
    QString reach;
    for (const auto& [list, count] : changes)
        reach += QStringLiteral(" %1 %2").arg(list).arg(count);
    qInfo("%d events from seed %u in %.1f s; %zu verb and tense pairs shown; %zu boxes active; "
          "%d events left the window inactive; list changes:%s",
          events, seed, static_cast<double>(timer.elapsed()) / 1000.0, sheets.size(),
          activeBoxes.size(), inactive, qPrintable(reach));

    // Events that miss the window keep every rule: a run of the default length must have
    // reached far into it, at least about half as far as the default seed does. A shorter run,
    // made to repeat a seed, is not held to this.
    if (events < kDefaultEvents) return;
    const std::pair<const char*, int> leastChanges[] = {
        {"ComboBox1", 140}, {"ComboBox2", 115}, {"ComboBox4", 55},
        {"ComboBox5", 35},  {"ComboBox6", 50},
    };
    for (const auto& [list, least] : leastChanges)
        QVERIFY2(changes[QString::fromLatin1(list)] >= least, list);
    QVERIFY2(sheets.size() >= 80, "verb and tense pairs shown");
    QVERIFY2(activeBoxes.size() >= 30, "boxes that became active");
    QVERIFY2(inactive < events / 5, "events that left the window inactive");
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
