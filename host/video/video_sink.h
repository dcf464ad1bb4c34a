// A video file being written, as the programs that make one see it: the
// settings it is opened with and the calls a run makes on it. The writer
// behind it (video_writer.h) lives in the video library, which brings
// FFmpeg's libraries; openVideo() (video_loader.h) loads that library only
// when a run asks for a video, so runs without one start without it.
#pragma once

#include <cstdint>
#include <string>

namespace host::video {

struct VideoSettings {
    std::string path;
    int width = 0, height = 0;        // of the pictures, in pixels
    double rate = 18;                 // pictures a second
    int quality = 8;                  // video_format.h
    bool sound = true;
    uint32_t soundRate = 44100;       // of the sound handed over
};

class VideoSink {
public:
    virtual ~VideoSink() = default;
    // Pictures are 32-bit pixels in the machine's byte order with the alpha
    // or unused byte highest (Cairo's RGB24 and ARGB32); picture n is shown
    // at n / rate seconds. Waits while the encoder is behind.
    virtual void addPicture(const uint8_t* pixels, int stride) = 0;
    // 16-bit interleaved stereo at the settings' rate, playing from the end
    // of what came before; its time 0 at picture 0.
    virtual void addSound(const int16_t* frames, uint64_t count) = 0;
    // Encodes what is queued, completes and closes the file. False, with why
    // in `error`, when anything failed on the way.
    virtual bool finish(std::string& error) = 0;
    // The encoders chosen, e.g. "libx264 and aac in mp4".
    virtual const std::string& description() const = 0;
    virtual uint64_t picturesAdded() const = 0;
};

}  // namespace host::video
