// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/command_line.h"
#include "launch/console.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace launch {

namespace {

[[noreturn]] void finish(FILE* stream, const QString& text, const char* command, int code) {
    tell(stream, text, command);
    std::exit(code);
}

// The options that QGuiApplication, its X11 platform and QApplication take out of the arguments
// themselves, with and without a value. They are hidden from the help.
const char* const kQtOptionsWithValue[] = {"platform",
                                           "platformpluginpath",
                                           "platformtheme",
                                           "plugin",
                                           "qwindowgeometry",
                                           "qwindowicon",
                                           "qwindowtitle",
                                           "session",
                                           "display",
                                           "geometry",
                                           "title",
                                           "icon",
                                           "name",
                                           "visual",
                                           "ncols",
                                           "cmap",
                                           "style",
                                           "stylesheet",
                                           "qmljsdebugger"};
const char* const kQtFlags[] = {"reverse", "testability", "widgetcount",
                                "nograb",  "dograb",      "sync"};

void addQtOptions(QCommandLineParser& parser) {
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The problem with the arguments, or an empty text.
QString problemWith(QCommandLineParser& parser, const QStringList& arguments,
                    qsizetype maxPositional) {
    if (!parser.parse(arguments)) return parser.errorText();
    if (parser.positionalArguments().size() > maxPositional)
        return QStringLiteral("too many arguments: ") +
               parser.positionalArguments().join(QLatin1Char(' '));
    return {};
}

void reportProblem(const QString& problem, const char* command) {
    if (!problem.isEmpty())
        finish(stderr,
               QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                   .arg(QLatin1String(command), problem),
               command, EXIT_FAILURE);
}

} // namespace

void answerWithoutDisplay(int argc, char** argv, QCommandLineParser& parser, const char* command,
                          qsizetype maxPositional) {
    QCoreApplication::setApplicationVersion(QStringLiteral(FLEXORIA_VERSION));
    parser.addHelpOption(); // also --help-all
    parser.addVersionOption();
    addQtOptions(parser);
    // Qt's options have one dash, as in "-platform offscreen"; -h and -v still work.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString problem = problemWith(parser, arguments, maxPositional);
    const bool help = parser.isSet(QStringLiteral("help"));
    const bool helpAll = parser.isSet(QStringLiteral("help-all"));
    const bool version = parser.isSet(QStringLiteral("version"));
    if (!help && !helpAll && !version) return reportProblem(problem, command);
    // A plain core application names the program in the help, without a display. It is made
    // only here: it would cost every start a millisecond or two.
    QCoreApplication core(argc, argv);
    if (helpAll) parser.process(core); // prints the help with Qt's options, and exits
    if (help) finish(stdout, parser.helpText(), command, EXIT_SUCCESS);
    finish(stdout, QStringLiteral("%1 %2\n").arg(QLatin1String(command), FLEXORIA_VERSION), command,
           EXIT_SUCCESS);
}

void readArguments(QCommandLineParser& parser, const char* command, qsizetype maxPositional) {
    reportProblem(problemWith(parser, QCoreApplication::arguments(), maxPositional), command);
}

} // namespace launch
