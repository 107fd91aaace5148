/*
 * Holds one process-wide flag, false until a run sets it.
 */
#include "platform/ReadOnlyRun.h"

bool readOnlyRun = false;
