// The gauge renderer on real plug-ins: the altimeter and the renderer's own
// test gauge, loaded through the host core, drawn with Cairo and probed
// pixel by pixel.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "host/render/renderer.h"
#include "tests/host/render/probe.h"
#include "tests/host/render/fixtures/render_kinds_layout.h"

namespace {

using namespace probe;
namespace layout = render_kinds;

using panel_test::kBackdrop;  // magenta: nothing of the gauges is
constexpr int kPivot = 153;    // the altimeter's needles turn about this pixel

host::render::Lighting day() { return {}; }
host::render::Lighting night() {
    host::render::Lighting l;
    l.night = true;
    return l;
}

void render(host::render::GaugeRenderer& renderer, Picture& s, const host::DisplayList& list, double scale = 1.0,
            const host::render::Lighting& lighting = day(), double x = 0, double y = 0) {
    renderer.draw(s.cr(), list, x, y, scale, scale, lighting);
}

// The list with some items hidden.
host::DisplayList without(host::DisplayList list, std::initializer_list<int> hide) {
    for (int index : hide) list.items.at(size_t(index)).hidden = true;
    return list;
}

class AltimeterRender : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(alt.gauge, nullptr); }
    const host::DisplayItem& item(int i) const { return alt.list().items.at(size_t(i)); }

    // The face pixel at distance d from the pivot along a needle at 270 (up)
    // or 90 (down) degrees. Turned by a quarter, the needle's axis row lies
    // exactly on the pivot's column, so that pixel is the bitmap's own.
    static int upRow(int d) { return kPivot - d; }
    static int downRow(int d) { return kPivot + d; }

    Altimeter alt;
    host::render::GaugeRenderer renderer;
};

TEST_F(AltimeterRender, AtZeroFeetEveryNeedleTipIsAtTheTop) {
    alt.show(var::altitude, 0);
    const int needles[] = {ShortNeedle, MiddleNeedle, LongNeedle};
    for (int needle : needles) {
        SCOPED_TRACE(needle);
        const host::DisplayItem& n = item(needle);
        ASSERT_NE(n.image, nullptr);
        EXPECT_DOUBLE_EQ(n.angle, 270.0);
        // Each needle on its own over the backdrop: the face's marks and
        // numerals are as light as the needles, and the long needle covers
        // the others at 0 ft.
        std::vector<int> hide = {Face, SettingWindow};
        for (int other : needles) {
            if (other != needle) hide.push_back(other);
        }
        host::DisplayList alone = alt.list();
        for (int index : hide) alone.items.at(size_t(index)).hidden = true;
        Picture s(308, 306, kBackdrop);
        render(renderer, s, alone);

        const int tip = paintedReach(n);
        ASSERT_GT(tip, 40);
        for (int d : {tip, tip - 2, tip / 2, 10}) {
            EXPECT_PIXEL_NEAR(s.surface(), kPivot, upRow(d), n.image->at(int(n.pivotX) + d, int(n.pivotY)), 3);
            EXPECT_PIXEL_NEAR(s.surface(), kPivot, downRow(d), kBackdrop, 0);   // nothing points down
            EXPECT_PIXEL_NEAR(s.surface(), kPivot + 12, upRow(d), kBackdrop, 0);
            EXPECT_PIXEL_NEAR(s.surface(), kPivot - 12, upRow(d), kBackdrop, 0);
        }
        EXPECT_PIXEL_NEAR(s.surface(), kPivot, upRow(tip + 3), kBackdrop, 0);   // the tip ends there
    }

    // All three drawn together: the long needle's tip is on top.
    Picture all(308, 306, kBackdrop);
    render(renderer, all, alt.list());
    const host::DisplayItem& n = item(LongNeedle);
    const int tip = paintedReach(n);
    EXPECT_PIXEL_NEAR(all.surface(), kPivot, upRow(tip), n.image->at(int(n.pivotX) + tip, int(n.pivotY)), 3);
}

TEST_F(AltimeterRender, AtFifteenHundredFeetTheLongNeedlePointsDown) {
    alt.show(var::altitude, 1500);
    ASSERT_DOUBLE_EQ(item(LongNeedle).angle, 810.0);
    Picture alone(308, 306, kBackdrop), s(308, 306, kBackdrop);
    render(renderer, alone, without(alt.list(), {Face, SettingWindow, ShortNeedle, MiddleNeedle}));
    render(renderer, s, alt.list());

    const host::DisplayItem& n = item(LongNeedle);
    const int tip = paintedReach(n);
    for (int d : {tip, tip - 10, tip - 40}) {
        const uint32_t paint = n.image->at(int(n.pivotX) + d, int(n.pivotY));
        EXPECT_PIXEL_NEAR(alone.surface(), kPivot, downRow(d), paint, 3);
        EXPECT_PIXEL_NEAR(s.surface(), kPivot, downRow(d), paint, 3);
        EXPECT_PIXEL_NEAR(alone.surface(), kPivot, upRow(d), kBackdrop, 0);
    }
    EXPECT_PIXEL_NEAR(alone.surface(), kPivot, downRow(tip + 3), kBackdrop, 0);
}

// The ink of a text box: pixels clearly brighter than its background.
struct Ink {
    int count = 0, left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
    void add(int x, int y) {
        ++count;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
};

TEST_F(AltimeterRender, ThePressureWindowShowsItsTextInTheSettingColour) {
    alt.show(var::altitude, 0);
    ASSERT_EQ(item(SettingWindow).text, "29.92");
    Picture s(308, 306, kBackdrop);
    render(renderer, s, alt.list());

    // Box 64 x 22 at (200, 145): the background (8, 8, 8), text (220, 220, 220)
    // and their antialiased mixtures, nothing else.
    Ink ink;
    for (int y = 145; y < 167; ++y) {
        for (int x = 200; x < 264; ++x) {
            const uint32_t c = pixel(s.surface(), x, y);
            ASSERT_LE(std::max({red(c), green(c), blue(c)}) - std::min({red(c), green(c), blue(c)}), 2)
                << "(" << x << ", " << y << ") " << hex(c);
            ASSERT_GE(red(c), 7);
            ASSERT_LE(red(c), 221);
            if (distance(c, rgb(220, 220, 220)) <= 12) ink.add(x, y);
        }
    }
    EXPECT_GT(ink.count, 40);
    // Five characters centred in the box, as tall as a line of a font whose
    // cell is the box height: digits fill about 60 % of it.
    const double midX = (ink.left + ink.right + 1) / 2.0, midY = (ink.top + ink.bottom + 1) / 2.0;
    EXPECT_NEAR(midX, 232.0, 3.0);
    EXPECT_NEAR(midY, 156.0, 3.0);
    EXPECT_GE(ink.right - ink.left + 1, 40);
    EXPECT_GE(ink.bottom - ink.top + 1, 10);
    EXPECT_LE(ink.bottom - ink.top + 1, 17);
    // Just outside the box the face's own window frame is unchanged.
    Picture bare(308, 306, kBackdrop);
    render(renderer, bare, without(alt.list(), {SettingWindow}));
    EXPECT_PIXEL_NEAR(s.surface(), 198, 150, pixel(bare.surface(), 198, 150), 0);

    // In millibars the text changes with the same colours.
    alt.vars().set(var::pressureUnitsSelector, 1);
    alt.settle();
    EXPECT_EQ(item(SettingWindow).text, "1013 ");
}

TEST_F(AltimeterRender, NothingLandsOutsideTheFaceNotEvenFarOffElements) {
    alt.show(var::altitude, 0);
    Picture s(400, 400, kBackdrop);
    render(renderer, s, alt.list());
    for (int y = 0; y < 400; y += 7) {
        for (int x = 308; x < 400; x += 7) EXPECT_PIXEL_NEAR(s.surface(), x, y, kBackdrop, 0);
    }
    for (int x = 0; x < 308; x += 7) EXPECT_PIXEL_NEAR(s.surface(), x, 330, kBackdrop, 0);
    // The case's rounded corners are pure black in the bitmap: not drawn.
    EXPECT_PIXEL_NEAR(s.surface(), 0, 0, kBackdrop, 0);
    EXPECT_PIXEL_NEAR(s.surface(), 307, 305, kBackdrop, 0);

    // The hidden window lies at (8000, 2000). Give it white text on white so
    // it would show: drawn with the gauge moved so that point is on the
    // surface, it still is not, because a gauge draws inside its own face.
    host::DisplayList list = alt.list();
    host::DisplayItem& hidden = list.items.at(HiddenWindow);
    hidden.text = "88888";
    hidden.textColour = hidden.backgroundColour = colourWord(255, 255, 255);
    Picture far(200, 200, kBackdrop);
    render(renderer, far, list, 1.0, day(), -7950, -1950);
    for (int y = 0; y < 200; y += 5) {
        for (int x = 0; x < 200; x += 5) EXPECT_PIXEL_NEAR(far.surface(), x, y, kBackdrop, 0);
    }
    // The same window moved onto the face does show.
    hidden.x = 20;
    hidden.y = 20;
    Picture near(308, 306, kBackdrop);
    render(renderer, near, list);
    EXPECT_PIXEL_NEAR(near.surface(), 25, 25, 0xFFFFFF, 0);
}

TEST_F(AltimeterRender, NightLightsTheLuminousFaceWarmAndTheWindowOnIt) {
    alt.show(var::altitude, 0);
    Picture d(308, 306, kBackdrop), n(308, 306, kBackdrop);
    render(renderer, d, alt.list(), 1.0, day());
    render(renderer, n, alt.list(), 1.0, night());

    // The brightest paint of the face by day: a white numeral or mark.
    int bx = 0, by = 0, best = -1;
    for (int y = 20; y < 140; ++y) {
        for (int x = 20; x < 140; ++x) {   // left of the needles
            const int b = lightness(pixel(d.surface(), x, y));
            if (b > best) best = b, bx = x, by = y;
        }
    }
    ASSERT_GT(best, 200);
    // The face is luminous: at night it is lit by the warm panel light, each
    // channel times the light's (255, 200, 140) / 255.
    const uint32_t lit = pixel(d.surface(), bx, by);
    EXPECT_PIXEL_NEAR(n.surface(), bx, by, rgb(red(lit), green(lit) * 200 / 255, blue(lit) * 140 / 255), 2);
    EXPECT_LT(lightness(pixel(n.surface(), bx, by)), best - 30);

    // The window carries no lighting flag of its own but lies on the lit
    // face, so it is lit with it: its figures' red stays 220, not a fifth.
    int brightestText = 0;
    for (int y = 145; y < 167; ++y) {
        for (int x = 200; x < 264; ++x) brightestText = std::max(brightestText, red(pixel(n.surface(), x, y)));
    }
    EXPECT_GE(brightestText, 200);
    EXPECT_LE(brightestText, 222);
}

TEST_F(AltimeterRender, AtScaleTwoEverythingLandsTwiceAsFar) {
    alt.show(var::altitude, 1500);
    Picture s(616, 612, kBackdrop), alone(616, 612, kBackdrop);
    render(renderer, s, alt.list(), 2.0);
    render(renderer, alone, without(alt.list(), {Face, SettingWindow, ShortNeedle, MiddleNeedle}), 2.0);
    const host::DisplayItem& n = item(LongNeedle);
    const int tip = paintedReach(n);
    // Down from the pivot's centre (307, 307) at twice each distance.
    for (int d : {tip - 3, tip - 30}) {
        const int y = int(2 * (kPivot + 0.5 + d));
        for (int x : {306, 307}) {
            EXPECT_GT(lightness(pixel(alone.surface(), x, y)), 150) << d;
            EXPECT_GT(lightness(pixel(s.surface(), x, y)), 150) << d;
        }
        EXPECT_PIXEL_NEAR(alone.surface(), 307, int(2 * (kPivot + 0.5 - d)), kBackdrop, 0);
        EXPECT_PIXEL_NEAR(alone.surface(), 307 + 12, y, kBackdrop, 0);
    }
    EXPECT_PIXEL_NEAR(alone.surface(), 307, int(2 * (kPivot + 0.5 + tip + 3)), kBackdrop, 0);
    // The window's text is drawn in the doubled box (400..528, 290..334).
    Ink ink;
    for (int y = 290; y < 334; ++y) {
        for (int x = 400; x < 528; ++x) {
            if (distance(pixel(s.surface(), x, y), rgb(220, 220, 220)) <= 12) ink.add(x, y);
        }
    }
    EXPECT_NEAR((ink.left + ink.right + 1) / 2.0, 464.0, 5.0);
    EXPECT_NEAR((ink.top + ink.bottom + 1) / 2.0, 312.0, 5.0);
    EXPECT_GE(ink.bottom - ink.top + 1, 20);
    EXPECT_PIXEL_NEAR(s.surface(), 0, 0, kBackdrop, 0);
    EXPECT_PIXEL_NEAR(s.surface(), 615, 611, kBackdrop, 0);
}

TEST_F(AltimeterRender, BadPlacementsAndMissingPicturesDrawNothing) {
    alt.show(var::altitude, 0);
    Picture s(308, 306, kBackdrop);
    for (double scale : {0.0, -1.0, std::nan("")}) renderer.draw(s.cr(), alt.list(), 0, 0, scale, 1.0, day());
    renderer.draw(s.cr(), alt.list(), std::nan(""), 0, 1, 1, day());
    host::DisplayList noPictures = alt.list();
    for (host::DisplayItem& i : noPictures.items) i.image = nullptr;
    renderer.draw(s.cr(), noPictures, 0, 0, 1, 1, day());
    host::DisplayList empty;
    renderer.draw(s.cr(), empty, 0, 0, 1, 1, day());
    EXPECT_EQ(cairo_status(s.cr()), CAIRO_STATUS_SUCCESS);
    // Only the window's box, which needs no picture, was drawn.
    EXPECT_PIXEL_NEAR(s.surface(), 100, 100, kBackdrop, 0);
    EXPECT_PIXEL_NEAR(s.surface(), 202, 147, rgb(8, 8, 8), 0);
}

TEST_F(AltimeterRender, PicturesAreConvertedOncePerUse) {
    alt.show(var::altitude, 0);
    Picture s(308, 306, kBackdrop);
    render(renderer, s, alt.list());
    const size_t byDay = renderer.pictures().size();
    EXPECT_EQ(byDay, 4u);   // face and three needles, black keyed out
    render(renderer, s, alt.list());
    EXPECT_EQ(renderer.pictures().size(), byDay);
    render(renderer, s, alt.list(), 1.0, night());
    EXPECT_EQ(renderer.pictures().size(), 2 * byDay);
    // A panel light turned through many colours keeps only a few tints.
    for (int r = 0; r < 40; ++r) {
        host::render::Lighting l = night();
        l.panelLight = colourWord(uint8_t(100 + r), 200, 140);
        render(renderer, s, alt.list(), 1.0, l);
    }
    EXPECT_LE(renderer.pictures().size(), 5 * byDay);
}

// A needle's framed picture is found once and then taken from the caller's
// memo, until the cache drops a surface (here the needle's own, forgotten).
TEST_F(AltimeterRender, APictureKeptInAMemoIsSoughtAgainOnceTheCacheDropsOne) {
    alt.show(var::altitude, 0);
    const host::DisplayItem& needle = item(LongNeedle);
    host::render::PictureSampling first, again, afresh;
    host::render::PictureMemo memo;
    ASSERT_TRUE(renderer.samplingOf(alt.list(), needle, 0, 0, 1, 1, first, &memo));
    EXPECT_EQ(renderer.pictures().size(), 1u);
    ASSERT_TRUE(renderer.samplingOf(alt.list(), needle, 0, 0, 1, 1, again, &memo));
    EXPECT_EQ(again.picture.pixels, first.picture.pixels);
    renderer.pictures().forget(needle.image);
    EXPECT_EQ(renderer.pictures().size(), 0u);
    // The framed copy is made again: the memo was not trusted.
    ASSERT_TRUE(renderer.samplingOf(alt.list(), needle, 0, 0, 1, 1, afresh, &memo));
    EXPECT_EQ(renderer.pictures().size(), 1u);
    EXPECT_EQ(afresh.picture.width, first.picture.width);
}

// ---------------------------------------------------------------------------
// The renderer's test gauge: one element of each kind.

class KindsRender : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(kinds.gauge, nullptr);
        set(0, 1013.2, 28.0, 0);
    }
    void set(double feet, double millibars, double inches, double units) {
        kinds.vars().set(var::altitude, feet);
        kinds.vars().set(var::pressureSettingMillibars, millibars);
        kinds.vars().set(var::pressureSettingInches, inches);
        kinds.vars().set(var::pressureUnitsSelector, units);
        kinds.settle();
    }
    // A day render of the gauge as it stands.
    Picture& draw(const host::render::Lighting& lighting = day()) {
        surface = std::make_unique<Picture>(layout::kFaceWidth, layout::kFaceHeight, kBackdrop);
        render(renderer, *surface, kinds.list(), 1.0, lighting);
        return *surface;
    }
    const host::DisplayItem& item(int i) const { return kinds.list().items.at(size_t(i)); }

    static constexpr uint32_t kGrey = layout::kFaceGrey * 0x010101u;

    RenderKinds kinds;
    host::render::GaugeRenderer renderer;
    std::unique_ptr<Picture> surface;
};

TEST_F(KindsRender, TheSliderLandsAtItsPositionPlusItsShift) {
    struct Case {
        double feet;
        int left, top;   // where the square lies: x 5 + feet * 0.1, y 30 + 4
    } cases[] = {{0, 5, 34}, {400, 45, 34}, {-30, 2, 34}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feet);
        set(c.feet, 1013.2, 28.0, 0);
        Picture& s = draw();
        const int size = layout::kSliderSize;
        EXPECT_PIXEL_NEAR(s.surface(), c.left + 1, c.top + 1, layout::kGreen, 0);
        EXPECT_PIXEL_NEAR(s.surface(), c.left + size - 1, c.top + size - 1, layout::kGreen, 0);
        EXPECT_PIXEL_NEAR(s.surface(), c.left + size, c.top + 4, kGrey, 0);
        EXPECT_PIXEL_NEAR(s.surface(), c.left + 4, c.top - 1, kGrey, 0);
        EXPECT_PIXEL_NEAR(s.surface(), c.left + 4, c.top + size, kGrey, 0);
    }
}

TEST_F(KindsRender, TheIconShowsItsStatesPicture) {
    struct Case {
        double units;
        uint32_t colour;
    } cases[] = {{0, layout::kRed}, {1, layout::kGreen}, {2, layout::kBlue}, {7, layout::kBlue}, {-1, kGrey}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        set(0, 1013.2, 28.0, c.units);
        Picture& s = draw();
        EXPECT_PIXEL_NEAR(s.surface(), layout::kIconX, layout::kIconY, c.colour, 0);
        EXPECT_PIXEL_NEAR(s.surface(), layout::kIconX + layout::kIconSize - 1, layout::kIconY + layout::kIconSize - 1,
                          c.colour, 0);
        EXPECT_PIXEL_NEAR(s.surface(), layout::kIconX + layout::kIconSize, layout::kIconY, kGrey, 0);
    }
}

TEST_F(KindsRender, TheMovingImageShowsTheStripThroughTheOpenPartOfItsWindow) {
    // Travel = (inches - 28) / 3 of the 40 px the strip can move.
    struct Case {
        double inches;
        int firstBand;   // the band at the window's left edge
    } cases[] = {{28.0, 0}, {29.5, 2}, {31.0, 4}, {40.0, 4}, {20.0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inches);
        set(0, 1013.2, c.inches, 0);
        Picture& s = draw();
        const int y = layout::kWindowY + 5;
        EXPECT_PIXEL_NEAR(s.surface(), layout::kWindowX + 1, y, layout::kBandColours[c.firstBand], 0);
        EXPECT_PIXEL_NEAR(s.surface(), layout::kWindowX + 8, y, layout::kBandColours[c.firstBand], 0);
        // The window's black half is closed: the face shows, not the next band.
        EXPECT_PIXEL_NEAR(s.surface(), layout::kWindowX + 12, y, kGrey, 0);
        EXPECT_PIXEL_NEAR(s.surface(), layout::kWindowX + 19, y, kGrey, 0);
        EXPECT_PIXEL_NEAR(s.surface(), layout::kWindowX - 1, y, kGrey, 0);
    }
    // Half-way into a band: travel 5 shows band 0 on the left half of the
    // open part, band 1 on the right.
    set(0, 1013.2, 28.375, 0);
    Picture& s = draw();
    EXPECT_PIXEL_NEAR(s.surface(), layout::kWindowX + 2, layout::kWindowY + 5, layout::kBandColours[0], 0);
    EXPECT_PIXEL_NEAR(s.surface(), layout::kWindowX + 7, layout::kWindowY + 5, layout::kBandColours[1], 0);
}

TEST_F(KindsRender, TheSpriteIsScaledShiftedAndTurnedAboutItsTextureCentre) {
    // The mask's centre is (110, 60); the texture centre is face pixel (107, 57),
    // P = (107.5, 57.5). Texture point t of a face pixel's centre q:
    // t = T + S^-1 (R(-turn) (q - P) - shift), T = (20, 20) the texture's
    // middle, S = (1 / 2, 1 / 1), the inverse texture scales, shift =
    // (feet * 0.01, -3); quadrants split at 20. The texture covers x 97.5 to
    // 117.5 on the face unturned: neither centred on the mask nor turned about it.
    struct Case {
        double feet, turn;
        int x, y;
        uint32_t colour;
    } cases[] = {
        {0, 0, 102, 50, layout::kRed},         // t = (10, 16)
        {0, 0, 112, 50, layout::kGreen},       // t = (30, 16)
        {0, 0, 102, 62, layout::kBlue},        // t = (10, 28)
        {0, 0, 112, 62, layout::kYellow},      // t = (30, 28)
        {0, 0, 98, 60, layout::kBlue},         // t = (2, 26): centred on the mask it would not reach here
        {0, 0, 118, 60, kGrey},                // t = (42, 26): beyond the half-width texture, inside the mask
        {0, 0, 99, 47, kGrey},                 // t = (4, 13): inside the texture, outside the round mask
        {0, 90, 114, 50, layout::kRed},        // turned clockwise about P: t = (6, 16)
        {0, 90, 102, 60, layout::kYellow},     // t = (26, 28)
        {0, -90, 100, 58, layout::kRed},       // turned the other way: t = (18, 16)
        {0, -90, 108, 58, layout::kBlue},      // t = (18, 24)
        {400, 0, 110, 52, layout::kRed},       // shifted 4 right: t = (18, 18)
        {0, 0, 110, 52, layout::kGreen},       // unshifted: t = (26, 18)
        {400, 90, 114, 52, layout::kRed},      // the shift (4, -3) turns along, to (3, 4): t = (2, 16)
        {-400, -90, 110, 52, layout::kYellow}, // (-4, -3) turned to (-3, 4): t = (38, 26)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.feet << " ft, " << c.turn << " deg, (" << c.x << ", " << c.y << ")");
        set(c.feet, c.turn, 28.0, 0);
        Picture& s = draw();
        EXPECT_PIXEL_NEAR(s.surface(), c.x, c.y, c.colour, 0);
    }
}

TEST_F(KindsRender, AMaskBlackAllOverShowsTheTextureOverTheMasksWholeBox) {
    // The same sprite seen through a mask of the round one's size that is
    // black all over: it outlines nothing, so the texture shows wherever it
    // lies inside the mask's box (95..125, 45..75), and nowhere outside it.
    set(0, 0, 28.0, 0);
    host::Image blank{.size = {layout::kMaskSize, layout::kMaskSize}, .resource = 0,
                      .pixels = std::vector<uint32_t>(size_t(layout::kMaskSize * layout::kMaskSize), 0u)};
    host::DisplayList list = kinds.list();
    list.items.at(KindsSprite).secondImage = &blank;
    Picture s(layout::kFaceWidth, layout::kFaceHeight, kBackdrop);
    render(renderer, s, list);
    EXPECT_PIXEL_NEAR(s.surface(), 99, 47, layout::kRed, 0);      // outside the round mask, inside the box
    EXPECT_PIXEL_NEAR(s.surface(), 102, 62, layout::kBlue, 0);
    EXPECT_PIXEL_NEAR(s.surface(), 118, 60, kGrey, 0);            // inside the box, beyond the texture
    EXPECT_PIXEL_NEAR(s.surface(), 102, 43, kGrey, 0);            // texture above the box: cut off
    // One pixel of paint anywhere makes it a shape again.
    blank.pixels[0] = 0x000001;
    Picture t(layout::kFaceWidth, layout::kFaceHeight, kBackdrop);
    host::render::GaugeRenderer fresh;
    render(fresh, t, list);
    EXPECT_PIXEL_NEAR(t.surface(), 99, 47, kGrey, 0);
    EXPECT_PIXEL_NEAR(t.surface(), 102, 62, kGrey, 0);
}

TEST_F(KindsRender, StringsHighlightTheirRangeAndKeepBrightnessAtNightWhenBright) {
    set(1234, 1013.2, 28.0, 0);
    ASSERT_EQ(item(BrightText).text, "1234");
    ASSERT_EQ(item(BrightText).highlightFirst, 1);
    ASSERT_EQ(item(BrightText).highlightLast, 2);
    ASSERT_EQ(item(PlainText).highlightFirst, -1);

    // By day: characters 1 and 2 ("23") red between the green "1" and "4".
    Picture& s = draw();
    Ink greenInk, redInk;
    const int boxLeft = layout::kBrightTextX, boxTop = layout::kTextY;
    for (int y = boxTop; y < boxTop + int(layout::kTextHeight); ++y) {
        for (int x = boxLeft; x < boxLeft + int(layout::kTextWidth); ++x) {
            const uint32_t c = pixel(s.surface(), x, y);
            if (distance(c, layout::kGreen) < 60) greenInk.add(x, y);
            if (distance(c, layout::kRed) < 60) redInk.add(x, y);
        }
    }
    ASSERT_GT(redInk.count, 5);
    ASSERT_GT(greenInk.count, 5);
    EXPECT_LT(greenInk.left, redInk.left);
    EXPECT_GT(greenInk.right, redInk.right);
    EXPECT_PIXEL_NEAR(s.surface(), boxLeft, boxTop, rgb(8, 8, 8), 0);

    // At night: the bright window's text keeps its full green, its box its
    // (8, 8, 8); the plain window darkens to a fifth, as does the face.
    Picture& n = draw(night());
    int brightGreen = 0, plainGreen = 0;
    for (int y = boxTop; y < boxTop + int(layout::kTextHeight); ++y) {
        for (int x = 0; x < int(layout::kTextWidth); ++x) {
            brightGreen = std::max(brightGreen, probe::green(pixel(n.surface(), layout::kBrightTextX + x, y)));
            plainGreen = std::max(plainGreen, probe::green(pixel(n.surface(), layout::kPlainTextX + x, y)));
        }
    }
    EXPECT_GE(brightGreen, 240);   // antialiased strokes of a small font
    EXPECT_LE(plainGreen, 52);
    EXPECT_GE(plainGreen, 45);
    EXPECT_PIXEL_NEAR(n.surface(), boxLeft, boxTop, rgb(8, 8, 8), 0);
    EXPECT_PIXEL_NEAR(n.surface(), layout::kPlainTextX, boxTop, rgb(2, 2, 2), 0);
    EXPECT_PIXEL_NEAR(n.surface(), 150, 30, rgb(26, 26, 26), 0);
}

TEST_F(KindsRender, LuminousPicturesTakeThePanelLightAndBlackIsDrawnWithoutTheTransparentFlag) {
    Picture& d = draw();
    const int x = layout::kLampX, y = layout::kLampY;
    EXPECT_PIXEL_NEAR(d.surface(), x + 2, y + 2, layout::kWhite, 0);
    // The lamp is not flagged transparent: its black middle is drawn black.
    EXPECT_PIXEL_NEAR(d.surface(), x + 10, y + 10, 0x000000, 0);

    host::render::Lighting l = night();
    l.panelLight = colourWord(255, 180, 100);
    Picture& n = draw(l);
    EXPECT_PIXEL_NEAR(n.surface(), x + 2, y + 2, rgb(255, 180, 100), 0);
    EXPECT_PIXEL_NEAR(n.surface(), x + 10, y + 10, 0x000000, 0);
    l.nightLevel = 0.5;
    Picture& half = draw(l);
    EXPECT_PIXEL_NEAR(half.surface(), 150, 30, rgb(64, 64, 64), 0);
}

TEST_F(KindsRender, MissingPicturesDrawNothingAndTheRestStillDraws) {
    // The module does not carry bitmap 1900: the host logged it once.
    EXPECT_EQ(item(Missing).image, nullptr);
    EXPECT_TRUE(kinds.log.contains("bitmap 1900"));
    Picture& s = draw();
    EXPECT_PIXEL_NEAR(s.surface(), 1, 1, kGrey, 0);
    EXPECT_PIXEL_NEAR(s.surface(), layout::kSliderX + 1, layout::kSliderY + 5, layout::kGreen, 0);
    // The sprite, turned 1013.2 degrees: t = (11.6, 25.9) at (108, 62).
    EXPECT_PIXEL_NEAR(s.surface(), 108, 62, layout::kBlue, 0);

    // Without its window a moving image, without its mask a sprite, without
    // its state's picture an icon, each draws nothing.
    host::DisplayList list = kinds.list();
    list.items.at(Strip).secondImage = nullptr;
    list.items.at(KindsSprite).secondImage = nullptr;
    list.items.at(KindsIcon).image = nullptr;
    Picture t(layout::kFaceWidth, layout::kFaceHeight, kBackdrop);
    render(renderer, t, list);
    EXPECT_PIXEL_NEAR(t.surface(), layout::kWindowX + 2, layout::kWindowY + 5, kGrey, 0);
    EXPECT_PIXEL_NEAR(t.surface(), 108, 62, kGrey, 0);
    EXPECT_PIXEL_NEAR(t.surface(), layout::kIconX + 2, layout::kIconY + 2, kGrey, 0);
    // Nor does a strip or a texture of its own missing.
    list = kinds.list();
    list.items.at(Strip).image = nullptr;
    list.items.at(KindsSprite).image = nullptr;
    list.items.at(KindsSprite).textureScaleX = 0;   // and a flat sprite is no sprite
    render(renderer, t, list);
    EXPECT_PIXEL_NEAR(t.surface(), layout::kWindowX + 2, layout::kWindowY + 5, kGrey, 0);
    EXPECT_PIXEL_NEAR(t.surface(), 108, 62, kGrey, 0);
    EXPECT_EQ(cairo_status(t.cr()), CAIRO_STATUS_SUCCESS);
}

TEST_F(KindsRender, AtScaleTwoTheElementsLandTwiceAsFar) {
    set(400, 90, 29.5, 1);
    Picture s(2 * layout::kFaceWidth, 2 * layout::kFaceHeight, kBackdrop);
    render(renderer, s, kinds.list(), 2.0);
    EXPECT_PIXEL_NEAR(s.surface(), 2 * 45 + 2, 2 * 34 + 2, layout::kGreen, 0);      // slider
    EXPECT_PIXEL_NEAR(s.surface(), 2 * 45 - 2, 2 * 34 + 2, kGrey, 0);
    EXPECT_PIXEL_NEAR(s.surface(), 2 * layout::kIconX + 3, 2 * layout::kIconY + 3, layout::kGreen, 0);   // icon state 1
    EXPECT_PIXEL_NEAR(s.surface(), 2 * (layout::kWindowX + 5), 2 * (layout::kWindowY + 5), layout::kBandColours[2], 0);
    EXPECT_PIXEL_NEAR(s.surface(), 2 * (layout::kWindowX + 15), 2 * (layout::kWindowY + 5), kGrey, 0);
    // The sprite, turned 90 degrees about (107.5, 57.5) and shifted (4, -3):
    // device pixel (228, 104) is face point (114.25, 52.25), texture point
    // (1.5, 16.25).
    EXPECT_PIXEL_NEAR(s.surface(), 228, 104, layout::kRed, 0);
}

}  // namespace
