// SPDX-License-Identifier: GPL-3.0-or-later
// flexoria-make-catalogue: conjugates every verb of a source list and writes the verb data file
// to OUTPUT or, without it, to standard output. Exit status: 0 done, 1 a faulty list or a file
// that cannot be read or written, 2 a usage error.
#include "records.h"
#include "source.h"
#include "verbdata/lines.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

constexpr const char* kProgram = "flexoria-make-catalogue";

constexpr const char* kUsage = "usage: flexoria-make-catalogue SOURCE [OUTPUT]\n";

constexpr const char* kHelp =
    "Conjugates every verb of the source list SOURCE (UTF-8, one verb a line) and writes the\n"
    "verb data file that flexoria and flexoria-trim read (Windows-1252, CR LF) to OUTPUT, or\n"
    "to standard output when OUTPUT is not given. The comment at the head of the shipped list\n"
    "data/verbs.txt describes its columns.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "A faulty line is reported as SOURCE:LINE: reason. Exit status: 0 done, 1 a faulty list\n"
    "or a file that cannot be read or written, 2 a usage error.\n";

int usageError(const std::string& reason) {
    std::cerr << kProgram << ": " << reason << '\n' << kUsage;
    return 2;
}

bool write(const std::string& bytes, std::ostream& out) {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files;
    for (std::string_view arg : std::vector<std::string_view>(argv + 1, argv + argc)) {
        if (arg == "--help") {
            std::cout << kUsage << '\n' << kHelp;
            return 0;
        }
        if (arg == "--version") {
            std::cout << kProgram << ' ' << FLEXORIA_VERSION << '\n';
            return 0;
        }
        if (arg.size() > 1 && arg.starts_with('-'))
            return usageError("unknown option " + std::string(arg));
        files.emplace_back(arg);
    }
    if (files.empty() || files.size() > 2)
        return usageError(files.empty() ? "no source list given" : "too many arguments");

    const std::string& sourcePath = files[0];
    std::string source;
    if (!verbdata::readFile(sourcePath, source)) {
        std::cerr << kProgram << ": cannot read " << sourcePath << '\n';
        return 1;
    }
    std::string bytes;
    try {
        bytes = verbgen::catalogueBytes(verbgen::parseSource(source));
    } catch (const verbgen::SourceError& error) {
        std::cerr << sourcePath << ':' << error.line() << ": " << error.what() << '\n';
        return 1;
    } catch (const std::exception& error) {
        std::cerr << sourcePath << ": " << error.what() << '\n';
        return 1;
    }

    if (files.size() == 1) {
#ifdef _WIN32
        // The catalogue's bytes as they are: no CR added before its LF on Windows.
        _setmode(_fileno(stdout), _O_BINARY);
#endif
        if (write(bytes, std::cout)) return 0;
        std::cerr << kProgram << ": cannot write to standard output\n";
        return 1;
    }
    std::ofstream out(files[1], std::ios::binary | std::ios::trunc);
    if (out && write(bytes, out)) return 0;
    std::cerr << kProgram << ": cannot write " << files[1] << '\n';
    return 1;
}
