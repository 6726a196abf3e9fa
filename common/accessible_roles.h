// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told a control is, where Qt's own guess misleads it, and the keys of
// the buttons that a key can press without taking the focus.
#pragma once

#include <QKeySequence>

class QAbstractButton;
class QWidget;

namespace flexoria {

// The window itself is told as a window (Qt tells a plain widget as a filler).
void tellAsWindow(QWidget* window);
// A panel that holds controls is told as a group inside its window: Qt tells a QFrame as a frame,
// which screen readers take for another, inactive window and then ignore what lies inside it.
void tellAsGroup(QWidget* panel);

// A notice that a screen reader speaks, its name, whenever it is shown.
void tellAsNotice(QWidget* notice);

// Gives a button its key: shown in its tooltip after the caption or `what`, and told to assistive
// technology as the key of its press action. The key itself is made a shortcut elsewhere, so that
// twin buttons can share one key and pressing it leaves the focus where it is.
void showKey(QAbstractButton* button, const QKeySequence& key, const QString& what = {});

} // namespace flexoria
