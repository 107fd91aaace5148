// Named single-instance guards. A named lock is a per-user lock file,
// "<name>.lock" in the lock directory and in the storage directory beside the
// settings file, held with flock() from the moment it is taken until the
// process ends or gives its names back. The kernel releases it however the
// process ends, so a crash never leaves a stale lock behind.
#pragma once

#include <string>

enum class NamedLockResult {
    Acquired,      // this process holds the name now
    HeldElsewhere, // another process holds it
    Unavailable,   // no lock file could be taken (each said why on standard error); nothing is held
};

// Takes the named lock for the rest of the process's life.
NamedLockResult AcquireNamedLock(const std::string& name);

// Gives back every name this process holds, at once. For the end of the
// run, before it waits on anything: a thread stuck in a file system that
// stopped answering can keep the process from ending, and must not keep a
// new copy from starting meanwhile.
void ReleaseNamedLocks();
