// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/font_substitutes.h"
#include "trim_window.h"
#include "verbdata/format.h"
#include "verbdata/testing/permissions.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>
#include <functional>

using trim::TrimWindow;

namespace {

// Answers the save dialog from a script and records the error reports and the messages after a
// save.
class ScriptedDialogs : public trim::TrimDialogs {
public:
    struct Saved {
        bool warning;
        QString text;
        QString details;
    };
    std::optional<QString> savePath;
    std::function<void()> whenAsked;
    int saveAsked = 0;
    QStringList errors;
    QList<Saved> saved;

    std::optional<QString> askSavePath(QWidget*) override {
        ++saveAsked;
        if (whenAsked) whenAsked();
        return savePath;
    }
    void showError(QWidget*, const QString& message) override { errors << message; }
    void showSaved(QWidget*, bool warning, const QString& text, const QString& details) override {
        saved << Saved{warning, text, details};
    }
};

// The lines of one record: its first line with kind code and infinitive, then lines that name
// it, one of them with a Windows-1252 umlaut.
QByteArrayList record(const char* kind, const char* infinitive, const char* tag) {
    QByteArrayList lines{QByteArray::fromStdString(verbdata::makeLine(kind, infinitive))};
    for (int i = 1; i < verbdata::kRecordLines; ++i)
        lines << QByteArray(tag) + " line " + QByteArray::number(i) + (i == 7 ? " \xe4" : "");
    return lines;
}

const QByteArrayList R0 = record("refl", "sich waschen", "R0");
const QByteArrayList R1 = record("nons", "waschen", "R1");
const QByteArrayList R2 = record("nons", "lesen", "R2");
const QByteArrayList R3 = record("nons", "waschen", "R3");
const QByteArrayList kData = R0 + R1 + R2 + R3;
const QByteArrayList UEBEN = record("nons",
                                    "\xfc"
                                    "ben",
                                    "U");
const QByteArrayList MOEGEN = record("nons", "m\xf6gen", "M");
const QByteArrayList SETZEN = record("sepa", "setzen", "S");
const QByteArrayList SICH_SETZEN = record("refl", "sich setzen", "SS");

QByteArray withLineEnds(const QByteArrayList& lines, const QByteArray& end) {
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + end;
    return text;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

std::size_t lineCount(const std::string& output) {
    return static_cast<std::size_t>(QByteArray::fromStdString(output).count("\r\n"));
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class TrimWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<TrimWindow> window;

    QString path(const QString& name) const { return dir->filePath(name); }
    template <typename W> W* control(const char* name) {
        W* w = window->findChild<W*>(QString::fromLatin1(name));
        if (!w) qFatal("no control %s", name);
        return w;
    }
    QProgressBar* gauge() { return control<QProgressBar>("Gauge1"); }
    void clickTrim() { QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton); }
    void writeInputs(const QByteArray& wanted, const QByteArray& data) {
        writeFile(path("listin.txt"), wanted);
        writeFile(path("Verb12Data.txt"), data);
    }
    // Every gauge value painted until the save dialog is asked for.
    QList<int> paintedUntilSave();

private slots:
    void initTestCase() {
        QApplication::setApplicationDisplayName(QStringLiteral("Flexoria Trim"));
        flexoria::installFontSubstitutes(); // as the program does before its window
    }
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        QVERIFY(QDir::setCurrent(dir->path()));
        auto scripted = std::make_unique<ScriptedDialogs>();
        dialogs = scripted.get();
        window = std::make_unique<TrimWindow>(std::move(scripted));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() {
        window.reset();
        QDir::setCurrent(QDir::tempPath());
        dir.reset();
    }

    void layoutAndStartState();
    void gaugeFillsBlueOnWhite();
    void helpPanelCoversTheWindowAndChangesNothingElse();
    void trimRunShowsProgressAndSavesRecordsWithCrLf_data();
    void trimRunShowsProgressAndSavesRecordsWithCrLf();
    void emptyWantedListSavesAnEmptyFileAndLeavesTheGauge();
    void failuresReportAndKeepTheirState_data();
    void failuresReportAndKeepTheirState();
    void savedMessageNamesTheVerbsNotFound_data();
    void savedMessageNamesTheVerbsNotFound();
    void cancelWritesAndReportsNothing();
    void keysTrimAndOpenAReadOnlyHelpThatTabLeaves();
    void failedSaveLeavesAnExistingFileUntouched_data();
    void failedSaveLeavesAnExistingFileUntouched();
    void savingOverALinkReplacesTheLinkOnly_data();
    void savingOverALinkReplacesTheLinkOnly();
    void standardDialogsSaveAndReport();
    void heldCatalogueTrimsAsTheFile_data();
    void heldCatalogueTrimsAsTheFile();
};

QList<int> TrimWindowTest::paintedUntilSave() {
    struct PaintSpy : QObject {
        QProgressBar* bar;
        QList<int> values;
        explicit PaintSpy(QProgressBar* b) : bar(b) { bar->installEventFilter(this); }
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) values << bar->value();
            return false;
        }
    } spy(gauge());
    QList<int> painted;
    dialogs->whenAsked = [&] { painted = spy.values; };
    clickTrim();
    dialogs->whenAsked = nullptr;
    return painted;
}

void TrimWindowTest::layoutAndStartState() {
    QCOMPARE(window->windowTitle(), QStringLiteral("Flexoria Trim"));
    // The window's outer size, frame included, at its place on the screen.
    QCOMPARE(window->frameGeometry(), QRect(403, 337, 463, 230));
    QCOMPARE(window->font().family(), QStringLiteral("MS Sans Serif"));
    struct Control {
        const char* name;
        QRect place;
        QString text;
        QString family;
        int points;
    };
    const Control controls[] = {
        {"Button1", {24, 8, 75, 25}, "Trim", "Consolas", 12},
        {"Gauge1", {192, 8, 177, 20}, "0%", "MS Sans Serif", 8},
        {"Label1", {244, 32, 72, 19}, "Progress", "Consolas", 12},
        {"ksoOfficeButton1", {439, 1, 16, 16}, "H", "Consolas", 8},
        {"Panel1", {3, 3, 450, 190}, "", "MS Sans Serif", 8},
        {"ksoOfficeMemo1", {20, 16, 417, 146}, "", "Franklin Gothic Medium", 8},
        {"ksoOfficeButton2", {190, 167, 75, 19}, "Close", "Consolas", 8},
    };
    for (const Control& c : controls) {
        QWidget* w = control<QWidget>(c.name);
        QCOMPARE(w->geometry(), c.place);
        QCOMPARE(w->font().family(), c.family);
        QCOMPARE(w->font().pointSize(), c.points);
        QString text = w->property("text").toString();
        QCOMPARE(text, c.text);
    }
    QCOMPARE(gauge()->minimum(), 0);
    QCOMPARE(gauge()->maximum(), 100);
    QCOMPARE(control<QLabel>("Label1")->alignment(), Qt::AlignCenter);
    QVERIFY(!control<QWidget>("Panel1")->isVisible());
    QCOMPARE(control<QWidget>("ksoOfficeMemo1")->parentWidget(), control<QWidget>("Panel1"));
    QCOMPARE(window->focusWidget(), control<QWidget>("Button1"));

    const QStringList help = {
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
    auto* memo = control<QPlainTextEdit>("ksoOfficeMemo1");
    QCOMPARE(memo->toPlainText().split(QLatin1Char('\n')), help);
    QVERIFY(memo->isReadOnly()); // read, not edited; Tab leaves it
    QVERIFY(memo->tabChangesFocus());
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

void TrimWindowTest::helpPanelCoversTheWindowAndChangesNothingElse() {
    auto* help = control<QPushButton>("ksoOfficeButton1");
    auto* panel = control<QWidget>("Panel1");
    QPoint helpCentre = help->geometry().center();
    QTest::mouseClick(help, Qt::LeftButton);
    QVERIFY(panel->isVisible());
    QVERIFY(panel->isAncestorOf(window->childAt(helpCentre)));
    QVERIFY(panel->isAncestorOf(window->childAt(control<QWidget>("Button1")->geometry().center())));
    // The help text's lines were broken to the memo's width: each shows as one line.
    auto* memo = control<QPlainTextEdit>("ksoOfficeMemo1");
    QCoreApplication::processEvents(); // the memo takes its width as it is shown
    QStringList wrapped;
    for (QTextBlock line = memo->document()->begin(); line.isValid(); line = line.next())
        if (line.layout()->lineCount() != 1) wrapped << QString::number(line.blockNumber() + 1);
    QVERIFY2(wrapped.isEmpty(),
             qPrintable(memo->font().toString() + ": lines " + wrapped.join(", ")));
    QTest::mouseClick(control<QPushButton>("ksoOfficeButton2"), Qt::LeftButton);
    QVERIFY(!panel->isVisible());
    QCOMPARE(window->childAt(helpCentre), help);
    QCOMPARE(gauge()->value(), 0);
    QCOMPARE(dialogs->saveAsked, 0);
}

void TrimWindowTest::trimRunShowsProgressAndSavesRecordsWithCrLf_data() {
    QTest::addColumn<QByteArray>("wanted");
    QTest::addColumn<QList<int>>("painted");
    QTest::addColumn<QByteArrayList>("saved");
    QTest::newRow("one line") << QByteArray("lesen") << QList<int>{100} << R2;
    QTest::newRow("three lines, a verb twice") << QByteArray("waschen\r\nlesen\r\nwaschen\r\n")
                                               << QList<int>{34, 67, 100} << R0 + R3 + R2 + R0 + R3;
    QTest::newRow("four lines with blanks, an absent verb and an empty line")
        << QByteArray(" \tlesen \ngehen\n\nLesen") << QList<int>{26, 51, 76, 100} << R2;
}

void TrimWindowTest::trimRunShowsProgressAndSavesRecordsWithCrLf() {
    QFETCH(QByteArray, wanted);
    QFETCH(QList<int>, painted);
    QFETCH(QByteArrayList, saved);
    writeInputs(wanted, withLineEnds(kData, "\n"));
    writeFile(path("out.txt"), QByteArray(20000, 'x')); // replaced whole
    dialogs->savePath = path("out.txt");

    QCOMPARE(paintedUntilSave(), painted);
    QCOMPARE(dialogs->saveAsked, 1);
    QCOMPARE(dialogs->errors, QStringList());
    QCOMPARE(readFile(path("out.txt")), withLineEnds(saved, "\r\n"));
    QCOMPARE(gauge()->text(), QStringLiteral("100%"));
    QCOMPARE(window->wantedList().size(), static_cast<std::size_t>(painted.size()));
    QCOMPARE(lineCount(window->output()), static_cast<std::size_t>(saved.size()));
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files).size(), 3); // no temporary file left
}

void TrimWindowTest::emptyWantedListSavesAnEmptyFileAndLeavesTheGauge() {
    writeInputs("", withLineEnds(kData, "\r\n"));
    dialogs->savePath = path("empty.txt");
    QCOMPARE(paintedUntilSave(), QList<int>());
    QCOMPARE(gauge()->value(), 0);
    QVERIFY(QFile::exists(path("empty.txt")));
    QCOMPARE(readFile(path("empty.txt")), QByteArray());
}

void TrimWindowTest::failuresReportAndKeepTheirState_data() {
    QTest::addColumn<QByteArray>("wanted"); // "-" for no file
    QTest::addColumn<QByteArray>("data");   // "-" for no file, "fifo" for a named pipe
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("wantedAfter");
    QTest::addColumn<int>("outputAfter");
    QTest::addColumn<int>("gaugeAfter");
    // Each row starts from a completed run that picked "lesen" (one record, gauge at 100).
    const QByteArray good = withLineEnds(kData, "\r\n");
    QTest::newRow("no wanted list") << QByteArray("-") << good << "Cannot open file listin.txt."
                                    << QStringList{"lesen"} << 395 << 100;
    QTest::newRow("no data file") << QByteArray("waschen\ngehen") << QByteArray("-")
                                  << "Cannot open file Verb12Data.txt."
                                  << QStringList{"waschen", "gehen"} << 0 << 100;
    QTest::newRow("data file a named pipe")
        << QByteArray("lesen") << QByteArray("fifo") << "Cannot open file Verb12Data.txt."
        << QStringList{"lesen"} << 0 << 100;
    QTest::newRow("a line after two records")
        << QByteArray("lesen\r\nwaschen") << withLineEnds(R2 + R1 + QByteArrayList{""}, "\r\n")
        << "List index out of bounds (1185)" << QStringList{"lesen", "waschen"} << 395 << 51;
    QTest::newRow("394 lines, picked")
        << QByteArray("lesen") << withLineEnds(R2.mid(0, 394), "\r\n")
        << "List index out of bounds (394)" << QStringList{"lesen"} << 394 << 100;
    QTest::newRow("empty data file")
        << QByteArray("lesen") << QByteArray() << "List index out of bounds (0)"
        << QStringList{"lesen"} << 0 << 100;
}

void TrimWindowTest::failuresReportAndKeepTheirState() {
    QFETCH(QByteArray, wanted);
    QFETCH(QByteArray, data);
    QFETCH(QString, message);
    QFETCH(QStringList, wantedAfter);
    QFETCH(int, outputAfter);
    QFETCH(int, gaugeAfter);
    writeInputs("lesen", withLineEnds(kData, "\r\n"));
    dialogs->savePath = path("first.txt");
    clickTrim();
    QCOMPARE(dialogs->saveAsked, 1);

    QFile::remove(path("listin.txt"));
    QFile::remove(path("Verb12Data.txt"));
    if (wanted != "-") writeFile(path("listin.txt"), wanted);
    if (data == "fifo")
        QCOMPARE(mkfifo(QFile::encodeName(path("Verb12Data.txt")).constData(), 0600), 0);
    else if (data != "-")
        writeFile(path("Verb12Data.txt"), data);
    dialogs->savePath = path("second.txt");
    clickTrim();

    QCOMPARE(dialogs->errors, QStringList{message});
    QCOMPARE(dialogs->saveAsked, 1);
    QVERIFY(!QFile::exists(path("second.txt")));
    QStringList wantedNow;
    for (const std::string& line : window->wantedList())
        wantedNow << QString::fromStdString(line);
    QCOMPARE(wantedNow, wantedAfter);
    QCOMPARE(lineCount(window->output()), static_cast<std::size_t>(outputAfter));
    QCOMPARE(gauge()->value(), gaugeAfter);
    QVERIFY(window->isVisible());
}

// A saved file that holds records is followed by how to drill it; an empty one is not.
#define DRILL                                                                                      \
    "\n\nTo drill it, choose \"Drill a Catalogue of Your Own\" in Flexoria's menu, or open the "   \
    "file with Flexoria."

void TrimWindowTest::savedMessageNamesTheVerbsNotFound_data() {
    QTest::addColumn<QByteArray>("wanted");
    QTest::addColumn<QByteArrayList>("saved");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<QString>("message");
    QTest::newRow("Windows-1252, every verb found")
        << QByteArray("m\xf6gen\r\n\xfc"
                      "ben\r\n")
        << MOEGEN + UEBEN << false
        << QString("Saved 2 records. Every verb in listin.txt was found." DRILL);
    QTest::newRow("UTF-8 out of order, one not found")
        << QByteArray("\xc3\xbc"
                      "ben\nlesen\nf\xc3\xa4hrt\nm\xc3\xb6gen\n")
        << UEBEN + R2 + MOEGEN << true
        << QString("Saved 3 records.\n\nNot found in Verb12Data.txt: fährt." DRILL);
    QTest::newRow("UTF-8 with a byte-order mark, twins")
        << QByteArray("\xef\xbb\xbfsich setzen\r\nsetzen\r\n\xc3\xbc"
                      "ben")
        << SICH_SETZEN + SETZEN + UEBEN << false
        << QString("Saved 3 records. Every verb in listin.txt was found." DRILL);
    QTest::newRow("nothing found") << QByteArray("f\xc3\xa4hrt\ngehen") << QByteArrayList() << true
                                   << QString("The saved file is empty.\n\n"
                                              "Not found in Verb12Data.txt: fährt, gehen.");
    QTest::newRow("an empty list") << QByteArray("\r\n") << QByteArrayList() << true
                                   << QString("The saved file is empty. listin.txt names no verb.");
}

// After a save, a message says how many records were saved and names the listed verbs that were
// not found; a list of which nothing was found gets a warning, not the look of success.
void TrimWindowTest::savedMessageNamesTheVerbsNotFound() {
    QFETCH(QByteArray, wanted);
    QFETCH(QByteArrayList, saved);
    QFETCH(bool, warning);
    QFETCH(QString, message);
    writeInputs(wanted, withLineEnds(R2 + UEBEN + MOEGEN + SETZEN + SICH_SETZEN, "\r\n"));
    dialogs->savePath = path("out.txt");
    clickTrim();
    QCOMPARE(dialogs->errors, QStringList());
    QCOMPARE(readFile(path("out.txt")), withLineEnds(saved, "\r\n"));
    QCOMPARE(dialogs->saved.size(), 1);
    QCOMPARE(dialogs->saved[0].warning, warning);
    QCOMPARE(dialogs->saved[0].text, message);
}

void TrimWindowTest::cancelWritesAndReportsNothing() {
    writeInputs("lesen", withLineEnds(kData, "\r\n"));
    dialogs->savePath.reset();
    clickTrim();
    QCOMPARE(dialogs->saveAsked, 1);
    QCOMPARE(dialogs->errors, QStringList());
    QCOMPARE(dialogs->saved.size(), 0);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files),
             (QStringList{"listin.txt", "Verb12Data.txt"}));
    // Trim again runs again and asks again.
    dialogs->savePath = path("out.txt");
    clickTrim();
    QCOMPARE(dialogs->saveAsked, 2);
    QCOMPARE(readFile(path("out.txt")), withLineEnds(R2, "\r\n"));
}

// Alt+T trims as the button does; Alt+H shows the help with the focus in its text, which takes
// no typing and no Tab, and closes it again.
void TrimWindowTest::keysTrimAndOpenAReadOnlyHelpThatTabLeaves() {
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    writeInputs("lesen", withLineEnds(kData, "\r\n"));
    dialogs->savePath = path("out.txt");
    auto* trimButton = control<QPushButton>("Button1");
    QTest::keyClick(trimButton, Qt::Key_T, Qt::AltModifier);
    QCOMPARE(dialogs->saveAsked, 1);
    QCOMPARE(readFile(path("out.txt")), withLineEnds(R2, "\r\n"));

    auto* text = control<QPlainTextEdit>("ksoOfficeMemo1");
    const QString help = text->toPlainText();
    QTest::keyClick(trimButton, Qt::Key_H, Qt::AltModifier);
    QVERIFY(control<QWidget>("Panel1")->isVisible());
    QCOMPARE(QApplication::focusWidget(), text);
    QTest::keyClicks(text, QStringLiteral("typed"));
    QTest::keyClick(text, Qt::Key_Tab);
    QCOMPARE(text->toPlainText(), help);
    QVERIFY(QApplication::focusWidget() != text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
    QVERIFY(!control<QWidget>("Panel1")->isVisible());
    QCOMPARE(QApplication::focusWidget(), trimButton);
}

void TrimWindowTest::failedSaveLeavesAnExistingFileUntouched_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("writesCutShort");
    QTest::newRow("read-only target in a read-only folder") << "locked/out.txt" << false;
    QTest::newRow("full device") << "full" << false;
    QTest::newRow("folder that does not exist") << "missing/out.txt" << false;
    QTest::newRow("existing file, writing fails half-way") << "old.txt" << true;
}

void TrimWindowTest::failedSaveLeavesAnExistingFileUntouched() {
    QFETCH(QString, target);
    QFETCH(bool, writesCutShort);
    // A device node like /dev/full, made here so that a faulty save cannot replace the real one.
    // Only root may make one; the other rows run without it.
    const QString full = path("full");
    const bool haveDevice =
        ::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0;
    if (target == "full" && !haveDevice) QSKIP("cannot make a device node here");
    writeFile(path("old.txt"), "old content\r\n");
    const QString locked = path("locked");
    QVERIFY(QDir().mkdir(locked));
    // A writable file there would be written in place, as a plain save does: this one is not.
    writeFile(path("locked/out.txt"), "old content\r\n");
    QVERIFY(QFile::setPermissions(path("locked/out.txt"), QFile::ReadOwner));
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    auto unlock = qScopeGuard([&] {
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    verbdata::testing::PermissionsEnforced enforced;
    if (QFile probe(path("locked/probe")); probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        if (target.startsWith("locked/")) QSKIP("file permissions do not bind this process");
    }
    writeInputs("lesen", withLineEnds(kData, "\r\n"));
    const QStringList before =
        QDir(dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System);

    dialogs->savePath = path(target);
    {
        // A file size limit makes writes fail as on a full disk.
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = writesCutShort ? 1000 : saved.rlim_cur;
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        clickTrim();
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    }

    QCOMPARE(dialogs->errors, QStringList{"Cannot create file " + path(target) + "."});
    QCOMPARE(dialogs->saved.size(), 0);
    QCOMPARE(readFile(path("locked/out.txt")), QByteArray("old content\r\n"));
    QCOMPARE(readFile(path("old.txt")), QByteArray("old content\r\n"));
    QCOMPARE(QDir(locked).entryList(QDir::Files | QDir::Hidden), QStringList{"out.txt"});
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System), before);
    QVERIFY(!QFileInfo(full).isFile());
}

void TrimWindowTest::savingOverALinkReplacesTheLinkOnly_data() {
    QTest::addColumn<QString>("pointsTo");
    QTest::addColumn<bool>("lockedFolder");
    QTest::addColumn<bool>("staysLink");
    QTest::newRow("link to the installed catalogue") << "shared/Verb12Data.txt" << false << false;
    QTest::newRow("link to the installed catalogue in a read-only folder")
        << "shared/Verb12Data.txt" << true << false;
    QTest::newRow("the user's link to their own file") << "shared/mine.txt" << false << true;
    QTest::newRow("the user's link to a file not there now") << "shared/gone.txt" << false << true;
}

// A user folder links its catalogue to the installed one that every user shares; a trimmed
// catalogue saved under that name becomes the folder's own file and leaves the installed one as
// it was. A link the user made to a file of their own is written through, and stays a link.
void TrimWindowTest::savingOverALinkReplacesTheLinkOnly() {
    QFETCH(QString, pointsTo);
    QFETCH(bool, lockedFolder);
    QFETCH(bool, staysLink);
    QVERIFY(QDir().mkdir(path("shared")));
    writeFile(path("shared/Verb12Data.txt"), "shared catalogue\r\n");
    writeFile(path("shared/mine.txt"), "mine\r\n");
    QVERIFY(QDir().mkdir(path("user")));
    QVERIFY(QFile::link(path(pointsTo), path("user/Verb12Data.txt")));
    if (lockedFolder)
        QVERIFY(QFile::setPermissions(path("shared"), QFile::ReadOwner | QFile::ExeOwner));
    auto unlock = qScopeGuard([&] {
        QFile::setPermissions(path("shared"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    verbdata::testing::PermissionsEnforced enforced;
    writeInputs("lesen", withLineEnds(kData, "\r\n"));
    const QStringList shared =
        QDir(path("shared")).entryList(QDir::Files | QDir::Hidden | QDir::System);

    window->setInstalledCatalogue(path("shared/Verb12Data.txt"));
    dialogs->savePath = path("user/Verb12Data.txt");
    clickTrim();

    QCOMPARE(dialogs->errors, QStringList());
    QCOMPARE(QFileInfo(path("user/Verb12Data.txt")).isSymLink(), staysLink);
    QCOMPARE(readFile(path("user/Verb12Data.txt")), withLineEnds(R2, "\r\n"));
    QCOMPARE(readFile(path(pointsTo)),
             staysLink ? withLineEnds(R2, "\r\n") : "shared catalogue\r\n");
    QCOMPARE(readFile(path("shared/Verb12Data.txt")), QByteArray("shared catalogue\r\n"));
    QCOMPARE(QDir(path("user")).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"Verb12Data.txt"});
    // The link to nothing leads to a new file of that name.
    QStringList sharedAfter = shared;
    if (pointsTo.endsWith("gone.txt")) sharedAfter << "gone.txt";
    QStringList sharedNow =
        QDir(path("shared")).entryList(QDir::Files | QDir::Hidden | QDir::System);
    sharedAfter.sort();
    sharedNow.sort();
    QCOMPARE(sharedNow, sharedAfter);
}

// The real save dialog and message box, closed by a zero-timer once they are modal.
void TrimWindowTest::standardDialogsSaveAndReport() {
    TrimWindow real;
    real.show();
    QVERIFY(QTest::qWaitForWindowExposed(&real));
    writeInputs("waschen", withLineEnds(kData, "\r\n"));
    writeFile(path("out.txt"), "old");

    // Twice: each save starts as a new dialog does, without the name given the time before.
    for (const QString& name : {QStringLiteral("out.txt"), QStringLiteral("again.txt")}) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
            QCOMPARE(dialog->defaultSuffix(), QString());
            QCOMPARE(dialog->nameFilters(), QStringList{"All Files (*)"}); // Qt's own default
            QVERIFY(QFileInfo(dialog->selectedFiles().value(0)).isDir());  // no proposed name
            dialog->selectFile(path(name));
            QMetaObject::invokeMethod(dialog, "accept");
            seen = true;
        });
        // Then the message after the save, once the dialog has gone.
        bool told = false;
        std::function<void()> whenSaved = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return QTimer::singleShot(10, whenSaved);
            QCOMPARE(box->windowTitle(), QStringLiteral("Flexoria Trim"));
            QCOMPARE(box->icon(), QMessageBox::Information);
            QCOMPARE(box->text(),
                     QStringLiteral("Saved 2 records. Every verb in listin.txt was found." DRILL));
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QCOMPARE(box->detailedText(), QString());
            box->accept();
            told = true;
        };
        QTimer::singleShot(10, whenSaved);
        QTest::mouseClick(real.findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QVERIFY(seen);
        QVERIFY(told);
        QCOMPARE(readFile(path(name)), withLineEnds(R0 + R3, "\r\n"));
        QTest::qWait(50); // the window waits for the next click
    }

    QFile::remove(path("listin.txt"));
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Flexoria Trim"));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->text(), QStringLiteral("Cannot open file listin.txt."));
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
        box->accept();
        seen = true;
    });
    QTest::mouseClick(real.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    QVERIFY(seen);
}

// The fill in pure blue from the left, the rest white, the percentage readable on both.
// A catalogue held in memory (the browser's) gives the bytes, gauge and errors that the same
// catalogue read from the file gives; the file on disk is then not read at all.
void TrimWindowTest::heldCatalogueTrimsAsTheFile_data() {
    QTest::addColumn<QByteArray>("wanted");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArrayList>("saved");
    QTest::addColumn<QString>("error");
    QTest::newRow("a verb twice, CR LF")
        << QByteArray("waschen\r\nlesen\r\nwaschen") << withLineEnds(kData, "\r\n")
        << R0 + R3 + R2 + R0 + R3 << QString();
    QTest::newRow("lone LF") << QByteArray("lesen") << withLineEnds(kData, "\n") << R2 << QString();
    QTest::newRow("a line after two records")
        << QByteArray("lesen\r\nwaschen") << withLineEnds(R2 + R1 + QByteArrayList{""}, "\r\n")
        << QByteArrayList() << QStringLiteral("List index out of bounds (1185)");
}

void TrimWindowTest::heldCatalogueTrimsAsTheFile() {
    QFETCH(QByteArray, wanted);
    QFETCH(QByteArray, data);
    QFETCH(QByteArrayList, saved);
    QFETCH(QString, error);
    const QStringList errors = error.isEmpty() ? QStringList() : QStringList{error};
    writeInputs(wanted, data);
    dialogs->savePath = path("from-file.txt");
    clickTrim();
    QCOMPARE(dialogs->errors, errors);
    const std::string fromFile = window->output();
    const int gaugeFromFile = gauge()->value();

    dialogs->errors.clear();
    writeFile(path("Verb12Data.txt"), "not read");
    window->holdCatalogue(verbdata::FileBytes(std::string_view(data.constData(), data.size())));
    dialogs->savePath = path("held.txt");
    clickTrim();
    QCOMPARE(dialogs->errors, errors);
    QCOMPARE(window->output(), fromFile);
    QCOMPARE(gauge()->value(), gaugeFromFile);
    if (error.isEmpty()) QCOMPARE(readFile(path("held.txt")), withLineEnds(saved, "\r\n"));
}

void TrimWindowTest::gaugeFillsBlueOnWhite() {
    const QColor blue(0, 0, 255), white(255, 255, 255);
    struct Case {
        int value;
        QColor nearLeft, nearRight; // at a quarter and three quarters of the width, above the text
    };
    for (const Case& c : {Case{0, white, white}, Case{50, blue, white}, Case{100, blue, blue}}) {
        gauge()->setValue(c.value);
        const QImage image = gauge()->grab().toImage();
        const int y = 3;
        QCOMPARE(image.pixelColor(image.width() / 4, y), c.nearLeft);
        QCOMPARE(image.pixelColor(image.width() * 3 / 4, y), c.nearRight);
        QCOMPARE(gauge()->text(), QString::number(c.value) + '%');
    }
    // The text is drawn in black where the bar is empty and in white where it is filled (its
    // edges smoothed into the colour behind).
    gauge()->setValue(0);
    const QImage empty = gauge()->grab().toImage();
    gauge()->setValue(100);
    const QImage full = gauge()->grab().toImage();
    auto hasPixel = [](const QImage& image, auto is) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = image.width() / 3; x < image.width() * 2 / 3; ++x)
                if (is(image.pixelColor(x, y))) return true;
        return false;
    };
    QVERIFY(hasPixel(empty, [](const QColor& c) { return c.lightness() < 80; }));
    QVERIFY(hasPixel(full, [](const QColor& c) { return c.red() > 200 && c.green() > 200; }));
}

QTEST_MAIN(TrimWindowTest)
#include "trim_window_test.moc"
