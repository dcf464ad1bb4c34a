// The navigation receivers of the airliner as its indicators read them: the
// two NAV receivers with their OBS courses, the glideslope, the DME, the RMI's
// bearings and the marker receiver. The ADF card and bearing (22, 39) and the
// ADF card events are named in jet.h, the heading (84) in flight.h. The
// host's variable table gives each variable's unit; the radio world of the
// simulation writes them every frame.
#pragma once

#include <cstdint>

namespace var {
// NAV1: VOR or localizer course deviation, TO/FROM, the OBS course, the glideslope.
constexpr int32_t nav1CourseDeviation = 40;
constexpr int32_t nav1GlideslopeDeviation = 41;
constexpr int32_t nav1ToFrom = 43;               // 0 none (flag), 1 TO, 2 FROM
constexpr int32_t nav1GlideslopeReceived = 44;   // nonzero while a glideslope is received
constexpr int32_t nav1Course = 45;               // course set on the OBS, degrees
// NAV2.
constexpr int32_t nav2CourseDeviation = 50;
constexpr int32_t nav2ToFrom = 52;               // 0 none (flag), 1 TO, 2 FROM
constexpr int32_t nav2Course = 54;               // course set on the OBS, degrees
// DME: the NAUT. MILES and DISTANCE windows and the bars over them.
constexpr int32_t dmeMilesReading = 31;
constexpr int32_t dmeDistanceReading = 35;
constexpr int32_t dmeMilesBarReading = 49;       // the red bar shows below 10
constexpr int32_t dmeDistanceBarReading = 58;
// RMI.
constexpr int32_t navBearing = 59;               // the RMI's NAV needle
constexpr int32_t rmiCardHeading = 81;           // the heading that turns the RMI card
// Marker receiver.
constexpr int32_t markerReceived = 354;          // 0 none, 1 outer, 2 middle, 3 inner
}  // namespace var

namespace key {
constexpr uint32_t nav1CourseDown = 0x1007E;     // OBS of the first indicator (and the DME's middle knob)
constexpr uint32_t nav1CourseUp = 0x1007F;
constexpr uint32_t nav2CourseDown = 0x10080;
constexpr uint32_t nav2CourseUp = 0x10081;
constexpr uint32_t dmeVorDme = 0x11;             // the DME mode knob to VOR/DME
constexpr uint32_t dmeRnav = 0x12;               // the DME mode knob to R NAV
constexpr uint32_t markerSensitivityToggle = 0x103AD;   // marker HI/LO, both directions
}  // namespace key

// Where the aircraft is, as the radio world reads it every frame: scenarios
// set and ramp these (or fly legs, host/scenario), a flight model will write
// them. The altitude above sea level is the altimeter's (core.h).
namespace var {
constexpr int32_t latitude = 700;                // degrees, north positive
constexpr int32_t longitude = 701;               // degrees, east positive
constexpr int32_t trueHeading = 702;             // degrees true, where the nose points
constexpr int32_t groundTrack = 703;             // degrees true, where the aircraft goes
constexpr int32_t groundSpeed = 704;             // knots
}  // namespace var
