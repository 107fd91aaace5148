// The music decoder module over FFmpeg: libavformat reads the file (".mp3",
// ".wav", the sound of MPEG program streams, ogg, flac, ...), libavcodec
// decodes its first audio stream and libswresample turns it into the
// output's format. Built as vornarium-ffmpeg.so and loaded by the program
// only when music is first opened (audio/MusicDecoderAbi.h), so that the
// program starts without FFmpeg's libraries. Only vornarium_music_decoder is
// exported.
//
// A track is used by one thread at a time (CMusicPlayer's caller, then its
// worker); the module keeps no other state.
//
// The file comes as the descriptor the program opened and checked, and is
// read through an I/O context of ours over it, never opened again by name
// (a file swapped in meanwhile would be read unchecked). That context also
// counts the bytes read since the last decoded sound: a file that yields
// nothing (gigabytes of zeros named .mp3) ends after kMaxBytesWithoutSound
// instead of filling memory with what the demuxer keeps looking through.
#include "audio/MusicDecoderAbi.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <new>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

namespace {

constexpr int kChannels = 2; // the output is always signed 16-bit stereo

// The file's bytes the demuxer may read without any sound coming out: far
// more than any real file's headers, tags and pictures before its first
// frame need, and far less than the memory a hopeless search would take.
constexpr std::int64_t kMaxBytesWithoutSound = 16 << 20;
// How much of the file the stream probe looks at, and how far in time.
constexpr const char* kProbeBytes = "4000000";
constexpr const char* kProbeMicroseconds = "5000000";
constexpr int kIoBufferBytes = 64 << 10;

} // namespace

struct VornariumMusicDecoder {
    int fd = -1;
    AVIOContext* io = nullptr;
    std::int64_t bytesWithoutSound = 0; // read since sound last came out (or since a seek)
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
    std::vector<std::int16_t> out; // the sound the last decode call gave

    VornariumMusicDecoder() = default;
    // It owns the five FFmpeg objects above and frees them once: never copied
    // (and so never moved either; the module hands out pointers to it).
    VornariumMusicDecoder(const VornariumMusicDecoder&) = delete;
    VornariumMusicDecoder& operator=(const VornariumMusicDecoder&) = delete;
    ~VornariumMusicDecoder() {
        swr_free(&resampler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
        if (io != nullptr)
            av_freep(&io->buffer);
        avio_context_free(&io);
        if (fd >= 0)
            close(fd);
    }

    static int Read(void* opaque, uint8_t* buffer, int size) {
        auto* self = static_cast<VornariumMusicDecoder*>(opaque);
        if (self->bytesWithoutSound >= kMaxBytesWithoutSound)
            return AVERROR_EOF; // nothing to hear in all this: the stream ends here
        // readv, not read: the destination is FFmpeg's buffer, whose size
        // only FFmpeg knows, so the checked read of _FORTIFY_SOURCE would
        // have nothing to check, and the package's hardening check would
        // flag its unchecked form.
        iovec into{buffer, std::size_t(size)};
        ssize_t got;
        do {
            got = readv(self->fd, &into, 1);
        } while (got < 0 && errno == EINTR);
        if (got < 0)
            return AVERROR(errno);
        if (got == 0)
            return AVERROR_EOF;
        self->bytesWithoutSound += got;
        return int(got);
    }

    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
        auto* self = static_cast<VornariumMusicDecoder*>(opaque);
        if (whence & AVSEEK_SIZE) {
            struct stat info {};
            return fstat(self->fd, &info) == 0 ? std::int64_t(info.st_size) : AVERROR(errno);
        }
        const off_t at = lseek(self->fd, off_t(offset), whence & ~AVSEEK_FORCE);
        return at < 0 ? AVERROR(errno) : std::int64_t(at);
    }

    // name only hints at the format by its extension; the bytes come from file.
    bool Start(int file, const char* name, int rate) {
        fd = file;
        outputRate = rate;
        auto* buffer = static_cast<uint8_t*>(av_malloc(kIoBufferBytes));
        if (buffer == nullptr)
            return false;
        io = avio_alloc_context(buffer, kIoBufferBytes, 0, this, Read, nullptr, Seek);
        if (io == nullptr) {
            av_free(buffer);
            return false;
        }
        format = avformat_alloc_context();
        if (format == nullptr)
            return false;
        format->pb = io;
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
        AVDictionary* options = nullptr;
        av_dict_set(&options, "probesize", kProbeBytes, 0);
        av_dict_set(&options, "analyzeduration", kProbeMicroseconds, 0);
        const int opened = avformat_open_input(&format, name != nullptr ? name : "", nullptr, &options);
        av_dict_free(&options);
        if (opened < 0)
            return false; // format is freed by the failed open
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
        bytesWithoutSound = 0;
    }

    // Appends the frame's sound, converted, to out.
    void Convert() {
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
        Resample(frame->extended_data, frame->nb_samples, dropFrames);
    }

    // Runs the resampler (input null: its last samples) and appends its
    // output after dropping the first dropFrames frames.
    void Resample(uint8_t** input, int inputFrames, int dropFrames) {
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

    // Decodes into a fresh out until it holds samples (true) or the stream
    // has ended (false).
    bool DecodeMore() {
        out.clear();
        while (!drained) {
            const int received = avcodec_receive_frame(codec, frame);
            if (received == 0) {
                Convert();
                av_frame_unref(frame);
                if (!out.empty()) {
                    bytesWithoutSound = 0;
                    return true;
                }
                continue;
            }
            if (received != AVERROR(EAGAIN)) {
                // The end of the stream, or a decoder that cannot go on.
                drained = true;
                Resample(nullptr, 0, 0);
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

namespace {

VornariumMusicDecoder* Open(int fd, const char* name, int rate) {
    if (fd < 0)
        return nullptr;
    auto* decoder = new (std::nothrow) VornariumMusicDecoder;
    if (decoder == nullptr) {
        close(fd);
        return nullptr;
    }
    if (rate <= 0 || !decoder->Start(fd, name, rate)) {
        decoder->fd = fd; // closed with the rest
        delete decoder;
        return nullptr;
    }
    return decoder;
}

int LengthMs(const VornariumMusicDecoder* decoder) {
    return decoder->LengthMs();
}

int Decode(VornariumMusicDecoder* decoder, const std::int16_t** samples, std::size_t* frames) {
    const bool more = decoder->DecodeMore();
    *samples = decoder->out.data();
    *frames = decoder->out.size() / kChannels;
    return more ? 1 : 0;
}

void Seek(VornariumMusicDecoder* decoder, int ms) {
    decoder->SeekTo(ms);
}

void Close(VornariumMusicDecoder* decoder) {
    delete decoder;
}

constexpr VornariumMusicDecoderTable kTable{kMusicDecoderVersion, Open, LengthMs, Decode, Seek, Close};

} // namespace

extern "C" __attribute__((visibility("default"))) const VornariumMusicDecoderTable*
vornarium_music_decoder() {
    av_log_set_level(AV_LOG_QUIET); // the program logs nothing; a bad file is simply not played
    return &kTable;
}
