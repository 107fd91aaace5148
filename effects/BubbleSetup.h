// Start-up of the bubble stream: the particles are created and the system
// is run ahead so that the stream is already spread out when the first
// picture appears.
#pragma once

#include "effects/CParticleSystem.h"

// Creates the 1000 particles in plain (uncoloured) mode and advances them
// 1000 times by drawCount bubbles without drawing.
void SetUpBubbleStream(CBubbleEmitter& particles, int drawCount);
