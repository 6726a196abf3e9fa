// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/command_line.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace launch {

namespace {

[[noreturn]] void finish(FILE* stream, const QString& text, int code) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::exit(code);
}

} // namespace

void answerWithoutDisplay(int argc, char** argv, QCommandLineParser& parser, const char* command) {
    QCoreApplication::setApplicationVersion(QStringLiteral(FLEXORIA_VERSION));
    parser.addHelpOption();
    parser.addVersionOption();
    // Only an argument that starts with a dash can ask for either; without one no application is
    // made here, which would cost the start a millisecond or two.
    const bool options = std::any_of(argv + std::min(argc, 1), argv + argc,
                                     [](const char* argument) { return argument[0] == '-'; });
    if (!options) return;
    // A plain core application: it reads the arguments without connecting to a display. Errors
    // wait for readArguments, since Qt's own options (-platform, -style) are unknown here.
    QCoreApplication core(argc, argv);
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("help"))) finish(stdout, parser.helpText(), EXIT_SUCCESS);
    if (parser.isSet(QStringLiteral("version")))
        finish(stdout, QStringLiteral("%1 %2\n").arg(QLatin1String(command), FLEXORIA_VERSION),
               EXIT_SUCCESS);
}

void readArguments(QCommandLineParser& parser, const char* command, qsizetype maxPositional) {
    QString error;
    if (!parser.parse(QCoreApplication::arguments()))
        error = parser.errorText();
    else if (parser.positionalArguments().size() > maxPositional)
        error = QStringLiteral("too many arguments: ") +
                parser.positionalArguments().join(QLatin1Char(' '));
    if (!error.isEmpty())
        finish(stderr,
               QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                   .arg(QLatin1String(command), error),
               EXIT_FAILURE);
}

} // namespace launch
