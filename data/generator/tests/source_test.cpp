#include "source.h"

#include <gtest/gtest.h>

using namespace verbgen;

TEST(Source, PlaceholderToBeReplaced) {
    SUCCEED();
}
