// The panel canvas (what it redraws and when), its background, PNG output
// and the font mapping.
#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "host/render/panel_canvas.h"
#include "host/render/rectangles.h"
#include "tests/host/render/probe.h"
#include "tests/host/render/fixtures/render_kinds_layout.h"

namespace {

using namespace probe;
using host::render::Lighting;
using host::render::PanelCanvas;
using host::render::Placement;

constexpr uint32_t kBlue = 0x0000C8;
constexpr ColourWord kBlueWord = colourWord(0, 0, 200);

Lighting night() {
    Lighting l;
    l.night = true;
    return l;
}

// The altimeter and the renderer's test gauge installed in one host.
class Canvas : public ::testing::Test, public panel_test::TestHost {
protected:
    void SetUp() override {
        host::Module* a = host.load(gaugePath(kAltimeter));
        host::Module* k = host.load(fixturePath("render_kinds"));
        ASSERT_TRUE(a && k);
        altimeter = host.install(*a, kAltimeter);
        kinds = host.install(*k, "RenderKinds");
        ASSERT_TRUE(altimeter && kinds);
        frame();
    }
    void set(int32_t id, double value) {
        simulation.variables().set(id, value);
        host.initializeElements(altimeter->root());   // needles jump to their values
        frame();
    }
    void frame() { step(panel_test::kFrameSeconds); }

    host::GaugeInstance* altimeter = nullptr;
    host::GaugeInstance* kinds = nullptr;
};

// A point straight below the altimeter's pivot, where the long needle lies
// at 1,500 ft, in a placement at (x, y) of scale 1.
int belowPivotX(double x) { return int(x) + 153; }
int belowPivotY(double y) { return int(y) + 153 + 60; }

TEST_F(Canvas, AnUnchangedFrameRedrawsNothingAndAChangeOnlyItsPlacement) {
    PanelCanvas canvas(600, 320);
    canvas.setBackground(kBlueWord, nullptr);
    const std::vector<Placement> panel = {{&altimeter->display, 10, 10, 308, 306}, {&kinds->display, 400, 10, 160, 120}};
    EXPECT_EQ(canvas.render(panel, Lighting{}), 2);
    frame();
    EXPECT_EQ(canvas.render(panel, Lighting{}), 0);
    const uint32_t before = pixel(canvas.surface(), belowPivotX(10), belowPivotY(10));
    const uint32_t kindsPixel = pixel(canvas.surface(), 400 + 150, 10 + 30);

    set(var::altitude, 1500);   // both read it: the slider moves too
    EXPECT_EQ(canvas.render(panel, Lighting{}), 2);
    const uint32_t after = pixel(canvas.surface(), belowPivotX(10), belowPivotY(10));
    EXPECT_GT(distance(before, after), 60) << hex(before) << " " << hex(after);
    EXPECT_EQ(canvas.render(panel, Lighting{}), 0);

    // The sprite's turn is read by the test gauge alone.
    set(var::pressureSettingMillibars, 90);
    EXPECT_EQ(canvas.render(panel, Lighting{}), 1);
    EXPECT_PIXEL_NEAR(canvas.surface(), belowPivotX(10), belowPivotY(10), after, 0);
    EXPECT_PIXEL_NEAR(canvas.surface(), 400 + 150, 10 + 30, kindsPixel, 0);
    // The altimeter's rounded corner lets the background through.
    EXPECT_PIXEL_NEAR(canvas.surface(), 10, 10, kBlue, 0);
    EXPECT_PIXEL_NEAR(canvas.surface(), 5, 5, kBlue, 0);
}

// A list that carries the revision last drawn is taken as drawn; one with no
// revision is looked through every frame.
TEST_F(Canvas, AListOfTheRevisionDrawnIsNotLookedThrough) {
    host::DisplayList list = altimeter->display;
    ASSERT_NE(list.revision, 0u);
    auto needle = std::find_if(list.items.begin(), list.items.end(),
                               [](const host::DisplayItem& item) { return item.kind == host::DrawKind::Needle; });
    ASSERT_NE(needle, list.items.end());
    PanelCanvas canvas(320, 320);
    canvas.setBackground(kBlueWord, nullptr);
    const std::vector<Placement> panel = {{&list, 0, 0, 308, 306}};
    EXPECT_EQ(canvas.render(panel, Lighting{}), 1);
    needle->angle += 90;
    EXPECT_EQ(canvas.render(panel, Lighting{}), 0);
    list.revision = 0;
    EXPECT_EQ(canvas.render(panel, Lighting{}), 1);
    needle->angle += 90;
    EXPECT_EQ(canvas.render(panel, Lighting{}), 1);
    EXPECT_EQ(canvas.render(panel, Lighting{}), 0);
}

TEST_F(Canvas, EveryPlacementOfAChangedGaugeIsRedrawnAndOverlapsAreDrawnInOrder) {
    PanelCanvas canvas(600, 320);
    canvas.setBackground(kBlueWord, nullptr);
    // The altimeter twice, the second at half size; the test gauge over the
    // first altimeter's lower right.
    const std::vector<Placement> panel = {
        {&altimeter->display, 0, 0, 308, 306},
        {&altimeter->display, 400, 0, 154, 153},
        {&kinds->display, 250, 250, 160, 120}};
    EXPECT_EQ(canvas.render(panel, Lighting{}), 3);
    set(var::altitude, 1500);
    EXPECT_EQ(canvas.render(panel, Lighting{}), 3);

    // Only the test gauge's sprite turns, clear of both altimeters: neither
    // is drawn again.
    set(var::pressureSettingMillibars, 45);
    EXPECT_EQ(canvas.render(panel, Lighting{}), 1);
    // Its slider moves over the first altimeter's corner, which is drawn
    // again under it.
    set(var::altitude, 700);
    EXPECT_EQ(canvas.render(panel, Lighting{}), 3);
    // Where they overlap the test gauge lies on top: its face grey.
    EXPECT_PIXEL_NEAR(canvas.surface(), 300, 300, render_kinds::kFaceGrey * 0x010101u, 0);
    EXPECT_PIXEL_NEAR(canvas.surface(), 251, 251, render_kinds::kFaceGrey * 0x010101u, 0);
}

TEST_F(Canvas, AMovedOrRemovedPlacementLeavesTheBackgroundBehind) {
    PanelCanvas canvas(700, 320);
    canvas.setBackground(kBlueWord, nullptr);
    std::vector<Placement> panel = {{&altimeter->display, 0, 0, 308, 306}, {&kinds->display, 320, 10, 160, 120}};
    canvas.render(panel, Lighting{});
    EXPECT_PIXEL_NEAR(canvas.surface(), 340, 50, render_kinds::kFaceGrey * 0x010101u, 0);

    panel[1].x = 500;
    EXPECT_EQ(canvas.render(panel, Lighting{}), 1);
    EXPECT_PIXEL_NEAR(canvas.surface(), 340, 50, kBlue, 0);
    EXPECT_PIXEL_NEAR(canvas.surface(), 520, 50, render_kinds::kFaceGrey * 0x010101u, 0);

    panel.pop_back();
    EXPECT_EQ(canvas.render(panel, Lighting{}), 0);
    EXPECT_PIXEL_NEAR(canvas.surface(), 520, 50, kBlue, 0);
    EXPECT_EQ(canvas.render(panel, Lighting{}), 0);
}

// Every pixel of a canvas kept up to date frame by frame equals a canvas
// drawn afresh, at fractional positions and scales too: nothing a needle or
// a moved gauge covered stays behind.
TEST_F(Canvas, FramesDrawnIncrementallyMatchAFreshDrawing) {
    std::vector<Placement> panel = {
        {&altimeter->display, 10.5, 4.25, 231, 229.5},
        {&kinds->display, 200.5, 150.5, 120, 90},
        {&altimeter->display, 330, 0, 154, 153}};
    PanelCanvas canvas(500, 260);
    canvas.setBackground(kBlueWord, nullptr);
    struct Step {
        int32_t id;
        double value;
        double kindsX;
    } steps[] = {{var::altitude, 700, 200.5},
                 {var::pressureSettingMillibars, 30, 200.5},
                 {var::pressureSettingInches, 30.1, 260.25},
                 {var::altitude, 1500, 260.25},
                 {var::pressureUnitsSelector, 2, 40}};
    canvas.render(panel, Lighting{});
    for (const Step& step : steps) {
        SCOPED_TRACE(step.value);
        set(step.id, step.value);
        panel[1].x = step.kindsX;
        canvas.render(panel, Lighting{});
        PanelCanvas fresh(500, 260);
        fresh.setBackground(kBlueWord, nullptr);
        fresh.render(panel, Lighting{});
        int differing = 0;
        for (int y = 0; y < 260; ++y) {
            for (int x = 0; x < 500; ++x) differing += pixel(canvas.surface(), x, y) != pixel(fresh.surface(), x, y);
        }
        EXPECT_EQ(differing, 0);
    }
}

// Big images are drawn in pieces on helper threads, each with surfaces of
// its own over the caller's pictures: any count of threads gives the pixels
// of one, by day and by night (tinted pictures), through changes.
TEST_F(Canvas, AnyCountOfThreadsDrawsThePixelsOfOne) {
    const std::vector<Placement> panel = {{&altimeter->display, 0.5, 0, 924, 918.25},
                                          {&kinds->display, 600, 500.5, 480, 360}};
    auto canvasOf = [](int threads) {
        auto canvas = std::make_unique<PanelCanvas>(1100, 920);
        canvas->setThreads(threads);
        canvas->setBackground(kBlueWord, nullptr);
        return canvas;
    };
    auto one = canvasOf(1), two = canvasOf(2), many = canvasOf(8);
    const Lighting lightings[] = {Lighting{}, night(), Lighting{}};
    const double feet[] = {0, 700, 1500};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(feet[i]);
        set(var::altitude, feet[i]);
        for (PanelCanvas* c : {one.get(), two.get(), many.get()}) c->render(panel, lightings[i]);
        int differing = 0;
        for (int y = 0; y < 920; ++y) {
            for (int x = 0; x < 1100; ++x) {
                const uint32_t p = pixel(one->surface(), x, y);
                differing += (p != pixel(two->surface(), x, y)) + (p != pixel(many->surface(), x, y));
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

// The windows of a panel share one picture cache: a gauge shown in two
// converts its pictures once, and draws as with a cache of its own.
TEST_F(Canvas, WindowsSharingOneCacheConvertAPictureOnce) {
    // The test gauge's strip window and sprite mask are converted to shapes
    // (the pictures themselves are drawn from their own pixels).
    auto pictures = std::make_shared<host::render::PictureCache>();
    const std::vector<Placement> panel = {{&altimeter->display, 0, 0, 154, 153},
                                          {&kinds->display, 0, 0, double(kinds->width), double(kinds->height)}};
    PanelCanvas first(160, 160, pictures), second(160, 160, pictures), own(160, 160);
    for (PanelCanvas* c : {&first, &second, &own}) c->setBackground(kBlueWord, nullptr);
    first.render(panel, Lighting{});
    const size_t converted = pictures->size();
    EXPECT_GT(converted, 0u);
    second.render(panel, Lighting{});
    EXPECT_EQ(pictures->size(), converted);
    own.render(panel, Lighting{});
    EXPECT_EQ(own.renderer().pictures().size(), converted);
    int differing = 0;
    for (int y = 0; y < 160; ++y) {
        for (int x = 0; x < 160; ++x) differing += pixel(second.surface(), x, y) != pixel(own.surface(), x, y);
    }
    EXPECT_EQ(differing, 0);
}

// The damage a canvas reports is the rectangles Cairo's regions would give
// for the same changes: few (joined by the canvas) or many (by Cairo), lying
// apart, overlapping, touching, nested, empty, or beyond the clip.
TEST(Damage, OverlappingRectanglesBecomeTheDisjointOnesOfCairosRegions) {
    std::mt19937 random(7);
    auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const cairo_rectangle_int_t clip{2, 3, 40, 30};
    std::vector<cairo_rectangle_int_t> out;
    for (int trial = 0; trial < 400; ++trial) {
        std::vector<cairo_rectangle_int_t> rects(size_t(any(0, trial % 4 == 0 ? 60 : 8)));
        // Corners on a coarse grid, so that edges often meet.
        for (auto& r : rects) r = {any(-1, 9) * 5, any(-1, 7) * 5, any(0, 4) * 5, any(0, 4) * 5};
        cairo_region_t* region = cairo_region_create_rectangles(rects.data(), int(rects.size()));
        cairo_region_intersect_rectangle(region, &clip);
        std::vector<cairo_rectangle_int_t> expected(size_t(cairo_region_num_rectangles(region)));
        for (size_t i = 0; i < expected.size(); ++i) cairo_region_get_rectangle(region, int(i), &expected[i]);
        cairo_region_destroy(region);
        host::render::uniteRectangles(rects, clip, out);
        ASSERT_EQ(out.size(), expected.size()) << "trial " << trial;
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_TRUE(out[i].x == expected[i].x && out[i].y == expected[i].y && out[i].width == expected[i].width &&
                        out[i].height == expected[i].height)
                << "trial " << trial << ", rectangle " << i;
        }
    }
}

// An untinted picture is drawn from its own pixels: as it is with black
// drawn, and keyed when the decoder keyed it. Turned and scaled, it draws
// the pixels of a converted copy of the same picture.
TEST(PictureCache, AnUntintedPictureIsDrawnFromItsOwnPixelsAsACopyWouldBe) {
    host::Image keyed;
    keyed.size = {4, 3};
    keyed.keyed = true;
    keyed.pixels = {0, 0xFFC80000, 0xFF00C800, 0, 0xFF0000C8, 0, 0xFFFFFFFF, 0xFF010101, 0, 0, 0xFF808080, 0xFFC8C800};
    host::Image plain = keyed;   // the same colours, as a picture not keyed
    plain.keyed = false;
    for (uint32_t& p : plain.pixels) p &= 0x00FFFFFF;
    for (bool keyBlack : {false, true}) {
        SCOPED_TRACE(keyBlack);
        host::render::PictureCache cache;
        cairo_surface_t* own = cache.picture(&keyed, keyBlack, {});
        cairo_surface_t* copy = cache.picture(&plain, keyBlack, {});
        ASSERT_TRUE(own && copy);
        EXPECT_EQ(cairo_image_surface_get_data(own), reinterpret_cast<unsigned char*>(keyed.pixels.data()));
        EXPECT_EQ(cairo_image_surface_get_data(copy) == reinterpret_cast<unsigned char*>(plain.pixels.data()), !keyBlack);
        cairo_surface_t* drawn[2];
        for (int i = 0; i < 2; ++i) {
            drawn[i] = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 24, 24);
            cairo_t* cr = cairo_create(drawn[i]);
            cairo_set_source_rgb(cr, 0.2, 0.4, 0.6);
            cairo_paint(cr);
            cairo_translate(cr, 12, 12);
            cairo_rotate(cr, 0.7);
            cairo_scale(cr, 3.3, 2.1);
            cairo_set_source_surface(cr, i == 0 ? own : copy, -2, -1.5);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            cairo_paint(cr);
            cairo_destroy(cr);
        }
        int differing = 0;
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) differing += pixel(drawn[0], x, y) != pixel(drawn[1], x, y);
        }
        EXPECT_EQ(differing, 0);
        for (cairo_surface_t* d : drawn) cairo_surface_destroy(d);
    }
}

TEST_F(Canvas, LightingBackgroundAndInvalidateRedrawEverything) {
    PanelCanvas canvas(500, 320);
    canvas.setBackground(kBlueWord, nullptr);
    const std::vector<Placement> panel = {{&altimeter->display, 0, 0, 308, 306}, {&kinds->display, 320, 10, 160, 120}};
    EXPECT_EQ(canvas.render(panel, Lighting{}), 2);
    const size_t pictures = canvas.renderer().pictures().size();
    EXPECT_EQ(canvas.render(panel, night()), 2);
    EXPECT_EQ(canvas.renderer().pictures().size(), pictures) << "the items' images are tinted, not the pictures";
    // At night the background darkens like any unlit picture, to a fifth.
    EXPECT_PIXEL_NEAR(canvas.surface(), 490, 300, rgb(0, 0, 40), 0);
    EXPECT_EQ(canvas.render(panel, night()), 0);
    canvas.invalidate();
    EXPECT_EQ(canvas.render(panel, night()), 2);
    canvas.setBackground(colourWord(200, 0, 0), nullptr);
    EXPECT_EQ(canvas.render(panel, night()), 2);
    EXPECT_PIXEL_NEAR(canvas.surface(), 490, 300, rgb(40, 0, 0), 0);
    EXPECT_EQ(canvas.render(panel, Lighting{}), 2);
    EXPECT_PIXEL_NEAR(canvas.surface(), 490, 300, rgb(200, 0, 0), 0);
}

// Where a placement was, the background picture is painted again, to the
// pixels a fresh canvas paints.
TEST_F(Canvas, AMovedPlacementLeavesThePicturesBackgroundAsAFreshCanvasPaintsIt) {
    host::Image picture;
    picture.size = {3, 2};
    picture.pixels = {0xC80000, 0x00C800, 0x0000C8, 0xC8C800, 0x00C8C8, 0xC800C8};
    std::vector<Placement> panel = {{&altimeter->display, 10.5, 4.25, 154, 153}};
    PanelCanvas canvas(331, 217);
    canvas.setBackground(kBlueWord, &picture);
    canvas.render(panel, Lighting{});
    panel[0].x = 150.75;
    canvas.render(panel, Lighting{});
    PanelCanvas fresh(331, 217);
    fresh.setBackground(kBlueWord, &picture);
    fresh.render(panel, Lighting{});
    int differing = 0;
    for (int y = 0; y < 217; ++y) {
        for (int x = 0; x < 331; ++x) differing += pixel(canvas.surface(), x, y) != pixel(fresh.surface(), x, y);
    }
    EXPECT_EQ(differing, 0);
}

TEST(CanvasBackground, APictureIsScaledToFillTheCanvas) {
    host::Image picture;
    picture.size = {2, 1};
    picture.pixels = {0xC80000, 0x00C800};   // red left, green right
    PanelCanvas canvas(100, 50);
    canvas.setBackground(kBlueWord, &picture);
    EXPECT_EQ(canvas.render({}, Lighting{}), 0);
    EXPECT_PIXEL_NEAR(canvas.surface(), 2, 2, 0xC80000, 0);
    EXPECT_PIXEL_NEAR(canvas.surface(), 97, 47, 0x00C800, 0);
    // The picture is the canvas's own copy.
    picture.pixels = {0, 0};
    canvas.invalidate();
    canvas.render({}, Lighting{});
    EXPECT_PIXEL_NEAR(canvas.surface(), 2, 2, 0xC80000, 0);
    canvas.render({}, night());
    EXPECT_PIXEL_NEAR(canvas.surface(), 2, 2, rgb(40, 0, 0), 0);
    // A placement without a gauge places nothing.
    EXPECT_EQ(canvas.render({Placement{}}, night()), 0);

    // Another picture of the same size replaces it.
    host::Image other = picture;
    other.pixels = {0x0000C8, 0xC8C800};
    canvas.setBackground(kBlueWord, &other);
    canvas.render({}, Lighting{});
    EXPECT_PIXEL_NEAR(canvas.surface(), 2, 2, 0x0000C8, 0);
    EXPECT_PIXEL_NEAR(canvas.surface(), 97, 47, 0xC8C800, 0);
    canvas.setBackground(colourWord(0, 200, 0), nullptr);
    canvas.render({}, Lighting{});
    EXPECT_PIXEL_NEAR(canvas.surface(), 2, 2, 0x00C800, 0);
}

// ---------------------------------------------------------------------------
// PNG output.

std::string temporaryPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()) + ".png")).string();
}

TEST(Png, AWrittenPictureReadsBackAsItWasDrawn) {
    PanelCanvas canvas(40, 30);
    canvas.setBackground(colourWord(10, 200, 30), nullptr);
    canvas.render({}, Lighting{});
    const std::string path = temporaryPath("render-test");
    std::string error;
    ASSERT_TRUE(host::render::writePng(canvas.surface(), path, error)) << error;
    const Picture read = Picture::readPng(path);
    EXPECT_EQ(read.width(), 40);
    EXPECT_EQ(read.height(), 30);
    EXPECT_PIXEL_NEAR(read.surface(), 20, 15, rgb(10, 200, 30), 0);
    std::remove(path.c_str());
}

TEST(Png, FailuresNameTheFileAndLeaveNothing) {
    PanelCanvas canvas(4, 4);
    canvas.render({}, Lighting{});
    std::string error;
    const std::string path = "/nonexistent-folder/frame.png";
    EXPECT_FALSE(host::render::writePng(canvas.surface(), path, error));
    EXPECT_EQ(error, path + ": cannot write PNG: No such file or directory");

    error.clear();
    EXPECT_FALSE(host::render::writePng(nullptr, "x.png", error));
    EXPECT_NE(error.find("x.png"), std::string::npos);

    // A surface in an error state is refused.
    cairo_surface_t* broken = cairo_image_surface_create(CAIRO_FORMAT_RGB24, -1, -1);
    const std::string brokenPath = temporaryPath("render-test-broken");
    error.clear();
    EXPECT_FALSE(host::render::writePng(broken, brokenPath, error));
    EXPECT_NE(error.find(brokenPath + ": cannot write PNG: "), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(brokenPath));
    cairo_surface_destroy(broken);

    // A full disk: the partial file is removed.
    if (std::filesystem::exists("/dev/full")) {
        error.clear();
        EXPECT_FALSE(host::render::writePng(canvas.surface(), "/dev/full", error));
        EXPECT_EQ(error, "/dev/full: cannot write PNG: No space left on device");
    }
}

// ---------------------------------------------------------------------------
// Fonts.

TEST(Fonts, TheGaugesFontNamesMapToDebianFaces) {
    struct Case {
        const char* name;
        uint32_t weight;
        const char* family;   // what fontconfig finds
        bool bold;
    } cases[] = {
        {"quartz", 400, "DSEG7 Classic", false},
        {"Quartz", 400, "DSEG7 Classic", false},
        {"Courier New", 400, "Liberation Mono", false},
        {"Courier New", 700, "Liberation Mono", true},
        {"Arial Black", 400, "Liberation Sans", true},
        {"DejaVu Sans", 400, "DejaVu Sans", false},
    };
    host::render::FontCache fonts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& face = fonts.face(c.name, c.weight);
        EXPECT_EQ(face.family, c.family);
        EXPECT_EQ(face.file.find("Bold") != std::string::npos, c.bold) << face.file;
        EXPECT_GT(face.digitHeight, 0.6);
        EXPECT_LT(face.digitHeight, 1.1);
        EXPECT_EQ(&fonts.face(c.name, c.weight), &face);   // made once
    }
    // A name fontconfig does not know still gets a face.
    EXPECT_NE(fonts.face("No Such Font At All", 400).face, nullptr);
    EXPECT_EQ(host::render::chooseFont("Arial Black", 400).weight, 900);
    EXPECT_EQ(host::render::chooseFont("", 0).family, "sans-serif");
}

}  // namespace
