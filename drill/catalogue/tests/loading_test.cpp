// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the data file into the verb list at start-up, with good and bad files.
#include "window/testing/window_fixture.h"

#include "verbdata/testing/record_builder.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using namespace drill;
using drill::testing::control;
using drill::testing::sheetBoxOf;
using verbdata::testing::RecordSpec;

namespace {

const QString kLineCountText =
    QStringLiteral("The total number of \nlines in the data\nfile is not correct.");

std::string records(int count) {
    std::vector<RecordSpec> specs(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        specs[static_cast<std::size_t>(i)].infinitive = "v" + std::to_string(i);
    return verbdata::testing::dataFile(specs);
}

std::string lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "line\r\n";
    return text;
}

bool sheetHidden(const TForm1& form) {
    for (int k = 1; k <= kSheetBoxes; ++k)
        if (sheetBoxOf(form, k)->isVisibleTo(&form) || !sheetBoxOf(form, k)->text().isEmpty())
            return false;
    return control<QLabel>(form, "Label9")->text().isEmpty() &&
           control<QLabel>(form, "Label15")->text().isEmpty();
}

} // namespace

class LoadingTest : public QObject {
    Q_OBJECT
private slots:
    void lineCountsAndEntries_data();
    void lineCountsAndEntries();
    void missingFileReportsAndLeavesAnEmptyUsableWindow();
    void entriesAreLineZeroValuesUntrimmed();
    void lineEndingsOfEveryKind();
    void unknownKindsAndEmptyCodeLinesShowNoSheet();
    void realMessageBoxes();
    void namedCatalogueFile_data();
    void namedCatalogueFile();
};

void LoadingTest::lineCountsAndEntries_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("message");
    auto bytes = [](const std::string& s) {
        return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
    };
    QTest::newRow("empty file") << QByteArray() << 0 << false;
    QTest::newRow("394 lines") << bytes(lines(394)) << 0 << true;
    QTest::newRow("one record") << bytes(records(1)) << 1 << false;
    QTest::newRow("3 records and 10 lines") << bytes(records(3) + lines(10)) << 3 << true;
    QTest::newRow("400 records") << bytes(records(400)) << 400 << false;
    static const char junk[] = "\x01\xff\xfe\x80\x90junk\r\x00\x00\n\x1a";
    QTest::newRow("binary junk") << QByteArray(junk, sizeof junk - 1) << 0 << true;
    std::string nul(395 * 2, '\0'); // one line of NUL bytes
    QTest::newRow("NUL bytes") << bytes(nul) << 0 << true;
    QTest::newRow("a single 50 MB line") << QByteArray(50 * 1024 * 1024, 'x') << 0 << true;
}

void LoadingTest::lineCountsAndEntries() {
    QFETCH(QByteArray, file);
    QFETCH(int, entries);
    QFETCH(bool, message);
    std::string data(file.constData(), static_cast<std::size_t>(file.size()));
    testing::StartedWindow started(&data);
    TForm1& form = *started.form;
    QCOMPARE(control<QComboBox>(form, "ComboBox1")->count(), entries);
    QCOMPARE(started.informations.size(), message ? 1u : 0u);
    if (message) QCOMPARE(started.informations.front(), kLineCountText);
    QVERIFY(started.errors.empty());
    QCOMPARE(control<QComboBox>(form, "ComboBox1")->currentIndex(), entries > 0 ? 0 : -1);
    if (entries == 0)
        QVERIFY(sheetHidden(form));
    else
        QVERIFY(sheetBoxOf(form, 5)->isVisibleTo(&form));
    if (entries > 0)
        QCOMPARE(control<QComboBox>(form, "ComboBox1")->itemText(entries - 1),
                 QStringLiteral(" v%1").arg(entries - 1));
    // Later actions on an empty list do nothing and break nothing.
    control<QComboBox>(form, "ComboBox2")->setCurrentIndex(3);
    control<QPushButton>(form, "btnShowAll")->click();
    control<QPushButton>(form, "btnTestAnswers")->click();
    if (entries == 0) QVERIFY(sheetHidden(form));
}

void LoadingTest::missingFileReportsAndLeavesAnEmptyUsableWindow() {
    testing::StartedWindow started(nullptr);
    TForm1& form = *started.form;
    QCOMPARE(started.errors.size(), 1u);
    QCOMPARE(started.errors.front(), QStringLiteral("Cannot open file Verb12Data.txt."));
    QVERIFY(started.informations.empty());
    QCOMPARE(control<QComboBox>(form, "ComboBox1")->count(), 0);
    QCOMPARE(control<QComboBox>(form, "ComboBox1")->currentIndex(), -1);
    QCOMPARE(control<QComboBox>(form, "ComboBox2")->currentIndex(), -1);
    QVERIFY(sheetHidden(form));
    QVERIFY(form.isVisible());
    control<QComboBox>(form, "ComboBox2")->setCurrentIndex(1);
    control<QPushButton>(form, "btnShowAll")->click();
    QVERIFY(sheetHidden(form));
}

void LoadingTest::entriesAreLineZeroValuesUntrimmed() {
    RecordSpec blankFirst, exactLabel, umlaut;
    blankFirst.infinitive = " lesen ";
    umlaut.infinitive = "\xe4rgern";
    std::vector<std::string> second = verbdata::testing::recordLines(exactLabel);
    second[0] = second[0].substr(0, 30);
    std::string data = verbdata::testing::dataFile({blankFirst});
    for (const std::string& line : second)
        data += line + "\r\n";
    data += verbdata::testing::dataFile({umlaut});
    testing::StartedWindow started(&data);
    QCOMPARE(control<QComboBox>(*started.form, "ComboBox1")->itemText(0),
             QStringLiteral("  lesen "));
    QCOMPARE(control<QComboBox>(*started.form, "ComboBox1")->itemText(1), QStringLiteral(" "));
    QCOMPARE(control<QComboBox>(*started.form, "ComboBox1")->itemText(2),
             QStringLiteral(" \u00e4rgern"));
}

void LoadingTest::lineEndingsOfEveryKind() {
    for (const char* eol : {"\r\n", "\r", "\n"}) {
        std::string data = verbdata::testing::dataFile({RecordSpec{}, RecordSpec{}}, eol);
        testing::StartedWindow started(&data);
        QCOMPARE(control<QComboBox>(*started.form, "ComboBox1")->count(), 2);
        QVERIFY(started.informations.empty());
        QCOMPARE(sheetBoxOf(*started.form, 5)->isVisibleTo(started.form.get()), true);
    }
}

void LoadingTest::unknownKindsAndEmptyCodeLinesShowNoSheet() {
    RecordSpec unknown;
    unknown.kindCode = "Xyzw";
    std::vector<std::string> empty = verbdata::testing::recordLines(RecordSpec{});
    empty[0] = "";
    std::string data = verbdata::testing::dataFile({unknown});
    for (const std::string& line : empty)
        data += line + "\r\n";
    testing::StartedWindow started(&data);
    TForm1& form = *started.form;
    QCOMPARE(control<QComboBox>(form, "ComboBox1")->count(), 2);
    QVERIFY(sheetHidden(form));
    control<QComboBox>(form, "ComboBox1")->setCurrentIndex(1);
    QVERIFY(sheetHidden(form));
    QCOMPARE(control<QComboBox>(form, "ComboBox1")->itemText(1), QStringLiteral(" "));
}

// The real boxes, closed by a timer once they are up: the error box for a missing file and the
// information box for a wrong line count, both before the window is visible.
void LoadingTest::realMessageBoxes() {
    QApplication::setApplicationName(QStringLiteral("Flexoria"));
    struct Seen {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool windowVisible = true;
    };
    auto startAndClose = [](const std::string* data) {
        QTemporaryDir folder;
        QDir::setCurrent(folder.path());
        if (data) {
            QFile file(folder.filePath(QStringLiteral("Verb12Data.txt")));
            file.open(QIODevice::WriteOnly);
            file.write(data->data(), static_cast<qint64>(data->size()));
        }
        TForm1 form;
        Seen seen;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            seen = {box->windowTitle(), box->text(), box->icon(),
                    form.windowHandle() && form.windowHandle()->isVisible()};
            box->accept();
        });
        form.show();
        QDir::setCurrent(QDir::tempPath());
        return seen;
    };
    Seen error = startAndClose(nullptr);
    QCOMPARE(error.title, QStringLiteral("Flexoria"));
    QCOMPARE(error.text, QStringLiteral("Cannot open file Verb12Data.txt."));
    QCOMPARE(error.icon, QMessageBox::Critical);
    std::string partial = records(1) + lines(3);
    Seen information = startAndClose(&partial);
    QCOMPARE(information.title, QStringLiteral("Information"));
    QCOMPARE(information.text, kLineCountText);
    QCOMPARE(information.icon, QMessageBox::Information);
    QVERIFY(!information.windowVisible);
}

// A catalogue named on the command line is read instead of the working folder's data file; a
// path that cannot be opened is reported as typed, in the file system's encoding.
void LoadingTest::namedCatalogueFile_data() {
    QTest::addColumn<QString>("name"); // relative to a folder apart from the working folder
    QTest::addColumn<bool>("present");
    QTest::newRow("own catalogue") << QStringLiteral("eigene.txt") << true;
    QTest::newRow("non-ASCII path") << QStringLiteral("\u00dcbung/m\u00fcde.txt") << true;
    QTest::newRow("missing, non-ASCII path") << QStringLiteral("\u00dcbung/fehlt.txt") << false;
}

void LoadingTest::namedCatalogueFile() {
    QFETCH(QString, name);
    QFETCH(bool, present);
    const std::string working = records(1);
    testing::StartedWindow inWorkingFolder(&working); // its folder holds one record
    inWorkingFolder.form.reset();
    QTemporaryDir apart;
    const QString path = apart.filePath(name);
    if (present) {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const std::string data = records(3);
        file.write(data.data(), static_cast<qint64>(data.size()));
    }
    std::vector<QString> errors, informations;
    TForm1 form(std::make_unique<testing::RecordingDialogs>(&errors, &informations));
    form.setCatalogueFile(path);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(control<QComboBox>(form, "ComboBox1")->count(), present ? 3 : 0);
    if (present)
        QVERIFY(errors.empty());
    else
        QCOMPARE(errors, std::vector<QString>{QStringLiteral("Cannot open file %1.").arg(path)});
}

QTEST_MAIN(LoadingTest)
#include "loading_test.moc"
