/*
 * Draws from one process-wide state: from 1, the first Rand() makes it 2745024 and returns 41.
 */
#include "platform/Random.h"

std::uint32_t RandState = 1;

RandomGenerator& ProcessRandom() {
    static RandomGenerator process{RandomGenerator::OverProcessState{}};
    return process;
}

int Rand() {
    return ProcessRandom().Next();
}
