// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_box.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>

namespace drill {

namespace {

// A line edit shows its caret while it holds a selection, with the focus or without: the styles
// blink the caret over selected text. Only the box with the focus shows a caret here.
class OneCaretStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == QStyle::SH_BlinkCursorWhenTextSelected && widget && !widget->hasFocus())
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QStyle* oneCaretStyle() {
    static QPointer<OneCaretStyle> style;
    if (!style) {
        style = new OneCaretStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace

EntryBox::EntryBox(QWidget* parent) : QLineEdit(parent) {
    setStyle(oneCaretStyle());
    showSelection(false); // until the box has the focus
    // Every deactivation says which widget had the focus, so no box keeps an old answer.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (!now) focusedAtDeactivation = old == this;
    });
}

void EntryBox::focusInEvent(QFocusEvent* event) {
    showSelection(true);
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
        // A click into a box of an inactive window arrives as the window's activation.
        if (!focusedAtDeactivation) emit entered();
        break;
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        break;
    default:
        emit entered();
    }
    focusedAtDeactivation = false;
}

// A line edit drops its selection when it loses the focus; the box keeps it, so that Copy, Paste
// and the special characters act on what the learner selected after a button took the focus. As
// in any edit box, only the box with the focus shows its selection.
void EntryBox::focusOutEvent(QFocusEvent* event) {
    int start = selectionStart();
    int length = selectionLength();
    bool caretAtStart = hasSelectedText() && cursorPosition() == start;
    QLineEdit::focusOutEvent(event);
    showSelection(false);
    if (length <= 0) return;
    if (caretAtStart)
        setSelection(start + length, -length);
    else
        setSelection(start, length);
}

// A hidden selection is drawn in no colour of its own: its text as the rest.
void EntryBox::showSelection(bool shown) {
    QPalette colours = palette();
    const QPalette standard = QApplication::palette(this);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Highlight,
                         shown ? standard.color(group, QPalette::Highlight) : Qt::transparent);
        colours.setColor(group, QPalette::HighlightedText,
                         shown ? standard.color(group, QPalette::HighlightedText)
                               : colours.color(group, QPalette::Text));
    }
    setPalette(colours);
}

void EntryBox::showFromStart(const QString& text) {
    setText(text);
    setCursorPosition(0);
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
    emit keyDown(event->key(), event->modifiers());
    QLineEdit::keyPressEvent(event);
}

ClickPanel::ClickPanel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void ClickPanel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    pressed = event->button() == Qt::LeftButton;
}

void ClickPanel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    const bool click = pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed = false;
    if (click) emit clicked();
}

// Qt turns the second press of a double-click into this event; it starts no click.
void ClickPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    pressed = false;
    event->accept();
}

} // namespace drill
