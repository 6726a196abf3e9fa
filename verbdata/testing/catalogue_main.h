// SPDX-License-Identifier: GPL-3.0-or-later
// The main function of a test that reads one data file named on its command line (the catalogue
// the build generates): `TEST PATH/TO/Verb12Data.txt`.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace verbdata::testing {

// Runs every test with `path` set to the file named; a usage error without one.
inline int runWithDataFile(int argc, char** argv, std::string& path) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PATH/TO/Verb12Data.txt\n", argv[0]);
        return 2;
    }
    path = argv[1];
    return RUN_ALL_TESTS();
}

} // namespace verbdata::testing
