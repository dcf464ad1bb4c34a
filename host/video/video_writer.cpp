#include "host/video/video_writer.h"

#include <algorithm>
#include <cstring>

#include "host/video/encoding.h"

namespace host::video {

std::unique_ptr<VideoWriter> VideoWriter::open(const VideoSettings& settings, std::string& error) {
    std::unique_ptr<Encoding> encoding = Encoding::open(settings, error);
    if (!encoding) return nullptr;
    std::unique_ptr<VideoWriter> writer(new VideoWriter(std::move(encoding)));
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
    const bool picture = !item.pixels.empty();
    changed_.wait(guard, [&] { return !picture || queuedPictures_ < kQueuedPictures; });
    if (picture) ++queuedPictures_;
    queue_.push_back(std::move(item));
    changed_.notify_all();
}

void VideoWriter::addPicture(const uint8_t* pixels, int stride) {
    const int width = encoding_->width(), height = encoding_->height();
    const size_t row = size_t(width) * 4;
    Item item;
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (!spare_.empty()) {
            item.pixels = std::move(spare_.back());
            spare_.pop_back();
        }
    }
    item.pixels.resize(row * size_t(height));
    // Padded to the encoded size by repeating the last column and row.
    for (int y = 0; y < height; ++y) {
        uint8_t* to = item.pixels.data() + row * size_t(y);
        std::memcpy(to, pixels + size_t(stride) * size_t(std::min(y, height_ - 1)), size_t(width_) * 4);
        if (width > width_) std::memcpy(to + size_t(width_) * 4, to + size_t(width_ - 1) * 4, 4);
    }
    ++picturesAdded_;
    push(std::move(item));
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
            if (queue_.empty()) return;
            item = std::move(queue_.front());
            queue_.pop_front();
        }
        // After a failure the rest is taken off the queue unencoded, so the
        // run goes on and finish() reports the failure.
        if (!item.pixels.empty()) {
            encoding_->picture(item.pixels.data(), encoding_->width() * 4);
            std::lock_guard<std::mutex> guard(lock_);
            --queuedPictures_;
            spare_.push_back(std::move(item.pixels));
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
        worker_.join();
        encoding_->finish();
    }
    error = encoding_->error();
    return error.empty();
}

}  // namespace host::video
