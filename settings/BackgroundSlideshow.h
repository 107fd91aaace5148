// The custom background slideshow: up to 10 of the user's own pictures,
// shown one at a time behind the fish and changed every few seconds in one
// of three orders. The background dialog (ui/CCustomBackgroundDlg.h) owns
// one and mirrors it in its controls; the frame reads what it publishes,
// customBackgroundOn and currentPicture (settings/AquariumSettings.h).
//
// The state here is what the dialog's controls show: the rows of the
// picture list with their "ON"/"OFF" state, the selected row, the order
// buttons (exactly one checked: playOrder), the "Use your own image" box and
// the interval text. The dialog writes user input into it before it calls
// an operation and redraws its controls from it afterwards.
#pragma once

#include "settings/PlayOrder.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

inline constexpr const char* kCustomImagesSection = "Custom Images";
inline constexpr int kMaxPictures = 10;
// The slideshow's tick, and the shortest time a picture stays: an interval
// of 0, a negative one or text (from a hand-edited file; the dialog's box
// takes digits only) would change full-screen pictures on every tick, a
// flashing that can cause seizures.
inline constexpr int kSlideshowTickMs = 200;
inline constexpr int kMinimumIntervalSeconds = 1;

// How the slideshow makes a texture from a picture file (0 when it cannot)
// and gives one back. The window that owns the GL context supplies them.
struct PictureTextureFunctions {
    std::function<unsigned int(const std::string& path)> load;
    std::function<void(unsigned int texture)> release;
};

struct PictureRow {
    std::string path; // as chosen: the file system's bytes
    bool on = false;  // the "State" column: "ON" for the picture shown, else "OFF"
};

class BackgroundSlideshow {
public:
    explicit BackgroundSlideshow(PictureTextureFunctions textures) : textures(std::move(textures)) {}
    BackgroundSlideshow(const BackgroundSlideshow&) = delete;
    BackgroundSlideshow& operator=(const BackgroundSlideshow&) = delete;

    // Loads the picture and appends a row, or shows why not: the maximum
    // message when 10 rows exist, the loading-error message (which also
    // stops the slideshow) when no texture can be made of it or its name
    // holds a line break (the settings file could not keep it).
    void AddPicture(const std::string& path);
    // Removes selectedRow, if any, releasing its texture; then makes row 0
    // current (running) or no picture current (stopped).
    void RemoveSelectedPicture();
    // Empties the list and releases every texture; the slideshow keeps running.
    void RemoveAllPictures();
    void StartSlideshow();
    void StopSlideshow(); // every row "OFF"; currentPicture stays
    // The texture to show next: row index when explicit (and that row
    // becomes "ON"), else the next one in playOrder; -1 when the list is
    // empty or the slideshow is off.
    int ChoosePicture(int index, bool explicitChoice);
    // The 200 ms tick: publishes customBackgroundOn and changes the
    // picture once the interval has passed.
    void OnSlideshowTimer();

    // Section "Custom Images" of the settings file: the load at start-up,
    // which adds every saved picture again and reports the ones that fail
    // in one message (the first ten by name, then how many more), and the
    // save when the dialog is hidden. SaveIfChanged saves only when the section would differ from
    // the last load or save (at program end).
    void LoadBackgroundSettings();
    void SaveBackgroundSettings();
    void SaveIfChanged();

    // Slideshow fields.
    unsigned int pictureTextures[kMaxPictures] = {}; // texture of row i; 0 = none
    int pictureCount = 0;                            // == rows.size()
    bool slideshowRunning = false;
    int playOrder = RepeatOne;
    int tickCount = -1; // ticks since the last change; -1 right after the start

    // What the dialog's controls hold.
    std::vector<PictureRow> rows;
    int selectedRow = -1;           // -1: no row selected
    bool ownImage = false;          // "Use your own image"
    std::string intervalText = "5"; // seconds, digits only, as typed

private:
    // The keys SaveBackgroundSettings writes before the list, and the list.
    std::vector<std::pair<std::string, std::string>> SectionValues() const;
    std::vector<std::string> Paths() const;
    // AddPicture without its messages: the reason it failed, "" when added.
    std::string TryAddPicture(const std::string& path);
    void ReleaseTexture(unsigned int texture);

    PictureTextureFunctions textures;
    std::vector<std::pair<std::string, std::string>> lastSaved;
    std::vector<std::string> lastSavedPaths;
};
