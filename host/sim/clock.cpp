#include "host/sim/clock.h"

#include <algorithm>
#include <cmath>

#include "host/sim/simulation.h"

namespace host {

FrameClock::FrameClock(Simulation& sim, double rate)
    : sim_(sim), rate_(std::isnan(rate) ? kDefaultRate : std::clamp(rate, kLowestRate, kHighestRate)), start_(sim.time()) {}

double FrameClock::next() {
    ++frames_;
    const double target = time();
    sim_.advance(target - sim_.time());
    return target;
}

uint64_t FrameClock::framesFor(double seconds) const {
    if (!(seconds > 0)) return 1;
    // A hair under a whole frame count is that count (10 s at 18 per second
    // is 180 frames, not 181).
    const double frames = std::ceil(seconds * rate_ - 1e-9);
    return uint64_t(std::clamp(frames, 1.0, 1e15));
}

}  // namespace host
