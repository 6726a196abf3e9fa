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
    window->move(outer.topLeft()); // a window's position is that of its frame
}

bool ScreenPlacement::eventFilter(QObject* watched, QEvent* event) {
    const bool framed = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (watched == window && framed && placed && frameMargins() != placedWith) place();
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
