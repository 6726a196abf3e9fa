// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_box.h"

#include <QEvent>
#include <QScreen>
#include <QWindow>

namespace flexoria {

ScreenPlacement::ScreenPlacement(QWidget* window_, QSize outerSize_,
                                 std::optional<QPoint> framePosition_)
    : QObject(window_), window(window_), outerSize(outerSize_), framePosition(framePosition_) {
    window->installEventFilter(this);
}

QMargins ScreenPlacement::frameMargins() const {
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

void ScreenPlacement::place() {
    const QMargins frame = frameMargins();
    stage = frame.isNull() ? Stage::AwaitingFrame : Stage::Placed;
    if (outerSize.isValid()) window->resize(outerSize.shrunkBy(frame));
    QRect outer(QPoint(), window->size().grownBy(frame));
    if (framePosition)
        outer.moveTopLeft(*framePosition);
    else
        outer.moveCenter(window->screen()->availableGeometry().center());
    // Where the frame became known after the window was placed without it, Qt may already hold
    // the target as the window's position, from the move made then, and would ask for no move
    // at all: a step beside it first makes the move a real one.
    if (!frame.isNull() && window->pos() == outer.topLeft())
        window->move(outer.topLeft() + QPoint(1, 0));
    window->move(outer.topLeft());
    // A framed window is placed by its frame; the window manager may take a window's own
    // position for that of its client area.
    if (QWindow* handle = window->windowHandle(); handle && !frame.isNull())
        handle->setFramePosition(outer.topLeft());
}

// The window is placed as it is first shown, before it is mapped. The frame is known once the
// window manager has framed the mapped window, by its first paint at the latest; a window that has
// meanwhile left its normal state is not placed again.
bool ScreenPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window) return false;
    if (stage == Stage::Unplaced && event->type() == QEvent::Show) place();
    if (stage != Stage::AwaitingFrame) return false;
    switch (event->type()) {
    case QEvent::WindowStateChange:
        if (window->windowState() != Qt::WindowNoState) stage = Stage::Placed;
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Paint:
    case QEvent::WindowActivate:
        if (!frameMargins().isNull()) place();
        break;
    default:
        break;
    }
    return false;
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
