// SPDX-License-Identifier: GPL-3.0-or-later
// flexoria-make-catalogue: conjugates every verb of a source list and writes the verb data file
// to OUTPUT or, without it, to standard output. Exit status: 0 done, 1 a faulty list or a file
// that cannot be read or written, 2 a usage error.
#include "records.h"
#include "source.h"
#include "verbdata/file_bytes.h"
#include "verbdata/lines.h"
#include "verbdata/program_file.h"
#include "verbdata/save_file.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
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
    "to standard output when OUTPUT is not given. The manual page flexoria-make-catalogue(1)\n"
    "describes the list's columns.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "\n"
    "A faulty line is reported as SOURCE:LINE: reason. OUTPUT is replaced whole once the\n"
    "catalogue is made; a link to a catalogue of your own is written through. Exit status:\n"
    "0 done, 1 a faulty list or a file that cannot be read or written, 2 a usage error.\n";

int usageError(const std::string& reason) {
    std::cerr << kProgram << ": " << reason << '\n' << kUsage;
    return 2;
}

int fileError(const std::string& what) {
    std::cerr << kProgram << ": " << what << '\n';
    return 1;
}

// Why PATH could not be read, right after the attempt. The reader refuses what is not a regular
// file, or is larger than it takes, before any call that would set errno.
std::string readProblem(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code noSize;
    const fs::file_status status = fs::status(path, noSize);
    if (fs::is_directory(status)) return "it is a folder";
    if (fs::exists(status) && !fs::is_regular_file(status))
        return "it is not a regular file (a device or a pipe)";
    const std::uintmax_t size = fs::file_size(path, noSize);
    if (!noSize && size > verbdata::kMaxFileBytes) return "it is larger than 1 GiB";
    return errno != 0 ? std::strerror(errno) : "unknown reason";
}

// The byte (from 1) where LINE stops being well-formed UTF-8, if it does.
std::optional<std::size_t> invalidUtf8(std::string_view line) {
    for (std::size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        const std::size_t length = lead < 0x80                   ? 1
                                   : lead >= 0xC2 && lead < 0xE0 ? 2
                                   : lead >= 0xE0 && lead < 0xF0 ? 3
                                   : lead >= 0xF0 && lead < 0xF5 ? 4
                                                                 : 0;
        if (length == 0 || i + length > line.size()) return i + 1;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(line[i + k]) & 0xC0) != 0x80) return i + 1;
        i += length;
    }
    return std::nullopt;
}

// The catalogue that the package installs, which a link named as the output may lead to: in
// its place beside the program's folder.
std::string installedCatalogue() {
    const std::filesystem::path program = verbdata::programFile();
    if (program.empty()) return {};
    const std::u8string path = (program.parent_path() / FLEXORIA_DATA_FROM_BIN / "Verb12Data.txt")
                                   .lexically_normal()
                                   .u8string();
    return {path.begin(), path.end()};
}

bool write(const std::string& bytes, std::ostream& out) {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files;
    for (std::string_view arg : std::vector<std::string_view>(argv + 1, argv + argc)) {
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage << '\n' << kHelp;
            return 0;
        }
        if (arg == "--version" || arg == "-v") {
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
    std::error_code notThere;
    if (files.size() == 2 && std::filesystem::equivalent(sourcePath, files[1], notThere))
        return usageError("the output " + files[1] + " is the source list " + sourcePath +
                          "; name another file");

    std::string source;
    errno = 0;
    if (!verbdata::readFile(sourcePath, source))
        return fileError("cannot read " + sourcePath + ": " + readProblem(sourcePath));
    std::string_view text(source);
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3); // a byte-order mark
    int number = 0;
    for (std::string_view line : verbdata::splitLines(text)) {
        ++number;
        if (std::optional<std::size_t> byte = invalidUtf8(line)) {
            std::cerr << sourcePath << ':' << number << ": invalid UTF-8 at byte " << *byte
                      << " of the line\n";
            return 1;
        }
    }
    std::string bytes;
    try {
        std::vector<verbgen::Verb> verbs = verbgen::parseSource(text);
        if (verbs.empty()) {
            std::cerr << sourcePath << ": no verbs: the list is empty or holds only comments\n";
            return 1;
        }
        bytes = verbgen::catalogueBytes(std::move(verbs));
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
        return fileError("cannot write to standard output");
    }
    if (std::error_code error = verbdata::saveFile(files[1], bytes, installedCatalogue()))
        return fileError("cannot write " + files[1] + ": " + error.message());
    return 0;
}
