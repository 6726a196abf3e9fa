// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include "common/accessible_roles.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QWidget>

namespace trim {

namespace {

struct ControlText {
    const char* control;     // objectName
    const char* name;        // nullptr: the control's own caption is its name
    const char* description; // nullptr: none
};

const ControlText kControlTexts[] = {
    {"Form1", nullptr,
     "Builds a smaller verb data file from the verbs listed in listin.txt in the working folder"},
    {"Button1", nullptr,
     "Picks the records of the verbs listed in listin.txt out of Verb12Data.txt and asks where "
     "to save them; the key Alt+T does the same"},
    {"Gauge1", "Progress", "How far the trim has come"},
    {"ksoOfficeButton1", "Help", "Shows the help panel"},
    {"Panel1", "Help", nullptr},
    {"ksoOfficeMemo1", "Help text", nullptr},
    {"ksoOfficeButton2", "Close help", "Hides the help panel"},
};

const char* const kTrimKey = "Alt+T";
const char* const kHelpKey = "Alt+H";

} // namespace

void setUpKeys(QWidget& window) {
    auto* trimButton = window.findChild<QAbstractButton*>(QStringLiteral("Button1"));
    auto* help = window.findChild<QAbstractButton*>(QStringLiteral("ksoOfficeButton1"));
    auto* close = window.findChild<QAbstractButton*>(QStringLiteral("ksoOfficeButton2"));
    auto* panel = window.findChild<QWidget*>(QStringLiteral("Panel1"));
    auto* text = window.findChild<QPlainTextEdit*>(QStringLiteral("ksoOfficeMemo1"));
    flexoria::showKey(trimButton, QKeySequence(QString::fromLatin1(kTrimKey)));
    flexoria::showKey(help, QKeySequence(QString::fromLatin1(kHelpKey)), QStringLiteral("Help"));
    flexoria::showKey(close, QKeySequence(QString::fromLatin1(kHelpKey)),
                      QStringLiteral("Close help"));
    auto* trimKey = new QShortcut(QKeySequence(QString::fromLatin1(kTrimKey)), &window);
    QObject::connect(trimKey, &QShortcut::activated, trimButton, &QAbstractButton::click);
    // The help key shows the help with the focus in its text, and closes it again.
    auto* helpKey = new QShortcut(QKeySequence(QString::fromLatin1(kHelpKey)), &window);
    QObject::connect(helpKey, &QShortcut::activated, &window, [=] {
        if (panel->isVisible()) {
            close->click();
            trimButton->setFocus(Qt::ShortcutFocusReason);
            return;
        }
        help->click();
        text->setFocus(Qt::ShortcutFocusReason);
    });
}

void setUpAccessibility(QWidget& window) {
    flexoria::tellAsWindow(&window);
    if (auto* panel = window.findChild<QWidget*>(QStringLiteral("Panel1")))
        flexoria::tellAsGroup(panel);
    for (const ControlText& text : kControlTexts) {
        QWidget* widget = window.objectName() == QLatin1String(text.control)
                              ? &window
                              : window.findChild<QWidget*>(QString::fromLatin1(text.control));
        if (!widget) continue;
        if (text.name) widget->setAccessibleName(QString::fromLatin1(text.name));
        if (text.description)
            widget->setAccessibleDescription(QString::fromLatin1(text.description));
    }
}

} // namespace trim
