// Hands back to the system the resident code pages of a shared library the
// process is not running now. llvmpipe compiles the frame's shaders with
// LLVM in the first frames and then runs only what it compiled: LLVM's own
// machine code, about 55 MiB of it at 1920x1080, stays resident for the
// whole run although nothing calls it until the next compile, which simply
// reads the pages back from the page cache.
//
// Only mappings that are executable and of which no page was ever written
// are dropped (a library's code is mapped private and read-only, so
// dropping a page loses nothing); data, relocated tables, code a debugger
// patched and anything else are left alone.
#pragma once

#include <cstddef>
#include <string_view>

// Drops the resident pages of every executable, read-only file mapping whose
// path's file name starts with library (e.g. "libLLVM"). Returns the bytes
// of address range given back; 0 when none matched or /proc is unreadable.
std::size_t ReleaseIdleCodePages(std::string_view library);
