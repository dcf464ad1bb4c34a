// The FFmpeg side of a video file: the muxer, the picture and sound encoders
// and their converters. One thread uses it at a time (the writer's worker).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/video/video_writer.h"

namespace host::video {

class Encoding {
public:
    // Everything opened and the header written; null with why in `error`.
    static std::unique_ptr<Encoding> open(const VideoSettings& settings, std::string& error);
    // Closes the file, completing it first if finish() was not called.
    ~Encoding();
    Encoding(const Encoding&) = delete;
    Encoding& operator=(const Encoding&) = delete;

    // The size pictures are encoded at: the settings' rounded up to even
    // numbers, as 4:2:0 encoders ask.
    int width() const { return width_; }
    int height() const { return height_; }
    std::string description() const;

    // Each returns false after the first failure, which error() names.
    // A picture's 4:2:0 planes at width() x height() (picture_conversion.h).
    bool picture(uint8_t* const planes[3], const int lines[3]);
    bool sound(const int16_t* frames, uint64_t count);
    // Drains the encoders, writes the trailer and closes the file.
    bool finish();
    const std::string& error() const { return error_; }

private:
    struct State;
    explicit Encoding(std::unique_ptr<State> state);
    bool fail(const std::string& what, int code);
    bool send(bool pictures, bool flushing);
    bool encodeSound(bool flushing);

    std::unique_ptr<State> s_;
    int width_ = 0, height_ = 0;
    std::string error_;
};

}  // namespace host::video
