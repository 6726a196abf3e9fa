// SPDX-License-Identifier: GPL-3.0-or-later
// The help panel.
#include "form1.h"

#include "appearance/help_text.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

namespace drill {

// Shows the panel over the sheet, the action panels and the lists.
void TForm1::btnHelpClick() {
    helppanel->move(34, 24);
    helppanel->raise();
    helppanel->show();
}

// The focus, when it was on the panel, goes back to the box the learner was working in.
void TForm1::ksoOfficeButton2Click() {
    const bool focusOnPanel = helppanel->isAncestorOf(QApplication::focusWidget());
    helppanel->hide();
    if (!focusOnPanel) return;
    if (EntryBox* box = activeEntryBox(); box && !box->isHidden())
        box->setFocus(Qt::OtherFocusReason);
}

bool TForm1::focusNextPrevChild(bool next) {
    if (!helppanel->isVisible()) return QWidget::focusNextPrevChild(next);
    QWidget* widget = focusWidget() ? focusWidget() : helppanel;
    for (QWidget* start = widget;;) {
        widget = next ? widget->nextInFocusChain() : widget->previousInFocusChain();
        if (widget == start) return false;
        const bool onPanel =
            helppanel->isAncestorOf(widget) || widget == btnHelp || widget == ksoOfficeButton1;
        if (onPanel && widget->isVisible() && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus)) {
            widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}

void TForm1::fillHelpPanel() {
    ksoOfficeMemo1->setPlainText(helpText());
    // Tab stops at the width of sixteen blanks: the text indents its lines of shortcut keys with
    // one tab each, or with sixteen blanks.
    const QFontMetricsF metrics(ksoOfficeMemo1->font());
    ksoOfficeMemo1->setTabStopDistance(metrics.horizontalAdvance(QString(16, u' ')));
}

} // namespace drill
