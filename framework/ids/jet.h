// The jet fighter module. It also reads variables named in other groups:
// altitude and the pressure-setting events (core.h); airspeed, vertical
// speed, ball, turn rate, pitch and bank (flight.h).
#pragma once

#include <cstdint>

namespace var {
// Navigation: the ADF and the compass.
constexpr int32_t adfCard = 22;                  // ADF card setting, degrees
constexpr int32_t adfBearing = 39;               // relative bearing of the ADF station, degrees clockwise from the nose
constexpr int32_t magneticHeading = 83;          // compass heading, degrees
constexpr int32_t setHeading = 107;              // course (heading bug) setting, degrees
// Attitude indicator knobs.
constexpr int32_t aircraftSymbolSetting = 612;   // -100 to 100: the miniature aircraft's height
constexpr int32_t attitudeCageKnob = 825;        // 0 released, 1 pulled (gyro caged)
// Accelerometer.
constexpr int32_t gLoad = 351;                   // normal acceleration, 600 per g
// Engine.
constexpr int32_t engineSpeedPercent = 625;      // percent of rated engine speed
constexpr int32_t exhaustGasTemperature = 567;   // degrees Rankine
constexpr int32_t fuelQuantityFraction = 389;    // 0 empty to 1 full
constexpr int32_t fuelPressure = 624;            // pounds per square inch
constexpr int32_t fuelPressureFactor = 639;      // the engine reading the fuel-pressure gauge multiplies by
// Airframe.
constexpr int32_t airbrakePosition = 325;        // 0 retracted to 16383 fully out
constexpr int32_t flapPosition = 329;            // 0 up to 16383 fully down
constexpr int32_t gearPosition = 333;            // 0 up to 16383 fully down
constexpr int32_t stallWarning = 67;             // 1 while the stall warning sounds, else 0
}  // namespace var

namespace key {
constexpr uint32_t setHeadingUp = 0x10157;
constexpr uint32_t setHeadingDown = 0x10158;
constexpr uint32_t adfCardUp = 0x10159;
constexpr uint32_t adfCardDown = 0x1015A;
constexpr uint32_t aircraftSymbolUp = 0x1030E;
constexpr uint32_t aircraftSymbolDown = 0x1030F;
constexpr uint32_t attitudeCageKnob = 0x10345;
constexpr uint32_t gearLever = 0x10022;
constexpr uint32_t airbrakeSwitch = 0x10035;
// The flap indicator's knob: its lower half shows an up-arrow and sends the
// first, its upper half a down-arrow and sends the second.
constexpr uint32_t flapsNotchUp = 0x100DE;      // one notch less flap (towards UP)
constexpr uint32_t flapsNotchDown = 0x100DF;    // one notch more flap (towards DN)
}  // namespace key
