// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of both programs, read with QCommandLineParser.
#pragma once

#include <QCommandLineParser>

namespace launch {

// Adds --help and --version to PARSER and looks for them in the arguments before any window
// system is needed: either one prints its text on standard output and ends the program with
// exit code 0. Otherwise it returns, and the caller makes its QApplication and then calls
// readArguments. COMMAND is the program's name as typed, for the version line.
void answerWithoutDisplay(int argc, char** argv, QCommandLineParser& parser, const char* command);

// Reads the application's arguments (Qt's own options already taken out by QApplication).
// An unknown option, or more than MAX_POSITIONAL further arguments, is reported on standard
// error and ends the program with exit code 1.
void readArguments(QCommandLineParser& parser, const char* command, qsizetype maxPositional);

} // namespace launch
