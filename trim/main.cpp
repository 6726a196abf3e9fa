// SPDX-License-Identifier: GPL-3.0-or-later
// Flexoria Trim: builds a smaller verb data file from the verbs listed in "listin.txt".
#include "common/font_substitutes.h"
#include "common/message_box.h"
#include "common/window_title.h"
#include "launch/command_line.h"
#include "launch/user_folder.h"
#include "trim_window.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

namespace {

// Works in the user's Flexoria folder, made ready first; the window's title names it:
// "Documents\Flexoria - Flexoria Trim".
void enterUserFolder(QWidget& window) {
    const QString folder = launch::userFolder();
    const QString problem = launch::prepareUserFolder(folder, launch::installedCatalogue());
    if (!problem.isEmpty()) {
        flexoria::CentredMessageBox box(QMessageBox::Warning, QStringLiteral("Flexoria Trim"),
                                        problem);
        box.exec();
    }
    if (QDir::setCurrent(folder))
        window.setWindowTitle(flexoria::windowTitle(flexoria::folderInTitle(folder),
                                                    QStringLiteral("Flexoria Trim")));
}

} // namespace

int main(int argc, char* argv[]) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Makes a smaller verb data file from the verbs listed in listin.txt: it "
                       "reads listin.txt and Verb12Data.txt in the working folder and saves the "
                       "records of the listed verbs under a name you choose."));
    const QCommandLineOption userFolder(
        QStringLiteral("user-folder"),
        QStringLiteral(
            "Work in the folder Flexoria in your documents folder; on first use it "
            "gets a listin.txt to edit and the installed Verb12Data.txt (a link to it; on "
            "Windows a copy, renewed with the installed one while you leave it as "
            "it is)."));
    parser.addOption(userFolder);
    launch::answerWithoutDisplay(argc, argv, parser, "flexoria-trim", 0);

    QApplication app(argc, argv);
    launch::readArguments(parser, "flexoria-trim", 0);
    QApplication::setApplicationDisplayName(QStringLiteral("Flexoria Trim"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.flexoria.FlexoriaTrim"));
    QApplication::setWindowIcon(
        QIcon(launch::installedIcon(QStringLiteral("io.github.flexoria.FlexoriaTrim"))));
    flexoria::installFontSubstitutes();
    trim::TrimWindow window;
    window.setInstalledCatalogue(launch::installedCatalogue());
    if (parser.isSet(userFolder)) enterUserFolder(window);
    window.show();
    return app.exec();
}
