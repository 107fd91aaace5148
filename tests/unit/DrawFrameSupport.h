// Shared set-up for the frame tests: a fresh OSMesa context and a fresh
// scene per test, and the program's settings and generator, which every
// scene reads, put back to a known start.
#pragma once

#include "platform/Random.h"
#include "platform/headless/OffscreenContext.h"
#include "view/AquariumScene.h"

#include <gtest/gtest.h>
#include <memory>

// Settings as a first start-up writes them, with no fish and no bubbles, and
// the process's generator at its start.
inline void ResetProgramSettings() {
    AquariumSettings = {};
    AquariumSettings.Show_Terra = 1;
    AquariumSettings.FRONT_GUDING = 1;
    AquariumSettings.FRONTCOLOR = 0xFFFFFF;
    AquariumSettings.FOGNONGDU = 25;
    AquariumSettings.CHECK_VIEWS = 1;
    AquariumSettings.QIPAONUM = 1000;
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
        ResetProgramSettings();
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
        ResetProgramSettings();
    }
    std::unique_ptr<OffscreenContext> context;
    std::unique_ptr<AquariumScene> scene;
};
