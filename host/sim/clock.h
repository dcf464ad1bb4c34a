// The frame clock of headless runs. Frames advance simulated time at a fixed
// update rate, so a run is the same on any machine however fast it renders:
// frame n (counting from 1) shows simulated time start + n / rate. The
// simulation publishes the clock variables (hours, minutes and seconds of the
// day) and the running time as the clock advances it. Platform timers run on
// this clock headless.
#pragma once

#include <cstdint>

namespace host {

class Simulation;

class FrameClock {
public:
    // Frames per second by default: the update rate of the simulator the
    // gauges were made for.
    static constexpr double kDefaultRate = 18.0;
    static constexpr double kLowestRate = 1.0;
    static constexpr double kHighestRate = 1000.0;

    // Starts at the simulation's current time. A rate outside kLowestRate to
    // kHighestRate is taken as the nearest of them.
    explicit FrameClock(Simulation& sim, double rate = kDefaultRate);

    static bool validRate(double rate) { return rate >= kLowestRate && rate <= kHighestRate; }

    double rate() const { return rate_; }
    double period() const { return 1.0 / rate_; }
    // Frames begun so far.
    uint64_t frames() const { return frames_; }
    // Simulated time of the current frame (the start before the first).
    double time() const { return timeOf(frames_); }
    double timeOf(uint64_t frame) const { return start_ + double(frame) / rate_; }

    // Begins the next frame: advances the simulation to its time, which it
    // returns. Times are computed from the frame count, never summed, so they
    // do not drift.
    double next();

    // How many frames cover `seconds` of simulated time (at least 1).
    uint64_t framesFor(double seconds) const;

private:
    Simulation& sim_;
    double rate_;
    double start_;
    uint64_t frames_ = 0;
};

}  // namespace host
