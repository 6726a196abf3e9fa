// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the catalogue into the verb list when the window is first shown.
#include "form1.h"

#include "text/ansi.h"
#include "verbdata/messages.h"

#include <QComboBox>
#include <QFile>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QTime>

namespace drill {

void TForm1::GetData() {
    const std::string file = QFile::encodeName(catalogueFile).toStdString();
    if (givenCatalogue) {
        verbLines.adopt(std::move(*givenCatalogue));
        givenCatalogue.reset();
    } else if (!verbLines.load(file)) {
        dialogs->showError(QFile::decodeName(
            QByteArray::fromStdString(verbdata::withFullStop(verbdata::cannotOpenFile(file)))));
        RefreshEBoxes(); // no verb: the sheet stays hidden
        return;
    }
    if (!lineCountFits(verbLines.size())) dialogs->showInformation(fromAnsi(kLineCountMessage));
    QStringList entries;
    for (const std::string& entry : verbListEntries(verbLines))
        entries.append(fromAnsi(entry));
    sheet.emptyRevealPool();
    {
        // Selecting from code does not refill the sheet; the refill below does.
        QSignalBlocker blockVerbs(ComboBox1), blockTenses(ComboBox2);
        qobject_cast<QStringListModel*>(ComboBox1->model())->setStringList(entries);
        ComboBox1->setCurrentIndex(0);
        ComboBox2->setCurrentIndex(0);
    }
    RefreshEBoxes();
    sheet.seed(static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));
}

} // namespace drill
