// The playlist's operations and its settings section (see the header).
#include "audio/MusicPlaylist.h"

#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "platform/UiText.h"
#include "settings/AquariumSettings.h"
#include "settings/ListSection.h"

namespace {

constexpr const char* kSection = "Custom Settings";

} // namespace

bool MusicPlaylist::AddTrack(const std::string& path) {
    if (!EntryFitsOnOneLine(path)) {
        ShowMessageBox(FillArguments(
            UiText("MusicList", "(%1)\nThis name holds a line break, which the music list cannot keep."),
            {path}));
        return false;
    }
    rows.push_back(path);
    RowsChanged();
    return true;
}

void MusicPlaylist::SetTracks(std::vector<std::string> paths) {
    rows = std::move(paths);
    selectedRow = -1;
    RowsChanged();
}

void MusicPlaylist::RemoveSelectedTrack() {
    if (selectedRow < 0 || selectedRow >= RowCount()) {
        ShowMessageBox(UiText("MusicList", "Please select an item from the music list!"));
        return;
    }
    rows.erase(rows.begin() + selectedRow);
    selectedRow = -1;
    RowsChanged();
    ChooseTrack(0, false);
}

void MusicPlaylist::RemoveAllTracks() {
    rows.clear();
    selectedRow = -1;
    RowsChanged();
}

void MusicPlaylist::ChooseTrack(int fallbackRow, bool pickedByUser) {
    const int count = RowCount();
    if (count == 0)
        return;
    const int selected = selectedRow < count ? selectedRow : -1;
    if (selected >= 0 && (pickedByUser || MusicState != MusicPlaying))
        currentRow = selected;
    else if (MusicState == MusicPlaying && MusicPlayMode == RepeatOne && currentRow >= 0) {
        // the same track again
    } else if (MusicPlayMode == RandomOrder)
        currentRow = Rand() % count; // may be the track that just played
    else if (MusicState == MusicPlaying && MusicPlayMode == RepeatAll && currentRow >= 0)
        currentRow = (currentRow + 1) % count;
    else
        currentRow = fallbackRow;
    if (currentRow >= count)
        currentRow = count - 1; // rows were removed since
    OpenRow(currentRow);
}

void MusicPlaylist::OpenRow(int row) {
    currentRow = row;
    player.Stop();
    player.Close();
    player.SetFileName(rows[static_cast<std::size_t>(row)]);
    player.Open();
    player.Seek(0);
    player.SetVolume(volume);
    trackLength = player.GetLength(); // 0 while the open still runs
    position = 0;
}

void MusicPlaylist::StartPlayback() {
    if (rows.empty())
        return;
    searching = false;
    searchUntried.clear();
    if (MusicPlayMode == RandomOrder) {
        for (int row = 0; row < RowCount(); ++row)
            if (row != currentRow)
                searchUntried.push_back(row);
    }
    ContinueStart();
}

// An unplayable track is passed over where the mode moves on by itself:
// Repeat All tries the following rows for one round, Random every row not
// tried yet, in random order. Repeat One, or nothing left, stops. The other
// rows are searched by the player, off this thread where it can; a track
// whose open or search still runs is waited for on the next polls, playing
// silence.
void MusicPlaylist::ContinueStart() {
    awaitingOpen = false;
    if (player.StillOpening()) {
        MusicState = MusicPlaying;
        awaitingOpen = true;
        playingRow = currentRow;
        ownMusic = true;
        return;
    }
    trackLength = player.GetLength();
    if (searching) { // the search has its answer
        searching = false;
        const int found = player.OpenedIndex();
        if (found < 0 || !player.CanPlay()) {
            StopPlayback();
            return;
        }
        currentRow = searchRows[static_cast<std::size_t>(found)];
        player.SetVolume(volume);
        position = 0;
    } else if (!player.CanPlay()) {
        const int count = RowCount();
        searchRows.clear();
        if (MusicPlayMode == RepeatAll) {
            for (int step = 1; step < count; ++step)
                searchRows.push_back((currentRow + step) % count);
        } else if (MusicPlayMode == RandomOrder) {
            while (!searchUntried.empty()) {
                const std::size_t pick = static_cast<std::size_t>(Rand()) % searchUntried.size();
                searchRows.push_back(searchUntried[pick]);
                searchUntried[pick] = searchUntried.back();
                searchUntried.pop_back();
            }
        }
        if (searchRows.empty()) { // Repeat One, or no other row
            StopPlayback();
            return;
        }
        std::vector<std::string> paths;
        paths.reserve(searchRows.size());
        for (const int row : searchRows)
            paths.push_back(rows[static_cast<std::size_t>(row)]);
        MusicState = MusicPlaying; // so that the choice goes on from this row
        searching = true;
        player.OpenFirstPlayable(std::move(paths));
        ContinueStart();
        return;
    }
    MusicState = MusicPlaying;
    player.Play();
    playingRow = currentRow;
    ownMusic = true;
}

void MusicPlaylist::StopPlayback() {
    MusicState = MusicStopped;
    player.Stop();
    player.Seek(0);
    currentRow = -1;
    playingRow = -1;
    position = 0;
    selectedRow = -1;
    awaitingOpen = false;
    searching = false;
}

void MusicPlaylist::OnPlaylistTimer() {
    customMusicOn = ownMusic;
    const bool opening = player.StillOpening();
    if (!opening)
        trackLength = player.GetLength();
    if (MusicState != MusicPlaying || opening)
        return;
    if (awaitingOpen) { // the track opened meanwhile: play it or pass it over
        ContinueStart();
        return;
    }
    position = player.GetPosition();
    // The player's own end signal: polled positions rarely equal the length
    // exactly, and a file may hold less sound than its header says.
    if (player.CanPlay() && player.Ended()) {
        ChooseTrack(0, false);
        StartPlayback();
    }
}

void MusicPlaylist::SetMusicVolume(int newVolume) {
    player.SetVolume(newVolume);
    volume = newVolume;
}

void MusicPlaylist::PlayCommand() {
    ChooseTrack(0, false);
    StartPlayback();
}

void MusicPlaylist::RowClicked() {
    if (selectedRow < 0 || selectedRow >= RowCount())
        return;
    ChooseTrack(0, true);
    if (MusicState == MusicPlaying)
        StartPlayback();
}

void MusicPlaylist::SwitchOwnMusic(bool on) {
    ownMusic = on;
    if (on)
        PlayCommand();
    else if (MusicState == MusicPlaying)
        StopPlayback();
}

void MusicPlaylist::LoadMusicSettings() {
    const IniFile file(GetSettingsFilePath());
    auto flag = [&file](const char* key) { return ProfileTextToInt(file.Get(kSection, key)) == 1; };
    const bool random = flag("RandomMusic");
    const bool repeatAll = flag("CycMusic");
    ownMusic = flag("OwnMusic");
    SetTracks(ReadListSection(file, kMusicListKeys));
    // Random wins over Repeat All, and Repeat All over Repeat One, which is
    // also the mode when none is checked.
    SetPlayMode(random ? RandomOrder : repeatAll ? RepeatAll : RepeatOne);
    if (!rows.empty() && ownMusic)
        PlayCommand();
}

void MusicPlaylist::SaveMusicSettings() const {
    IniFile file(GetSettingsFilePath());
    auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
    file.SetMany(kSection, {
                               {"RandomMusic", flag(MusicPlayMode == RandomOrder)},
                               {"CycMusic", flag(MusicPlayMode == RepeatAll)},
                               {"RepeatMusic", flag(MusicPlayMode == RepeatOne)},
                               {"OwnMusic", flag(ownMusic)},
                           });
    WriteListSection(file, kMusicListKeys, rows);
    file.Save();
}
