// SPDX-License-Identifier: GPL-3.0-or-later
// A one-line edit box that reports when it receives the focus and each key pressed in it.
#pragma once

#include <QLabel>
#include <QLineEdit>

namespace drill {

class EntryBox : public QLineEdit {
    Q_OBJECT
public:
    explicit EntryBox(QWidget* parent = nullptr);

    // Sets the text with the caret before its first letter, so that a text wider than the box is
    // shown from its start.
    void showFromStart(const QString& text);

signals:
    // The focus came into the box: a click, Tab or Shift+Tab, or focus set by code. Not sent when
    // the window merely becomes active again with the focus where it was, or a popup closes.
    void entered();
    // Sent before the box handles the key itself.
    void keyDown(int key, Qt::KeyboardModifiers modifiers);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showSelection(bool shown);

    // Whether the box had the focus when the program's window was last deactivated: the focus
    // coming back with the window is then no new entry.
    bool focusedAtDeactivation = false;
};

// A framed panel with a centred plain-text caption that never takes the focus. A click is a press
// and a release of the left button inside it; the second press of a double-click is no click.
class ClickPanel : public QLabel {
    Q_OBJECT
public:
    explicit ClickPanel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressed = false;
};

} // namespace drill
