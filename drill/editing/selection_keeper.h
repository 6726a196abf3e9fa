// Keeps the selection of the window's entry boxes while the focus is elsewhere.
#pragma once

#include <QObject>

class QWidget;

namespace drill {

// A line edit drops its selection when it loses the focus; Copy and Paste act on a box after a
// click on a button has taken the focus from it, so each entry box of the window gets its
// selection back once its own focus-out handling is done. The caret stays where it was as before.
class SelectionKeeper : public QObject {
    Q_OBJECT
public:
    explicit SelectionKeeper(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window;
};

} // namespace drill
