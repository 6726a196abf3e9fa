#include "selection_keeper.h"

#include "window/entry_box.h"

#include <QApplication>
#include <QEvent>

namespace drill {

// The boxes are created after this keeper, so it watches the focus-out events of the whole
// application and picks out the window's own entry boxes.
SelectionKeeper::SelectionKeeper(QWidget& window_) : window(window_) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool SelectionKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusOut) return false;
    auto* box = qobject_cast<EntryBox*>(watched);
    if (!box || !window.isAncestorOf(box) || !box->hasSelectedText()) return false;

    int start = box->selectionStart();
    int length = box->selectionLength();
    bool caretAtStart = box->cursorPosition() == start;
    static_cast<QObject*>(box)->event(event); // the box's own handling, which deselects
    if (caretAtStart)
        box->setSelection(start + length, -length);
    else
        box->setSelection(start, length);
    return true;
}

} // namespace drill
