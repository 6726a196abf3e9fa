// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_box.h"

#include <QEvent>
#include <QScreen>
#include <QWindow>

namespace flexoria {

ScreenPlacement::ScreenPlacement(QWidget* window_, QSize outerSize_)
    : QObject(window_), window(window_), outerSize(outerSize_) {
    window->installEventFilter(this);
}

QMargins ScreenPlacement::frameMargins() const {
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

void ScreenPlacement::place() {
    placed = true;
    placedWith = frameMargins();
    if (outerSize.isValid()) window->resize(outerSize.shrunkBy(placedWith));
    QRect outer(QPoint(), window->size().grownBy(placedWith));
    outer.moveCenter(window->screen()->availableGeometry().center());
    // A framed window is placed by its frame; the window manager may take a window's own
    // position for that of its client area.
    target = outer.topLeft();
    corrections = 0;
    window->move(target);
    if (QWindow* handle = window->windowHandle(); handle && !placedWith.isNull())
        handle->setFramePosition(target);
}

// The frame's size is known once the window manager has framed the mapped window, by its first
// paint at the latest.
bool ScreenPlacement::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Paint:
    case QEvent::WindowActivate:
        if (watched != window || !placed) break;
        if (frameMargins() != placedWith)
            place();
        else if (event->type() == QEvent::Move && !placedWith.isNull() &&
                 window->frameGeometry().topLeft() != target && corrections++ < 3)
            window->windowHandle()->setFramePosition(target); // taken as the client's position
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

CentredMessageBox::CentredMessageBox(Icon icon, const QString& title, const QString& text,
                                     QWidget* parent)
    : QMessageBox(icon, title, text, QMessageBox::Ok, parent) {
    setTextFormat(Qt::PlainText);
}

// The box takes its final size as it is shown; only then can it be centred.
void CentredMessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    placement.place();
}

} // namespace flexoria
