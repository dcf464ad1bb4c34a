// What each gauge shows for its readings: the update callbacks' limits and
// conversions, the needles beyond their tables, and the pictures chosen by
// the consecutive numbering of icon states and sprite masks.
#include <algorithm>
#include <limits>

#include "host/rules/calibration.h"
#include "jet_module.h"
#include "jet_tables.h"

namespace {

using jet_test::directionOf;
using jet_test::turnBetween;

class Instruments : public jet_test::JetModule {
protected:
    void SetUp() override {
        JetModule::SetUp();
        for (const auto& g : jet_test::kGauges) install(g.name);
        frames(1);
    }
    double shown(const std::string& name, int index, int axis = 0) { return state(name, index).value[axis]; }
};

// One reading, and what each element given it shows.
struct Reading {
    int32_t variable;
    double value;
    const char* gauge;
    int element;
    double expected;
};

TEST_F(Instruments, CallbacksLimitAndConvertTheirReadings) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Reading cases[] = {
        // Turn pointer and ball.
        {var::turnRate, 1000, "Turn_Indicator", 3, 900},
        {var::turnRate, -1000, "Turn_Indicator", 3, -900},
        {var::turnRate, 546, "Turn_Indicator", 3, 546},
        {var::ballPosition, 200, "Turn_Indicator", 1, 127},
        {var::ballPosition, -128, "Turn_Indicator", 1, -127},
        {var::ballPosition, 60, "Turn_Indicator", 1, 60},
        // All three altimeter hands, below 0 and above 100,000 feet.
        {var::altitude, -50, "Altimeter", 1, 0},
        {var::altitude, -50, "Altimeter", 2, 0},
        {var::altitude, -50, "Altimeter", 3, 0},
        {var::altitude, 150000, "Altimeter", 1, 100000},
        {var::altitude, 150000, "Altimeter", 2, 100000},
        {var::altitude, 150000, "Altimeter", 3, 100000},
        {var::altitude, 12345, "Altimeter", 3, 12345},
        // Knots to miles per hour, held between 0 and 700.
        {var::airspeed, 608, "Airspeed", 1, 700},
        {var::airspeed, -20, "Airspeed", 1, 0},
        {var::airspeed, 250, "Airspeed", 1, 288},
        // 1/256 metre per second to feet per minute, held at 6,000 either way.
        {var::verticalSpeed, -8000, "Vertical_Speed", 1, -6000},
        {var::verticalSpeed, 8000, "Vertical_Speed", 1, 6000},
        {var::verticalSpeed, 1300.48, "Vertical_Speed", 1, 1000},
        // g units, held between -5 and 10.
        {var::gLoad, -3600, "Accelerometer", 1, -5},
        {var::gLoad, 6600, "Accelerometer", 1, 10},
        {var::gLoad, 1500, "Accelerometer", 1, 2.5},
        // Both tachometer needles.
        {var::engineSpeedPercent, 30, "Tachometer", 1, 30},
        {var::engineSpeedPercent, 30, "Tachometer", 2, 50},
        {var::engineSpeedPercent, 120, "Tachometer", 1, 50},
        {var::engineSpeedPercent, 120, "Tachometer", 2, 110},
        {var::engineSpeedPercent, 85, "Tachometer", 2, 85},
        // Rankine to Celsius with the offset 491.
        {var::exhaustGasTemperature, 491, "EGT", 1, 0},
        {var::exhaustGasTemperature, 300, "EGT", 1, 0},
        {var::exhaustGasTemperature, 2291, "EGT", 1, 1000},
        {var::exhaustGasTemperature, 2600, "EGT", 1, 1000},
        {var::exhaustGasTemperature, 1391, "EGT", 1, 500},
        // Attitude: pitch held at 30 degrees; the knobs at their stops.
        {var::pitch, 45, "Attitude", 1, 30},
        {var::pitch, -45, "Attitude", 1, -30},
        {var::attitudeCageKnob, 2, "Attitude", 5, 1},
        {var::attitudeCageKnob, -1, "Attitude", 5, 0},
        {var::aircraftSymbolSetting, 150, "Attitude", 6, 100},
        {var::aircraftSymbolSetting, -150, "Attitude", 6, -100},
        // The ADF and compass needles show their readings as they are.
        {var::adfCard, 90, "ADF", 1, 90},
        {var::adfBearing, 180, "ADF", 2, 180},
        {var::setHeading, 45, "Compass", 1, 45},
        {var::magneticHeading, 270, "Compass", 2, 270},
        // A reading that is not a number leaves the needle where it was.
        {var::airspeed, nan, "Airspeed", 1, 288},
    };
    for (const Reading& c : cases) {
        show(c.variable, c.value);
        const int axis = std::string(c.gauge) == "Attitude" && c.element == 1 ? 1 : 0;
        EXPECT_DOUBLE_EQ(shown(c.gauge, c.element, axis), c.expected)
            << c.gauge << " element " << c.element << " reading " << c.value;
    }
}

TEST_F(Instruments, NeedlesStandWhereTheirTablesPutThem) {
    using namespace jet;
    struct Case {
        int32_t variable;
        double value;
        const char* gauge;
        int element;
        ElementPoint pivot;
        double x, y;  // the face pixel the needle points at
    } cases[] = {
        {var::airspeed, 608, "Airspeed", 1, airspeed::kPivot, 47, 7},  // 700 M.P.H.
        {var::verticalSpeed, -8000, "Vertical_Speed", 1, vertical_speed::kPivot, 122, 70},
        {var::turnRate, -1000, "Turn_Indicator", 3, turn::kPointerPosition, 0, 0},
        {var::gLoad, -3600, "Accelerometer", 1, accelerometer::kPivot, 70, 69},
        {var::gLoad, 6600, "Accelerometer", 1, accelerometer::kPivot, 78, 59},
        {var::engineSpeedPercent, 30, "Tachometer", 1, tachometer::kPivot, 101, 54},
        {var::engineSpeedPercent, 30, "Tachometer", 2, tachometer::kPivot, 66, 124},
        {var::exhaustGasTemperature, 2291, "EGT", 1, egt::kPivot, 57, 12},
        {var::fuelQuantityFraction, 0.25, "Fuel_Quantity", 1, fuel_quantity::kPivot, 12, 32},
        {var::fuelPressure, 3, "Fuel_Pressure", 1, fuel_pressure::kPivot, 69, 13},  // 3 x 20 = 60
        // Above 10,000 feet the broad and long hands go on round their
        // closed dials: 13,000 reads 3,000 on the broad hand, 12,500 reads
        // 500 on the long.
        {var::altitude, 13000, "Altimeter", 2, altimeter::kPivot, 121, 83},
        {var::altitude, 12500, "Altimeter", 3, altimeter::kPivot, 66, 132},
        {var::altitude, 35000, "Altimeter", 2, altimeter::kPivot, 66, 122},
        {var::altitude, 35000, "Altimeter", 3, altimeter::kPivot, 66, 0},
        {var::altitude, 150000, "Altimeter", 1, altimeter::kPivot, 66, 6},
        {var::altitude, 50000, "Altimeter", 1, altimeter::kPivot, 66, 122},
    };
    vars().set(var::fuelPressureFactor, 20);
    for (const Case& c : cases) {
        show(c.variable, c.value);
        EXPECT_NEAR(turnBetween(directionOf(c.pivot, c.x, c.y), item(c.gauge, c.element).angle), 0.0, 1e-9)
            << c.gauge << " element " << c.element << " reading " << c.value;
    }
}

// Above 10,000 feet, read off the picture as a pilot reads it: each hand's
// paint where its reading lies on the dial, on a part of the face that is
// dark without the hands.
TEST_F(Instruments, AltimeterReadsAboveTenThousandFeetOnARender) {
    using namespace jet::altimeter;
    const struct {
        double feet;
        const NonlinearityPoint* table;
        uint32_t points;
        double reading, reach;
    } cases[] = {
        {12500, kBroadHandTable, 11, 2500, 24}, {12500, kLongHandTable, 21, 500, 44},
        {35000, kBroadHandTable, 11, 5000, 24}, {35000, kLongHandTable, 21, 0, 44},
        {35000, kShortHandTable, 11, 35000, 18},
    };
    for (const auto& c : cases) {
        show(var::altitude, c.feet);
        const panel_test::Picture picture = panel_test::Picture::ofGauge(gauge("Altimeter").display);
        const double angle = rules::calibratedAngle(c.table, c.points, kPivot, c.reading);
        const panel_test::FacePoint tip = panel_test::needleTip(kPivot, angle, c.reach);
        EXPECT_LT(panel_test::lightness(panel_test::imagePixel(*item("Altimeter", 0).image, tip)), 90)
            << c.feet << " ft, reading " << c.reading;
        EXPECT_GT(panel_test::lightness(picture.at(tip.x, tip.y)), 170) << c.feet << " ft, reading " << c.reading;
    }
}

// The jet's gauges mark nothing luminous: at night the cockpit's flood light
// lights each of them whole, so its white markings stay readable, not dimmed
// to a fifth like the panel around them.
TEST_F(Instruments, FloodLitAtNight) {
    for (const char* name : {"Altimeter", "Fuel_Pressure", "Accelerometer"}) {
        const panel_test::Picture day = panel_test::Picture::ofGauge(gauge(name).display);
        const panel_test::Picture night = panel_test::Picture::ofGauge(gauge(name).display, {.night = true});
        int lightestDay = 0, lightestNight = 0;
        for (int y = 0; y < day.height(); ++y) {
            for (int x = 0; x < day.width(); ++x) {
                lightestDay = std::max(lightestDay, panel_test::lightness(day.at(x + 0.5, y + 0.5)));
                lightestNight = std::max(lightestNight, panel_test::lightness(night.at(x + 0.5, y + 0.5)));
            }
        }
        EXPECT_GT(lightestDay, 200) << name;
        EXPECT_GT(lightestNight, lightestDay * 7 / 10) << name;
    }
}

TEST_F(Instruments, FuelPercentIsWrittenBackIntoTheElement) {
    const struct {
        double fraction, shows, stored;
    } cases[] = {{0.5, 50, 50}, {1.2, 100, 120}, {-0.1, 0, -10}, {0.0, 0, 0}};
    for (const auto& c : cases) {
        show(var::fuelQuantityFraction, c.fraction);
        EXPECT_DOUBLE_EQ(shown("Fuel_Quantity", 1), c.shows) << c.fraction;
        EXPECT_DOUBLE_EQ(record<NeedleElement>("Fuel_Quantity", 1).source.value.number, c.stored) << c.fraction;
    }
    // A fresh reading each update, so the percent does not grow from frame to frame.
    show(var::fuelQuantityFraction, 0.005);
    frames(3);
    EXPECT_DOUBLE_EQ(shown("Fuel_Quantity", 1), 0.5);
}

TEST_F(Instruments, FuelPressureMultipliesTheWholePartsOfTwoReadings) {
    const double huge = 1e12, nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double pressure, factor, shows;
    } cases[] = {
        {2.9, 40, 80}, {99, 2, 100}, {-3, 5, 0}, {5, -1, 0}, {0.99, 50, 0}, {-2.5, -7.9, 14},
        // Readings beyond a 32-bit whole number, or not numbers at all.
        {huge, 2, 100}, {huge, huge, 100}, {-huge, huge, 0}, {nan, 40, 0}, {65536, 65536, 100},
    };
    for (const auto& c : cases) {
        vars().set(var::fuelPressureFactor, c.factor);
        show(var::fuelPressure, c.pressure);
        EXPECT_DOUBLE_EQ(shown("Fuel_Pressure", 1), c.shows) << c.pressure << " x " << c.factor;
    }
}

// The down lamp lights only at exactly 16383, the transit lamp anywhere
// between the stops; each lit state is the next picture.
TEST_F(Instruments, GearLampsAtTheStopsAndBetween) {
    const struct {
        double position;
        int down, transit;
    } cases[] = {{0, 0, 0}, {8000, 0, 1}, {16383, 1, 0}, {16382.5, 0, 1}, {16384, 0, 0}, {-1, 0, 0}};
    for (const auto& c : cases) {
        show(var::gearPosition, c.position);
        EXPECT_EQ(item("Landing_Gear", 1).state, c.down) << c.position;
        EXPECT_EQ(item("Landing_Gear", 1).resource, 8736 + c.down) << c.position;
        EXPECT_EQ(item("Landing_Gear", 2).state, c.transit) << c.position;
        EXPECT_EQ(item("Landing_Gear", 2).resource, 8720 + c.transit) << c.position;
        EXPECT_EQ(item("Landing_Gear", 2).image, state("Landing_Gear", 2).pictures.at(size_t(c.transit)));
    }
    EXPECT_TRUE(item("Landing_Gear", 1).bright);
}

// The airbrake and stall lamps follow their variables directly.
TEST_F(Instruments, LampsFollowTheirVariables) {
    show(var::airbrakePosition, 16383);
    show(var::stallWarning, 1);
    EXPECT_EQ(item("Airbrakes", 1).resource, 8961);
    EXPECT_EQ(item("Stall", 1).resource, 9217);
    EXPECT_EQ(item("Stall", 1).image->width(), 38);
    show(var::airbrakePosition, 0);
    show(var::stallWarning, 0);
    EXPECT_EQ(item("Airbrakes", 1).resource, 8960);
    EXPECT_EQ(item("Airbrakes", 1).image, item("Airbrakes", 0).image);  // the dark lamp is the face
    EXPECT_EQ(item("Stall", 1).resource, 9216);
    EXPECT_EQ(state("Airbrakes", 0).element->imageFlags, ImageTransparent | 0x10u);
}

TEST_F(Instruments, AttitudeSpritesSliderAndMasks) {
    vars().set(var::bank, 40);
    show(var::pitch, 50);
    const host::DisplayItem& horizon = item("Attitude", 1);
    const host::DisplayItem& bankIndex = item("Attitude", 2);
    EXPECT_DOUBLE_EQ(horizon.shiftY, 60);   // limited to 30 degrees, 2 pixels each
    EXPECT_DOUBLE_EQ(horizon.angle, -40);
    EXPECT_DOUBLE_EQ(bankIndex.shiftY, 0);
    EXPECT_DOUBLE_EQ(bankIndex.angle, -40);  // no callback: the bank as it is
    show(var::bank, -170);
    EXPECT_DOUBLE_EQ(item("Attitude", 2).angle, 170);
    EXPECT_EQ(horizon.secondResource, 4369);
    EXPECT_EQ(bankIndex.secondResource, 4385);
    ASSERT_NE(horizon.secondImage, nullptr);
    EXPECT_EQ(horizon.secondImage->width(), 133);
    EXPECT_EQ(horizon.image->width(), 256);
    // The record's 2.25 face pixels per texture pixel, as the list gives a
    // scale: texture pixels per face pixel.
    EXPECT_DOUBLE_EQ(horizon.textureScaleX, 1 / 2.25);
    EXPECT_DOUBLE_EQ(bankIndex.textureScaleY, 1 / 2.25);
    EXPECT_TRUE(state("Attitude", 1).element->imageFlags & ImageBilinear);
    EXPECT_FALSE(state("Accelerometer", 1).element->imageFlags & ImageBilinear);

    show(var::aircraftSymbolSetting, 100);
    EXPECT_DOUBLE_EQ(item("Attitude", 3).shiftY, -10);
    show(var::flapPosition, 16383);
    EXPECT_DOUBLE_EQ(item("Flaps", 1).shiftY, 16383 * 0.00366);  // 59.96 pixels, UP to DN
}

TEST_F(Instruments, FailuresActOnTheirElements) {
    using namespace jet;
    // Off (pitot, 3:2): the needle falls to rest at 0 over a second and a
    // half, and the face stays.
    show(var::airspeed, 300);
    const double flying = item("Airspeed", 1).angle;
    simulation.setFailure(3, true);
    frames(2);
    EXPECT_FALSE(item("Airspeed", 1).hidden);
    EXPECT_NE(item("Airspeed", 1).angle, flying);
    frames(26);
    EXPECT_NEAR(turnBetween(directionOf(airspeed::kPivot, 66, 5), item("Airspeed", 1).angle), 0.0, 1e-9);
    simulation.setFailure(3, false);
    show(var::fuelQuantityFraction, 0.5);
    simulation.setFailure(10, true);
    show(var::fuelQuantityFraction, 0.9);
    EXPECT_DOUBLE_EQ(shown("Fuel_Quantity", 1), 50);  // frozen
    simulation.setFailure(10, false);
    show(var::magneticHeading, 10);
    simulation.setFailure(12, true);
    show(var::magneticHeading, 90);
    show(var::setHeading, 30);
    EXPECT_DOUBLE_EQ(shown("Compass", 2), 10);  // the heading pointer is frozen
    EXPECT_DOUBLE_EQ(shown("Compass", 1), 30);  // the course arrow has no binding
    simulation.setFailure(12, false);

    // Electrics off (20:2 on the fuel gauge's face and needle): the case
    // stays on the panel, drawn as before, and the needle falls to E.
    show(var::fuelQuantityFraction, 0.75);
    const panel_test::Picture before = panel_test::Picture::ofGauge(gauge("Fuel_Quantity").display);
    simulation.setFailure(20, true);
    frames(30);
    const panel_test::Picture failed = panel_test::Picture::ofGauge(gauge("Fuel_Quantity").display);
    EXPECT_FALSE(item("Fuel_Quantity", 0).hidden);
    for (auto [x, y] : {std::pair{3, 3}, {48, 90}, {90, 48}, {12, 32}}) {
        EXPECT_NE(failed.at(x, y), panel_test::kBackdrop) << x << ", " << y;
        EXPECT_EQ(failed.at(x, y), before.at(x, y)) << x << ", " << y;
    }
    EXPECT_NEAR(turnBetween(directionOf(fuel_quantity::kPivot, 20, 77), item("Fuel_Quantity", 1).angle), 0.0, 1e-9);
}

}  // namespace
