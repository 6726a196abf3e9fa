// SPDX-License-Identifier: GPL-3.0-or-later
#include "trim_page.h"

#include "trim_window.h"
#include "verbdata/windows1252.h"
#include "wanted_list.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace trim {

namespace {

const char* const kListFile = "listin.txt";

// The lines as the tool reads them from a file (UTF-8 or Windows-1252), for the edit box.
QString listText(const QByteArray& bytes) {
    QStringList lines;
    for (const std::string& line :
         wantedLines(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        lines << QString::fromStdString(verbdata::utf8FromWindows1252(line));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

TrimPage::TrimPage() {
    setObjectName(QStringLiteral("TrimPage"));
    setWindowTitle(QStringLiteral("Flexoria Trim"));
    auto* inputs = new QWidget(this);
    inputs->setGeometry(10, 10, 360, 300);
    auto* layout = new QVBoxLayout(inputs);
    auto* listCaption = new QLabel(
        QStringLiteral("The verbs to pick, one infinitive a line (listin.txt):"), inputs);
    listCaption->setWordWrap(true);
    layout->addWidget(listCaption);
    wantedList = new QPlainTextEdit(inputs);
    wantedList->setObjectName(QStringLiteral("wantedList"));
    layout->addWidget(wantedList);
    auto* openListButton = new QPushButton(QStringLiteral("Open a list\u2026"), inputs);
    openListButton->setObjectName(QStringLiteral("openList"));
    layout->addWidget(openListButton);
    catalogueName =
        new QLabel(QStringLiteral("Catalogue: downloading Verb12Data.txt\u2026"), inputs);
    catalogueName->setObjectName(QStringLiteral("catalogueName"));
    catalogueName->setTextFormat(Qt::PlainText);
    catalogueName->setWordWrap(true);
    layout->addWidget(catalogueName);
    auto* openCatalogueButton = new QPushButton(QStringLiteral("Open a catalogue\u2026"), inputs);
    openCatalogueButton->setObjectName(QStringLiteral("openCatalogue"));
    layout->addWidget(openCatalogueButton);
    trimWindow = new TrimWindow(std::make_unique<StandardDialogs>(), this);

    connect(wantedList, &QPlainTextEdit::textChanged, this, &TrimPage::writeList);
    connect(openListButton, &QPushButton::clicked, this, &TrimPage::openList);
    connect(openCatalogueButton, &QPushButton::clicked, this, &TrimPage::openCatalogue);
}

// The trim window is placed as on the desktop as it is first shown; here it goes beside the
// inputs.
void TrimPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    trimWindow->move(390, 10);
}

void TrimPage::siteCatalogueArrived(std::optional<verbdata::FileBytes> catalogue) {
    if (ownCatalogue) return;
    if (catalogue) trimWindow->holdCatalogue(std::move(*catalogue));
    catalogueName->setText(catalogue
                               ? QStringLiteral("Catalogue: Verb12Data.txt of this site")
                               : QStringLiteral("Catalogue: Verb12Data.txt could not be had"));
}

// The list as the tool reads it: "listin.txt", in UTF-8, rewritten at every change.
void TrimPage::writeList() {
    QFile list(QString::fromLatin1(kListFile));
    if (list.open(QIODevice::WriteOnly | QIODevice::Truncate))
        list.write(wantedList->toPlainText().toUtf8());
}

// A list in UTF-8 or Windows-1252, as the tool reads either.
void TrimPage::openList() {
    QFileDialog::getOpenFileContent(QStringLiteral("Lists of verbs (*.txt);;All files (*)"),
                                    [this](const QString& name, const QByteArray& content) {
                                        if (!name.isEmpty())
                                            wantedList->setPlainText(listText(content));
                                    });
}

void TrimPage::openCatalogue() {
    QFileDialog::getOpenFileContent(
        QStringLiteral("Verb catalogues (*.txt);;All files (*)"),
        [this](const QString& name, const QByteArray& content) {
            if (name.isEmpty()) return;
            ownCatalogue = true;
            trimWindow->holdCatalogue(verbdata::FileBytes(
                std::string_view(content.constData(), static_cast<std::size_t>(content.size()))));
            catalogueName->setText(QStringLiteral("Catalogue: %1").arg(name));
        });
}

} // namespace trim
