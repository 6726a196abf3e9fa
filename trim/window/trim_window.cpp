// SPDX-License-Identifier: GPL-3.0-or-later
#include "trim_window.h"

#include "accessibility.h"
#include "common/font_substitutes.h"
#include "filter.h"
#include "gauge.h"
#include "verbdata/file_bytes.h"
#include "verbdata/messages.h"
#include "verbdata/save_file.h"
#include "verbdata/windows1252.h"
#include "wanted_list.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStringList>
#include <QTimer>

#include <algorithm>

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

// Drawn without smoothing: the stand-in's thin strokes, smoothed at these sizes, come out grey
// and make the buttons' captions look disabled.
QFont consolas(int pointSize) {
    QFont font = flexoria::windowsFont(QStringLiteral("Consolas"), pointSize);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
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

    Gauge1 = place(new Gauge(this), "Gauge1", 192, 8, 177, 20);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    Gauge1->setFormat(QStringLiteral("%p%"));
    Gauge1->setAlignment(Qt::AlignCenter);
    QPalette gaugeColours = Gauge1->palette();
    gaugeColours.setColor(QPalette::Highlight, Qt::blue);
    gaugeColours.setColor(QPalette::HighlightedText, Qt::white);
    gaugeColours.setColor(QPalette::Base, Qt::white);
    gaugeColours.setColor(QPalette::Text, Qt::black);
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
    // Read, not edited: read by the arrow keys, as a screen reader reads it; Tab leaves it.
    ksoOfficeMemo1->setReadOnly(true);
    ksoOfficeMemo1->setTextInteractionFlags(Qt::TextSelectableByKeyboard |
                                            Qt::TextSelectableByMouse);
    ksoOfficeMemo1->setTabChangesFocus(true);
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
    setUpKeys(*this);
}

TrimWindow::~TrimWindow() = default;

void TrimWindow::Button1Click() {
    verbdata::FileBytes list;
    if (!list.read(kListFile)) return reportError(verbdata::cannotOpenFile(kListFile));
    Memo1 = wantedLines(list.view());
    std::string().swap(Memo2);
    wantedPicks.clear();

    // The data file is read as a stream: only the picked records are held.
    const std::vector<std::string_view> wanted(Memo1.begin(), Memo1.end());
    const auto gauge = [this](int value) { setGauge(value); };
    std::optional<TrimResult> result = heldCatalogue
                                           ? trimBytes(wanted, heldCatalogue->view(), gauge)
                                           : trimFile(wanted, kDataFile, gauge);
    if (!result) return reportError(verbdata::cannotOpenFile(kDataFile));
    Memo2 = std::move(result->text);
    wantedPicks = std::move(result->picked);
    if (result->failedLine)
        return reportError(
            verbdata::listIndexOutOfBounds(static_cast<long long>(*result->failedLine)));
    Button2Click();
}

void TrimWindow::Button2Click() {
    const auto prepareNext =
        qScopeGuard([this] { QTimer::singleShot(0, this, &TrimWindow::prepareDialogs); });
    dialogs->askSavePathThen(this, [this](const QString& path) { saveTo(path); });
}

void TrimWindow::saveTo(const QString& path) {
    if (!writeOutput(path)) return reportError(verbdata::cannotCreateFile(path.toStdString()));
    dialogs->deliver(path);
    reportSaved();
}

void TrimWindow::holdCatalogue(verbdata::FileBytes bytes) {
    heldCatalogue = std::make_unique<verbdata::FileBytes>(std::move(bytes));
}

void TrimWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (firstPaintSeen) return;
    firstPaintSeen = true;
    QTimer::singleShot(0, this, &TrimWindow::prepareDialogs);
}

void TrimWindow::prepareDialogs() {
    dialogs->prepare(this);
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

// How many records were saved, which listed verbs were not found and how to drill the file; a
// warning when not all were found. The verbs are Windows-1252 text.
void TrimWindow::reportSaved() {
    const SavedMessage message = savedMessage(Memo1, wantedPicks);
    auto text = [](const std::string& ansi) {
        return QString::fromStdString(verbdata::utf8FromWindows1252(ansi));
    };
    QString shown = text(message.text);
    if (!message.howToDrill.empty()) shown += QStringLiteral("\n\n") + text(message.howToDrill);
    dialogs->showSaved(this, message.warning, shown, text(message.details));
}

// The output as saved, not copied: it stays in Memo2 while it is written.
QByteArray TrimWindow::outputText() const {
    return QByteArray::fromRawData(Memo2.data(), static_cast<qsizetype>(Memo2.size()));
}

// A failure leaves an existing file as it was. The folder's link to the installed catalogue is
// replaced by the saved file; a link of the user's own is written through.
bool TrimWindow::writeOutput(const QString& path) const {
    const QByteArray text = outputText();
    return !verbdata::saveFile(
        QFile::encodeName(path).toStdString(),
        std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
        QFile::encodeName(installedCatalogue).toStdString());
}

} // namespace trim
