// The jet's faces as a pilot reads them close up: numerals clear of the
// marks and rings beside them, legends where no needle covers them, a stop
// mark where a needle stops.
#include <algorithm>
#include <cmath>

#include "host/rules/calibration.h"
#include "jet_module.h"
#include "jet_tables.h"

namespace {

using panel_test::lightness;

class Artwork : public jet_test::JetModule {
protected:
    void SetUp() override {
        JetModule::SetUp();
        for (const char* name : {"Vertical_Speed", "Tachometer", "Fuel_Pressure", "Accelerometer"}) install(name);
        frames(1);
    }
    const host::Image& face(const std::string& name) { return *item(name, 0).image; }

    // The lightest paint of a face between two radii about a pivot, along
    // every ray from one angle to another (degrees clockwise from +x).
    int lightest(const std::string& name, ElementPoint pivot, double fromDegrees, double toDegrees, double inner,
                 double outer) {
        const host::Image& image = face(name);
        int most = 0;
        for (double a = fromDegrees; a <= toDegrees + 1e-9; a += 0.5) {
            for (double r = inner; r <= outer + 1e-9; r += 0.25) {
                most = std::max(most, lightness(panel_test::imagePixel(image, panel_test::needleTip(pivot, a, r))));
            }
        }
        return most;
    }
};

// Dark is the bare dial; ink is lettering or a mark.
constexpr int kDark = 90;

TEST_F(Artwork, NumeralsKeepClearOfTheMarksAndRingsBesideThem) {
    using namespace jet;
    // The vertical speed's ".5" either way: its point does not run into
    // the 500 ft/min mark, so it reads ".5" and not "5".
    for (double fpm : {500.0, -500.0}) {
        const double a = rules::calibratedAngle(vertical_speed::kTable, vertical_speed::kPivot, fpm);
        EXPECT_LT(lightest("Vertical_Speed", vertical_speed::kPivot, a - 4, a + 4, 46, 48.5), kDark) << fpm;
    }
    // The tachometer's 100 between the inner scale's ring and the red 100
    // mark, with dark dial on both sides of it.
    const double hundred = rules::calibratedAngle(tachometer::kOuterTable, tachometer::kPivot, 100);
    EXPECT_LT(lightest("Tachometer", tachometer::kPivot, hundred, hundred, 31.5, 32.75), kDark);
    EXPECT_LT(lightest("Tachometer", tachometer::kPivot, hundred, hundred, 49.25, 51), kDark);
    // The inner scale's 5, straight down, with nothing printed over or
    // beside it: the x10 legend stands apart.
    EXPECT_LT(lightest("Tachometer", tachometer::kPivot, 72, 86, 25, 27), kDark);
    EXPECT_LT(lightest("Tachometer", tachometer::kPivot, 94, 108, 25, 27), kDark);
}

// At the low end of its range the fuel pressure needle covers none of the
// FUEL PRESS legend: wherever it stands from 0 to 1, every pixel of the
// lettering below the pivot is drawn as the face has it.
TEST_F(Artwork, FuelPressureLegendIsNeverUnderTheNeedle) {
    using namespace jet::fuel_pressure;
    const host::Image& dial = face("Fuel_Pressure");
    std::vector<std::pair<int, int>> legend;
    for (int y = kPivot.y + 4; y < dial.height(); ++y) {
        for (int x = kPivot.x - 10; x <= kPivot.x + 10; ++x) {
            if (lightness(dial.at(x, y)) > 150) legend.emplace_back(x, y);
        }
    }
    ASSERT_GT(legend.size(), 20u);
    vars().set(var::fuelPressureFactor, 1);
    for (double reading : {0.0, 2.0, 5.0, 10.0, 15.0, 20.0}) {
        show(var::fuelPressure, reading);
        const panel_test::Picture picture = panel_test::Picture::ofGauge(gauge("Fuel_Pressure").display);
        size_t covered = 0;
        for (auto [x, y] : legend) covered += picture.at(x + 0.5, y + 0.5) != (dial.at(x, y) & 0xFFFFFFu);
        EXPECT_EQ(covered, 0u) << "reading " << reading;
    }
}

// The accelerometer's needle stops at -5, past the last numeral: a red stop
// mark ends the scale there, so the gap after 10 does not read as more scale.
TEST_F(Artwork, AccelerometerShowsItsStopAtMinusFive) {
    using namespace jet::accelerometer;
    const double stop = rules::calibratedAngle(kTable, kPivot, kLowestG);
    const uint32_t pin = panel_test::imagePixel(face("Accelerometer"), panel_test::needleTip(kPivot, stop, 33));
    EXPECT_GT(panel_test::red(pin), 150) << panel_test::hex(pin);
    EXPECT_LT(panel_test::green(pin), 90) << panel_test::hex(pin);
}

}  // namespace
