#include "entry_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace drill {

void EntryBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        break;
    default:
        emit entered();
    }
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
    emit keyDown(event->key(), event->modifiers());
    QLineEdit::keyPressEvent(event);
}

ClickPanel::ClickPanel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void ClickPanel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) emit clicked();
}

} // namespace drill
