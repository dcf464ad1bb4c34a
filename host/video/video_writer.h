// A video file written beside the run that makes it: the caller hands over
// each frame's picture and the sound as it is mixed, and a worker thread
// converts, encodes and muxes them through FFmpeg's libraries. The hand-over
// is a bounded queue, so a run faster than its encoder waits rather than
// filling memory.
//
//     VideoSettings settings{.path = "flight.mp4", .width = w, .height = h, .rate = 18};
//     auto writer = VideoWriter::open(settings, error);   // every check before the run
//     ...  writer->addSound(frames, count);                // the mix up to a frame's time
//          writer->addPicture(pixels, stride);             // then the frame's picture
//     writer->finish(error);                              // the rest encoded, the file closed
//
// Pictures are 32-bit pixels in the machine's byte order with the alpha or
// unused byte highest (Cairo's RGB24 and ARGB32); picture n is shown at n /
// rate seconds. Sound is 16-bit interleaved stereo at the settings' rate,
// its time 0 at picture 0. A file that was finished plays to its last
// picture, whatever stopped the run.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/video/video_sink.h"

namespace host::video {

class Encoding;

class VideoWriter final : public VideoSink {
public:
    // How many pictures may wait for the encoder before addPicture waits.
    static constexpr size_t kQueuedPictures = 6;

    // Chooses the format by the file's extension, opens the encoders and the
    // file and writes its header. Null, with one message naming the file and
    // what is wrong in `error`, for an unknown extension, a missing encoder,
    // a size no encoder takes or a file that cannot be written.
    static std::unique_ptr<VideoWriter> open(const VideoSettings& settings, std::string& error);
    // Finishes the file if finish() was not called.
    ~VideoWriter() override;
    VideoWriter(const VideoWriter&) = delete;
    VideoWriter& operator=(const VideoWriter&) = delete;

    // Converts the picture to the encoder's colours (on the caller's thread,
    // which has the time: the worker's goes to the encoder) and queues it;
    // waits while the queue is full.
    void addPicture(const uint8_t* pixels, int stride) override;
    // Queues the sound that plays from the end of what came before.
    void addSound(const int16_t* frames, uint64_t count) override;
    // Encodes what is queued, completes and closes the file. False, with why
    // in `error`, when anything failed on the way (what was written is a
    // playable file up to the failure where the container allows).
    bool finish(std::string& error) override;

    // The encoders chosen, e.g. "libx264 and aac in mp4".
    const std::string& description() const override { return description_; }
    uint64_t picturesAdded() const override { return picturesAdded_; }

private:
    struct Item {
        std::vector<uint8_t> picture;     // a picture's three 4:2:0 planes, when not empty
        std::vector<int16_t> sound;       // else sound
    };

    explicit VideoWriter(std::unique_ptr<Encoding> encoding);
    void push(Item item);
    // Where the planes of a picture buffer lie; returns the buffer's size.
    size_t planesOf(uint8_t* data, uint8_t* planes[3], int lines[3]) const;
    void work();

    std::unique_ptr<Encoding> encoding_;   // used by the worker only, once started
    std::string description_;
    int width_, height_;                   // of the pictures handed over
    uint64_t picturesAdded_ = 0;

    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<Item> queue_;
    size_t queuedPictures_ = 0;
    std::vector<std::vector<uint8_t>> spare_;   // picture buffers handed back by the worker
    bool closing_ = false;
    std::thread worker_;
    bool finished_ = false;
};

}  // namespace host::video
