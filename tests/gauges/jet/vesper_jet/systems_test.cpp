// The simulator's answers to the key events the jet's knobs, levers and
// switches send, seen on the gauges that show them.
#include "host/sim/key_events.h"
#include "host/sim/variables.h"
#include "jet_module.h"

namespace {

// Sends the jet's key events to the simulation that the fixture inherits and reads the resulting
// variables back. The knob, switch and notch tests go straight from send to number, while the gear
// test installs a gauge, clicks it and runs frames, because the travel needs simulated time.
// Within a test the value left by one step is the start of the next, so the sends cannot be
// reordered without working out the expected numbers again.
class Systems : public jet_test::JetModule {
protected:
    // The event goes out with 0 as its data, once unless a count is given, so a test can turn a
    // knob several clicks in one call.
    void send(uint32_t event, int times = 1) {
        for (int i = 0; i < times; ++i) simulation.sendKeyEvent(event, 0);
    }
    double number(int32_t id) { return vars().number(id); }
};

TEST_F(Systems, DegreeSettingsStepAndWrapRound) {
    const struct {
        int32_t variable;
        uint32_t up, down;
    } settings[] = {{var::setHeading, key::setHeadingUp, key::setHeadingDown},
                    {var::adfCard, key::adfCardUp, key::adfCardDown}};
    for (const auto& s : settings) {
        // Starting at 358 takes both directions over north: three up pass 359 and 0 to reach 1,
        // then two down pass 0 to reach 359.
        vars().set(s.variable, 358);
        send(s.up, 3);
        EXPECT_DOUBLE_EQ(number(s.variable), 1);
        send(s.down, 2);
        EXPECT_DOUBLE_EQ(number(s.variable), 359);
        // A fractional setting lands on a whole degree when stepped: 90.4 goes to 91, not to 91.4.
        vars().set(s.variable, 90.4);
        send(s.up);
        EXPECT_DOUBLE_EQ(number(s.variable), 91);
    }
}

TEST_F(Systems, AttitudeKnobs) {
    // Three clicks give 15, so a click is worth 5. Thirty more would make 165 and stop at 100;
    // fifty down from there would make -150 and stop at -100.
    send(key::aircraftSymbolUp, 3);
    EXPECT_DOUBLE_EQ(number(var::aircraftSymbolSetting), 15);
    send(key::aircraftSymbolUp, 30);
    EXPECT_DOUBLE_EQ(number(var::aircraftSymbolSetting), 100);
    send(key::aircraftSymbolDown, 50);
    EXPECT_DOUBLE_EQ(number(var::aircraftSymbolSetting), -100);
    // The cage knob is a toggle: the same event sets it to 1 and then back to 0.
    send(key::attitudeCageKnob);
    EXPECT_DOUBLE_EQ(number(var::attitudeCageKnob), 1);
    send(key::attitudeCageKnob);
    EXPECT_DOUBLE_EQ(number(var::attitudeCageKnob), 0);
}

TEST_F(Systems, AirbrakeSwitchAndFlapNotches) {
    send(key::airbrakeSwitch);
    EXPECT_DOUBLE_EQ(number(var::airbrakePosition), 16383);
    send(key::airbrakeSwitch);
    EXPECT_DOUBLE_EQ(number(var::airbrakePosition), 0);

    // Full flap travel, 16383, is divided into five equal notches of 3276.6 each.
    const double notch = 16383.0 / 5;
    send(key::flapsNotchDown);
    EXPECT_DOUBLE_EQ(number(var::flapPosition), notch);
    // Nine steps from the first notch are more than the four left, so this also shows that the
    // position stops at full travel.
    send(key::flapsNotchDown, 9);
    EXPECT_DOUBLE_EQ(number(var::flapPosition), 16383);
    send(key::flapsNotchUp, 2);
    EXPECT_DOUBLE_EQ(number(var::flapPosition), 3 * notch);
    // From between two notches a step goes to the neighbouring notch in its direction, not a whole
    // notch further: 5000 lies between 3276.6 and 6553.2, so down gives 6553.2 and up gives
    // 3276.6.
    vars().set(var::flapPosition, 5000);  // between the 20 and 40 notches
    send(key::flapsNotchDown);
    EXPECT_DOUBLE_EQ(number(var::flapPosition), 2 * notch);
    vars().set(var::flapPosition, 5000);
    send(key::flapsNotchUp);
    EXPECT_DOUBLE_EQ(number(var::flapPosition), notch);
    send(key::flapsNotchUp, 3);
    EXPECT_DOUBLE_EQ(number(var::flapPosition), 0);
}

// The gear travels between its stops in four seconds, so the red transit
// lamp is seen, and stops exactly on each stop.
TEST_F(Systems, GearTravelsBetweenItsStopsOverFourSeconds) {
    install("Landing_Gear");
    frames(1);
    EXPECT_DOUBLE_EQ(number(var::gearPosition), 16383);  // down at the start
    EXPECT_EQ(item("Landing_Gear", 1).state, 1);
    ASSERT_TRUE(click("Landing_Gear", 40, 20));  // gear up
    frames(36);                                   // two seconds
    // A full travel takes 72 frames, about 227.5 units a frame, so a tolerance of 1 still catches
    // a gear that is one frame early or late.
    EXPECT_NEAR(number(var::gearPosition), 16383 / 2.0, 1.0);
    EXPECT_EQ(item("Landing_Gear", 1).state, 0);
    EXPECT_EQ(item("Landing_Gear", 2).state, 1);
    // With the 36 frames before, this makes 76, four more than the travel needs, so the exact 0
    // shows that the gear does not run past its stop.
    frames(40);
    EXPECT_DOUBLE_EQ(number(var::gearPosition), 0);
    EXPECT_EQ(item("Landing_Gear", 2).state, 0);
    // Down again, turned round half way, and back up.
    click("Landing_Gear", 40, 20);
    frames(18);
    EXPECT_NEAR(number(var::gearPosition), 16383 / 4.0, 1.0);
    click("Landing_Gear", 40, 20);
    // The reversal starts from where the gear is: a quarter of the travel less half a second's
    // worth, an eighth, leaves an eighth. A restart from a stop would give another figure.
    frames(9);
    EXPECT_NEAR(number(var::gearPosition), 16383 / 8.0, 1.0);
    frames(30);
    EXPECT_DOUBLE_EQ(number(var::gearPosition), 0);
    click("Landing_Gear", 40, 20);
    frames(80);
    EXPECT_DOUBLE_EQ(number(var::gearPosition), 16383);
    EXPECT_EQ(item("Landing_Gear", 1).state, 1);
    EXPECT_EQ(item("Landing_Gear", 2).state, 0);
    // At rest the position is whatever a scenario sets.
    vars().set(var::gearPosition, 8000);
    frames(20);
    EXPECT_DOUBLE_EQ(number(var::gearPosition), 8000);
}

// Each simulation keeps its own gear: a second host starts at rest.
TEST_F(Systems, GearStateBelongsToItsSimulation) {
    // The lever is moved before the second simulation is made, so gear state shared between the
    // two would show up as movement in the other one.
    send(key::gearLever);
    host::CapturedLog otherLog;
    host::Simulation other(otherLog);
    other.advance(2.0);
    EXPECT_DOUBLE_EQ(other.variables().number(var::gearPosition), 16383);
    simulation.advance(2.0);
    // The first simulation has not advanced until now, so its two seconds give half the travel,
    // whatever time the other has run.
    EXPECT_NEAR(number(var::gearPosition), 16383 / 2.0, 1e-6);
}

TEST_F(Systems, EveryVariableAndEventOfTheModuleIsInTheTables) {
    // These lists are written by hand: an id added to the module is covered here once it is added
    // to them too.
    for (int32_t id : {var::altitude, var::airspeed, var::verticalSpeed, var::ballPosition, var::turnRate,
                       var::pitch, var::bank, var::adfCard, var::adfBearing, var::magneticHeading, var::setHeading,
                       var::aircraftSymbolSetting, var::attitudeCageKnob, var::gLoad, var::engineSpeedPercent,
                       var::exhaustGasTemperature, var::fuelQuantityFraction, var::fuelPressure,
                       var::fuelPressureFactor, var::airbrakePosition, var::flapPosition, var::gearPosition,
                       var::stallWarning}) {
        EXPECT_NE(host::findVariable(id), nullptr) << id;
    }
    for (uint32_t id : {key::pressureSettingUp, key::pressureSettingDown, key::setHeadingUp, key::setHeadingDown,
                        key::adfCardUp, key::adfCardDown, key::aircraftSymbolUp, key::aircraftSymbolDown,
                        key::attitudeCageKnob, key::gearLever, key::airbrakeSwitch, key::flapsNotchDown,
                        key::flapsNotchUp}) {
        EXPECT_NE(host::findKeyEvent(id), nullptr) << std::hex << id;
    }
    // Every click area of the module sends one of them.
    for (const GaugeHeader* header : module->gauges()) {
        // The walk has no count and relies on the AreaEnd entry that closes a header's list.
        for (const MouseArea* a = header->mouseAreas; a->kind != AreaEnd; ++a) {
            if (a->kind == AreaChild) {
                EXPECT_NE(host::findKeyEvent(a->keyEvent), nullptr) << header->name;
            }
            // No area may have a callback, whatever its kind, so a click acts through its key
            // event alone.
            EXPECT_EQ(a->callback, nullptr) << header->name;
        }
    }
}

}  // namespace
