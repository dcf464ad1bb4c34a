// Needle angles from calibration tables, and the turning limit: the one
// definition the host draws needles with and the artwork places dial marks
// with, so a mark stands where the needle points for its value.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/gauge_records.h"

namespace rules {

// The needle angle, in degrees clockwise from +x, for `value` on a table of
// points in order of value (increasing or decreasing). Between two points the
// needle turns from the direction of one to the other, seen from the pivot,
// in proportion to the value. The whole table turns one way: the way its
// first turning step goes by the shorter way; each later step goes that way
// too, even when it is longer than half a turn. Angles run on continuously
// along the table, so a scale of nearly a full turn sweeps the right way.
// Beyond the first or last point the needle stays at that point, except on a
// closed dial: a table whose first and last points are the same place on the
// face (an altimeter hand's 0 and 10,000) runs round again, so a value past
// its last point is read modulo the table's span, whole sweeps added. Without
// a table the value is the angle.
double calibratedAngle(const NonlinearityPoint* table, uint32_t count, ElementPoint pivot, double value);

// The same for a whole table, as a gauge and its artwork share it.
template <size_t N>
double calibratedAngle(const NonlinearityPoint (&table)[N], ElementPoint pivot, double value) {
    return calibratedAngle(table, uint32_t(N), pivot, value);
}

// Turns from `current` toward `target` along the scale by at most `limit`
// degrees; a limit of 0 or less means no limit. For a needle on a table,
// whose angles run on continuously along its scale, so it never swings
// across the stop between the scale's ends.
double limitTurn(double current, double target, double limit);

// Turns from `current` toward the direction `target` by the shorter way, at
// most `limit` degrees (0 or less: no limit). For a needle whose value is its
// angle, where 350 and 10 are 20 degrees apart across the +x direction; on
// the last step it lands on `target` itself.
double limitTurnToDirection(double current, double target, double limit);

}  // namespace rules
