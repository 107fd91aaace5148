// The slideshow's operations and its settings section (see the header).
#include "settings/BackgroundSlideshow.h"

#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "settings/AquariumSettings.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kTickMs = 200;

std::string PictureKey(int row) {
    return "ImageList" + std::to_string(row);
}

// The settings file trims blanks around a value and drops one pair of quotes
// around it. A path that would lose something that way is stored inside a
// pair of double quotes, which the read takes off again.
std::string StorablePath(const std::string& path) {
    constexpr std::string_view kBlanks = " \t\v\f";
    const bool blankAtEnd = !path.empty() && (kBlanks.find(path.front()) != std::string_view::npos ||
                                              kBlanks.find(path.back()) != std::string_view::npos);
    const bool quoted =
        path.size() >= 2 && (path.front() == '"' || path.front() == '\'') && path.back() == path.front();
    return blankAtEnd || quoted ? '"' + path + '"' : path;
}

// A line break cannot be kept in the settings file, so such a path could
// not come back at the next start.
bool StorableOnOneLine(const std::string& path) {
    return path.find_first_of("\r\n") == std::string::npos;
}

} // namespace

void BackgroundSlideshow::AddPicture(const std::string& path) {
    const int n = static_cast<int>(rows.size());
    if (n >= kMaxPictures) {
        ShowMessageBox("The maximum number of background is: " + std::to_string(n));
        return;
    }
    const unsigned int texture = StorableOnOneLine(path) && textures.load ? textures.load(path) : 0;
    pictureTextures[n] = texture;
    if (texture != 0) {
        rows.push_back({path, false});
        pictureCount = static_cast<int>(rows.size());
        return;
    }
    ShowMessageBox("(" + path + ")" + "image loading error.");
    StopSlideshow();
}

void BackgroundSlideshow::RemoveSelectedPicture() {
    if (selectedRow >= 0 && selectedRow < pictureCount) {
        const int i = selectedRow;
        ReleaseTexture(pictureTextures[i]);
        rows.erase(rows.begin() + i);
        pictureCount = static_cast<int>(rows.size());
        std::copy(pictureTextures + i + 1, pictureTextures + pictureCount + 1, pictureTextures + i);
        pictureTextures[pictureCount] = 0;
        selectedRow = -1; // the list control forgets the selection of a deleted row
    }
    if (rows.empty()) {
        std::fill(std::begin(pictureTextures), std::end(pictureTextures), 0u);
        currentPicture = 0;
    } else {
        currentPicture = ChoosePicture(0, true);
    }
}

void BackgroundSlideshow::RemoveAllPictures() {
    for (int i = 0; i < pictureCount; ++i)
        ReleaseTexture(pictureTextures[i]);
    rows.clear();
    selectedRow = -1;
    pictureCount = 0;
    std::fill(std::begin(pictureTextures), std::end(pictureTextures), 0u);
    currentPicture = 0;
}

void BackgroundSlideshow::StartSlideshow() {
    slideshowRunning = true;
    tickCount = -1;
}

void BackgroundSlideshow::StopSlideshow() {
    for (PictureRow& row : rows)
        row.on = false;
    slideshowRunning = false;
}

int BackgroundSlideshow::ChoosePicture(int index, bool explicitChoice) {
    if (rows.empty() || !slideshowRunning)
        return -1;
    if (explicitChoice) {
        if (index < 0 || index >= pictureCount)
            return -1;
        for (int i = 0; i < pictureCount; ++i)
            rows[i].on = i == index;
        return static_cast<int>(pictureTextures[index]);
    }
    // The row showing now, or pictureCount when the current picture is none
    // of them (at the start, or -1 after a click while stopped).
    int shown = 0;
    while (shown < pictureCount && static_cast<int>(pictureTextures[shown]) != currentPicture)
        ++shown;
    switch (playOrder) {
    case RepeatAll: // from no picture, (pictureCount + 1) mod count: the second row
        return static_cast<int>(pictureTextures[(shown + 1) % pictureCount]);
    case RandomOrder:
        return static_cast<int>(pictureTextures[Rand() % pictureCount]);
    default: // repeat one: the picture shown, or the first row when none of them is
        return static_cast<int>(pictureTextures[shown < pictureCount ? shown : 0]);
    }
}

void BackgroundSlideshow::OnSlideshowTimer() {
    customBackgroundOn = ownImage;
    if (!slideshowRunning)
        return;
    tickCount += 1;
    // Seconds from the digits of the box, 0 when empty; 64 bits, so that a
    // long interval waits long instead of overflowing.
    const std::int64_t seconds = ProfileTextToInt(intervalText);
    if (tickCount != 0 && std::int64_t{tickCount} * kTickMs < seconds * 1000)
        return;
    currentPicture = ChoosePicture(0, false);
    tickCount = 0;
    if (currentPicture != 0) {
        for (int i = 0; i < pictureCount; ++i)
            rows[i].on = false;
        for (int i = 0; i < pictureCount; ++i) {
            if (static_cast<int>(pictureTextures[i]) == currentPicture) {
                rows[i].on = true;
                break;
            }
        }
    }
}

void BackgroundSlideshow::LoadBackgroundSettings() {
    RemoveSelectedPicture(); // on the empty list: no picture, no textures
    const IniFile file(GetSettingsFilePath());
    auto flag = [&file](const char* key) {
        return ProfileTextToInt(file.Get(kCustomImagesSection, key)) == 1;
    };
    const bool random = flag("RandomImage");
    const bool repeatAll = flag("CycImage");
    ownImage = flag("OwnImage");
    const std::string interval = file.Get(kCustomImagesSection, "ImageTime");
    intervalText = interval.empty() ? "5" : interval;

    const int n = ProfileTextToInt(file.Get(kCustomImagesSection, "ImageSum"));
    for (int i = 0; i < n; ++i) {
        // Once the list is full, one maximum message stands for every
        // further entry, however large the count in the file.
        const bool full = pictureCount >= kMaxPictures;
        AddPicture(file.Get(kCustomImagesSection, PictureKey(i)));
        if (full)
            break;
    }
    // Random wins over Repeat All, and Repeat All over Repeat One, which is
    // also the order when none is checked.
    playOrder = random ? RandomOrder : repeatAll ? RepeatAll : RepeatOne;
    if (n > 0 && ownImage)
        StartSlideshow();
    lastSaved = SectionValues();
}

std::vector<std::pair<std::string, std::string>> BackgroundSlideshow::SectionValues() const {
    auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
    std::vector<std::pair<std::string, std::string>> values = {
        {"RandomImage", flag(playOrder == RandomOrder)},
        {"CycImage", flag(playOrder == RepeatAll)},
        {"RepeatImage", flag(playOrder == RepeatOne)},
        {"OwnImage", flag(ownImage)},
        {"ImageTime", intervalText},
        {"ImageSum", std::to_string(pictureCount)},
    };
    for (int i = 0; i < pictureCount; ++i)
        values.emplace_back(PictureKey(i), StorablePath(rows[i].path));
    return values;
}

void BackgroundSlideshow::SaveBackgroundSettings() {
    IniFile file(GetSettingsFilePath());
    const auto values = SectionValues();
    for (const auto& [key, value] : values)
        file.Set(kCustomImagesSection, key, value);
    file.Save();
    lastSaved = values;
}

void BackgroundSlideshow::SaveIfChanged() {
    if (SectionValues() != lastSaved)
        SaveBackgroundSettings();
}

void BackgroundSlideshow::ReleaseTexture(unsigned int texture) {
    if (texture != 0 && textures.release)
        textures.release(texture);
}
