// SPDX-License-Identifier: GPL-3.0-or-later
// The trim tool's page in the browser, where the program cannot read the learner's folder: its
// inputs, the list of wanted verbs (typed or opened from a file) and the catalogue (the site's or
// one the learner opens), beside the trim window. One window: the browser shows a program's
// first window over the whole page.
#pragma once

#include "verbdata/file_bytes.h"

#include <QWidget>

#include <optional>

class QLabel;
class QPlainTextEdit;

namespace trim {

class TrimWindow;

class TrimPage : public QWidget {
public:
    TrimPage();

    // The site's catalogue, once it is downloaded; a catalogue the learner has opened meanwhile
    // stays in use.
    void siteCatalogueArrived(std::optional<verbdata::FileBytes> catalogue);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void writeList();
    void openList();
    void openCatalogue();

    TrimWindow* trimWindow;
    QPlainTextEdit* wantedList;
    QLabel* catalogueName;
    bool ownCatalogue = false;
};

} // namespace trim
