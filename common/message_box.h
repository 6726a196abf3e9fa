// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes and windows placed on the screen, frame included.
#pragma once

#include <QMargins>
#include <QMessageBox>
#include <QPoint>
#include <QSize>

#include <optional>

namespace flexoria {

// Places a top-level window when it is first shown: with its frame centred on its screen, or
// with its frame's top-left corner at a given position. With an outer size, the window is first
// resized to have that size with its frame. A window manager frames a window only after it is
// mapped; when the frame becomes known, the window is placed once more. That is all: moves,
// resizes and maximising by the user or the window manager afterwards are left alone.
class ScreenPlacement : public QObject {
public:
    explicit ScreenPlacement(QWidget* window, QSize outerSize = {},
                             std::optional<QPoint> framePosition = {});
    // Places the window now; for a window that takes its size only in its own show handler.
    void place();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Stage { Unplaced, AwaitingFrame, Placed };
    QMargins frameMargins() const;

    QWidget* window;
    QSize outerSize;
    std::optional<QPoint> framePosition;
    Stage stage = Stage::Unplaced;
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

// Shows a CentredMessageBox with one OK button, the default where `okIsDefault`, and the
// details, when there are any, behind a button. On the desktop it returns once the box is
// closed; in the browser, which cannot wait for a box, the box stays open over its window while
// the program goes on, and is deleted when it is closed.
void showMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                    QWidget* parent = nullptr, const QString& details = {},
                    bool okIsDefault = false);

} // namespace flexoria
