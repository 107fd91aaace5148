// Placeholder until the platform layer lands.
#include "platform/TempPath.h"

bool ProbeTempPath() { return true; }
