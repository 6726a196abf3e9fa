// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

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
     "to save them"},
    {"Gauge1", "Progress", "How far the trim has come"},
    {"ksoOfficeButton1", "Help", "Shows the help panel"},
    {"Panel1", "Help", nullptr},
    {"ksoOfficeMemo1", "Help text", nullptr},
    {"ksoOfficeButton2", "Close help", "Hides the help panel"},
};

} // namespace

void setUpAccessibility(QWidget& window) {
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
