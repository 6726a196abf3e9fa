// SPDX-License-Identifier: GPL-3.0-or-later
#include "trim_window.h"

#include "accessibility.h"
#include "common/font_substitutes.h"
#include "filter.h"
#include "verbdata/messages.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace trim {

namespace {

const char* const kListFile = "listin.txt";
const char* const kDataFile = "Verb12Data.txt";

// Some lines end in a blank, and two have two blanks after a full stop.
const char* const kHelpLines[] = {
    "1. The list of desired verbs must be named 'listin.txt'. I put 'listin.txt',",
    "'Verb12Data.txt', and FlexoriaTrim.exe in the same directory.",
    "2. I run FlexoriaTrim.exe, and press the 'Trim' button.",
    "3. When the Save dialog appears, I save the resulting file as 'out.txt' or anything ",
    "easy to remember.",
    "4. I dismiss FlexoriaTrim.exe and rename the files.  The original 'Verb12Data.txt' file ",
    "I rename 'Verb12Databak.txt' or similar.  The 'out.txt' file I rename ",
    "'Verb12Data.txt'.",
    "5. I move the new 'Verb12Data.txt' file into the Flexoria.exe directory. ",
};

QFont consolas(int pointSize) {
    return flexoria::windowsFont(QStringLiteral("Consolas"), pointSize);
}

template <typename W>
W* place(W* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

} // namespace

TrimWindow::TrimWindow(std::unique_ptr<TrimDialogs> dialogs, QWidget* parent)
    : QWidget(parent), dialogs(std::move(dialogs)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Flexoria Trim"));
    setFont(flexoria::windowsFont(QStringLiteral("MS Sans Serif"), 8));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    Button1 = place(new QPushButton(QStringLiteral("Trim"), this), "Button1", 24, 8, 75, 25);
    Button1->setFont(consolas(12));

    Gauge1 = place(new QProgressBar(this), "Gauge1", 192, 8, 177, 20);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    Gauge1->setFormat(QStringLiteral("%p%"));
    Gauge1->setAlignment(Qt::AlignCenter);
    QPalette gaugeColours = Gauge1->palette();
    gaugeColours.setColor(QPalette::Highlight, Qt::blue);
    gaugeColours.setColor(QPalette::Base, Qt::white);
    Gauge1->setPalette(gaugeColours);

    Label1 = place(new QLabel(QStringLiteral("Progress"), this), "Label1", 244, 32, 72, 19);
    Label1->setFont(consolas(12));
    Label1->setAlignment(Qt::AlignCenter);

    ksoOfficeButton1 =
        place(new QPushButton(QStringLiteral("H"), this), "ksoOfficeButton1", 439, 1, 16, 16);
    ksoOfficeButton1->setFont(consolas(8));

    Panel1 = place(new QFrame(this), "Panel1", 3, 3, 450, 190);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken); // etched
    Panel1->setAutoFillBackground(true);
    Panel1->hide();

    ksoOfficeMemo1 = place(new QPlainTextEdit(Panel1), "ksoOfficeMemo1", 20, 16, 417, 146);
    ksoOfficeMemo1->setFont(flexoria::windowsFont(QStringLiteral("Franklin Gothic Medium"), 8));
    ksoOfficeMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ksoOfficeMemo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QStringList help;
    for (const char* line : kHelpLines)
        help << QString::fromLatin1(line);
    ksoOfficeMemo1->setPlainText(help.join(QLatin1Char('\n')));

    ksoOfficeButton2 = place(new QPushButton(QStringLiteral("Close"), Panel1), "ksoOfficeButton2",
                             190, 167, 75, 19);
    ksoOfficeButton2->setFont(consolas(8));

    Button1->setFocus();

    connect(Button1, &QPushButton::clicked, this, &TrimWindow::Button1Click);
    connect(ksoOfficeButton1, &QPushButton::clicked, this, &TrimWindow::ksoOfficeButton1Click);
    connect(ksoOfficeButton2, &QPushButton::clicked, this, &TrimWindow::ksoOfficeButton2Click);
    setUpAccessibility(*this);
}

TrimWindow::~TrimWindow() = default;

void TrimWindow::Button1Click() {
    verbdata::FileBytes wanted;
    if (!wanted.read(kListFile)) return reportError(verbdata::cannotOpenFile(kListFile));
    std::vector<std::string_view> wantedLines = verbdata::splitLines(wanted.view());
    Memo1.assign(wantedLines.begin(), wantedLines.end());
    Memo2.clear();
    if (!workLines.load(kDataFile)) return reportError(verbdata::cannotOpenFile(kDataFile));

    wantedLines.assign(Memo1.begin(), Memo1.end());
    TrimResult result = trimRecords(wantedLines, workLines, [this](int value) { setGauge(value); });
    Memo2 = std::move(result.lines);
    if (result.failedLine)
        return reportError(
            verbdata::listIndexOutOfBounds(static_cast<long long>(*result.failedLine)));
    Button2Click();
}

void TrimWindow::Button2Click() {
    std::optional<QString> path = dialogs->askSavePath(this);
    if (!path) return;
    if (!writeOutput(*path)) reportError(verbdata::cannotCreateFile(path->toStdString()));
}

void TrimWindow::ksoOfficeButton1Click() {
    Panel1->raise();
    Panel1->show();
}

void TrimWindow::ksoOfficeButton2Click() {
    Panel1->hide();
}

void TrimWindow::setGauge(int value) {
    // The bar repaints itself at once when the shown value changes, so it moves while the run
    // holds the event loop.
    Gauge1->setValue(std::clamp(value, Gauge1->minimum(), Gauge1->maximum()));
}

// The messages hold plain ASCII and file paths in the file system's encoding (UTF-8).
void TrimWindow::reportError(const std::string& message) {
    dialogs->showError(this, QString::fromStdString(verbdata::withFullStop(message)));
}

// The output as saved: every line followed by CR LF.
QByteArray TrimWindow::outputText() const {
    std::size_t size = 0;
    for (std::string_view line : Memo2)
        size += line.size() + 2;
    QByteArray text;
    text.reserve(static_cast<qsizetype>(size));
    for (std::string_view line : Memo2) {
        text.append(line.data(), static_cast<qsizetype>(line.size()));
        text.append("\r\n", 2);
    }
    return text;
}

namespace {

// Writes the text with QSaveFile: into a temporary file beside the target, which replaces the
// target only once all is written. Unbuffered, so that a short write (a full disk) shows in what
// write() returns.
bool saveWhole(const QString& path, const QByteArray& text) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
           file.write(text) == text.size() && file.commit();
}

// Replaces a symbolic link with a file of its own: saved under a new name beside the link, then
// renamed over it. The file the link points to (in a user folder, the catalogue every user
// shares) stays as it was.
bool replaceLink(const QString& link, const QByteArray& text) {
    QString fresh;
    do
        fresh = QStringLiteral("%1.%2.part")
                    .arg(link)
                    .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    while (QFileInfo(fresh).exists() || QFileInfo(fresh).isSymLink());
    if (saveWhole(fresh, text) &&
        ::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(link).constData()) == 0)
        return true;
    QFile::remove(fresh);
    return false;
}

} // namespace

// A failure leaves an existing file as it was. A device or a pipe cannot be replaced (renaming
// would put a plain file in its place) and is written directly; a symbolic link is replaced, not
// written through.
bool TrimWindow::writeOutput(const QString& path) const {
    const QByteArray text = outputText();
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        QFile device(path);
        return device.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
               device.write(text) == text.size();
    }
    return target.isSymLink() ? replaceLink(path, text) : saveWhole(path, text);
}

} // namespace trim
