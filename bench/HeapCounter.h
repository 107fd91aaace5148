// Heap allocation counters of the benchmark.
#pragma once

#include <cstdint>

extern std::uint64_t heapNewCount;    // every operator new
extern std::uint64_t heapMallocCount; // malloc, calloc, realloc while no GL runs
