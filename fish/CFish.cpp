#include "fish/CFish.h"

#include "platform/Random.h"

CFish::CFish() {}
void CFish::ResetSize() {
    size = 8;
}
