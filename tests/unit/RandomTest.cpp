#include "platform/Random.h"

#include <gtest/gtest.h>

// The first draws of the classic runtime generator from state 1.
TEST(Random, RepeatsTheRuntimeSequenceFromStateOne) {
    ResetRand();
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int value : expected)
        EXPECT_EQ(Rand(), value);
    ResetRand();
    EXPECT_EQ(Rand(), 41);
}
