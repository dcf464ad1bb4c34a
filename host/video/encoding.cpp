/*
 * Encodes pictures and 16-bit stereo sound into one video file through FFmpeg. Opening picks the
 * format by the file's extension, opens the encoders, and only then creates the file and writes
 * its header. Pictures go straight to their encoder, while sound passes through a resampler and a
 * queue that cuts it into encoder-sized frames; both end in one send step that muxes the packets.
 * The first failure is kept, and later pictures and sound are refused. Finishing drains both
 * encoders before the trailer, and must come last.
 */
#include "host/video/encoding.h"

#include <cmath>
#include <filesystem>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include "host/video/video_format.h"

namespace host::video {

namespace {

// Seconds between key frames: where a player can start, and how much a
// damaged file loses at most.
constexpr double kKeyFrameSeconds = 2.0;

// The buffer starts zeroed and has the size FFmpeg sets for its error texts.
std::string avError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// The order of the names is the order of preference, since the first one this FFmpeg build knows
// wins. Being found does not mean it will open; that shows later, at avcodec_open2.
const AVCodec* firstEncoder(const std::vector<const char*>& names) {
    for (const char* name : names) {
        if (const AVCodec* codec = avcodec_find_encoder_by_name(name)) return codec;
    }
    return nullptr;
}

std::string joined(const std::vector<const char*>& names) {
    std::string text;
    // Commas between the names and "or" before the last: two names give "libx264 or libopenh264",
    // a single one stands alone.
    for (size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + std::string(names[i]);
    return text;
}

// The sample rate nearest above `wanted` that the codec takes (Opus takes
// 48000 Hz and a few lower), else the codec's highest; `wanted` itself
// where the codec names none.
int soundRateFor(const AVCodec* codec, int wanted) {
    if (!codec->supported_samplerates) return wanted;
    int best = 0, highest = 0;
    // The list ends with a zero. With 48000, 24000 and 16000 on offer, a wanted 22050 gives 24000,
    // and a wanted 96000 finds nothing high enough and gives 48000.
    for (const int* r = codec->supported_samplerates; *r; ++r) {
        if (*r >= wanted && (best == 0 || *r < best)) best = *r;
        if (*r > highest) highest = *r;
    }
    return best ? best : highest;
}

}  // namespace

// Owns the FFmpeg objects of one file. open() fills it step by step and may give up at any of
// them, so members stay null until made and the destructor has to cope with a half-filled state.
struct Encoding::State {
    std::string path;
    // Points into the fixed table of formats and is not owned.
    const VideoFormat* format = nullptr;
    AVFormatContext* file = nullptr;
    bool fileOpened = false, headerWritten = false, finished = false;

    AVCodecContext* pictures = nullptr;
    AVStream* pictureStream = nullptr;
    AVFrame* picture = nullptr;
    // Also the next picture's timestamp, as the encoder's time base is one picture long.
    int64_t picturesSent = 0;

    AVCodecContext* sound = nullptr;
    AVStream* soundStream = nullptr;
    SwrContext* resampler = nullptr;
    AVAudioFifo* fifo = nullptr;
    AVFrame* soundFrame = nullptr;
    int soundFrameSize = 0;
    int64_t soundSent = 0;           // samples, at the encoder's rate

    AVPacket* packet = nullptr;

    // The streams are not freed here because they belong to the format context and go with it. The
    // file is closed before that context, which holds the pointer to it, is freed.
    ~State() {
        av_packet_free(&packet);
        av_frame_free(&picture);
        av_frame_free(&soundFrame);
        if (fifo) av_audio_fifo_free(fifo);
        swr_free(&resampler);
        avcodec_free_context(&pictures);
        avcodec_free_context(&sound);
        if (file && fileOpened) avio_closep(&file->pb);
        avformat_free_context(file);
    }
};

// The sizes come from the encoder's context, after rounding, so callers prepare planes of the size
// the encoder expects.
Encoding::Encoding(std::unique_ptr<State> state) : s_(std::move(state)) {
    width_ = s_->pictures->width;
    height_ = s_->pictures->height;
}

// An error while completing the file here is lost with the object; call finish() first to learn of
// it.
Encoding::~Encoding() {
    if (s_->headerWritten && !s_->finished) finish();
}

std::string Encoding::description() const {
    std::string text = std::string(s_->pictures->codec->name);
    if (s_->sound) text += " and " + std::string(s_->sound->codec->name);
    return text + " in " + s_->format->container;
}

// Nothing touches the disk until avio_open near the end, so a bad setting or a missing encoder
// leaves a file already at that path as it was.
std::unique_ptr<Encoding> Encoding::open(const VideoSettings& settings, std::string& error) {
    // The libraries' own notes (encoder statistics, warnings the result
    // shows) would mix with the run's messages; their errors come back here.
    av_log_set_level(AV_LOG_ERROR);
    auto s = std::make_unique<State>();
    s->path = settings.path;
    const std::string& path = settings.path;
    // Once the file has been opened, a failure removes it rather than leaving a piece of a video.
    // Clearing the flag keeps the state's destructor from closing it again. A failed removal is
    // ignored, so that the first cause is what gets reported.
    auto failed = [&](const std::string& why) -> std::unique_ptr<Encoding> {
        error = path + ": " + why;
        if (s->fileOpened) {
            avio_closep(&s->file->pb);
            s->fileOpened = false;
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
        return nullptr;
    };

    s->format = formatFor(path);
    if (!s->format) {
        const std::string extension = std::filesystem::path(path).extension().string();
        return failed((extension.empty() ? std::string("no extension to choose the video format by")
                                         : "unknown video format \"" + extension + "\"") +
                      "; give a file ending in " + knownExtensions());
    }
    if (avformat_alloc_output_context2(&s->file, nullptr, s->format->container, path.c_str()) < 0 || !s->file) {
        return failed(std::string("the installed FFmpeg libraries have no ") + s->format->container + " muxer");
    }
    // Written as a negation so that a rate that is not a number is refused as well.
    if (!(settings.rate > 0) || settings.width < 1 || settings.height < 1) return failed("no pictures to encode");
    const QualitySettings quality = qualitySettings(settings.quality);
    // Some containers keep the codec's setup data in their own header instead of in the stream.
    // The encoders must be told before they are opened.
    const bool globalHeader = (s->file->oformat->flags & AVFMT_GLOBALHEADER) != 0;

    // Pictures: 4:2:0 at an even size, BT.601 limited range, as the writer
    // converts them (picture_conversion.h).
    const AVCodec* pictureCodec = firstEncoder(s->format->pictureEncoders);
    if (!pictureCodec) {
        return failed(std::string("the installed FFmpeg libraries have no ") + s->format->pictures + " encoder (" +
                      joined(s->format->pictureEncoders) + ")");
    }
    s->pictures = avcodec_alloc_context3(pictureCodec);
    AVCodecContext* v = s->pictures;
    // A width of 641 becomes 642, and 640 stays.
    v->width = (settings.width + 1) & ~1;
    v->height = (settings.height + 1) & ~1;
    // The rate becomes a fraction, 29.97 being 2997/100. Its inverse as time base makes timestamps
    // a plain count of pictures.
    v->framerate = av_d2q(settings.rate, 100000);
    v->time_base = av_inv_q(v->framerate);
    // At 30 pictures a second this is 60. At 0.1 the product rounds to 0, so the floor of 1 makes
    // each picture a key frame.
    v->gop_size = std::max(1, int(std::lround(settings.rate * kKeyFrameSeconds)));
    v->pix_fmt = AV_PIX_FMT_YUV420P;
    // These four only label the stream for the player and convert nothing. They must change
    // together with the formula in toYuv420, or the colours shift.
    v->colorspace = AVCOL_SPC_SMPTE170M;
    v->color_primaries = AVCOL_PRI_SMPTE170M;
    v->color_trc = AVCOL_TRC_SMPTE170M;
    v->color_range = AVCOL_RANGE_MPEG;
    // Zero lets the encoder choose the number of threads.
    v->thread_count = 0;
    if (globalHeader) v->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* options = nullptr;
    // Quality reaches each encoder its own way. The last branch sets a bit rate instead: 1280 x
    // 720 at 30 a second and quality 8 gives about 4.4 million bits a second.
    const std::string name = pictureCodec->name;
    if (name == "libx264") {
        // veryfast: a panel is mostly still, and the marks stay sharp at this
        // preset's motion search; the rate factor sets the quality.
        av_dict_set(&options, "preset", "veryfast", 0);
        av_dict_set_int(&options, "crf", quality.h264Crf, 0);
    } else if (name == "libvpx-vp9") {
        av_dict_set_int(&options, "crf", quality.vp9Crf, 0);
        v->bit_rate = 0;   // constant quality
        av_dict_set(&options, "deadline", "realtime", 0);
        av_dict_set_int(&options, "cpu-used", 8, 0);
        av_dict_set_int(&options, "row-mt", 1, 0);
    } else {
        // An encoder without a rate factor: bits by picture size and quality.
        v->bit_rate = int64_t(double(v->width) * v->height * settings.rate * 0.02 * settings.quality);
    }
    int code = avcodec_open2(v, pictureCodec, &options);
    // Opening leaves the options the encoder did not take in the dictionary, so it is freed
    // whether or not opening worked.
    av_dict_free(&options);
    if (code < 0) {
        return failed("the " + name + " encoder does not open for " + std::to_string(v->width) + " x " +
                      std::to_string(v->height) + " pictures: " + avError(code));
    }
    s->pictureStream = avformat_new_stream(s->file, nullptr);
    // Copied after the encoder is open, because only then does the setup data for a global header
    // exist.
    avcodec_parameters_from_context(s->pictureStream->codecpar, v);
    s->pictureStream->time_base = v->time_base;
    s->pictureStream->avg_frame_rate = v->framerate;
    // One frame serves all pictures; picture() refills it each time.
    s->picture = av_frame_alloc();
    s->picture->format = v->pix_fmt;
    s->picture->width = v->width;
    s->picture->height = v->height;
    if (av_frame_get_buffer(s->picture, 0) < 0) return failed("out of memory for the pictures");

    // Sound: stereo at the encoder's rate and sample format, through swresample.
    if (settings.sound) {
        const AVCodec* soundCodec = firstEncoder(s->format->soundEncoders);
        if (!soundCodec) {
            return failed("the installed FFmpeg libraries have no sound encoder for " + std::string(s->format->container) +
                          " (" + joined(s->format->soundEncoders) + ")");
        }
        s->sound = avcodec_alloc_context3(soundCodec);
        AVCodecContext* a = s->sound;
        a->sample_fmt = soundCodec->sample_fmts ? soundCodec->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
        a->sample_rate = soundRateFor(soundCodec, int(settings.soundRate));
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        av_channel_layout_copy(&a->ch_layout, &stereo);
        a->bit_rate = quality.soundBitRate;
        // Sound timestamps count samples, as picture timestamps count pictures.
        a->time_base = AVRational{1, a->sample_rate};
        if (globalHeader) a->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        code = avcodec_open2(a, soundCodec, nullptr);
        if (code < 0) return failed(std::string("the ") + soundCodec->name + " encoder does not open: " + avError(code));
        s->soundStream = avformat_new_stream(s->file, nullptr);
        avcodec_parameters_from_context(s->soundStream->codecpar, a);
        s->soundStream->time_base = a->time_base;
        if (swr_alloc_set_opts2(&s->resampler, &a->ch_layout, a->sample_fmt, a->sample_rate, &stereo,
                                AV_SAMPLE_FMT_S16, int(settings.soundRate), 0, nullptr) < 0 ||
            swr_init(s->resampler) < 0) {
            return failed("swresample cannot convert the sound");
        }
        // An encoder that reports 0 takes frames of varying size, so 1024 is used as a workable
        // one.
        s->soundFrameSize = a->frame_size > 0 ? a->frame_size : 1024;
        // Only a starting size, since the queue grows when more is written.
        s->fifo = av_audio_fifo_alloc(a->sample_fmt, 2, s->soundFrameSize * 4);
        s->soundFrame = av_frame_alloc();
        s->soundFrame->format = a->sample_fmt;
        s->soundFrame->sample_rate = a->sample_rate;
        // Set before the buffer is allocated, so there is room for a full frame; encodeSound()
        // lowers it only for a shorter one.
        s->soundFrame->nb_samples = s->soundFrameSize;
        av_channel_layout_copy(&s->soundFrame->ch_layout, &a->ch_layout);
        if (!s->fifo || av_frame_get_buffer(s->soundFrame, 0) < 0) return failed("out of memory for the sound");
    }

    s->packet = av_packet_alloc();
    code = avio_open(&s->file->pb, path.c_str(), AVIO_FLAG_WRITE);
    if (code < 0) return failed("cannot be written: " + avError(code));
    s->fileOpened = true;
    // The muxer may replace the streams' time bases here, which is why send() converts timestamps.
    code = avformat_write_header(s->file, nullptr);
    if (code < 0) return failed("cannot write the video header: " + avError(code));
    s->headerWritten = true;
    return std::unique_ptr<Encoding>(new Encoding(std::move(s)));
}

// Keeps the first message, since later failures tend to follow from it. It returns false so that
// callers can report and leave in one statement.
bool Encoding::fail(const std::string& what, int code) {
    if (error_.empty()) error_ = s_->path + ": " + what + (code < 0 ? ": " + avError(code) : "");
    return false;
}

// Sends a frame (or, flushing, the end) to one encoder and muxes what it gives.
bool Encoding::send(bool pictures, bool flushing) {
    AVCodecContext* codec = pictures ? s_->pictures : s_->sound;
    AVStream* stream = pictures ? s_->pictureStream : s_->soundStream;
    // A null frame tells the encoder that no more input comes and starts the draining.
    AVFrame* frame = flushing ? nullptr : pictures ? s_->picture : s_->soundFrame;
    int code = avcodec_send_frame(codec, frame);
    if (code < 0) return fail(std::string("the ") + codec->codec->name + " encoder failed", code);
    for (;;) {
        code = avcodec_receive_packet(codec, s_->packet);
        // EAGAIN means the encoder wants another frame, EOF that it is drained; neither is an
        // error. One frame may yield no packet or several, and emptying the encoder each time
        // keeps it ready for the next.
        if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return true;
        if (code < 0) return fail(std::string("the ") + codec->codec->name + " encoder failed", code);
        // Picture 3 at 1/30 second becomes 1536 in a stream that counts 1/15360 seconds.
        av_packet_rescale_ts(s_->packet, codec->time_base, stream->time_base);
        s_->packet->stream_index = stream->index;
        // Takes over the packet's data and leaves it blank for the next round, so it needs no
        // release here. The muxer may hold packets back to order sound and pictures by time.
        code = av_interleaved_write_frame(s_->file, s_->packet);
        if (code < 0) return fail("cannot write the video", code);
    }
}

bool Encoding::picture(uint8_t* const planes[3], const int lines[3]) {
    if (!error_.empty()) return false;
    // The encoder may still hold the previous picture's buffer for its look ahead. This gives the
    // frame a new one in that case, so that picture is not overwritten.
    int code = av_frame_make_writable(s_->picture);
    if (code < 0) return fail("out of memory for a picture", code);
    const uint8_t* from[4] = {planes[0], planes[1], planes[2], nullptr};
    const int fromLines[4] = {lines[0], lines[1], lines[2], 0};
    // The planes are copied, so the caller may reuse them as soon as this returns.
    av_image_copy(s_->picture->data, s_->picture->linesize, from, fromLines, AV_PIX_FMT_YUV420P, width_, height_);
    s_->picture->pts = s_->picturesSent++;
    return send(true, false);
}

// `count` is in stereo pairs, not single values. Zero means the end of the sound: it empties the
// resampler and encodes even a part-filled frame. A file without sound accepts the call and does
// nothing.
bool Encoding::sound(const int16_t* frames, uint64_t count) {
    if (!error_.empty()) return false;
    if (!s_->sound) return true;
    const uint8_t* in = reinterpret_cast<const uint8_t*>(frames);
    // An upper limit that includes samples the resampler still holds; `made` is the true number.
    const int room = swr_get_out_samples(s_->resampler, int(count));
    if (room > 0) {
        uint8_t** out = nullptr;
        int code = av_samples_alloc_array_and_samples(&out, nullptr, 2, room, s_->sound->sample_fmt, 0);
        if (code < 0) return fail("out of memory for the sound", code);
        const int made = swr_convert(s_->resampler, out, room, count ? &in : nullptr, int(count));
        if (made > 0) av_audio_fifo_write(s_->fifo, reinterpret_cast<void**>(out), made);
        // All channels lie in one block that out[0] points to, and `out` is the separate array of
        // pointers. Both are freed before a failed conversion is reported.
        av_freep(&out[0]);
        av_freep(&out);
        if (made < 0) return fail("swresample failed", made);
    }
    return encodeSound(count == 0);
}

// Encodes the queued sound a whole encoder frame at a time; flushing, the
// rest as a last short frame (padded by the encoder where it must be).
bool Encoding::encodeSound(bool flushing) {
    // With 2500 samples queued and frames of 1024, two are encoded and 452 wait for the next call;
    // flushing sends those as well.
    while (av_audio_fifo_size(s_->fifo) >= (flushing ? 1 : s_->soundFrameSize)) {
        const int n = std::min(av_audio_fifo_size(s_->fifo), s_->soundFrameSize);
        int code = av_frame_make_writable(s_->soundFrame);
        if (code < 0) return fail("out of memory for the sound", code);
        s_->soundFrame->nb_samples = n;
        av_audio_fifo_read(s_->fifo, reinterpret_cast<void**>(s_->soundFrame->data), n);
        s_->soundFrame->pts = s_->soundSent;
        s_->soundSent += n;
        if (!send(false, false)) return false;
    }
    return true;
}

bool Encoding::finish() {
    if (s_->finished) return error_.empty();
    // Set before the work, so that neither a second call nor the destructor writes another
    // trailer.
    s_->finished = true;
    // After a failure the encoders are still drained and the trailer written,
    // so what went in before it plays.
    if (s_->sound) {
        // After an earlier failure this returns at once, but send() does not look at the error, so
        // the encoder is drained all the same.
        sound(nullptr, 0);   // the resampler's tail
        send(false, true);
    }
    send(true, true);
    int code = av_write_trailer(s_->file);
    if (code < 0) fail("cannot complete the video", code);
    // Closing writes out what is still buffered, so a full disk may show only here.
    code = avio_closep(&s_->file->pb);
    s_->fileOpened = false;
    if (code < 0) fail("cannot close the video", code);
    return error_.empty();
}

}  // namespace host::video
