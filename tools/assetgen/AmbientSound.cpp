// The ambient sound: a 12-second loop of deep water, a gentle wash and the
// soft bubbling of an air stone. Everything in it repeats with the loop:
// the noise is filtered around the loop twice so the filters' state at the
// end equals their state at the start, every slow swell has a period that
// divides the loop, and a bubble that rings past the end continues at the
// start. So the loop has no seam to click at.
#include "Artwork.h"

#include <cstdio>

namespace art {
namespace {

constexpr int kRate = 44100; // the sound device's own rate: played without resampling
constexpr int kSeconds = 12;
constexpr int kFrames = kRate * kSeconds;

// One-pole low-pass filter.
struct LowPass {
    float k, y = 0;
    explicit LowPass(float cutoff) : k(1 - std::exp(-2 * kPi * cutoff / kRate)) {}
    float operator()(float x) { return y += k * (x - y); }
};

// State-variable band-pass with a cutoff that may move.
struct BandPass {
    float low = 0, band = 0;
    float operator()(float x, float cutoff, float q) {
        const float f = 2 * std::sin(kPi * cutoff / kRate);
        low += f * band;
        const float high = x - low - q * band;
        band += f * high;
        return band;
    }
};

float Swell(float t, float depth, float periods, float phase) {
    return 1 + depth * std::sin(2 * kPi * periods * t / kSeconds + phase);
}

void AddBubble(std::vector<float>& left, std::vector<float>& right, float start, float freq, float decay,
               float gain, float pan) {
    const int first = static_cast<int>(start * kRate);
    const int length = static_cast<int>(decay * 7 * kRate);
    const float l = std::sqrt(1 - pan), r = std::sqrt(pan);
    double phase = 0;
    for (int n = 0; n < length; ++n) {
        const float t = n / float(kRate);
        const float f = freq * (1 + 0.9f * t / (decay * 3)); // the pitch rises as the bubble rings
        phase += 2 * kPi * f / kRate;
        const float attack = std::min(1.0f, t / 0.0025f);
        const float s = gain * attack * std::exp(-t / decay) * static_cast<float>(std::sin(phase));
        const int at = (first + n) % kFrames; // past the end: continue at the start
        left[at] += s * l;
        right[at] += s * r;
    }
}

bool WriteWave(const std::string& path, const std::vector<float>& left, const std::vector<float>& right) {
    const std::uint32_t dataBytes = kFrames * 4;
    std::vector<std::uint8_t> file;
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file.push_back((v >> (8 * i)) & 255);
    };
    auto tag = [&](const char* t) { file.insert(file.end(), t, t + 4); };
    tag("RIFF");
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2); // PCM
    put(2, 2); // stereo
    put(kRate, 4);
    put(kRate * 4, 4);
    put(4, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    for (int n = 0; n < kFrames; ++n) {
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(left[n] * 32767))), 2);
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(right[n] * 32767))), 2);
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    return std::fclose(f) == 0 && ok;
}

} // namespace

bool WriteAmbientLoop(const std::string& path) {
    std::vector<float> left(kFrames), right(kFrames);
    Sequence rng(2718);
    std::vector<float> white(kFrames * 5);
    for (float& w : white)
        w = rng.Uniform(-1, 1);

    // Deep water and the wash: filtered noise, run twice around the loop so
    // that the second pass starts with the state the loop ends with.
    LowPass deepL1(90), deepL2(90), deepR1(90), deepR2(90);
    BandPass washL, washR;
    LowPass softL(1800), softR(1800); // takes the hiss off the wash
    for (int pass = 0; pass < 2; ++pass)
        for (int n = 0; n < kFrames; ++n) {
            const float t = n / float(kRate);
            const float common = white[n], ownL = white[kFrames + n], ownR = white[2 * kFrames + n];
            const float inL = 0.75f * common + 0.45f * ownL, inR = 0.75f * common + 0.45f * ownR;
            const float deepL = deepL2(deepL1(inL)), deepR = deepR2(deepR1(inR));
            const float cutoff =
                650 + 250 * std::sin(2 * kPi * 2 * t / kSeconds) + 120 * std::sin(2 * kPi * 5 * t / kSeconds);
            // The wash has noise of its own, so it never cancels the deep part.
            const float wL = softL(washL(white[3 * kFrames + n], cutoff, 1.6f));
            const float wR = softR(washR(white[4 * kFrames + n], cutoff * 1.07f, 1.6f));
            if (pass == 1) {
                const float swell = Swell(t, 0.25f, 1, 0) * Swell(t, 0.15f, 3, 1.3f);
                const float wash = Swell(t, 0.5f, 2, 2.1f) * Swell(t, 0.2f, 7, 0.4f);
                left[n] = 3.2f * deepL * swell + 0.09f * wL * wash;
                right[n] = 3.2f * deepR * swell + 0.09f * wR * wash;
            }
        }

    // The air stone: short trains of bubbles, and now and then a big one.
    float t = 0.2f;
    while (t < kSeconds) {
        const int count = 3 + static_cast<int>(rng.Uniform(0, 8));
        const float pan = rng.Uniform(0.3f, 0.7f);
        for (int i = 0; i < count; ++i) {
            const float freq = 420 * std::exp(rng.Uniform(0, 1.3f));
            AddBubble(left, right, t, freq, rng.Uniform(0.012f, 0.03f), rng.Uniform(0.05f, 0.12f),
                      std::clamp(pan + rng.Uniform(-0.15f, 0.15f), 0.0f, 1.0f));
            t += rng.Uniform(0.03f, 0.09f);
        }
        if (rng.Uniform() < 0.35f)
            AddBubble(left, right, t + rng.Uniform(0.1f, 0.3f), rng.Uniform(170, 260),
                      rng.Uniform(0.05f, 0.08f), 0.12f, rng.Uniform(0.2f, 0.8f));
        t += rng.Uniform(0.35f, 1.4f);
    }

    float peak = 0;
    for (int n = 0; n < kFrames; ++n)
        peak = std::max({peak, std::fabs(left[n]), std::fabs(right[n])});
    const float gain = peak > 0 ? 0.5f / peak : 1; // peaks at -6 dB
    for (int n = 0; n < kFrames; ++n) {
        left[n] *= gain;
        right[n] *= gain;
    }
    return WriteWave(path, left, right);
}

} // namespace art
