// Engine, fuel, airframe, upper panel and autopilot of the airliner. Engine 2's
// variables are engine 1's plus 35. Gear (333) and flap positions (329) as
// the jet reads them, and the gear-lever event (0x10022), are named in jet.h.
#pragma once

#include <cstdint>

namespace var {
// Engine levers, -4096 to 16384 as the quadrant drags them.
constexpr int32_t engine1Throttle = 128;
constexpr int32_t engine1Propeller = 129;
constexpr int32_t engine1Mixture = 130;
constexpr int32_t engine2Throttle = 163;
constexpr int32_t engine2Propeller = 164;
constexpr int32_t engine2Mixture = 165;
// Engine readings.
constexpr int32_t engine1Speed = 136;            // the reading the tachometer scales
constexpr int32_t engine1Gate = 148;             // the manifold needle follows its reading above 6000
constexpr int32_t engine1Manifold = 152;         // the manifold-pressure reading
constexpr int32_t engine2Speed = 171;
constexpr int32_t engine2Gate = 183;
constexpr int32_t engine2Manifold = 187;
// Fuel tank levels, 0 empty to 8388608 full.
constexpr int32_t fuelLeftMain = 291;
constexpr int32_t fuelLeftAux = 293;
constexpr int32_t fuelRightMain = 297;
constexpr int32_t fuelRightAux = 299;
// Airframe.
constexpr int32_t elevatorTrim = 318;            // -16383 to 16383
constexpr int32_t flapLever = 328;               // the flap position the lever's marker shows
constexpr int32_t gearSecond = 331;              // a second gear reading the lamps look at
constexpr int32_t gearLights = 332;              // gear position the lamps show: 0 up, 16383 fully down
}  // namespace var

namespace key {
// Quadrant levers, each sent with the lever value.
constexpr uint32_t engine1ThrottleSet = 0x1011C;
constexpr uint32_t engine2ThrottleSet = 0x1011D;
constexpr uint32_t engine1MixtureSet = 0x1017F;
constexpr uint32_t engine2MixtureSet = 0x10180;
constexpr uint32_t engine1PropellerSet = 0x10183;
constexpr uint32_t engine2PropellerSet = 0x10184;
constexpr uint32_t carburettorAirUp = 0x101ED;         // the levers up
constexpr uint32_t carburettorAirMiddleOrDown = 0x101EE;   // the levers to the middle or down
constexpr uint32_t elevatorTrimSet = 0x100AA;
// Flap lever notches.
constexpr uint32_t flapsUp = 0x1003B;
constexpr uint32_t flapsQuarter = 0x1003D;
constexpr uint32_t flapsHalf = 0x1003F;
constexpr uint32_t flapsThreeQuarters = 0x10041;
constexpr uint32_t flapsDown = 0x10043;
}  // namespace key

// The engine model's own inputs and readings, beyond what the engine, fuel
// and quadrant gauges read. Engine 2's variables are engine 1's plus 35 here too.
namespace var {
// Ignition: the magneto switch of each engine, 0 off, 1 right, 2 left, 3 both
// (the upper panel's magneto switches send these positions).
constexpr int32_t engine1Magnetos = 132;
constexpr int32_t engine2Magnetos = 167;
// Which tank of its own side feeds each engine: 0 valve shut, 1 main, 2 auxiliary.
constexpr int32_t engine1FuelValve = 901;
constexpr int32_t engine2FuelValve = 936;
// Fuel flow into each engine, pounds per hour.
constexpr int32_t engine1FuelFlow = 902;
constexpr int32_t engine2FuelFlow = 937;
// Carburettor air of each engine: 0 cold (filtered ram air), 1 hot.
constexpr int32_t engine1CarburettorHeat = 903;
constexpr int32_t engine2CarburettorHeat = 938;
}  // namespace var

namespace key {
// Magneto switch positions 0 to 3 of each engine: the event of position p is
// the family's first plus p. The next event of each family engages that
// engine's starter.
constexpr uint32_t engine1MagnetosOff = 0x10187;
constexpr uint32_t engine1MagnetosRight = 0x10188;
constexpr uint32_t engine1MagnetosLeft = 0x10189;
constexpr uint32_t engine1MagnetosBoth = 0x1018A;
constexpr uint32_t engine1Start = 0x1018B;
constexpr uint32_t engine2MagnetosOff = 0x1018D;
constexpr uint32_t engine2MagnetosRight = 0x1018E;
constexpr uint32_t engine2MagnetosLeft = 0x1018F;
constexpr uint32_t engine2MagnetosBoth = 0x10190;
constexpr uint32_t engine2Start = 0x10191;
// Fuel valves, sent with the tank: 0 shut, 1 main, 2 auxiliary.
constexpr uint32_t engine1FuelValveSet = 0x11901;
constexpr uint32_t engine2FuelValveSet = 0x11902;
}  // namespace key

// The upper switch strip: what its switches send and the host variables it
// reads. Engine 2's variables are engine 1's plus 35 here too.
namespace var {
// 1 while the panel's magneto switch of the engine follows the simulator's
// magneto position (engine1Magnetos); any other value leaves the switch to
// the pilot's clicks alone.
constexpr int32_t engine1MagnetoSync = 131;
constexpr int32_t engine2MagnetoSync = 166;
// Electrical switches the strip shows as the simulator has them, 0 off, 1 on.
constexpr int32_t generatorSwitch = 363;
constexpr int32_t batteryMaster = 364;
// Each engine's electric boost pump, 0 off, 1 on.
constexpr int32_t engine1BoostPump = 904;
constexpr int32_t engine2BoostPump = 939;
// The starter selector: 0 centre (neither), 1 engine 1, 2 engine 2.
constexpr int32_t starterSelector = 960;
// The three switches at the left of the strip, 0 off, 1 on.
constexpr int32_t stripSwitch1 = 961;
constexpr int32_t stripSwitch2 = 962;
constexpr int32_t stripSwitch3 = 963;
}  // namespace var

namespace key {
constexpr uint32_t stripSwitch1On = 0x1020B;
constexpr uint32_t stripSwitch1Off = 0x1020C;
constexpr uint32_t stripSwitch2On = 0x10204;
constexpr uint32_t stripSwitch2Off = 0x10205;
constexpr uint32_t stripSwitch3On = 0x10208;
constexpr uint32_t stripSwitch3Off = 0x10209;
constexpr uint32_t batteryMasterToggle = 0x102C1;     // what batteryMaster (364) shows
constexpr uint32_t generatorSwitchToggle = 0x102C2;   // what generatorSwitch (363) shows
constexpr uint32_t starterSelectorCentre = 0x1032C;
constexpr uint32_t starterSelectorEngine1 = 0x1032D;
constexpr uint32_t starterSelectorEngine2 = 0x1032E;
constexpr uint32_t engine1BoostPumpToggle = 0x10324;
constexpr uint32_t engine2BoostPumpToggle = 0x10325;
}  // namespace key

// The autopilot: its master switch, the readings it flies by beyond the
// flight instruments' own, and the events that move the control surfaces.
// Engines 3 and 4 follow engine 2 at steps of 35; the twin reads 0 there.
namespace var {
constexpr int32_t engine3Gate = 218;
constexpr int32_t engine4Gate = 253;
constexpr int32_t autopilotMaster = 103;         // 1 engaged, 0 off
constexpr int32_t suction = 353;                 // inches of mercury
}  // namespace var

namespace key {
constexpr uint32_t autopilotOff = 0x100FF;
constexpr uint32_t autopilotOn = 0x10100;
constexpr uint32_t gyroAdjustUp = 0x10155;       // directional-gyro heading one degree up
constexpr uint32_t gyroAdjustDown = 0x10156;
// Control-surface positions, -16384 to 16384 (positive rudder yaws left).
constexpr uint32_t elevatorSet = 0x100E2;
constexpr uint32_t aileronSet = 0x100E3;
constexpr uint32_t rudderSet = 0x100E4;
}  // namespace key
