// Writes a synthetic verb data file: make_catalogue VERBS OUTPUT
#include "synthetic.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s VERBS OUTPUT\n", argv[0]);
        return 2;
    }
    char* end = nullptr;
    unsigned long verbs = std::strtoul(argv[1], &end, 10);
    if (*argv[1] == '\0' || *end != '\0') {
        std::fprintf(stderr, "VERBS must be a whole number\n");
        return 2;
    }
    std::string bytes = bench::syntheticCatalogue(verbs);
    std::FILE* out = std::fopen(argv[2], "wb");
    if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() ||
        std::fclose(out) != 0) {
        std::perror(argv[2]);
        return 1;
    }
    return 0;
}
