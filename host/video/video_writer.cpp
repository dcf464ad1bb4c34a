/*
 * Splits the work between two threads: the caller's converts pictures and queues them with the
 * sound, and one worker takes the items off in order and feeds the encoding. The lock covers the
 * queue, its picture count, the spare buffers and the closing flag, and both sides wait on the
 * same condition variable. Picture buffers go round, from worker back to addPicture. The finished
 * flag and the count of pictures added lie outside the lock, so the public calls must come from
 * one thread.
 */
#include "host/video/video_writer.h"

#include "host/video/encoding.h"
#include "host/video/picture_conversion.h"

namespace host::video {

std::unique_ptr<VideoWriter> VideoWriter::open(const VideoSettings& settings, std::string& error) {
    std::unique_ptr<Encoding> encoding = Encoding::open(settings, error);
    if (!encoding) return nullptr;
    std::unique_ptr<VideoWriter> writer(new VideoWriter(std::move(encoding)));
    // Set with the worker already running, which is sound because only addPicture reads them.
    writer->width_ = settings.width;
    writer->height_ = settings.height;
    return writer;
}

VideoWriter::VideoWriter(std::unique_ptr<Encoding> encoding) : encoding_(std::move(encoding)) {
    description_ = encoding_->description();
    worker_ = std::thread([this] { work(); });
}

VideoWriter::~VideoWriter() {
    std::string ignored;
    finish(ignored);
}

void VideoWriter::push(Item item) {
    std::unique_lock<std::mutex> guard(lock_);
    const bool picture = !item.picture.empty();
    // Sound never waits. A picture counts until it is encoded, so six means five queued and one in
    // the encoder.
    changed_.wait(guard, [&] { return !picture || queuedPictures_ < kQueuedPictures; });
    if (picture) ++queuedPictures_;
    queue_.push_back(std::move(item));
    changed_.notify_all();
}

void VideoWriter::addPicture(const uint8_t* pixels, int stride) {
    Item item;
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (!spare_.empty()) {
            item.picture = std::move(spare_.back());
            spare_.pop_back();
        }
    }
    uint8_t* planes[3];
    int lines[3];
    // The first planesOf call serves only for the size; resizing may move the buffer, so the
    // planes are found again.
    item.picture.resize(planesOf(item.picture.data(), planes, lines));
    planesOf(item.picture.data(), planes, lines);
    toYuv420(pixels, stride, width_, height_, planes, lines);
    ++picturesAdded_;
    push(std::move(item));
}

size_t VideoWriter::planesOf(uint8_t* data, uint8_t* planes[3], int lines[3]) const {
    const int width = encoding_->width(), height = encoding_->height();
    lines[0] = width;
    lines[1] = lines[2] = width / 2;
    // For 640 x 480: 307200 bytes of luma and twice 76800 of chroma, 460800 in all.
    const size_t luma = size_t(width) * size_t(height), chroma = luma / 4;
    planes[0] = data;
    planes[1] = data ? data + luma : nullptr;
    planes[2] = data ? data + luma + chroma : nullptr;
    return luma + 2 * chroma;
}

void VideoWriter::addSound(const int16_t* frames, uint64_t count) {
    if (count == 0) return;
    Item item;
    item.sound.assign(frames, frames + count * 2);
    push(std::move(item));
}

void VideoWriter::work() {
    for (;;) {
        Item item;
        {
            std::unique_lock<std::mutex> guard(lock_);
            changed_.wait(guard, [&] { return closing_ || !queue_.empty(); });
            // Empty here means closing, so all that was queued is encoded before the thread ends.
            if (queue_.empty()) return;
            item = std::move(queue_.front());
            queue_.pop_front();
        }
        // After a failure the rest is taken off the queue unencoded, so the
        // run goes on and finish() reports the failure.
        if (!item.picture.empty()) {
            uint8_t* planes[3];
            int lines[3];
            planesOf(item.picture.data(), planes, lines);
            encoding_->picture(planes, lines);
            std::lock_guard<std::mutex> guard(lock_);
            --queuedPictures_;
            spare_.push_back(std::move(item.picture));
            changed_.notify_all();
        } else {
            encoding_->sound(item.sound.data(), item.sound.size() / 2);
        }
    }
}

bool VideoWriter::finish(std::string& error) {
    if (!finished_) {
        finished_ = true;
        {
            std::lock_guard<std::mutex> guard(lock_);
            closing_ = true;
            changed_.notify_all();
        }
        // Once joined, the worker no longer uses the encoding, so this thread may complete it.
        worker_.join();
        encoding_->finish();
    }
    error = encoding_->error();
    return error.empty();
}

}  // namespace host::video
