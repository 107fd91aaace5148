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

#include "assets/PictureDecodeQueue.h"
#include "settings/PlayOrder.h"

#include <deque>
#include <functional>
#include <memory>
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
// With decode and create, a picture is decoded on a worker thread and made
// a texture on the slideshow's tick, so that no picture file is read where
// the frames are drawn; without them load does both at once.
struct PictureTextureFunctions {
    std::function<unsigned int(const std::string& path)> load;
    std::function<void(unsigned int texture)> release;
    PictureDecodeQueue::Decoder decode = nullptr;                        // on the worker
    std::function<unsigned int(const DecodedPicture&)> create = nullptr; // on the tick
};

struct PictureRow {
    std::string path;    // as chosen: the file system's bytes
    bool on = false;     // the "State" column: "ON" for the picture shown, else "OFF"
    bool failed = false; // a saved picture that did not load: kept, never shown
};

// What the "State" column shows for a row.
const char* PictureRowState(const PictureRow& row);

class BackgroundSlideshow {
public:
    explicit BackgroundSlideshow(PictureTextureFunctions textures) : textures(std::move(textures)) {}
    BackgroundSlideshow(const BackgroundSlideshow&) = delete;
    BackgroundSlideshow& operator=(const BackgroundSlideshow&) = delete;

    // Loads the picture and appends a row, or shows why not: the maximum
    // message when 10 rows exist, the loading-error message (which also
    // stops the slideshow) when no texture can be made of it or its name
    // holds a line feed (the settings file could not keep it). A decoded
    // picture's row comes with a later tick, when the decode has finished.
    // A picture of the saved list that fails (a drive not mounted yet, a
    // file that does not answer) keeps its row, marked failed, so that
    // the list is saved as the user left it; the slideshow passes it over.
    void AddPicture(const std::string& path);
    // "Add Image": AddPicture; the picture that makes the first row starts
    // the slideshow while "Use your own image" is checked.
    void AddChosenPicture(const std::string& path);
    // Rows for the pictures decoded since; part of every tick.
    void TakeDecodedPictures();
    // Pictures added whose decode has not finished.
    int PendingPictures() const { return static_cast<int>(pending.size()); }
    // The start-up load still has pictures to decode or its message to give.
    bool LoadUnderWay() const { return loading || reportDue; }
    // Removes selectedRow, if any, releasing its texture; then makes row 0
    // current (running) or no picture current (stopped).
    void RemoveSelectedPicture();
    // Empties the list and releases every texture; the slideshow keeps running.
    void RemoveAllPictures();
    void StartSlideshow();
    void StopSlideshow(); // every row "OFF"; currentPicture stays
    // The texture to show next: row index when explicit (and that row
    // becomes "ON"), else the next one in playOrder; -1 when the list is
    // empty or the slideshow is off. Failed rows are passed over: an
    // explicit one keeps the picture shown, and a list of failed rows only
    // gives -1.
    int ChoosePicture(int index, bool explicitChoice);
    // The 200 ms tick: publishes customBackgroundOn and changes the
    // picture once the interval has passed.
    void OnSlideshowTimer();

    // Section "Custom Images" of the settings file: the load at start-up,
    // which adds every saved picture again and reports the ones that fail
    // in one message (the first ten by name, then how many more), and the
    // save when the dialog is hidden. SaveIfChanged saves only when the
    // section would differ from the last load or save (at program end), so
    // a run in which nothing was changed leaves the file as it was. Entries
    // of the saved list beyond the ten the slideshow holds are kept behind
    // its rows and saved with them, until "Remove All".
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
    // AddPicture without its messages: the reason it failed, "" when added
    // or handed to the decoder.
    // fromFile: an entry of the saved list, whose row stays when it fails.
    std::string TryAddPicture(const std::string& path, bool chosen, bool fromFile);
    // A picture made into a texture (0: it failed): a new row or a failure.
    void Arrived(const std::string& path, unsigned int texture, bool chosen, bool fromFile);
    void KeepFailedRow(const std::string& path);
    bool Usable(int row) const { return !rows[row].failed && pictureTextures[row] != 0; }
    void ReportLoadFailures();
    void ChangePictureIfDue();
    bool reportDue = false; // the load's failures are reported at the end of this tick
    bool Decoding() const { return textures.decode != nullptr && textures.create != nullptr; }
    void ReleaseTexture(unsigned int texture);

    PictureTextureFunctions textures;
    // Pictures handed to the decoder, in order; chosen: by "Add Image";
    // dropped: removed meanwhile, forgotten when it arrives.
    struct PendingPicture {
        std::string path;
        bool chosen = false;
        bool dropped = false;
        bool fromFile = false;
    };
    std::vector<std::string> surplus; // saved entries beyond a full list
    std::unique_ptr<PictureDecodeQueue> decodes;
    std::deque<PendingPicture> pending;
    // The start-up load reports its failures in one message, once the last
    // of its pictures has arrived.
    bool loading = false;
    std::vector<std::string> loadFailures;
    std::string loadFull;
    std::vector<std::pair<std::string, std::string>> lastSaved;
    std::vector<std::string> lastSavedPaths;
};
