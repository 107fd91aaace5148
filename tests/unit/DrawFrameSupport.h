// Shared set-up for the frame tests: a fresh OSMesa context per test and the
// process-wide frame and settings state put back to a known start, since
// every test draws with the same globals the program uses.
#pragma once

#include "platform/Random.h"
#include "platform/headless/OffscreenContext.h"
#include "view/AquariumScene.h"

#include <gtest/gtest.h>
#include <memory>

// Settings as a first start-up writes them, with no fish and no bubbles.
inline void ResetFrameGlobals() {
    AquariumSettings = {};
    AquariumSettings.Show_Terra = 1;
    AquariumSettings.FRONT_GUDING = 1;
    AquariumSettings.FRONTCOLOR = 0xFFFFFF;
    AquariumSettings.FOGNONGDU = 25;
    AquariumSettings.CHECK_VIEWS = 1;
    AquariumSettings.QIPAONUM = 1000;
    cameraX = 0;
    cameraXRising = true;
    cameraZoomRising = false;
    colourPhase = 0;
    colourPhaseStarted = false;
    flakeDropCounter = 0;
    CurrentViewLeftRight = 0;
    CurrentViewNearFar = 0;
    LightCyclePhase = 0;
    customBackgroundOn = false;
    currentPicture = 0;
    ResetRand();
}

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetFrameGlobals();
        context = std::make_unique<OffscreenContext>(64, 48);
        ASSERT_TRUE(context->ok());
        scene = std::make_unique<AquariumScene>();
        scene->particles.SetColored(false); // as the start-up leaves it
        scene->SetInitialGlState();
        scene->SetUpFog();
    }
    void TearDown() override {
        scene.reset();
        context.reset();
        ResetFrameGlobals();
    }
    std::unique_ptr<OffscreenContext> context;
    std::unique_ptr<AquariumScene> scene;
};
