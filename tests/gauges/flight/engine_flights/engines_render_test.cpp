// The airliner panel (panels/airliner.cfg) flown in-process through the
// engine scenario (scenarios/engines.scn) on the frame clock, as panelhost
// render flies it. At the take-off and cruise snapshots the test reads what
// the engine model gives both engines at that frame, draws the panel, and
// probes that each of the four engine needles lies where the host turns it
// for that reading on the dial's own table.
#include <gtest/gtest.h>

#include <cairo.h>

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine_set_layout.h"
#include "framework/ids/systems.h"
#include "host/panel/panel.h"
#include "host/panel/panel_stage.h"
#include "host/render/panel_canvas.h"
#include "host/rules/calibration.h"
#include "host/scenario/scenario.h"
#include "host/sim/clock.h"
#include "tests/support/pixel_probe.h"
#include "tests/support/test_host.h"

namespace {

using panel_test::FacePoint;
using panel_test::lightness;
using panel_test::Picture;

const std::string kSource = PANEL_SOURCE_DIR;
const std::string kEngineSet = "TALMIR-ZUNDA-Engine-Set-2k2-v1s";
const std::string kTakeoff = "engines-takeoff.png", kCruise = "engines-cruise.png";

// The gauge scales every reading alike, 16384 to 2400: engine speed to rpm,
// manifold readings to its table's units, 75 to the inch.
double scaled(double reading) { return reading * 0.006103515625 * 24; }

// One moment of the flight: the model's readings for both engines, and the
// panel as drawn in that frame.
struct Moment {
    double speed[2] = {}, gate[2] = {}, manifold[2] = {};
    std::optional<Picture> picture;
    host::Rect placement;   // the engine set's rectangle on the picture
    // Panel pixels per face pixel: the placement's width over the gauge's,
    // which is the tachometer face's widened for the manifold face beside it,
    // as the renderer scales it.
    double scale = 0;
    double rpm(int engine) const { return scaled(speed[engine]); }
    double inches(int engine) const { return scaled(manifold[engine]) / engine_set::kManifoldPerInch; }
};

// The panel drawn as panelhost render draws it: one canvas per shown window,
// kept for the whole run, the other windows laid over the main one.
class PanelPictures {
public:
    explicit PanelPictures(const host::Panel& panel) : panel_(panel) {
        for (size_t w = 0; w < panel.windows().size(); ++w) {
            const host::PanelWindow& window = panel.windows()[w];
            if (!window.shown) continue;
            Layer layer{w, std::make_unique<host::render::PanelCanvas>(int(std::lround(window.device.width)),
                                                                       int(std::lround(window.device.height))),
                        {}};
            layer.canvas->setBackground(window.backgroundColour, window.background.get());
            for (const host::PanelPlacement& p : panel.placements()) {
                if (size_t(p.window) != w) continue;
                layer.placements.push_back({&p.gauge->display, p.device.x - window.device.x,
                                            p.device.y - window.device.y, p.device.width, p.device.height});
            }
            layers_.push_back(std::move(layer));
        }
    }

    Picture draw() {
        const host::Rect& main = panel_.windows()[layers_.at(0).window].device;
        Picture picture(int(std::lround(main.width)), int(std::lround(main.height)));
        for (Layer& layer : layers_) {
            layer.canvas->render(layer.placements, {});
            const host::Rect& at = panel_.windows()[layer.window].device;
            cairo_set_source_surface(picture.cr(), layer.canvas->surface(), std::round(at.x), std::round(at.y));
            cairo_paint(picture.cr());
        }
        cairo_surface_flush(picture.surface());
        return picture;
    }

private:
    struct Layer {
        size_t window;
        std::unique_ptr<host::render::PanelCanvas> canvas;
        std::vector<host::render::Placement> placements;
    };
    const host::Panel& panel_;
    std::vector<Layer> layers_;
};

class EngineFlight : public ::testing::Test {
protected:
    // One flight for all the tests, up to the cruise snapshot.
    static void SetUpTestSuite() {
        panel_test::TestHost test;
        host::Panel panel(test.host);
        if (!panel.load(kSource + "/panels/airliner.cfg", {PANEL_GAUGE_DIR})) {
            error_ = "the airliner panel does not load: " + test.firstLogLine();
            return;
        }
        const host::PanelPlacement* engines = nullptr;
        for (const host::PanelPlacement& p : panel.placements()) {
            if (p.gauge->name() == kEngineSet) engines = &p;
        }
        if (!engines || !engines->shown) {
            error_ = "no engine set shown on the airliner panel";
            return;
        }
        host::Scenario scenario;
        if (!host::readScenario(kSource + "/scenarios/engines.scn", test.log, scenario)) {
            error_ = "the engine scenario does not read: " + test.firstLogLine();
            return;
        }

        PanelPictures pictures(panel);
        host::PanelStage stage(panel);
        host::FrameClock clock(test.simulation);
        bool cruising = false;
        stage.onSnapshot = [&](const std::string& file, int) {
            if (file != kTakeoff && file != kCruise) return;
            Moment& m = file == kTakeoff ? takeoff_ : cruise_;
            const int32_t speeds[] = {var::engine1Speed, var::engine2Speed};
            const int32_t gates[] = {var::engine1Gate, var::engine2Gate};
            const int32_t manifolds[] = {var::engine1Manifold, var::engine2Manifold};
            for (int e = 0; e < 2; ++e) {
                m.speed[e] = test.simulation.readVariable(speeds[e]).number;
                m.gate[e] = test.simulation.readVariable(gates[e]).number;
                m.manifold[e] = test.simulation.readVariable(manifolds[e]).number;
            }
            m.picture.emplace(pictures.draw());
            m.placement = engines->device;
            m.scale = engines->device.width / engines->gauge->width;
            cruising = cruising || file == kCruise;
        };
        host::ScenarioPlayer player(scenario, test.simulation, stage, test.log);
        if (player.bind() != 0) {
            error_ = "the engine scenario names gauges the panel lacks: " + test.firstLogLine();
            return;
        }
        const uint64_t frames = clock.framesFor(scenario.end());
        for (uint64_t n = 0; n < frames && !cruising; ++n) {
            const double time = clock.next();
            player.beforeFrame(time);
            test.host.frame();
            player.afterFrame(time);
        }
        if (!cruising) error_ = "the flight never reached the cruise snapshot";
        for (const auto& line : test.log.lines) {
            if (line.severity == host::Severity::Error && error_.empty()) error_ = "the flight logged: " + line.text;
        }
    }

    void SetUp() override { ASSERT_TRUE(error_.empty()) << error_; }

    // The panel pixel over face point p of the engine set.
    static uint32_t at(const Moment& m, FacePoint p) {
        return m.picture->at(m.placement.x + p.x * m.scale, m.placement.y + p.y * m.scale);
    }

    // The angle the host gives a needle about `pivot` on `table` for `value`.
    template <size_t N>
    static double angleOf(ElementPoint pivot, const std::array<NonlinearityPoint, N>& table, double value) {
        return rules::calibratedAngle(table.data(), uint32_t(N), pivot, value);
    }

    // A needle about `pivot` on `table`, at the angle the host gives it for
    // `value`: bright paint on its axis near the tip, and dark face either
    // side of it there, a needle width and more away, on each side the other
    // engine's needle on the dial (at `otherValue`) does not cover.
    template <size_t N>
    static void expectNeedle(const Moment& m, ElementPoint pivot, const std::array<NonlinearityPoint, N>& table,
                             double value, double otherValue, double nearTip) {
        const double angle = angleOf(pivot, table, value), other = angleOf(pivot, table, otherValue);
        const uint32_t paint = at(m, panel_test::needleTip(pivot, angle, nearTip));
        EXPECT_GT(lightness(paint), 150) << "needle paint at " << angle << " degrees: " << panel_test::hex(paint);
        const double beside = 8.0 / nearTip * 180 / M_PI;   // 8 face pixels off the axis
        for (double side : {-beside, beside}) {
            if (std::abs(panel_test::turnBetween(angle + side, other)) < beside) continue;
            const uint32_t face = at(m, panel_test::needleTip(pivot, angle + side, nearTip));
            EXPECT_LT(lightness(face), 80) << "face beside the needle, " << side << " degrees from " << angle << ": "
                                           << panel_test::hex(face);
        }
    }

    // Near the tips, inside the marks: the tachometer needle reaches 116 face
    // pixels, the manifold needle 105.
    static constexpr double kTachometerProbe = 96, kManifoldProbe = 86;

    static std::string error_;
    static Moment takeoff_, cruise_;
};

std::string EngineFlight::error_;
Moment EngineFlight::takeoff_, EngineFlight::cruise_;

// Both engines run (their gates open) at both moments, and the readings are
// what a pilot sets: take-off power near 2,700 rpm and 48 inches, cruise on
// both dials well below it.
TEST_F(EngineFlight, ReadingsAtTakeoffAndCruise) {
    for (int e = 0; e < 2; ++e) {
        SCOPED_TRACE(testing::Message() << "engine " << e + 1);
        EXPECT_GT(takeoff_.gate[e], 6000);
        EXPECT_GT(cruise_.gate[e], 6000);
        EXPECT_NEAR(takeoff_.rpm(e), 2700, 60);
        EXPECT_NEAR(takeoff_.inches(e), 48, 2);
        EXPECT_LT(cruise_.rpm(e), takeoff_.rpm(e) - 200);
        EXPECT_GT(cruise_.rpm(e), 1800);
        EXPECT_LT(cruise_.inches(e), takeoff_.inches(e) - 10);
        EXPECT_GT(cruise_.inches(e), 15);
    }
}

// Each needle lies along the angle its dial's table gives for the model's
// reading at that frame. The readings stay inside both dials' ranges, where
// the needles show them as scaled: no tachometer wrap, no manifold floor or
// fold.
TEST_F(EngineFlight, NeedlesStandAtTheModelsReadings) {
    using namespace engine_set;
    for (const Moment* m : {&takeoff_, &cruise_}) {
        SCOPED_TRACE(m == &takeoff_ ? "take-off" : "cruise");
        ASSERT_TRUE(m->picture && m->picture->width() > 0);
        for (int e = 0; e < 2; ++e) {
            SCOPED_TRACE(testing::Message() << "engine " << e + 1 << ", " << m->rpm(e) << " rpm, " << m->inches(e)
                                            << " in.");
            ASSERT_TRUE(m->rpm(e) > 0 && m->rpm(e) <= 3500);
            ASSERT_TRUE(scaled(m->manifold[e]) >= 500 && scaled(m->manifold[e]) <= 6000);
            expectNeedle(*m, kTachometerPivot, kTachometerScale, m->rpm(e), m->rpm(1 - e), kTachometerProbe);
            expectNeedle(*m, kManifoldPivot, kManifoldScale, scaled(m->manifold[e]), scaled(m->manifold[1 - e]),
                         kManifoldProbe);
        }
    }
}

// The needles moved between the two moments: at cruise the face is dark
// where the take-off readings put them.
TEST_F(EngineFlight, NeedlesLeaveTheTakeoffReadings) {
    using namespace engine_set;
    for (int e = 0; e < 2; ++e) {
        SCOPED_TRACE(testing::Message() << "engine " << e + 1);
        const FacePoint rpm =
            panel_test::needleTip(kTachometerPivot, angleOf(kTachometerPivot, kTachometerScale, takeoff_.rpm(e)),
                                  kTachometerProbe);
        const FacePoint inches = panel_test::needleTip(
            kManifoldPivot, angleOf(kManifoldPivot, kManifoldScale, scaled(takeoff_.manifold[e])), kManifoldProbe);
        EXPECT_GT(lightness(at(takeoff_, rpm)), 150);
        EXPECT_LT(lightness(at(cruise_, rpm)), 80) << panel_test::hex(at(cruise_, rpm));
        EXPECT_GT(lightness(at(takeoff_, inches)), 150);
        EXPECT_LT(lightness(at(cruise_, inches)), 80) << panel_test::hex(at(cruise_, inches));
    }
}

}  // namespace
