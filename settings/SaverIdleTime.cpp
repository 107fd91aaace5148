/*
 * Widens the saved whole minutes to seconds, which chrono does without loss.
 */
#include "settings/SaverIdleTime.h"

#include "settings/SaverSettings.h"

std::chrono::seconds SavedSaverIdleTime() {
    return std::chrono::minutes(LoadSaverStartAfterMinutes());
}
