// The two course deviation indicators differ only in what this table holds:
// the receiver they read, the OBS events they send, and whether they carry
// the glideslope bar and its flag. VOR_RECEIVER (1 or 2), set by the build,
// picks the row a plug-in and its artwork are built from.
#pragma once

#include <cstdint>

#include "framework/ids.h"

namespace vor {

struct Indicator {
    const char* gaugeName;
    int32_t courseVar;          // OBS course, degrees: turns the card
    int32_t toFromVar;          // 0 none (NAV flag), 1 TO, 2 FROM
    int32_t deviationVar;       // course deviation, -127 to 127
    uint32_t courseDownEvent;
    uint32_t courseUpEvent;
    bool glideslope;            // GS flag and glideslope bar
};

constexpr Indicator kIndicators[] = {
    {.gaugeName = "TALMIR-ZUNDA-VOR1-2k2-v1s", .courseVar = var::nav1Course, .toFromVar = var::nav1ToFrom,
     .deviationVar = var::nav1CourseDeviation, .courseDownEvent = key::nav1CourseDown,
     .courseUpEvent = key::nav1CourseUp, .glideslope = true},
    {.gaugeName = "TALMIR-ZUNDA-VOR2-2k2-v1s", .courseVar = var::nav2Course, .toFromVar = var::nav2ToFrom,
     .deviationVar = var::nav2CourseDeviation, .courseDownEvent = key::nav2CourseDown,
     .courseUpEvent = key::nav2CourseUp, .glideslope = false},
};

#ifndef VOR_RECEIVER
#error "VOR_RECEIVER must be 1 or 2: the receiver this indicator is built for"
#endif
static_assert(VOR_RECEIVER == 1 || VOR_RECEIVER == 2, "VOR_RECEIVER must be 1 or 2");
constexpr const Indicator& kThisIndicator = kIndicators[VOR_RECEIVER - 1];

}  // namespace vor
