// Needle angles from calibration tables, and the turning limit.
#pragma once

#include <cstdint>

#include "framework/gauge_records.h"

namespace host {

// The needle angle, in degrees clockwise from +x, for `value` on a table of
// points in order of value (increasing or decreasing). Between two points the
// needle turns from the direction of one to the other, seen from the pivot,
// by the shorter way, in proportion to the value; angles run on continuously
// along the table, so a scale of nearly a full turn sweeps the right way.
// Beyond the first or last point the needle stays at that point.
double calibratedAngle(const NonlinearityPoint* table, uint32_t count, ElementPoint pivot, double value);

// Turns from `current` toward `target` by at most `limit` degrees; a limit of
// 0 or less means no limit.
double limitTurn(double current, double target, double limit);

}  // namespace host
