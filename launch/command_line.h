// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of both programs, read with QCommandLineParser.
#pragma once

#include <QCommandLineParser>

namespace launch {

// Adds --help, --help-all and --version to PARSER and reads the arguments before any window
// system is needed: help or the version is printed on standard output and ends the program with
// exit code 0; an unknown option, or more than MAX_POSITIONAL further arguments, is reported on
// standard error and ends it with exit code 1. Otherwise it returns, and the caller makes its
// QApplication and then calls readArguments. Qt's own options (-platform, -style, -display and
// the like) are known to the parser, so that they pass. COMMAND is the program's name as typed.
void answerWithoutDisplay(int argc, char** argv, QCommandLineParser& parser, const char* command,
                          qsizetype maxPositional);

// Reads the application's arguments (Qt's own options already taken out by QApplication), with
// the same checks.
void readArguments(QCommandLineParser& parser, const char* command, qsizetype maxPositional);

} // namespace launch
