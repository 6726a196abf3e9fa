// SPDX-License-Identifier: GPL-3.0-or-later
// Flexoria in the browser: the drill on the site's catalogue, downloaded compressed, or on one
// the learner picks ("flexoria.html?choose"). The desktop's twin is main.cpp.
#include "common/font_substitutes.h"
#include "common/message_box.h"
#include "common/page.h"
#include "verbdata/download.h"
#include "window/form1.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

drill::TForm1* newDrill() {
    auto* form = new drill::TForm1;
    form->setAttribute(Qt::WA_DeleteOnClose);
    return form;
}

// Shows the drill on the bytes, or, without them, on "Verb12Data.txt", which the page does not
// hold: GetData then reports that it cannot open it, as the desktop does for a missing file.
void showDrill(drill::TForm1* form, std::optional<verbdata::FileBytes> catalogue,
               const QString& name) {
    if (catalogue) form->setCatalogue(std::move(*catalogue));
    if (!name.isEmpty()) form->setWindowTitle(QStringLiteral("%1 \u2014 Flexoria").arg(name));
    form->show();
    flexoria::announceShown();
}

// The browser shows its file picker only for a click: the learner clicks to open it, as often
// as it takes. The file's bytes are copied once into the catalogue's memory; Qt's copy goes when
// the drill starts.
void askForCatalogue() {
    auto* ask = new QWidget;
    ask->setObjectName(QStringLiteral("chooseCatalogue"));
    ask->setAttribute(Qt::WA_DeleteOnClose);
    ask->setWindowTitle(QStringLiteral("Drill a Catalogue"));
    auto* layout = new QVBoxLayout(ask);
    layout->addWidget(new QLabel(QStringLiteral("Choose the verb catalogue to drill."), ask));
    auto* open = new QPushButton(QStringLiteral("Open\u2026"), ask);
    open->setObjectName(QStringLiteral("openCatalogue"));
    layout->addWidget(open);
    QObject::connect(open, &QPushButton::clicked, ask, [ask] {
        QFileDialog::getOpenFileContent(
            QStringLiteral("Verb catalogues (*.txt);;All files (*)"),
            [ask](const QString& name, const QByteArray& content) {
                if (name.isEmpty()) return;
                ask->close();
                showDrill(newDrill(),
                          verbdata::FileBytes(std::string_view(
                              content.constData(), static_cast<std::size_t>(content.size()))),
                          name);
            });
    });
    new flexoria::ScreenPlacement(ask);
    ask->show();
    flexoria::announceShown();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Flexoria"));
    flexoria::addBundledFonts();
    flexoria::installFontSubstitutes();
    if (flexoria::pageAsks("choose")) {
        askForCatalogue();
    } else {
        // The window is built while the catalogue is still on its way.
        drill::TForm1* form = newDrill();
        verbdata::downloadCompressed("Verb12Data.txt.gz",
                                     [form](std::optional<verbdata::FileBytes> catalogue) {
                                         showDrill(form, std::move(catalogue), {});
                                     });
    }
    return QApplication::exec();
}
