// Every key of the settings file at the ends of the int range and beyond:
// start-up load, population, bubbles and frames must run without undefined
// behaviour. The sanitizer build runs this table too, where any overflow or
// bad conversion aborts the test.
#include "platform/IniFile.h"
#include "settings/SettingsTable.h"

#include "DrawFrameSupport.h"
#include "TestFiles.h"

#include <GL/gl.h>
#include <cmath>
#include <string>
#include <vector>

namespace {

class ExtremeSettings : public FrameTest {};

TEST_F(ExtremeSettings, EveryKeyAtEveryExtremeRunsClean) {
    std::vector<std::pair<std::string, std::string>> keys; // section, key
    for (const SettingEntry& entry : kAquariumSettingTable)
        keys.emplace_back(kAquariumSection, entry.key);
    for (int kind = 0; kind < kKindCount; ++kind)
        keys.emplace_back(kFishSection, FishKey(kind));
    // Text beyond the int range reads as its nearest end (ProfileTextToInt).
    const char* values[] = {"-2147483648", "2147483647", "-1"};

    scene->terrain.BuildFloorGrid(180, 50, 1);
    scene->PlaceFish();
    const std::string path = GetSettingsFilePath();
    for (const auto& [section, key] : keys) {
        for (const char* value : values) {
            ResetProgramSettings();
            // The camera sweep and the colour cycle start again.
            scene->cameraX = 0, scene->cameraZoom = -5;
            scene->cameraXRising = true, scene->cameraZoomRising = false;
            scene->colourPhase = 0, scene->colourPhaseStarted = false;
            std::filesystem::remove(path);
            // The hand-set camera and the colour cycle read the values that
            // the automatic ones ignore.
            IniFile file(path);
            file.Set(kAquariumSection, "CHECK VIEWS", "0");
            file.Set(kAquariumSection, "FRONT AUTOJIANBIAN", "1");
            file.Set(section, key, value);
            ASSERT_TRUE(file.Save());
            LoadAquariumSettings();
            if (key == std::string("QIPAONUM"))
                scene->PlaceFish(); // the bubbles' warm-up reads it; the fish counts are read every frame
            for (int frame = 0; frame < 3; ++frame)
                scene->DrawFrame();
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << key << "=" << value;
            EXPECT_TRUE(std::isfinite(scene->cameraX) && std::isfinite(scene->cameraZoom))
                << key << "=" << value;
        }
    }
}

} // namespace
