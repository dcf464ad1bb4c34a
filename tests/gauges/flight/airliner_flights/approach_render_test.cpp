// The airliner panel (panels/airliner.cfg) rendered by panelhost down the ILS
// approach into Oakland runway 29 (scenarios/approach.scn), and through a
// short flight of the test's own set off the localizer and the glideslope:
// the pictures probed where VOR1's course and glideslope bars stand, which
// marker lamp is lit, and what the DME's DISTANCE drums show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "dme_layout.h"
#include "framework/ids.h"
#include "host/panel/panel.h"
#include "host/render/renderer.h"
#include "host/panel/panel_stage.h"
#include "host/scenario/scenario.h"
#include "host/sim/clock.h"
#include "host/sim/radio/earth.h"
#include "host/sim/radio/navaid_file.h"
#include "marker_layout.h"
#include "tests/support/command_run.h"
#include "tests/support/pixel_probe.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_host.h"
#include "vor_layout.h"

namespace {

const std::string kSource = PANEL_SOURCE_DIR;
const std::string kPanel = kSource + "/panels/airliner.cfg";
const std::string kApproach = kSource + "/scenarios/approach.scn";

const std::string kVor1 = "TALMIR-ZUNDA-VOR1-2k2-v1s";
const std::string kMarkers = "TALMIR-ZUNDA-OMI-2k2-v1s";
const std::string kDme = "TALMIR-ZUNDA-DME-2k2-v1s";

// The approach's snapshots, in the order it takes them.
const std::vector<std::string> kApproachPictures = {"approach-start.png", "glideslope-intercept.png",
                                                    "outer-marker.png",   "middle-marker.png",
                                                    "inner-marker.png",   "threshold.png"};

using panel_test::blue;
using panel_test::green;
using panel_test::lightness;
using panel_test::Picture;
using panel_test::red;

using panel_test::runCommand;

// Runway 29's threshold, its localizer's true course and its glideslope
// antenna (from data/navaids/bay-area.dat), and the point on the final
// approach 5 nm before the threshold that the test's own flight starts from.
constexpr host::radio::GeoPoint kThreshold = {37.70149942, -122.21423982};
constexpr double kLocalizerCourse = 310.079;
constexpr host::radio::GeoPoint kGlideslopeAntenna = {37.70251100, -122.21793600};
constexpr double kGlideslopeAntennaFeet = 5, kGlideslopeDegrees = 3.0;
constexpr double kFeetPerNm = 6076.115;

// The test's own flight: 0.15 nm right of the localizer on the glidepath,
// then on the localizer 200 ft below the glidepath, then 200 ft above it.
std::string offPathScenario() {
    using namespace host::radio;
    const GeoPoint onCourse = travel(kThreshold, kLocalizerCourse + 180, 5.0);
    const GeoPoint right = travel(onCourse, kLocalizerCourse + 90, 0.15);
    const double path = kGlideslopeAntennaFeet + distanceNm(onCourse, kGlideslopeAntenna) * kFeetPerNm *
                                                     std::tan(radians(kGlideslopeDegrees));
    char text[2048];
    std::snprintf(text, sizeof text,
                  "0 set true_heading 310.1\n"
                  "0 set heading 293\n"
                  "0 set airspeed 120\n"
                  "0 set nav1_frequency 0x0870\n"
                  "0 set nav1_course 293\n"
                  "0 set latitude %.8f\n0 set longitude %.8f\n0 set altitude %.1f\n"
                  "2 snapshot right-of-course.png\n"
                  "3 set latitude %.8f\n3 set longitude %.8f\n3 set altitude %.1f\n"
                  "5 snapshot below-path.png\n"
                  "6 set altitude %.1f\n"
                  "8 snapshot above-path.png\n",
                  right.latitude, right.longitude, path, onCourse.latitude, onCourse.longitude, path - 200,
                  path + 200);
    return text;
}

// How far either side of centre a bar is looked for, in face pixels: past
// full scale; and how light its paint is.
constexpr double kSearch = vor_layout::kFullScalePixels + 8;
constexpr int kBarLightness = 170;

// A row across the localizer bar below the TO/FROM flag and its FR, clear of
// the NAV 1 lettering to the left.
constexpr double kLocalizerRow = vor_layout::kDeviationBar.y + vor_layout::kDeviationBar.height - 28;

// Where the panel puts a gauge and how large its face is there.
struct Placement {
    host::Rect rect;
    int faceWidth = 0;
};

// --- The DME. Each DISTANCE drum is read from the picture: the DME drawn
// again as the panel draws it, at each place its strip may stand, and the
// place whose window matches the picture's best is the drum's reading.

struct Drum {
    dme_layout::Box window;
    int readings;        // the places it is read at
    double pixelsEach;   // strip travel from one to the next
    double worth;        // miles a place
};
constexpr Drum kDistanceDrums[] = {
    {dme_layout::kDistanceTens, 10, dme_layout::kDigitPitch, 10},
    {dme_layout::kDistanceUnits, 10, dme_layout::kDigitPitch, 1},
    // The rolling drum: hundredths of a mile, 0 to 99.
    {dme_layout::kDistanceTenths, 100, dme_layout::kRollingPitch / 10, 0.01},
};

// How unlike two pictures are over a box of panel pixels.
double unlikeness(const Picture& a, double ax, double ay, const Picture& b, double bx, double by, int width,
                  int height) {
    double sum = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t p = a.at(ax + x + 0.5, ay + y + 0.5), q = b.at(bx + x + 0.5, by + y + 0.5);
            sum += std::abs(red(p) - red(q)) + std::abs(green(p) - green(q)) + std::abs(blue(p) - blue(q));
        }
    }
    return sum;
}

// The reading of the DISTANCE window in a snapshot, drum by drum.
double distanceShown(const Picture& shot, const host::DisplayList& list, const Placement& place,
                     host::render::GaugeRenderer& renderer) {
    const double sx = place.rect.width / list.width, sy = place.rect.height / list.height;
    double miles = 0;
    for (const Drum& drum : kDistanceDrums) {
        host::DisplayList again = list;
        host::DisplayItem* strip = nullptr;
        for (host::DisplayItem& item : again.items) {
            if (item.kind == host::DrawKind::Strip && item.x == drum.window.x && item.y == drum.window.y) strip = &item;
        }
        if (!strip) {
            ADD_FAILURE() << "no drum at " << drum.window.x << ", " << drum.window.y;
            return NAN;
        }
        // The window's panel pixels, and a margin of one.
        const double left = std::floor(drum.window.x * sx) - 1, top = std::floor(drum.window.y * sy) - 1;
        const int width = int(std::ceil(drum.window.width * sx)) + 2;
        const int height = int(std::ceil(drum.window.height * sy)) + 2;
        int best = -1;
        double bestUnlikeness = 0;
        for (int k = 0; k < drum.readings; ++k) {
            strip->travelY = k * drum.pixelsEach;
            Picture drawn(int(std::ceil(place.rect.width)), int(std::ceil(place.rect.height)));
            renderer.draw(drawn.cr(), again, 0, 0, sx, sy, {});
            cairo_surface_flush(drawn.surface());
            const double u = unlikeness(drawn, left, top, shot, place.rect.x + left, place.rect.y + top, width, height);
            if (best < 0 || u < bestUnlikeness) {
                best = k;
                bestUnlikeness = u;
            }
        }
        miles += best * drum.worth;
    }
    return miles;
}

class ApproachRender : public ::testing::Test {
protected:
    // Where the panel puts each gauge, from the panel file itself. The runs
    // are made once for the suite, when a test first needs them.
    static void SetUpTestSuite() {
        out_ = new TempFolder;
        panel_test::TestHost test;
        host::Panel panel(test.host);
        ASSERT_TRUE(panel.load(kPanel, {PANEL_GAUGE_DIR})) << test.firstLogLine();
        panel.layout(1.0);
        for (const host::PanelPlacement& p : panel.placements()) {
            placements_[p.gauge->name()] = {p.device, p.gauge->width};
        }
    }

    static std::string render(const std::string& scenario, int& status) {
        std::string output;
        status = runCommand(std::string(PANELHOST) + " render " + kPanel + " --scenario " + scenario + " --gauges " +
                         PANEL_GAUGE_DIR + " --out " + out_->path(),
                     output);
        return output;
    }
    // panelhost's pictures of the approach.
    static void renderApproach() {
        if (approachRendered_) return;
        approachRendered_ = true;
        approachOutput_ = render(kApproach, approachStatus_);
    }
    // panelhost's pictures of the test's own flight off the path.
    static void renderOffPath() {
        if (offPathRendered_) return;
        offPathRendered_ = true;
        offPathOutput_ = render(out_->write("off-path.scn", offPathScenario()), offPathStatus_);
    }
    // The DISTANCE window read from each of the approach's pictures.
    static void readDistances() {
        if (distancesRead_) return;
        distancesRead_ = true;
        renderApproach();
        playApproachHere();
    }

    // Plays the approach in-process as panelhost does, frame by frame on the
    // shipped stations, keeping at each snapshot where the aircraft is and
    // the DME's display list; from that list the DISTANCE drums are drawn
    // again at each reading they may show and matched against panelhost's
    // picture.
    static void playApproachHere() {
        panel_test::TestHost test;
        host::Panel panel(test.host);
        ASSERT_TRUE(panel.load(kPanel, {PANEL_GAUGE_DIR})) << test.firstLogLine();
        host::GaugeInstance* dme = nullptr;
        for (const host::PanelPlacement& p : panel.placements()) {
            if (p.gauge->name() == kDme) dme = p.gauge;
        }
        ASSERT_NE(dme, nullptr);
        std::vector<host::radio::Navaid> stations;
        ASSERT_TRUE(host::radio::readNavaids(kSource + "/data/navaids/bay-area.dat", test.log, stations));
        test.simulation.radio().load(std::move(stations));
        host::Scenario scenario;
        ASSERT_TRUE(host::readScenario(kApproach, test.log, scenario)) << test.firstLogLine();
        host::PanelStage stage(panel);
        std::map<std::string, host::DisplayList> dmeLists;
        stage.onSnapshot = [&](const std::string& file, int) {
            const auto& v = test.simulation.variables();
            dmeLists[file] = dme->display;
            where_[file] = {{v.number(var::latitude), v.number(var::longitude)}, v.number(var::altitude)};
        };
        host::ScenarioPlayer player(scenario, test.simulation, stage, test.log);
        ASSERT_EQ(player.bind(), 0);
        host::FrameClock clock(test.simulation);
        for (uint64_t n = clock.framesFor(scenario.end()); n > 0; --n) {
            const double time = clock.next();
            player.beforeFrame(time);
            test.host.frame();
            player.afterFrame(time);
        }
        EXPECT_EQ(test.log.errorCount(), 0u) << test.firstLogLine();
        // Read while the host, which holds the lists' pictures, is alive.
        host::render::GaugeRenderer renderer;
        for (const auto& [file, list] : dmeLists) {
            const Picture shot = snapshot(file);
            if (shot.width() > 0) distanceShown_[file] = distanceShown(shot, list, placements_.at(kDme), renderer);
        }
    }
    static void TearDownTestSuite() {
        delete out_;
        out_ = nullptr;
    }

    // The pixel of a snapshot at a face point of a gauge: face pixels map to
    // panel pixels by the placement's scale.
    static uint32_t face(const Picture& p, const std::string& gauge, double fx, double fy) {
        const auto found = placements_.find(gauge);
        if (found == placements_.end() || found->second.faceWidth <= 0) {
            ADD_FAILURE() << "no " << gauge << " on the panel";
            return panel_test::kBackdrop;
        }
        const Placement& place = found->second;
        const double scale = place.rect.width / place.faceWidth;
        return p.at(place.rect.x + fx * scale, place.rect.y + fy * scale);
    }
    static double scaleOf(const std::string& gauge) {
        const Placement& place = placements_.at(gauge);
        return place.rect.width / place.faceWidth;
    }
    static Picture snapshot(const std::string& name) { return Picture::readPng(*out_ / name); }

    // Where a bar of the course deviation indicator stands: the middle of its
    // bright paint along a line of face points from `from` to `to` (one
    // coordinate fixed), read every half panel pixel; NAN when none is found.
    static double barAlong(const Picture& p, const std::string& gauge, bool across, double fixed, double from,
                           double to) {
        const double step = 0.5 / scaleOf(gauge);
        double sum = 0;
        int count = 0;
        for (double v = from; v <= to; v += step) {
            const uint32_t c = across ? face(p, gauge, v, fixed) : face(p, gauge, fixed, v);
            if (lightness(c) > kBarLightness) {
                sum += v;
                ++count;
            }
        }
        return count ? sum / count : NAN;
    }
    // The localizer bar's middle in face x.
    static double localizerBarX(const Picture& p) {
        return barAlong(p, kVor1, true, kLocalizerRow, vor_layout::kDotRowCentreX - kSearch,
                        vor_layout::kDotRowCentreX + kSearch);
    }
    // The glideslope bar's middle in face y, down a column right of the
    // TO/FROM flag, between two dots of the row.
    static double glideslopeBarY(const Picture& p) {
        const double x = vor_layout::kDotRowCentreX + 4.5 * vor_layout::kDotSpacing;
        return barAlong(p, kVor1, false, x, vor_layout::kDotRowY - kSearch, vor_layout::kDotRowY + kSearch);
    }

    static TempFolder* out_;
    static bool approachRendered_, offPathRendered_, distancesRead_;
    static int approachStatus_, offPathStatus_;
    static std::string approachOutput_, offPathOutput_;
    static std::map<std::string, Placement> placements_;
    struct Position {
        host::radio::GeoPoint point;
        double feet;
    };
    static std::map<std::string, double> distanceShown_;   // by snapshot
    static std::map<std::string, Position> where_;
};

TempFolder* ApproachRender::out_ = nullptr;
bool ApproachRender::approachRendered_ = false;
bool ApproachRender::offPathRendered_ = false;
bool ApproachRender::distancesRead_ = false;
int ApproachRender::approachStatus_ = -1;
int ApproachRender::offPathStatus_ = -1;
std::string ApproachRender::approachOutput_;
std::string ApproachRender::offPathOutput_;
std::map<std::string, Placement> ApproachRender::placements_;
std::map<std::string, double> ApproachRender::distanceShown_;
std::map<std::string, ApproachRender::Position> ApproachRender::where_;

TEST_F(ApproachRender, BothFlightsRenderWithoutAnError) {
    renderApproach();
    renderOffPath();
    EXPECT_EQ(approachStatus_, 0) << approachOutput_;
    EXPECT_EQ(approachOutput_.find("error"), std::string::npos) << approachOutput_;
    EXPECT_NE(approachOutput_.find("7 pictures in"), std::string::npos) << approachOutput_;
    EXPECT_EQ(offPathStatus_, 0) << offPathOutput_;
    EXPECT_EQ(offPathOutput_.find("error"), std::string::npos) << offPathOutput_;
    EXPECT_NE(offPathOutput_.find("4 pictures in"), std::string::npos) << offPathOutput_;
    for (const std::string& gauge : {kVor1, kMarkers, kDme}) EXPECT_EQ(placements_.count(gauge), 1u) << gauge;
}

// --- The course deviation indicator.

// How far a bar is expected to stand off centre, in face pixels, for so many
// degrees off against so many at full scale (the bar's travel stops there).
double expectedShift(double degreesOff, double fullScaleDegrees) {
    const double units = std::clamp(degreesOff / fullScaleDegrees, -1.0, 1.0) * vor_layout::kFullScaleUnits;
    return units * vor_layout::kBarPixelsPerUnit;
}

// Within about a unit of deviation of the middle, as the probe finds a bar
// drawn there (its shaded edge puts its paint's middle under a pixel off).
constexpr double kLocalizerTolerance = 1.5;
// The glideslope is flown to within a twentieth of a degree (8 units).
constexpr double kGlideslopeTolerance = 4.0;

// The flight starts on the localizer 15 nm out, its bar over the middle dot
// from then on; from the glideslope's capture to the threshold the
// glideslope's bar is there too.
TEST_F(ApproachRender, BothBarsStandCentredDownThePath) {
    renderApproach();
    for (const std::string& name : kApproachPictures) {
        SCOPED_TRACE(name);
        const Picture p = snapshot(name);
        ASSERT_GT(p.width(), 0);
        EXPECT_NEAR(localizerBarX(p), vor_layout::kDotRowCentreX, kLocalizerTolerance);
        if (name != "approach-start.png") {   // there the glideslope is beyond its range
            EXPECT_NEAR(glideslopeBarY(p), vor_layout::kDotRowY, kGlideslopeTolerance);
        }
    }
}

// The full-scale angles the bars are expected to read against, computed here
// from the station data: a glideslope full scale at 0.7 degrees; a localizer
// full scale where its beam is 700 ft wide at the threshold (350 ft either
// side), seen from its antenna (the IINB localizer at 37.72496100 N,
// 122.24947200 W).
constexpr host::radio::GeoPoint kLocalizerAntenna = {37.72496100, -122.24947200};
constexpr double kGlideslopeFullScale = 0.7;
double localizerFullScale() {
    using namespace host::radio;
    return degrees(std::atan(350.0 / (distanceNm(kLocalizerAntenna, kThreshold) * kFeetPerNm)));
}

// Right of the localizer, the course lies to the left: the bar stands left
// of centre, and the pilot flies left to it.
TEST_F(ApproachRender, RightOfTheLocalizerTheBarStandsLeft) {
    using namespace host::radio;
    renderOffPath();
    const Picture p = snapshot("right-of-course.png");
    ASSERT_GT(p.width(), 0);
    const GeoPoint onCourse = travel(kThreshold, kLocalizerCourse + 180, 5.0);
    const GeoPoint right = travel(onCourse, kLocalizerCourse + 90, 0.15);
    const double off = degrees(std::atan(0.15 / distanceNm(right, kLocalizerAntenna)));
    const double shift = expectedShift(off, localizerFullScale());
    ASSERT_GT(shift, 2 * vor_layout::kDotSpacing);   // well off, short of full scale
    ASSERT_LT(shift, vor_layout::kFullScalePixels - 3);
    EXPECT_NEAR(localizerBarX(p), vor_layout::kDotRowCentreX - shift, 3.0);
    // Still on the glidepath.
    EXPECT_NEAR(glideslopeBarY(p), vor_layout::kDotRowY, kGlideslopeTolerance);
}

// Below the path the glideslope lies above: the bar stands above centre and
// the pilot flies up to it; above the path, the other way. The localizer bar
// stays centred either way.
TEST_F(ApproachRender, OffTheGlidepathTheBarStandsTowardsIt) {
    using namespace host::radio;
    renderOffPath();
    const GeoPoint onCourse = travel(kThreshold, kLocalizerCourse + 180, 5.0);
    const double feet = distanceNm(onCourse, kGlideslopeAntenna) * kFeetPerNm;
    const double path = kGlideslopeAntennaFeet + feet * std::tan(radians(kGlideslopeDegrees));
    struct Case {
        const char* picture;
        double feetOff;   // above the path, positive
    };
    for (const Case& c : {Case{"below-path.png", -200}, Case{"above-path.png", 200}}) {
        SCOPED_TRACE(c.picture);
        const Picture p = snapshot(c.picture);
        ASSERT_GT(p.width(), 0);
        const double elevation = degrees(std::atan((path + c.feetOff - kGlideslopeAntennaFeet) / feet));
        // Positive (the path below) moves the bar down the face.
        const double shift = expectedShift(elevation - kGlideslopeDegrees, kGlideslopeFullScale);
        ASSERT_GT(std::fabs(shift), 2 * vor_layout::kDotSpacing);
        ASSERT_LT(std::fabs(shift), vor_layout::kFullScalePixels - 3);
        const double y = glideslopeBarY(p);
        EXPECT_NEAR(y, vor_layout::kDotRowY + shift, 3.0);
        if (c.feetOff < 0) {
            EXPECT_LT(y, vor_layout::kDotRowY - 2 * vor_layout::kDotSpacing);
        } else {
            EXPECT_GT(y, vor_layout::kDotRowY + 2 * vor_layout::kDotSpacing);
        }
        EXPECT_NEAR(localizerBarX(p), vor_layout::kDotRowCentreX, kLocalizerTolerance);
    }
}

// --- The marker lights: at each marker its own lamp lit and the other two
// dark; before the outer marker and at the threshold, none lit. Each lens is
// probed above its letter.

enum Lamp { Outer, Middle, Inner, None };

bool lit(Lamp lamp, uint32_t c) {
    switch (lamp) {
    case Outer: return blue(c) > 190 && blue(c) > red(c) + 100;                          // blue
    case Middle: return red(c) > 170 && green(c) > 170 && blue(c) > 150;                  // white
    case Inner: return red(c) > 190 && green(c) < red(c) / 3 && blue(c) < red(c) / 3;     // red
    case None: break;
    }
    return false;
}

TEST_F(ApproachRender, TheMarkerLampsLightOuterMiddleInnerInTurn) {
    renderApproach();
    struct Case {
        const char* picture;
        Lamp lamp;
    };
    const Case cases[] = {{"glideslope-intercept.png", None}, {"outer-marker.png", Outer},
                          {"middle-marker.png", Middle},      {"inner-marker.png", Inner},
                          {"threshold.png", None}};
    const marker::Lens lenses[] = {marker::kOuterLens, marker::kMiddleLens, marker::kInnerLens};
    for (const Case& c : cases) {
        const Picture p = snapshot(c.picture);
        ASSERT_GT(p.width(), 0) << c.picture;
        for (Lamp lamp : {Outer, Middle, Inner}) {
            const uint32_t colour = face(p, kMarkers, lenses[lamp].x, lenses[lamp].y - 14);
            SCOPED_TRACE(std::string(c.picture) + " lamp " + "OAI"[lamp] + " " + panel_test::hex(colour));
            if (lamp == c.lamp) {
                EXPECT_TRUE(lit(lamp, colour));
            } else {
                EXPECT_FALSE(lit(lamp, colour));
                EXPECT_LT(lightness(colour), 100);
            }
        }
    }
}

// The slant range from a point at a height to OAK's DME (37.72591667 N,
// 122.22358333 W, 13 ft), on a sphere.
double slantRangeToOak(const host::radio::GeoPoint& from, double feet) {
    const double ground = host::radio::distanceNm(from, {37.72591667, -122.22358333});
    const double up = (feet - 13) / kFeetPerNm;
    return std::sqrt(ground * ground + up * up);
}

// Down the approach the DISTANCE window counts down to OAK, reading at each
// snapshot (to its hundredths, truncated) the slant range from where the
// aircraft is.
TEST_F(ApproachRender, TheDmeCountsDownToOak) {
    readDistances();
    double last = 1e9;
    for (const std::string& name : kApproachPictures) {
        SCOPED_TRACE(name);
        ASSERT_EQ(distanceShown_.count(name), 1u);
        const double shown = distanceShown_.at(name);
        const Position& at = where_.at(name);
        EXPECT_NEAR(shown, slantRangeToOak(at.point, at.feet), 0.025);
        EXPECT_LT(shown, last);
        last = shown;
    }
}

}  // namespace
