#include "host/rules/calibration.h"

#include <algorithm>
#include <cmath>

namespace rules {

namespace {
double direction(const NonlinearityPoint& point, ElementPoint pivot) {
    const double dx = double(point.x) - pivot.x;
    const double dy = double(point.y) - pivot.y;
    if (dx == 0 && dy == 0) return 0.0;
    return std::atan2(dy, dx) * 180.0 / M_PI;  // y grows downward, so this is clockwise
}

// Signed turn from a to b by the shorter way, in (-180, 180].
double shortestTurn(double a, double b) {
    double d = std::fmod(b - a, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return d;
}

// Turn from a to b in the given sense (+1 clockwise, -1 counter-clockwise),
// in [0, 360) or (-360, 0]; 0 when the directions are the same.
double turnInSense(double a, double b, double sense) {
    const double d = shortestTurn(a, b);
    if (d == 0) return 0;
    if (sense > 0) return d > 0 ? d : d + 360.0;
    return d < 0 ? d : d - 360.0;
}

// The sense a table's scale runs in: that of its first step that turns,
// taken the shorter way. Every later step turns the same way, however far,
// so a dial whose marks cover more than half a turn between two points
// (a tachometer from the left round over the top to just right of the
// bottom) is swept the way its scale runs, never backwards.
double senseOf(const NonlinearityPoint* table, uint32_t count, ElementPoint pivot) {
    for (uint32_t i = 1; i < count; ++i) {
        const double step = shortestTurn(direction(table[i - 1], pivot), direction(table[i], pivot));
        if (step != 0) return step > 0 ? 1.0 : -1.0;
    }
    return 1.0;
}

// Whether a table runs round a closed dial: its first and last points are
// the same place on the face, so its last value and its first are one mark.
bool closedDial(const NonlinearityPoint* table, uint32_t count) {
    return count > 2 && table[0].x == table[count - 1].x && table[0].y == table[count - 1].y &&
           table[count - 1].value != table[0].value;
}

double angleOnTable(const NonlinearityPoint* table, uint32_t count, ElementPoint pivot, double value) {
    double angle = direction(table[0], pivot);
    if (count == 1) return angle;
    const bool increasing = table[count - 1].value >= table[0].value;
    auto before = [&](double a, double b) { return increasing ? a <= b : a >= b; };
    if (before(value, table[0].value)) return angle;
    const double sense = senseOf(table, count, pivot);
    for (uint32_t i = 1; i < count; ++i) {
        const double step = turnInSense(direction(table[i - 1], pivot), direction(table[i], pivot), sense);
        const double v0 = table[i - 1].value;
        const double v1 = table[i].value;
        if (before(value, v1)) {
            const double span = v1 - v0;
            const double fraction = span == 0 ? 1.0 : std::clamp((value - v0) / span, 0.0, 1.0);
            return angle + step * fraction;
        }
        angle += step;
    }
    return angle;  // beyond the last point
}

}  // namespace

double calibratedAngle(const NonlinearityPoint* table, uint32_t count, ElementPoint pivot, double value) {
    if (!table || count == 0) return value;
    const double first = table[0].value;
    const double last = table[count - 1].value;
    const bool beyondLast = last >= first ? value > last : value < last;
    if (!beyondLast || !closedDial(table, count) || !std::isfinite(value)) {
        return angleOnTable(table, count, pivot, value);
    }
    // Round the dial again: whole spans of the table are whole sweeps of it,
    // and what is left over is read on the table itself.
    const double span = last - first;
    const double turns = std::floor((value - first) / span);
    const double sweep = angleOnTable(table, count, pivot, last) - angleOnTable(table, count, pivot, first);
    return angleOnTable(table, count, pivot, value - turns * span) + turns * sweep;
}

double limitTurn(double current, double target, double limit) {
    if (limit <= 0) return target;
    return current + std::clamp(target - current, -limit, limit);
}

double limitTurnToDirection(double current, double target, double limit) {
    const double turn = shortestTurn(current, target);
    if (limit <= 0 || std::fabs(turn) <= limit) return target;
    return current + std::clamp(turn, -limit, limit);
}

}  // namespace rules
