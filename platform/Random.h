// The pseudo-random generators, the only random sources in the program. Each
// repeats the C runtime's classic rand(). The process has one generator whose
// state starts at 1 and is never reseeded by the program, so every run draws
// the same sequence and a whole run can be reproduced frame for frame: the
// dialogs, the playlist, the slideshow and the first tank draw from it. A
// further tank draws from a generator of its own with a seed of its own.
#pragma once

#include <cstdint>

// State of the process's generator. Plain process-wide data: tests set it to replay a run.
extern std::uint32_t RandState;

// One generator: s = s * 214013 + 2531011 (mod 2^32); each draw returns
// (s >> 16) & 0x7FFF, 0..32767. Either it owns its state or it is the
// process's generator over RandState. Objects that draw keep a pointer to
// theirs, so a generator never moves or copies.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed) : own(seed), state(&own) {}
    RandomGenerator(const RandomGenerator&) = delete;
    RandomGenerator& operator=(const RandomGenerator&) = delete;

    int Next() {
        *state = *state * 214013u + 2531011u;
        return static_cast<int>((*state >> 16) & 0x7FFF);
    }
    std::uint32_t State() const { return *state; }
    bool IsProcessGenerator() const { return state == &RandState; }

private:
    friend RandomGenerator& ProcessRandom();
    struct OverProcessState {};
    explicit RandomGenerator(OverProcessState) : state(&RandState) {}

    std::uint32_t own = 0;
    std::uint32_t* state;
};

// The process's one generator (over RandState).
RandomGenerator& ProcessRandom();

// A draw from the process's generator.
int Rand();

// Puts the process's state back to its start value 1 (tests and tools only).
inline void ResetRand() {
    RandState = 1;
}
