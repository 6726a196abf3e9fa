// SPDX-License-Identifier: GPL-3.0-or-later
// Making the user's folder ready: what a new folder gets, and that nothing the user put there is
// replaced. The folder's catalogue is a link to the installed one on Linux and a copy on Windows:
// each platform has its own cases of what stood there before, and of where the folder lies.
#include "launch/user_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#ifdef Q_OS_WIN
#include <shlobj.h>
#endif

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Whether the folder's DATA stands for the installed CATALOGUE as the platform provides it: a link
// to it on Linux; on Windows a copy of it with the hidden note beside it of what was copied.
bool providesInstalled(const QString& data, const QString& catalogue) {
#ifdef Q_OS_WIN
    const QFileInfo note(data + QStringLiteral(".installed"));
    return !QFileInfo(data).isSymLink() && contents(data) == contents(catalogue) && note.exists() &&
           note.isHidden();
#else
    return QFileInfo(data).symLinkTarget() == catalogue;
#endif
}

} // namespace

class UserFolderTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        root = std::make_unique<QTemporaryDir>();
        QVERIFY(root->isValid());
        folder = in(QStringLiteral("Documents/Flexoria"));
        catalogue = in(QStringLiteral("usr/share/flexoria/Verb12Data.txt"));
        QVERIFY(QDir().mkpath(in(QStringLiteral("usr/share/flexoria"))));
        write(catalogue, "installed catalogue\r\n");
    }

    // What is in the folder before, and what listin.txt and Verb12Data.txt hold after.
    void keepsWhatIsThere_data() {
        QTest::addColumn<QByteArray>("listBefore"); // empty: no listin.txt
        QTest::addColumn<QString>("listBefore2");   // "dangling": listin.txt a link to nothing
        // "", "file", and on Linux "link", "dangling", "old prefix"; on Windows "copy" (made by an
        // earlier start from an older installed catalogue) and "changed copy" (then changed by
        // the user)
        QTest::addColumn<QString>("dataBefore");
        QTest::addColumn<QByteArray>("listAfter");
        QTest::addColumn<QByteArray>("dataAfter");
        QTest::addColumn<bool>("dataIsInstalled");
        const QByteArray sample(launch::kSampleWantedList);
        const QByteArray installed("installed catalogue\r\n");
        QTest::newRow("new folder") << QByteArray() << ""
                                    << "" << sample << installed << true;
        QTest::newRow("own wanted list") << QByteArray("lesen\r\n") << ""
                                         << "" << QByteArray("lesen\r\n") << installed << true;
        QTest::newRow("own catalogue") << QByteArray() << ""
                                       << "file" << sample << QByteArray("own\r\n") << false;
#ifdef Q_OS_WIN
        QTest::newRow("copy of an older catalogue") << QByteArray() << ""
                                                    << "copy" << sample << installed << true;
        QTest::newRow("copy changed by the user")
            << QByteArray() << ""
            << "changed copy" << sample << QByteArray("own\r\n") << false;
#else
        const QByteArray none("<unreadable>");
        QTest::newRow("link to another catalogue")
            << QByteArray() << ""
            << "link" << sample << QByteArray("other\r\n") << false;
        QTest::newRow("own link to a catalogue not there now")
            << QByteArray() << ""
            << "dangling" << sample << none << false;
        QTest::newRow("own link to a list not there now") << QByteArray() << "dangling"
                                                          << "" << none << installed << true;
        QTest::newRow("link to a catalogue installed under another prefix, gone")
            << QByteArray() << ""
            << "old prefix" << sample << installed << true;
#endif
    }

    void keepsWhatIsThere() {
        QFETCH(QByteArray, listBefore);
        QFETCH(QString, listBefore2);
        QFETCH(QString, dataBefore);
        QVERIFY(QDir().mkpath(folder));
        const QString list = folder + QStringLiteral("/listin.txt");
        const QString data = folder + QStringLiteral("/Verb12Data.txt");
        if (!listBefore.isEmpty()) write(list, listBefore);
        if (listBefore2 == QLatin1String("dangling"))
            QVERIFY(QFile::link(in(QStringLiteral("usb/listin.txt")), list));
        if (dataBefore == QLatin1String("file")) write(data, "own\r\n");
        if (dataBefore == QLatin1String("link")) {
            write(in(QStringLiteral("other.txt")), "other\r\n");
            QVERIFY(QFile::link(in(QStringLiteral("other.txt")), data));
        }
        if (dataBefore == QLatin1String("dangling"))
            QVERIFY(QFile::link(in(QStringLiteral("usb/Verb12Data.txt")), data));
        if (dataBefore == QLatin1String("old prefix"))
            QVERIFY(QFile::link(in(QStringLiteral("old/share/flexoria/Verb12Data.txt")), data));
        if (dataBefore.endsWith(QLatin1String("copy"))) {
            write(catalogue, "older catalogue\r\n");
            QCOMPARE(launch::prepareUserFolder(folder, catalogue), QString());
            if (dataBefore == QLatin1String("changed copy")) write(data, "own\r\n");
            write(catalogue, "installed catalogue\r\n");
        }

        QCOMPARE(launch::prepareUserFolder(folder, catalogue), QString());

        QTEST(contents(list), "listAfter");
        QTEST(contents(data), "dataAfter");
        QTEST(providesInstalled(data, catalogue), "dataIsInstalled");
        // The user's links stay links.
        if (listBefore2 == QLatin1String("dangling")) QVERIFY(QFileInfo(list).isSymLink());
        if (dataBefore == QLatin1String("dangling"))
            QCOMPARE(QFileInfo(data).symLinkTarget(), in(QStringLiteral("usb/Verb12Data.txt")));
    }

#ifdef Q_OS_WIN
    // The documents folder that Windows names, wherever the user has moved it.
    void userFolderIsInTheDocumentsFolder() {
        wchar_t documents[MAX_PATH];
        QVERIFY(SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, 0, documents)));
        QCOMPARE(launch::userFolder(),
                 QDir::fromNativeSeparators(QString::fromWCharArray(documents)) +
                     QStringLiteral("/Flexoria"));
    }
#else
    // The documents folder named in the desktop's user-dirs.dirs, where it is an absolute path;
    // else Documents in the home folder, never a folder under the working folder.
    void userFolderIsInTheDocumentsFolder_data() {
        QTest::addColumn<QByteArray>("setting"); // XDG_DOCUMENTS_DIR's line; empty: none
        QTest::addColumn<QString>("expected");   // below the home folder
        QTest::newRow("no setting") << QByteArray() << "Documents/Flexoria";
        QTest::newRow("in the home folder")
            << QByteArray("XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"") << "Dokumente/Flexoria";
        QTest::newRow("relative") << QByteArray("XDG_DOCUMENTS_DIR=\"Docs\"")
                                  << "Documents/Flexoria";
    }
    void userFolderIsInTheDocumentsFolder() {
        QFETCH(QByteArray, setting);
        const QString home = in(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home + QStringLiteral("/.config")));
        write(home + QStringLiteral("/.config/user-dirs.dirs"), setting + "\n");
        const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
        const QString folder = launch::userFolder();
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
        QTEST(QDir(home).relativeFilePath(folder), "expected");
    }
#endif

    // What an upgrade installs is what the folder holds: through the link at once on Linux, through
    // the renewed copy from the next start on Windows. A start after that changes nothing.
    void followsAnUpgradedCatalogue() {
        const QString data = folder + QStringLiteral("/Verb12Data.txt");
        QCOMPARE(launch::prepareUserFolder(folder, catalogue), QString());
        QVERIFY(QFile::remove(catalogue));
        write(catalogue, "upgraded catalogue\r\n");
#ifdef Q_OS_WIN
        QCOMPARE(contents(data), QByteArray("installed catalogue\r\n"));
        QCOMPARE(launch::prepareUserFolder(folder, catalogue), QString());
#endif
        QCOMPARE(contents(data), QByteArray("upgraded catalogue\r\n"));
        QCOMPARE(launch::prepareUserFolder(folder, catalogue), QString());
        QCOMPARE(contents(data), QByteArray("upgraded catalogue\r\n"));
        QVERIFY(providesInstalled(data, catalogue));
        QCOMPARE(contents(folder + QStringLiteral("/listin.txt")),
                 QByteArray(launch::kSampleWantedList));
#ifdef Q_OS_WIN
        // The renewed copy is the one a change of the user's is told from: changed, it stays
        // through the next upgrade.
        write(data, "own\r\n");
        write(catalogue, "next catalogue\r\n");
        QCOMPARE(launch::prepareUserFolder(folder, catalogue), QString());
        QCOMPARE(contents(data), QByteArray("own\r\n"));
#endif
    }

    // Without an installed catalogue (a build run in place) the folder gets the list only, and
    // the trim tool reports the missing data file as usual.
    void withoutInstalledCatalogue() {
        QCOMPARE(launch::prepareUserFolder(folder, in(QStringLiteral("none.txt"))), QString());
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/listin.txt")));
        const QFileInfo data(folder + QStringLiteral("/Verb12Data.txt"));
        QVERIFY(!data.exists() && !data.isSymLink());
    }

    void reportsAFolderThatCannotBeMade() {
        write(in(QStringLiteral("Documents")), "a file, not a folder");
        const QString problem = launch::prepareUserFolder(folder, catalogue);
        QVERIFY2(problem.contains(folder), qPrintable(problem));
    }

private:
    QString in(const QString& name) const {
        return root->filePath(name);
    }

    std::unique_ptr<QTemporaryDir> root;
    QString folder;
    QString catalogue;
};

QTEST_GUILESS_MAIN(UserFolderTest)
#include "user_folder_test.moc"
