// Counts heap allocations so the benchmark can show that a frame allocates
// nothing. operator new is counted always; malloc only while the GL tap is in
// Null mode, when no GL work runs and every allocation is our own.
#include "bench/HeapCounter.h"

#include "bench/GlTap.h"

#include <cstdlib>
#include <new>

std::uint64_t heapNewCount = 0;
std::uint64_t heapMallocCount = 0;

void* operator new(std::size_t n) {
    ++heapNewCount;
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return operator new(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

#if !defined(__SANITIZE_ADDRESS__)
// glibc's own allocator entry points; the sanitizers bring their own malloc.
extern "C" void* __libc_malloc(std::size_t);
extern "C" void* __libc_calloc(std::size_t, std::size_t);
extern "C" void* __libc_realloc(void*, std::size_t);

extern "C" void* malloc(std::size_t n) {
    heapMallocCount += tapMode == TapMode::Null;
    return __libc_malloc(n);
}
extern "C" void* calloc(std::size_t count, std::size_t n) {
    heapMallocCount += tapMode == TapMode::Null;
    return __libc_calloc(count, n);
}
extern "C" void* realloc(void* p, std::size_t n) {
    heapMallocCount += tapMode == TapMode::Null;
    return __libc_realloc(p, n);
}
#endif
