// SPDX-License-Identifier: GPL-3.0-or-later
// The help panel.
#include "window/form1.h"

#include "appearance/help_text.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QPlainTextEdit>

namespace drill {

// Shows the panel over the sheet, the action panels and the lists.
void TForm1::btnHelpClick() {
    helppanel->move(34, 24);
    helppanel->raise();
    helppanel->show();
}

void TForm1::ksoOfficeButton2Click() {
    helppanel->hide();
}

void TForm1::fillHelpPanel() {
    ksoOfficeMemo1->setPlainText(helpText());
    // Tab stops at the width of sixteen blanks: the text indents its lines of shortcut keys with
    // one tab each, or with sixteen blanks.
    const QFontMetricsF metrics(ksoOfficeMemo1->font());
    ksoOfficeMemo1->setTabStopDistance(metrics.horizontalAdvance(QString(16, u' ')));
}

} // namespace drill
