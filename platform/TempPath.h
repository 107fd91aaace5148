// The temporary-directory probe of start-up: the program only checks that a
// temporary directory can be found; the path itself is not used.
#pragma once

// True when a usable temporary directory exists ($TMPDIR, else /tmp).
bool ProbeTempPath();
