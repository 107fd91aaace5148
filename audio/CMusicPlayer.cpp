#include "audio/CMusicPlayer.h"

#include "audio/AudioDevice.h"

#include <SDL2/SDL_mixer.h>
#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

namespace {

constexpr int kChannels = 2; // the output is always signed 16-bit stereo

// The player whose hook SDL_mixer calls; only the caller's thread changes it.
CMusicPlayer* hooked = nullptr;

} // namespace

struct CMusicPlayer::Decoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwrContext* resampler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    AVRational timeBase{1, 1};
    std::int64_t startPts = 0;
    int outputRate = 0;
    bool flushing = false; // the decoder has been told that no packets follow
    bool drained = false;  // ... and has given its last frame
    int skipUntilMs = -1;  // after a seek: output before this time is dropped
    // What the resampler was made for.
    int inRate = 0, inFormat = -1, inChannels = 0;

    ~Decoder() {
        swr_free(&resampler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    bool Start(const std::string& path, int rate) {
        outputRate = rate;
        if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0)
            return false;
        if (avformat_find_stream_info(format, nullptr) < 0)
            return false;
        const AVCodec* decoder = nullptr;
        stream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
        if (stream < 0 || decoder == nullptr)
            return false;
        for (unsigned i = 0; i < format->nb_streams; ++i)
            if (int(i) != stream)
                format->streams[i]->discard = AVDISCARD_ALL; // pictures are never decoded
        const AVStream* audio = format->streams[stream];
        codec = avcodec_alloc_context3(decoder);
        if (!codec || avcodec_parameters_to_context(codec, audio->codecpar) < 0 ||
            avcodec_open2(codec, decoder, nullptr) < 0)
            return false;
        packet = av_packet_alloc();
        frame = av_frame_alloc();
        timeBase = audio->time_base;
        startPts = audio->start_time != AV_NOPTS_VALUE ? audio->start_time : 0;
        return packet && frame;
    }

    // The container's length: the audio stream's own if it has one, else
    // the whole file's.
    int LengthMs() const {
        const AVStream* audio = format->streams[stream];
        if (audio->duration != AV_NOPTS_VALUE && audio->duration > 0)
            return int(av_rescale_q(audio->duration, timeBase, AVRational{1, 1000}));
        if (format->duration != AV_NOPTS_VALUE && format->duration > 0)
            return int(format->duration / (AV_TIME_BASE / 1000));
        return 0;
    }

    void SeekTo(int ms) {
        const std::int64_t target = startPts + av_rescale_q(ms, AVRational{1, 1000}, timeBase);
        if (av_seek_frame(format, stream, target, AVSEEK_FLAG_BACKWARD) < 0)
            av_seek_frame(format, stream, startPts, AVSEEK_FLAG_BACKWARD); // then skip up to the target
        avcodec_flush_buffers(codec);
        swr_free(&resampler);
        flushing = drained = false;
        skipUntilMs = ms;
    }

    // Appends the frame's sound, converted, to out.
    void Convert(std::vector<std::int16_t>& out) {
        if (!resampler || frame->sample_rate != inRate || frame->format != inFormat ||
            frame->ch_layout.nb_channels != inChannels) {
            swr_free(&resampler);
            AVChannelLayout in{};
            if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
                av_channel_layout_default(&in, frame->ch_layout.nb_channels);
            else
                av_channel_layout_copy(&in, &frame->ch_layout);
            AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
            swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_S16, outputRate, &in,
                                AVSampleFormat(frame->format), frame->sample_rate, 0, nullptr);
            av_channel_layout_uninit(&in);
            if (!resampler || swr_init(resampler) < 0) {
                swr_free(&resampler);
                return;
            }
            inRate = frame->sample_rate;
            inFormat = frame->format;
            inChannels = frame->ch_layout.nb_channels;
        }
        int dropFrames = 0;
        if (skipUntilMs >= 0) {
            if (frame->best_effort_timestamp == AV_NOPTS_VALUE || frame->sample_rate <= 0) {
                skipUntilMs = -1;
            } else {
                const double startMs =
                    double(frame->best_effort_timestamp - startPts) * av_q2d(timeBase) * 1000.0;
                const double lateMs = skipUntilMs - startMs;
                if (lateMs > 0)
                    dropFrames = int(lateMs * outputRate / 1000.0);
                skipUntilMs = -1;
                if (lateMs >= frame->nb_samples * 1000.0 / frame->sample_rate) {
                    skipUntilMs = int(startMs + lateMs); // wholly before the target: keep looking
                    dropFrames = -1;
                }
            }
        }
        if (dropFrames < 0)
            return;
        Resample(frame->extended_data, frame->nb_samples, out, dropFrames);
    }

    // Runs the resampler (input null: its last samples) and appends its
    // output after dropping the first dropFrames frames.
    void Resample(uint8_t** input, int inputFrames, std::vector<std::int16_t>& out, int dropFrames) {
        if (!resampler)
            return;
        const int room = swr_get_out_samples(resampler, inputFrames);
        if (room <= 0)
            return;
        const std::size_t at = out.size();
        out.resize(at + std::size_t(room) * kChannels);
        auto* target = reinterpret_cast<uint8_t*>(out.data() + at);
        const int got =
            swr_convert(resampler, &target, room, const_cast<const uint8_t**>(input), inputFrames);
        const int kept = std::max(got, 0);
        out.resize(at + std::size_t(kept) * kChannels);
        const int drop = std::min(dropFrames, kept);
        out.erase(out.begin() + std::ptrdiff_t(at),
                  out.begin() + std::ptrdiff_t(at + std::size_t(drop) * kChannels));
    }

    // Decodes until out holds samples (true) or the stream has ended (false).
    bool DecodeMore(std::vector<std::int16_t>& out) {
        while (!drained) {
            const int received = avcodec_receive_frame(codec, frame);
            if (received == 0) {
                Convert(out);
                av_frame_unref(frame);
                if (!out.empty())
                    return true;
                continue;
            }
            if (received != AVERROR(EAGAIN)) {
                // The end of the stream, or a decoder that cannot go on.
                drained = true;
                Resample(nullptr, 0, out, 0);
                return !out.empty();
            }
            if (flushing) {
                drained = true;
                return false;
            }
            if (av_read_frame(format, packet) < 0) {
                flushing = true;
                avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (packet->stream_index == stream)
                avcodec_send_packet(codec, packet); // a damaged packet is skipped
            av_packet_unref(packet);
        }
        return false;
    }
};

CMusicPlayer::CMusicPlayer() {
    av_log_set_level(AV_LOG_QUIET); // the program logs nothing; a bad file is simply not played
}

CMusicPlayer::~CMusicPlayer() {
    Close();
}

bool CMusicPlayer::Open() {
    Close();
    if (fileName.empty() || !OpenAudioDevice())
        return false;
    auto candidate = std::make_unique<Decoder>();
    std::vector<std::int16_t> first;
    if (!candidate->Start(fileName, AudioDeviceRate()) || !candidate->DecodeMore(first))
        return false; // no sound in it: can-play is false
    // Half a second decoded here (a few milliseconds' work), so that the
    // start plays whole even when a busy machine is slow to run the worker.
    const std::size_t lead = std::size_t(candidate->outputRate / 2) * kChannels;
    while (first.size() < lead && candidate->DecodeMore(first)) {
    }
    decoder = std::move(candidate);
    outputRate = decoder->outputRate;
    lengthMs = decoder->LengthMs();
    canPlay = true;

    {
        std::lock_guard guard(lock);
        ring.assign(std::size_t(outputRate) * kChannels, 0); // one second
        ringRead = ringFrames = 0;
        playing = endOfStream = ended = quit = false;
        seekTarget = -1;
        generation = 0;
        positionBase = 0;
        framesHeard = 0;
    }
    Mix_HookMusic(Hook, this);
    hooked = this;
    worker = std::thread(&CMusicPlayer::Work, this, std::move(first));
    return true;
}

void CMusicPlayer::Close() {
    if (worker.joinable()) {
        {
            std::lock_guard guard(lock);
            quit = true;
            playing = false;
        }
        wake.notify_all();
        worker.join();
    }
    if (hooked == this) {
        Mix_HookMusic(nullptr, nullptr); // waits for a running hook to return
        hooked = nullptr;
    }
    decoder.reset();
    canPlay = false;
    lengthMs = 0;
    std::lock_guard guard(lock);
    playing = ended = false;
    ringFrames = 0;
    positionBase = 0;
    framesHeard = 0;
}

void CMusicPlayer::Play() {
    std::lock_guard guard(lock);
    ended = false;
    playing = canPlay;
}

void CMusicPlayer::Stop() {
    std::lock_guard guard(lock);
    playing = false;
}

void CMusicPlayer::Seek(int ms) {
    if (!canPlay)
        return;
    ms = std::clamp(ms, 0, std::max(lengthMs, 0));
    {
        std::lock_guard guard(lock);
        seekTarget = ms;
        ++generation;
        ringRead = ringFrames = 0;
        endOfStream = ended = false;
        positionBase = ms;
        framesHeard = 0;
    }
    wake.notify_all();
}

int CMusicPlayer::GetPosition() const {
    std::lock_guard guard(lock);
    if (outputRate <= 0)
        return positionBase;
    return positionBase + int(framesHeard * 1000 / std::uint64_t(outputRate));
}

void CMusicPlayer::SetVolume(int newVolume) {
    std::lock_guard guard(lock);
    volume = std::clamp(newVolume, 0, 1000);
}

int CMusicPlayer::GetVolume() const {
    std::lock_guard guard(lock);
    return volume;
}

bool CMusicPlayer::Ended() const {
    std::lock_guard guard(lock);
    return ended;
}

// SDL_mixer's music hook, on the audio thread: the buffer holds silence.
void CMusicPlayer::Hook(void* self, std::uint8_t* stream, int bytes) {
    static_cast<CMusicPlayer*>(self)->Drain(reinterpret_cast<std::int16_t*>(stream), bytes / (2 * kChannels));
}

void CMusicPlayer::Drain(std::int16_t* out, int frames) {
    {
        std::lock_guard guard(lock);
        if (!playing)
            return;
        const std::size_t capacity = ring.size() / kChannels;
        const std::size_t count = std::min<std::size_t>(std::size_t(frames), ringFrames);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = ((ringRead + i) % capacity) * kChannels;
            out[i * kChannels] = std::int16_t(ring[at] * volume / 1000);
            out[i * kChannels + 1] = std::int16_t(ring[at + 1] * volume / 1000);
        }
        ringRead = (ringRead + count) % capacity;
        ringFrames -= count;
        framesHeard += count;
        if (ringFrames == 0 && endOfStream) {
            playing = false;
            ended = true;
        }
    }
    wake.notify_one();
}

// The worker: keeps the ring full, carries out seeks, and stops at the end
// of the stream until a seek or the close.
void CMusicPlayer::Work(std::vector<std::int16_t> pending) {
    std::size_t offset = 0; // frames of pending already in the ring
    std::uint64_t ownGeneration = 0;
    std::unique_lock guard(lock);
    while (!quit) {
        if (seekTarget >= 0) {
            const int target = seekTarget;
            seekTarget = -1;
            ownGeneration = generation;
            pending.clear();
            offset = 0;
            guard.unlock();
            decoder->SeekTo(target);
            guard.lock();
            continue;
        }
        const std::size_t pendingFrames = pending.size() / kChannels;
        if (offset < pendingFrames) {
            const std::size_t room = RingFree();
            if (room == 0) {
                wake.wait(guard);
                continue;
            }
            const std::size_t capacity = ring.size() / kChannels;
            const std::size_t count = std::min(room, pendingFrames - offset);
            for (std::size_t i = 0; i < count; ++i) {
                const std::size_t at = ((ringRead + ringFrames + i) % capacity) * kChannels;
                ring[at] = pending[(offset + i) * kChannels];
                ring[at + 1] = pending[(offset + i) * kChannels + 1];
            }
            ringFrames += count;
            offset += count;
            continue;
        }
        if (endOfStream) {
            wake.wait(guard);
            continue;
        }
        guard.unlock();
        pending.clear();
        offset = 0;
        const bool more = decoder->DecodeMore(pending);
        guard.lock();
        if (generation != ownGeneration) {
            pending.clear(); // decoded before a seek that came in meanwhile
            continue;
        }
        if (!more)
            endOfStream = true;
    }
}
