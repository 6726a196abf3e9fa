// SPDX-License-Identifier: GPL-3.0-or-later
// Making the user's folder ready: what a new folder gets, and that nothing the user put there is
// replaced.
#include "launch/user_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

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
        QTest::addColumn<QString>("dataBefore");    // "", "file", "link", "dangling", "old prefix"
        QTest::addColumn<QByteArray>("listAfter");
        QTest::addColumn<QByteArray>("dataAfter");
        QTest::addColumn<bool>("dataLinksCatalogue");
        const QByteArray sample(launch::kSampleWantedList);
        const QByteArray installed("installed catalogue\r\n");
        const QByteArray none("<unreadable>");
        QTest::newRow("new folder") << QByteArray() << ""
                                    << "" << sample << installed << true;
        QTest::newRow("own wanted list") << QByteArray("lesen\r\n") << ""
                                         << "" << QByteArray("lesen\r\n") << installed << true;
        QTest::newRow("own catalogue") << QByteArray() << ""
                                       << "file" << sample << QByteArray("own\r\n") << false;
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

        QCOMPARE(launch::prepareUserFolder(folder, catalogue), QString());

        QTEST(contents(list), "listAfter");
        QTEST(contents(data), "dataAfter");
        QTEST(QFileInfo(data).symLinkTarget() == catalogue, "dataLinksCatalogue");
        // The user's links stay links.
        if (listBefore2 == QLatin1String("dangling")) QVERIFY(QFileInfo(list).isSymLink());
        if (dataBefore == QLatin1String("dangling"))
            QCOMPARE(QFileInfo(data).symLinkTarget(), in(QStringLiteral("usb/Verb12Data.txt")));
    }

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

    // The link, not a copy: a new catalogue installed by an upgrade is what the folder holds.
    void followsAnUpgradedCatalogue() {
        QCOMPARE(launch::prepareUserFolder(folder, catalogue), QString());
        QVERIFY(QFile::remove(catalogue));
        write(catalogue, "upgraded catalogue\r\n");
        QCOMPARE(contents(folder + QStringLiteral("/Verb12Data.txt")),
                 QByteArray("upgraded catalogue\r\n"));
        // And a second start changes nothing.
        QCOMPARE(launch::prepareUserFolder(folder, catalogue), QString());
        QCOMPARE(contents(folder + QStringLiteral("/listin.txt")),
                 QByteArray(launch::kSampleWantedList));
    }

    // Without an installed catalogue (a build run in place) the folder gets the list only, and
    // the trim tool reports the missing data file as usual.
    void withoutInstalledCatalogue() {
        QCOMPARE(launch::prepareUserFolder(folder, in(QStringLiteral("none.txt"))), QString());
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/listin.txt")));
        QVERIFY(!QFileInfo(folder + QStringLiteral("/Verb12Data.txt")).isSymLink());
    }

    void reportsAFolderThatCannotBeMade() {
        write(in(QStringLiteral("Documents")), "a file, not a folder");
        const QString problem = launch::prepareUserFolder(folder, catalogue);
        QVERIFY2(problem.contains(folder), qPrintable(problem));
    }

private:
    QString in(const QString& name) const { return root->filePath(name); }

    std::unique_ptr<QTemporaryDir> root;
    QString folder;
    QString catalogue;
};

QTEST_GUILESS_MAIN(UserFolderTest)
#include "user_folder_test.moc"
