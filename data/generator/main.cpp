// make_verb_data SOURCE OUTPUT: conjugates every verb of the source list and writes the verb
// data file.
#include "records.h"
#include "source.h"
#include "verbdata/lines.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_verb_data SOURCE OUTPUT\n";
        return 2;
    }
    std::string source;
    if (!verbdata::readFile(argv[1], source)) {
        std::cerr << "make_verb_data: cannot read " << argv[1] << '\n';
        return 1;
    }
    try {
        std::vector<verbgen::Verb> verbs = verbgen::parseSource(source);
        std::string bytes = verbgen::catalogueBytes(std::move(verbs));
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            std::cerr << "make_verb_data: cannot write " << argv[2] << '\n';
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "make_verb_data: " << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
