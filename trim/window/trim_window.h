// SPDX-License-Identifier: GPL-3.0-or-later
// The trim tool's window: "Trim" picks the wanted verbs' records out of the data file, shows
// the progress on a gauge and saves them under a name the user chooses; "H" shows a help panel.
#pragma once

#include "common/message_box.h"
#include "dialogs.h"
#include "verbdata/file_bytes.h"

#include <QWidget>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace trim {

class TrimWindow : public QWidget {
    Q_OBJECT

public:
    explicit TrimWindow(std::unique_ptr<TrimDialogs> dialogs = std::make_unique<StandardDialogs>(),
                        QWidget* parent = nullptr);
    ~TrimWindow() override;

    // The wanted list of the last run, as read from "listin.txt".
    const std::vector<std::string>& wantedList() const { return Memo1; }
    // The output of the last run as it is saved: whole records, CR LF after every line.
    const std::string& output() const { return Memo2; }

    // "Trim": loads both files, picks the records and ends with the save step.
    void Button1Click();
    // The save step: asks for a file name and writes the output there.
    void Button2Click();
    // The installed catalogue: a save over a link to it replaces the link, not the catalogue.
    void setInstalledCatalogue(const QString& path) { installedCatalogue = path; }
    // A data file held in memory, read in place of "Verb12Data.txt" (in the browser, where the
    // catalogue is downloaded or picked by the learner).
    void holdCatalogue(verbdata::FileBytes bytes);

    // "H" and "Close": show and hide the help panel.
    void ksoOfficeButton1Click();
    void ksoOfficeButton2Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Builds the next save's dialog while the window waits: once it is first painted, and after
    // each save step.
    void prepareDialogs();
    void setGauge(int value);
    void reportError(const std::string& message);
    void reportSaved();
    void saveTo(const QString& path);
    QByteArray outputText() const;
    bool writeOutput(const QString& path) const;

    QPushButton* Button1;
    QProgressBar* Gauge1;
    QLabel* Label1;
    QPushButton* ksoOfficeButton1;
    QFrame* Panel1;
    QPlainTextEdit* ksoOfficeMemo1;
    QPushButton* ksoOfficeButton2;

    std::unique_ptr<TrimDialogs> dialogs;
    bool firstPaintSeen = false;
    QString installedCatalogue;
    std::unique_ptr<verbdata::FileBytes> heldCatalogue;
    // The wanted lines and the output; how many records each wanted line picked.
    std::vector<std::string> Memo1;
    std::string Memo2;
    std::vector<std::size_t> wantedPicks;
    // Places the window with its frame, 463 x 230 pixels, at 403, 337 as it is first shown.
    flexoria::ScreenPlacement placement{this, {463, 230}, QPoint(403, 337)};
};

} // namespace trim
