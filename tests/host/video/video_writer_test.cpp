// The video writer on its own: made-up pictures and a tone written in each
// format and read back through FFmpeg's decoders, the colour conversion, and
// the files it refuses before anything is encoded.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "host/video/picture_conversion.h"
#include "host/video/video_writer.h"
#include "tests/host/video/decoded_video.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using host::video::VideoWriter;
using testing::HasSubstr;

// Odd sides, so the writer pads to the even size 4:2:0 needs.
constexpr int kWidth = 161, kHeight = 91;
constexpr double kRate = 10;
constexpr int kPictures = 20;
constexpr double kToneFrom = 0.7;   // seconds; silence before

// Picture n: a grey ramp with a bright bar that moves a column a picture.
std::vector<uint32_t> pictureAt(int n) {
    std::vector<uint32_t> p(size_t(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const uint32_t grey = uint32_t(40 + x), red = uint32_t(std::abs(x - 8 * n) < 6 ? 250 : 40 + y);
            p[size_t(y) * kWidth + size_t(x)] = 0xFF000000u | red << 16 | grey << 8 | uint32_t(200 - y);
        }
    }
    return p;
}

std::vector<uint8_t> lumaOf(const std::vector<uint32_t>& p) {
    std::vector<uint8_t> y(p.size());
    for (size_t i = 0; i < p.size(); ++i) y[i] = host::video::lumaOf(int(p[i] >> 16 & 0xFF), int(p[i] >> 8 & 0xFF), int(p[i] & 0xFF));
    return y;
}

// The decoded plane without the padding.
std::vector<uint8_t> cropped(const std::vector<uint8_t>& plane, int width) {
    std::vector<uint8_t> out;
    for (int y = 0; y < kHeight; ++y) out.insert(out.end(), plane.begin() + y * width, plane.begin() + y * width + kWidth);
    return out;
}

// Writes the pictures with a 440 Hz tone from kToneFrom, the sound of each
// frame handed over before its picture as a run does.
void writeRun(const std::string& path) {
    std::string error;
    auto writer = VideoWriter::open({.path = path, .width = kWidth, .height = kHeight, .rate = kRate}, error);
    ASSERT_TRUE(writer) << error;
    uint64_t made = 0;
    for (int n = 0; n < kPictures; ++n) {
        const uint64_t until = uint64_t(std::lround((n + 1) / kRate * 44100));
        std::vector<int16_t> sound;
        for (; made < until; ++made) {
            const double t = double(made) / 44100;
            const int16_t s = t < kToneFrom ? 0 : int16_t(12000 * std::sin(2 * M_PI * 440 * t));
            sound.push_back(s);
            sound.push_back(s);
        }
        writer->addSound(sound.data(), sound.size() / 2);
        const std::vector<uint32_t> picture = pictureAt(n);
        writer->addPicture(reinterpret_cast<const uint8_t*>(picture.data()), kWidth * 4);
    }
    ASSERT_TRUE(writer->finish(error)) << error;
}

struct FormatCase {
    const char* file;
    const char* pictureCodec;
    const char* soundCodec;
    int sampleRate;
};

class VideoFormats : public testing::TestWithParam<FormatCase> {};

TEST_P(VideoFormats, PicturesAndSoundReadBackInTime) {
    const FormatCase& c = GetParam();
    TempFolder folder;
    writeRun(folder / c.file);
    const DecodedVideo v = decodeVideo(folder / c.file);
    ASSERT_EQ(v.error, "");
    EXPECT_EQ(v.pictureCodec, c.pictureCodec);
    EXPECT_EQ(v.soundCodec, c.soundCodec);
    EXPECT_EQ(v.width, kWidth + 1);
    EXPECT_EQ(v.height, kHeight + 1);
    EXPECT_DOUBLE_EQ(v.frameRate, kRate);
    ASSERT_EQ(v.luma.size(), size_t(kPictures));
    EXPECT_NEAR(v.duration, kPictures / kRate, 0.06);

    // Each picture is the one handed over at its place, not its neighbour.
    for (int n : {0, 7, kPictures - 1}) {
        const std::vector<uint8_t> decoded = cropped(v.luma[size_t(n)], v.width);
        EXPECT_GT(psnr(decoded, lumaOf(pictureAt(n))), 40) << c.file << " picture " << n;
        EXPECT_LT(psnr(decoded, lumaOf(pictureAt(n + 1))), 30) << c.file << " picture " << n;
    }
    // The padding repeats the last column, so no dark edge bleeds in.
    const std::vector<uint8_t>& last = v.luma.back();
    EXPECT_NEAR(last[size_t(kHeight / 2 * v.width + kWidth)], last[size_t(kHeight / 2 * v.width + kWidth - 1)], 4);

    EXPECT_EQ(v.sampleRate, c.sampleRate);
    EXPECT_EQ(v.channels, 2);
    EXPECT_NEAR(v.soundSeconds(), kPictures / kRate, 0.03);
    EXPECT_NEAR(v.firstSoundAbove(0.1f), kToneFrom, 0.01) << c.file;
}

INSTANTIATE_TEST_SUITE_P(Writer, VideoFormats,
                         testing::Values(FormatCase{"run.mp4", "h264", "aac", 44100},
                                         FormatCase{"run.WebM", "vp9", "opus", 48000}));

TEST(VideoWriter, RefusesWhatItCannotWriteBeforeEncoding) {
    TempFolder folder;
    struct Case {
        std::string path;
        const char* says;
    } cases[] = {
        {folder / "run.avi", "unknown video format \".avi\"; give a file ending in .mp4"},
        {folder / "run", "no extension to choose the video format by"},
        {folder / "no-such-folder/run.mp4", "cannot be written"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(VideoWriter::open({.path = c.path, .width = 64, .height = 64}, error)) << c.path;
        EXPECT_THAT(error, HasSubstr(c.path + ": ")) << c.path;
        EXPECT_THAT(error, HasSubstr(c.says)) << c.path;
    }
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(VideoWriter, AFileNotFinishedByHandIsCompletedWhenTheWriterGoes) {
    TempFolder folder;
    {
        std::string error;
        auto writer = VideoWriter::open({.path = folder / "cut.mp4", .width = 32, .height = 32, .rate = 5, .sound = false}, error);
        ASSERT_TRUE(writer) << error;
        const std::vector<uint32_t> picture(32 * 32, 0xFF336699u);
        for (int n = 0; n < 3; ++n) writer->addPicture(reinterpret_cast<const uint8_t*>(picture.data()), 32 * 4);
    }
    const DecodedVideo v = decodeVideo(folder / "cut.mp4");
    ASSERT_EQ(v.error, "");
    EXPECT_EQ(v.luma.size(), 3u);
    EXPECT_EQ(v.soundCodec, "");
}

// Known colours through the conversion: the channel order, the limited
// range and the mean of each 2 x 2 block's chroma.
TEST(PictureConversion, ColoursGiveTheirBt601Values) {
    struct Case {
        uint32_t pixels[4];   // top left, top right, bottom left, bottom right
        uint8_t y[4], cb, cr;
    } cases[] = {
        {{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}, {235, 235, 235, 235}, 128, 128},
        {{0x000000, 0x000000, 0x000000, 0x000000}, {16, 16, 16, 16}, 128, 128},
        {{0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000}, {82, 82, 82, 82}, 90, 240},
        {{0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF}, {41, 41, 41, 41}, 240, 110},
        {{0xFFFFFF, 0x000000, 0x000000, 0xFFFFFF}, {235, 16, 16, 235}, 128, 128},
    };
    for (const Case& c : cases) {
        const uint32_t pixels[4] = {c.pixels[0] | 0xFF000000u, c.pixels[1] | 0xFF000000u, c.pixels[2] | 0xFF000000u,
                                    c.pixels[3] | 0xFF000000u};
        uint8_t y[4], cb, cr;
        uint8_t* const planes[3] = {y, &cb, &cr};
        const int lines[3] = {2, 1, 1};
        host::video::toYuv420(reinterpret_cast<const uint8_t*>(pixels), 8, 2, 2, planes, lines);
        EXPECT_THAT(y, testing::ElementsAreArray(c.y)) << std::hex << c.pixels[0];
        EXPECT_EQ(cb, c.cb) << std::hex << c.pixels[0];
        EXPECT_EQ(cr, c.cr) << std::hex << c.pixels[0];
    }
}

}  // namespace
