// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a synthetic verb data file, and with a third argument also a trim tool's list of wanted
// verbs on it (every tenth verb):  make_catalogue VERBS OUTPUT [WANTED_LIST_OUTPUT]
#include "synthetic.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool writeFile(const std::string& bytes, const char* path) {
    std::FILE* out = std::fopen(path, "wb");
    if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() ||
        std::fclose(out) != 0) {
        std::perror(path);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s VERBS OUTPUT [WANTED_LIST_OUTPUT]\n", argv[0]);
        return 2;
    }
    char* end = nullptr;
    unsigned long verbs = std::strtoul(argv[1], &end, 10);
    if (*argv[1] == '\0' || *end != '\0') {
        std::fprintf(stderr, "VERBS must be a whole number\n");
        return 2;
    }
    if (!writeFile(bench::syntheticCatalogue(verbs), argv[2])) return 1;
    if (argc == 4 && !writeFile(bench::syntheticWantedList(verbs / 10), argv[3])) return 1;
    return 0;
}
