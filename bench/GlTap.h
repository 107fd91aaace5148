// A tap on the GL entry points the frame uses. The benchmark defines these
// entry points itself, so every GL call our code makes passes through here
// first. The tap can pass calls on to GL, record them, or drop them:
//   Pass   - our frame as the program runs it (plus one indirect call per entry);
//   Record - the same, and every call is kept with its arguments;
//   Null   - nothing reaches GL: what is left is our own CPU work.
// A recording replays the same calls straight into GL from a flat array: the
// floor that any code drawing this picture through these calls must pay.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

enum class TapMode { Pass, Record, Null };
extern TapMode tapMode;

struct GlCommand {
    std::uint32_t op;
    std::uint32_t u[3]; // enums, names, counts, offsets into the side arrays
    float f[4];
};

class GlRecording {
public:
    void Clear();
    void Replay() const; // sends every recorded call to GL, in order
    std::size_t size() const { return commands.size(); }
    std::size_t vertices() const;

    std::vector<GlCommand> commands;
    std::vector<double> doubles;     // frustum, look-at, rotations in double, 4-int calls
    std::vector<float> matrices;     // 16 floats each
    std::vector<std::uint8_t> bytes; // glCallLists names
    std::vector<float> floats;       // the vertices each glDrawArrays read, interleaved
};

// Calls are recorded into recording while tapMode is Record.
void StartRecording(GlRecording* recording);
void StopRecording();
