// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes and windows centred on the screen, frame included.
#pragma once

#include <QMargins>
#include <QMessageBox>
#include <QPoint>
#include <QSize>

namespace flexoria {

// Centres a top-level window on its screen when asked, and again whenever the window manager's
// frame around it changes (it arrives only after the window is mapped), so that the window with
// its frame is centred. With an outer size, the window is first resized to have that size with
// its frame. Later moves and resizes by the user are left alone.
class ScreenPlacement : public QObject {
public:
    explicit ScreenPlacement(QWidget* window, QSize outerSize = {});
    void place();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMargins frameMargins() const;

    QWidget* window;
    QSize outerSize;
    bool placed = false;
    QMargins placedWith;
    QPoint target; // of the frame
    int corrections = 0;
};

// A modal message box with plain text (never read as HTML), centred on the screen once it has
// taken its size.
class CentredMessageBox : public QMessageBox {
public:
    CentredMessageBox(Icon icon, const QString& title, const QString& text,
                      QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    ScreenPlacement placement{this};
};

} // namespace flexoria
