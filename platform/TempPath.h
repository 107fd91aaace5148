// The temporary-directory probe of start-up: the program only checks that a
// temporary directory can be found; the path itself is not used.
#pragma once

// True when the temporary directory ($TMPDIR when set and not empty, else
// /tmp) is a directory. Whether it can be written does not count: nothing
// is written there, so a read-only one stops nothing.
bool ProbeTempPath();
