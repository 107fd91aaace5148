// The slideshow's operations and its settings section (see the header).
#include "settings/BackgroundSlideshow.h"

#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "platform/UiText.h"
#include "settings/AquariumSettings.h"
#include "settings/ListSection.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::size_t kMaxNamedFailures = 10; // in the one message of a load

std::string LoadingError(const std::string& path) {
    return FillArguments(UiText("Slideshow", "(%1)image loading error."), {path});
}

std::string MaximumText() {
    return UiText("Slideshow", "The maximum number of background is: %1");
}

std::string MaximumMessage(int count) {
    return FillArguments(MaximumText(), {std::to_string(count)});
}

// Whether a failure is MaximumMessage's (its text up to the count).
bool IsMaximumMessage(const std::string& failure) {
    const std::string text = MaximumText();
    const std::size_t fixed = text.find("%1");
    return failure.compare(0, fixed, text, 0, fixed) == 0;
}

} // namespace

const char* PictureRowState(const PictureRow& row) {
    return row.failed ? "FAILED" : row.on ? "ON" : "OFF";
}

std::string BackgroundSlideshow::TryAddPicture(const std::string& path, bool chosen, bool fromFile) {
    int n = static_cast<int>(rows.size());
    for (const PendingPicture& picture : pending)
        n += picture.dropped ? 0 : 1;
    if (n >= kMaxPictures)
        return MaximumMessage(n);
    if (!EntryFitsOnOneLine(path)) {
        StopSlideshow();
        return LoadingError(path);
    }
    if (Decoding()) {
        if (!decodes)
            decodes = std::make_unique<PictureDecodeQueue>(textures.decode);
        if (decodes->Submit(path)) {
            pending.push_back({path, chosen, false, fromFile});
            return {};
        }
        if (fromFile)
            KeepFailedRow(path);
        else
            StopSlideshow();
        return LoadingError(path);
    }
    const unsigned int texture = textures.load ? textures.load(path) : 0;
    pictureTextures[rows.size()] = texture;
    if (texture == 0) {
        if (fromFile)
            KeepFailedRow(path); // the caller reports the failure
        else
            StopSlideshow();
        return LoadingError(path);
    }
    Arrived(path, texture, chosen, fromFile);
    return {};
}

void BackgroundSlideshow::AddPicture(const std::string& path) {
    const std::string failure = TryAddPicture(path, false, false);
    if (!failure.empty())
        ShowMessageBox(failure);
}

void BackgroundSlideshow::AddChosenPicture(const std::string& path) {
    const std::string failure = TryAddPicture(path, true, false);
    if (!failure.empty())
        ShowMessageBox(failure);
}

void BackgroundSlideshow::KeepFailedRow(const std::string& path) {
    pictureTextures[rows.size()] = 0;
    rows.push_back({path, false, true});
    pictureCount = static_cast<int>(rows.size());
}

void BackgroundSlideshow::Arrived(const std::string& path, unsigned int texture, bool chosen, bool fromFile) {
    const std::size_t n = rows.size();
    if (texture == 0 && fromFile && n < kMaxPictures) {
        // Kept as the user listed it; the failure is reported all the same.
        KeepFailedRow(path);
        if (loading)
            loadFailures.push_back(LoadingError(path));
        else
            ShowMessageBox(LoadingError(path));
        return;
    }
    if (texture == 0 || n >= kMaxPictures) {
        ReleaseTexture(texture);
        if (loading) {
            loadFailures.push_back(LoadingError(path)); // the load starts the slideshow all the same
        } else {
            StopSlideshow();
            ShowMessageBox(LoadingError(path));
        }
        return;
    }
    pictureTextures[n] = texture;
    rows.push_back({path, false});
    pictureCount = static_cast<int>(rows.size());
    if (chosen && pictureCount == 1 && ownImage)
        StartSlideshow();
    else if (slideshowRunning && currentPicture <= 0 &&
             std::none_of(rows.begin(), rows.end() - 1, [](const PictureRow& row) { return !row.failed; }))
        tickCount = -1; // the first picture of a running slideshow shows on the next tick
}

void BackgroundSlideshow::TakeDecodedPictures() {
    if (!decodes)
        return;
    for (DecodedUserPicture& result : decodes->TakeFinished()) {
        if (pending.empty())
            break;
        const PendingPicture picture = pending.front();
        pending.pop_front();
        if (picture.dropped)
            continue;
        const unsigned int texture = result.decoded && textures.create ? textures.create(result.picture) : 0;
        Arrived(picture.path, texture, picture.chosen, picture.fromFile);
    }
    if (loading && pending.empty()) {
        loading = false;
        reportDue = true; // at the end of the tick, once the picture is chosen
    }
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
        int first = 0; // the first row that shows a picture, passing failed ones
        while (first + 1 < pictureCount && !Usable(first))
            ++first;
        currentPicture = ChoosePicture(first, true); // -1 when every row failed
    }
}

void BackgroundSlideshow::RemoveAllPictures() {
    surplus.clear();
    for (PendingPicture& picture : pending)
        picture.dropped = true;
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
    int usable = 0;
    for (int i = 0; i < pictureCount; ++i)
        usable += Usable(i) ? 1 : 0;
    if (explicitChoice) {
        if (index < 0 || index >= pictureCount)
            return -1;
        if (!Usable(index)) // a failed row shows nothing: the picture stays
            return usable == 0 ? -1 : currentPicture;
        for (int i = 0; i < pictureCount; ++i)
            rows[i].on = i == index;
        return static_cast<int>(pictureTextures[index]);
    }
    if (usable == 0)
        return -1;
    // The row showing now, or pictureCount when the current picture is none
    // of them (at the start, or -1 after a click while stopped).
    int shown = 0;
    while (shown < pictureCount &&
           (!Usable(shown) || static_cast<int>(pictureTextures[shown]) != currentPicture))
        ++shown;
    // The first usable row from row on, round the list.
    auto usableFrom = [this](int row) {
        while (!Usable(row % pictureCount))
            ++row;
        return static_cast<int>(pictureTextures[row % pictureCount]);
    };
    switch (playOrder) {
    case RepeatAll: // from no picture, (pictureCount + 1) mod count: the second row
        return usableFrom(shown + 1);
    case RandomOrder: { // one draw, among the usable rows
        int k = Rand() % usable;
        for (int i = 0; i < pictureCount; ++i)
            if (Usable(i) && k-- == 0)
                return static_cast<int>(pictureTextures[i]);
        return -1;
    }
    default: // repeat one: the picture shown, or the first usable row when none of them is
        return usableFrom(shown < pictureCount ? shown : 0);
    }
}

void BackgroundSlideshow::OnSlideshowTimer() {
    TakeDecodedPictures();
    customBackgroundOn = ownImage;
    ChangePictureIfDue();
    // The load's message waits for the tick's picture: a box runs its own
    // loop, and the tank shows the picture behind it meanwhile.
    if (reportDue) {
        reportDue = false;
        ReportLoadFailures();
    }
}

void BackgroundSlideshow::ChangePictureIfDue() {
    if (!slideshowRunning)
        return;
    tickCount += 1;
    // Seconds from the digits of the box, at least the minimum; 64 bits, so
    // that a long interval waits long instead of overflowing.
    const std::int64_t seconds = std::max(ProfileTextToInt(intervalText), kMinimumIntervalSeconds);
    if (tickCount != 0 && std::int64_t{tickCount} * kSlideshowTickMs < seconds * 1000)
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

    const std::vector<std::string> paths = ReadListSection(file, kPictureListKeys);
    // One message for the whole load, however many entries fail (sent when
    // the last decoded picture has arrived); once the list is full, one
    // maximum message stands for every further entry.
    loading = true;
    loadFailures.clear();
    loadFull.clear();
    surplus.clear();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::string failure = TryAddPicture(paths[i], false, true);
        if (IsMaximumMessage(failure)) {
            loadFull = std::move(failure);
            surplus.assign(paths.begin() + static_cast<std::ptrdiff_t>(i), paths.end());
            break;
        }
        if (!failure.empty())
            loadFailures.push_back(std::move(failure));
    }
    if (pending.empty()) {
        loading = false;
        ReportLoadFailures();
    }
    const int n = static_cast<int>(paths.size());
    // Random wins over Repeat All, and Repeat All over Repeat One, which is
    // also the order when none is checked.
    playOrder = random ? RandomOrder : repeatAll ? RepeatAll : RepeatOne;
    if (n > 0 && ownImage)
        StartSlideshow();
    lastSaved = SectionValues();
    lastSavedPaths = Paths();
}

void BackgroundSlideshow::ReportLoadFailures() {
    std::string report;
    for (std::size_t i = 0; i < loadFailures.size() && i < kMaxNamedFailures; ++i)
        report += (report.empty() ? "" : "\n") + loadFailures[i];
    if (loadFailures.size() > kMaxNamedFailures)
        report += "\n" + FillArguments(UiText("Slideshow", "... and %1 more."),
                                       {std::to_string(loadFailures.size() - kMaxNamedFailures)});
    if (!loadFull.empty())
        report += (report.empty() ? "" : "\n") + loadFull;
    loadFailures.clear();
    loadFull.clear();
    if (!report.empty())
        ShowMessageBox(report);
}

std::vector<std::pair<std::string, std::string>> BackgroundSlideshow::SectionValues() const {
    auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
    return {
        {"RandomImage", flag(playOrder == RandomOrder)},
        {"CycImage", flag(playOrder == RepeatAll)},
        {"RepeatImage", flag(playOrder == RepeatOne)},
        {"OwnImage", flag(ownImage)},
        {"ImageTime", intervalText},
    };
}

// The rows, then the pictures still being decoded: a save while they are
// under way keeps them in the list.
std::vector<std::string> BackgroundSlideshow::Paths() const {
    std::vector<std::string> paths;
    for (const PictureRow& row : rows)
        paths.push_back(row.path);
    for (const PendingPicture& picture : pending)
        if (!picture.dropped)
            paths.push_back(picture.path);
    paths.insert(paths.end(), surplus.begin(), surplus.end());
    return paths;
}

void BackgroundSlideshow::SaveBackgroundSettings() {
    IniFile file(GetSettingsFilePath());
    const auto values = SectionValues();
    const auto paths = Paths();
    file.SetMany(kCustomImagesSection, values);
    WriteListSection(file, kPictureListKeys, paths);
    file.Save();
    lastSaved = values;
    lastSavedPaths = paths;
}

void BackgroundSlideshow::SaveIfChanged() {
    if (SectionValues() != lastSaved || Paths() != lastSavedPaths)
        SaveBackgroundSettings();
}

void BackgroundSlideshow::ReleaseTexture(unsigned int texture) {
    if (texture != 0 && textures.release)
        textures.release(texture);
}
