/*
 * Copies the published globals into one value, in SharedInputs' member order.
 */
#include "view/SharedInputs.h"

#include "settings/AquariumSettings.h"

SharedInputs GatherSharedInputs() {
    return {customBackgroundOn, currentPicture, CurrentViewLeftRight, CurrentViewNearFar};
}
