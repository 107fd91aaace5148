// The process-wide pseudo-random generator, the only random source in the
// program. It repeats the C runtime's classic rand(): the state starts at 1
// and is never reseeded by the program, so every run draws the same sequence
// and a whole run can be reproduced frame for frame.
#pragma once

#include <cstdint>

// Generator state s. Plain process-wide data: tests set it to replay a run.
extern std::uint32_t RandState;

// s = s * 214013 + 2531011 (mod 2^32); returns (s >> 16) & 0x7FFF, 0..32767.
int Rand();

// Puts the state back to its start value 1 (tests and tools only).
inline void ResetRand() {
    RandState = 1;
}
