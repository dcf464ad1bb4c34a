/*
 * Turns heading, pitch and bank errors into three surface positions. Each error is clamped, then
 * multiplied by its channel's gain and by shared suction and engine factors, so losing either
 * weakens all three together. Only the pitch integral outlives a call; the caller holds it and
 * passes it back in.
 */
#include "control_law.h"

#include <algorithm>
#include <cmath>

namespace autopilot {

namespace {

constexpr double kEngineScale = 0.00335693359375;       // 55 / 16384
constexpr double kEngineShare = 0.023809523809523808;   // 1 / 42
constexpr double kSuctionScale = 0.2;
constexpr double kGainScale = 0.125;
constexpr double kHeadingErrorLimit = 5.0;
constexpr double kAttitudeErrorLimit = 3.0;
constexpr int32_t kHeadingHoldBankLimit = 10;
constexpr double kIntegralRate = 18.0;
constexpr double kIntegralWeight = 25.0;
constexpr double kErrorWeight = 1000.0;

double clamp(double value, double limit) { return value < -limit ? -limit : (value > limit ? limit : value); }

// A channel's gain multiplier, 0 ... 48.
double gain(int32_t sensitivity) { return double(sensitivity + 24); }

// The command as sent: truncated, clamped, negated; a command that is not a
// number is not sent.
Channel channel(int32_t sensitivity, double command) {
    // The NaN test must come first: clamp passes NaN through, and converting it to an integer is
    // undefined.
    if (sensitivity == kSensitivityMinimum || std::isnan(command)) return {false, 0};
    return {true, -int32_t(clamp(std::trunc(command), kPositionLimit))};
}

}  // namespace

double powerFactor(const double (&engines)[4]) {
    double largest = engines[0];
    for (int i = 1; i < 4; ++i) {
        const double reading = engines[i] == kIdleEngineReading ? 0.0 : engines[i];
        largest = std::max(largest, reading);
    }
    return largest * kEngineScale * kEngineShare;
}

Commands controlStep(const Settings& s, const Readings& r, double dt, double& pitchIntegral) {
    const double power = powerFactor(r.engines);
    const double suction = r.suction * kSuctionScale;

    // Heading hold, off while the bank setting asks for a turn.
    double rudder = 0.0;
    // At 10 or more the rudder command stays 0, so the channel still sends a centred position
    // unless muted.
    if (std::abs(s.bankSetting) < kHeadingHoldBankLimit) {
        double e = r.heading - r.setHeading;
        // Takes the short way round: heading 350 with 10 set gives 340, then -20, clamped to -5.
        if (e > 180) e -= 360;
        if (e < -180) e += 360;
        e = clamp(e, kHeadingErrorLimit);
        rudder = e * -kErrorWeight * gain(s.rudderSensitivity) * suction * power * kGainScale;
    }

    // Pitch hold with its integral.
    const double p = clamp(r.pitch + wholeDegrees(s.pitchSetting), kAttitudeErrorLimit);
    const double integral = clamp(pitchIntegral + p * dt * kIntegralRate, kIntegralLimit);
    // A stored NaN would spoil every later step.
    if (!std::isnan(integral)) pitchIntegral = integral;
    const double elevator = (kErrorWeight * p + kIntegralWeight * pitchIntegral) * gain(s.elevatorSensitivity) *
                            suction * power * kGainScale;

    // Bank hold.
    const double b = clamp(r.bank - wholeDegrees(s.bankSetting), kAttitudeErrorLimit);
    // Two degrees of error, sensitivity 0, suction 5 and power 1 give 2 * 1000 * 24 * 0.125 =
    // 6000, sent as -6000.
    const double aileron = b * kErrorWeight * gain(s.aileronSensitivity) * suction * power * kGainScale;

    // Written as a negation so that a NaN dt also sends nothing.
    if (!(dt > 0)) return {};
    return {channel(s.rudderSensitivity, std::trunc(rudder)), channel(s.elevatorSensitivity, std::trunc(elevator)),
            channel(s.aileronSensitivity, std::trunc(aileron))};
}

}  // namespace autopilot
