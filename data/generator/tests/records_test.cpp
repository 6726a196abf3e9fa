#include "records.h"

#include <gtest/gtest.h>

using namespace verbgen;

TEST(Records, PlaceholderToBeReplaced) {
    SUCCEED();
}
