/*
 * Decodes a whole video file into memory so that tests can check its pictures and sound.
 * decodeVideo opens the file, sets up one Decoder for the picture stream and one for the sound,
 * and sends each packet to the decoder of its stream; drain then collects the finished frames and
 * take copies them into the DecodedVideo. A picture stream is required and a sound stream
 * optional; a failure to open either the file or the pictures is reported in the result's error
 * text. firstSoundAbove and psnr then measure the decoded data.
 */
#include "tests/host/video/decoded_video.h"

#include <cmath>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

// Owns one codec context and frees it on every return path. The stream's parameters are copied
// into the context, so it can outlive the closed file. The free call accepts the null left by an
// open that found no stream.
struct Decoder {
    AVCodecContext* codec = nullptr;
    int stream = -1;
    ~Decoder() { avcodec_free_context(&codec); }
    bool open(AVFormatContext* file, AVMediaType type) {
        stream = av_find_best_stream(file, type, -1, -1, nullptr, 0);
        if (stream < 0) return false;
        const AVCodecParameters* parameters = file->streams[stream]->codecpar;
        // For a codec without a decoder the lookup gives null; the context is still allocated, and
        // avcodec_open2 then fails, so open returns false.
        codec = avcodec_alloc_context3(avcodec_find_decoder(parameters->codec_id));
        return codec && avcodec_parameters_to_context(codec, parameters) >= 0 && avcodec_open2(codec, nullptr, nullptr) >= 0;
    }
};

// Returns sample i of the first channel, scaled to -1 to 1 for 16-bit data. Planar formats keep
// that channel alone in data[0]; interleaved ones need a step of the channel count, so sample 3 of
// a stereo frame is at index 6. Other formats read as silence.
float sampleAt(const AVFrame* f, int i) {
    switch (f->format) {
        case AV_SAMPLE_FMT_FLTP: return reinterpret_cast<const float*>(f->data[0])[i];
        case AV_SAMPLE_FMT_FLT: return reinterpret_cast<const float*>(f->data[0])[i * f->ch_layout.nb_channels];
        case AV_SAMPLE_FMT_S16P: return reinterpret_cast<const int16_t*>(f->data[0])[i] / 32768.0f;
        case AV_SAMPLE_FMT_S16:
            return reinterpret_cast<const int16_t*>(f->data[0])[i * f->ch_layout.nb_channels] / 32768.0f;
        default: return 0;
    }
}

void take(DecodedVideo& v, bool pictures, const AVFrame* f) {
    if (pictures) {
        std::vector<uint8_t> plane(size_t(f->width) * size_t(f->height));
        for (int y = 0; y < f->height; ++y) {
            // Copied row by row because linesize may exceed the width: decoders pad their rows.
            // The stored plane has no padding, one byte per pixel.
            std::memcpy(plane.data() + size_t(y) * size_t(f->width), f->data[0] + size_t(y) * size_t(f->linesize[0]),
                        size_t(f->width));
        }
        v.luma.push_back(std::move(plane));
    } else {
        for (int i = 0; i < f->nb_samples; ++i) v.sound.push_back(sampleAt(f, i));
    }
}

// One packet may complete no frame or several, so this reads until the decoder reports, with a
// negative code, that it needs more input or has ended.
void drain(DecodedVideo& v, Decoder& d, bool pictures, AVFrame* frame) {
    while (avcodec_receive_frame(d.codec, frame) >= 0) {
        take(v, pictures, frame);
        av_frame_unref(frame);
    }
}

}  // namespace

// Returns seconds from the start of the sound, not from `from`, or -1 when nothing is louder. At
// 48,000 samples a second, `from` 0.5 starts the search at sample 24,000.
double DecodedVideo::firstSoundAbove(float level, double from) const {
    for (size_t i = size_t(std::max(0.0, from * sampleRate)); i < sound.size(); ++i) {
        if (std::fabs(sound[i]) > level) return double(i) / sampleRate;
    }
    return -1;
}

DecodedVideo decodeVideo(const std::string& path) {
    DecodedVideo v;
    AVFormatContext* file = nullptr;
    if (avformat_open_input(&file, path.c_str(), nullptr, nullptr) < 0) {
        v.error = "cannot open " + path;
        return v;
    }
    Decoder pictures, sound;
    if (avformat_find_stream_info(file, nullptr) < 0 || !pictures.open(file, AVMEDIA_TYPE_VIDEO)) {
        v.error = "no picture stream in " + path;
        avformat_close_input(&file);
        return v;
    }
    const bool hasSound = sound.open(file, AVMEDIA_TYPE_AUDIO);
    v.pictureCodec = avcodec_get_name(pictures.codec->codec_id);
    v.width = pictures.codec->width;
    v.height = pictures.codec->height;
    v.frameRate = av_q2d(file->streams[pictures.stream]->avg_frame_rate);
    // An unknown duration is a negative marker in libavformat and becomes 0 here.
    v.duration = file->duration > 0 ? double(file->duration) / AV_TIME_BASE : 0;
    if (hasSound) {
        v.soundCodec = avcodec_get_name(sound.codec->codec_id);
        v.sampleRate = sound.codec->sample_rate;
        v.channels = sound.codec->ch_layout.nb_channels;
    }
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    while (av_read_frame(file, packet) >= 0) {
        if (packet->stream_index == pictures.stream && avcodec_send_packet(pictures.codec, packet) >= 0) {
            drain(v, pictures, true, frame);
        } else if (hasSound && packet->stream_index == sound.stream && avcodec_send_packet(sound.codec, packet) >= 0) {
            drain(v, sound, false, frame);
        }
        av_packet_unref(packet);
    }
    // A null packet tells the decoder that the input has ended. Without it, frames held back for
    // reordering or delay would be missing from the end.
    avcodec_send_packet(pictures.codec, nullptr);
    drain(v, pictures, true, frame);
    if (hasSound) {
        avcodec_send_packet(sound.codec, nullptr);
        drain(v, sound, false, frame);
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avformat_close_input(&file);
    return v;
}

// Peak signal-to-noise ratio in decibels for 8-bit planes: a difference of 1 in every pixel gives
// 10 log10(65025), about 48.1. Planes that are empty or differ in size give 0. Identical ones give
// 99, since the formula would divide by zero.
double psnr(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size() || a.empty()) return 0;
    double squares = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const double d = double(a[i]) - double(b[i]);
        squares += d * d;
    }
    if (squares == 0) return 99;
    return 10 * std::log10(255.0 * 255.0 / (squares / double(a.size())));
}
