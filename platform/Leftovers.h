// What a killed run leaves behind in the storage directory: the temporary
// file of a save cut short, the private folder of an extraction cut short.
#pragma once

#include <string>

// Removes the entries of directory named prefix + six characters (the
// mkstemp/mkdtemp pattern), folders with their contents, when they are more
// than a minute old: a save or an extraction of another process that runs
// right now is left alone. Symbolic links are removed, never followed.
void RemoveStaleLeftovers(const std::string& directory, const std::string& prefix);
