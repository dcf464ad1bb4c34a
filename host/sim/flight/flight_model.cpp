/*
 * Turns an aircraft's state and controls into motion by integrating thirteen numbers through time.
 * derivative() is the centre: it unpacks the vector, lets the air, the propellers and the wheels
 * add to one Loads, and converts the sum into rates of change. FlightModel::step() evaluates it
 * four times, and advance() cuts elapsed time into such steps, falling back on place() when the
 * result is not plausible. trimLevelFlight() solves for balance through the same derivative(), so
 * a trim it finds also holds in the simulation.
 */
#include "host/sim/flight/flight_model.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "host/sim/flight/airliner.h"

namespace host::flight {

using namespace airliner;

namespace {

constexpr double kEarthRadius = 6371000;       // m, mean
constexpr double kSlowestAero = 0.5;           // m/s: below it the air exerts nothing
constexpr double kSlowestDamping = 5;          // m/s: the damping terms' airspeed at least this
constexpr double kLowestLift = -1.0;           // CL at the negative stall
constexpr double kFastestPlausible = 400;      // m/s: beyond it the state has diverged
constexpr double kFastestRotation = 20;        // rad/s: likewise
constexpr double kRetractedRise = 1.5;         // m a wheel rises into its nacelle when the gear is up

// Three for position, three for velocity, four for the quaternion and three for rotation rates.
// pack(), unpack() and the indices in derivative() share this order, so a change to one needs the
// others changed too.
constexpr int kSize = 13;
using Vec = std::array<double, kSize>;

Vec pack(const State& s) {
    return {s.latitude, s.longitude, s.altitude, s.u, s.v, s.w, s.q0, s.q1, s.q2, s.q3, s.p, s.q, s.r};
}

State unpack(const Vec& x) {
    State s;
    s.latitude = x[0], s.longitude = x[1], s.altitude = x[2];
    s.u = x[3], s.v = x[4], s.w = x[5];
    s.q0 = x[6], s.q1 = x[7], s.q2 = x[8], s.q3 = x[9];
    s.p = x[10], s.q = x[11], s.r = x[12];
    return s;
}

// The direction cosines, body to north-east-down.
struct Rotation {
    // A pure rotation as long as the quaternion has unit length; otherwise it also scales by the
    // squared length. The third row is the down direction seen in body axes, which gravity and
    // attitudeOf() use directly.
    double m[3][3];
    explicit Rotation(const State& s) {
        const double a = s.q0, b = s.q1, c = s.q2, d = s.q3;
        m[0][0] = a * a + b * b - c * c - d * d, m[0][1] = 2 * (b * c - a * d), m[0][2] = 2 * (b * d + a * c);
        m[1][0] = 2 * (b * c + a * d), m[1][1] = a * a - b * b + c * c - d * d, m[1][2] = 2 * (c * d - a * b);
        m[2][0] = 2 * (b * d - a * c), m[2][1] = 2 * (c * d + a * b), m[2][2] = a * a - b * b - c * c + d * d;
    }
    std::array<double, 3> toEarth(const std::array<double, 3>& v) const {
        return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2], m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
                m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
    }
    // Multiplies by the transpose, which for a rotation is the inverse.
    std::array<double, 3> toBody(const std::array<double, 3>& v) const {
        return {m[0][0] * v[0] + m[1][0] * v[1] + m[2][0] * v[2], m[0][1] * v[0] + m[1][1] * v[1] + m[2][1] * v[2],
                m[0][2] * v[0] + m[1][2] * v[1] + m[2][2] * v[2]};
    }
};

std::array<double, 3> cross(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// Lift coefficient of the wing at an angle of attack: the linear slope up
// to the stall on either side, then the lift falls off to a deep-stall floor.
double wingLift(double alpha, double flaps) {
    const double atZero = kLiftAtZero + kFlapLift * flaps;
    // Flaps raise the lift at zero and the highest lift by the same amount, so the positive stall
    // angle stays put while the negative one moves further down.
    const double highest = kMaxLift + kFlapLift * flaps;
    const double stall = (highest - atZero) / kLiftSlope;
    const double negativeStall = (kLowestLift - atZero) / kLiftSlope;
    // The larger value wins, so the falling line stops at the floor. The cosine takes the floor to
    // zero at 90 degrees and reverses its sign beyond that.
    if (alpha > stall) return std::max(highest - kLiftDrop * (alpha - stall), kDeepStallLift * highest * std::cos(alpha));
    if (alpha < negativeStall) {
        // Both values start out negative here, so min() does what max() does on the positive side.
        return std::min(kLowestLift + kLiftDrop * (negativeStall - alpha), kDeepStallLift * kLowestLift * std::cos(alpha));
    }
    return atZero + kLiftSlope * alpha;
}

// How far past either stall angle, radians (0 inside).
double beyondStall(double alpha, double flaps) {
    const double atZero = kLiftAtZero + kFlapLift * flaps;
    const double stall = stallAngle(flaps);
    const double negativeStall = (kLowestLift - atZero) / kLiftSlope;
    return std::max({alpha - stall, negativeStall - alpha, 0.0});
}

// The thrust of one propeller at a forward speed: the static thrust standing
// still, falling smoothly towards efficiency x power / speed as the speed
// grows (the blades' angle of attack falls), so a faster aircraft has less
// thrust at the same power, as a real propeller has.
double thrust(double power, double forward) {
    // Chosen so that at zero speed the formula gives power times kStaticThrustPerWatt. At a
    // forward speed equal to this one, thrust is 1/sqrt(2) of that, about 71%.
    const double still = kPropellerEfficiency / kStaticThrustPerWatt;   // m/s
    // Moving backwards counts as standing still.
    const double speed = std::max(forward, 0.0);
    return kPropellerEfficiency * power / std::sqrt(speed * speed + still * still);
}

struct Loads {
    std::array<double, 3> force{};    // N, body axes, gravity excluded
    std::array<double, 3> moment{};   // N m, body axes
};

void addAerodynamics(const State& s, const Controls& c, const Air& air, Loads& loads, Sensed& sensed) {
    const double speed = std::sqrt(s.u * s.u + s.v * s.v + s.w * s.w);
    // Cleared before the early return, so a standing aircraft reports zeros; the return also keeps
    // the divisions by speed below away from zero.
    sensed.alpha = sensed.beta = sensed.lift = 0;
    if (speed < kSlowestAero) return;
    // atan2 covers the full circle, so tail-first motion gives an angle near pi rather than a
    // small one.
    const double alpha = std::atan2(s.w, s.u);
    // Rounding could push the ratio just past 1, where asin gives NaN.
    const double beta = std::asin(std::clamp(s.v / speed, -1.0, 1.0));
    const double pressure = 0.5 * air.density * speed * speed;   // dynamic pressure
    const double damped = std::max(speed, kSlowestDamping);
    // Rates become dimensionless by dividing by twice the airspeed. With the floor of 5 m/s, a
    // roll rate at 1 m/s is divided by 10 instead of 2, so the damping terms stay bounded as the
    // aircraft slows.
    const double rollRate = s.p * kSpan / (2 * damped), pitchRate = s.q * kChord / (2 * damped),
                 yawRate = s.r * kSpan / (2 * damped);
    const double elevator = c.elevator * kElevatorTravel + c.trim * kTrimTravel;
    const double aileron = c.aileron * kAileronTravel, rudder = c.rudder * kRudderTravel;

    const double wing = wingLift(alpha, c.flaps);
    const double lift = wing + kElevatorLift * elevator;
    const double past = beyondStall(alpha, c.flaps);
    // Induced drag grows with the square of the wing's own lift, leaving out the elevator's share.
    // The last term is zero until a stall angle is passed.
    const double drag = kParasiteDrag + kGearDrag * c.gear + kFlapDrag * c.flaps + kInducedFactor * wing * wing +
                        kStallDrag * past * past;
    const double side = kSideslipSideForce * beta + kRudderSideForce * rudder;
    const double pitch = kPitchAtZero + kPitchStability * alpha + kPitchDamping * pitchRate + kElevatorPitch * elevator +
                         kFlapPitch * c.flaps;
    const double roll = kDihedralEffect * beta + kRollDamping * rollRate + kRollFromYawRate * yawRate +
                        kAileronRoll * aileron;
    const double yaw = kWeathercock * beta + kYawDamping * yawRate + kYawFromRollRate * rollRate +
                       kAdverseYaw * aileron + kRudderYaw * rudder;

    const double area = pressure * kWingArea;
    const double l = area * lift, d = area * drag;
    // Drag against the air's motion; lift square to it in the plane of symmetry.
    loads.force[0] += -d * s.u / speed + l * std::sin(alpha);
    loads.force[1] += -d * s.v / speed + area * side;
    // Body z points down, so at zero angle of attack the whole lift is a negative z force; at a
    // positive angle its sine part pulls forward.
    loads.force[2] += -d * s.w / speed - l * std::cos(alpha);
    loads.moment[0] += area * kSpan * roll;
    loads.moment[1] += area * kChord * pitch;
    loads.moment[2] += area * kSpan * yaw;
    sensed.alpha = alpha, sensed.beta = beta, sensed.lift = l;
}

void addThrust(const State& s, const Controls& c, Loads& loads) {
    const double left = thrust(c.power[0], s.u), right = thrust(c.power[1], s.u);
    loads.force[0] += left + right;
    // The left engine, out on the left, swings the nose right.
    loads.moment[2] += kEngineOffset * (left - right);
}

// Makes tyre friction proportional to speed below kCreepSpeed and constant above it. At half that
// speed half the friction acts, so the force passes smoothly through zero instead of flipping sign
// from step to step.
double saturate(double x) { return std::clamp(x, -1.0, 1.0); }

void addWheels(const State& s, const Controls& c, const Rotation& rot, double ground, Loads& loads, Sensed& sensed) {
    sensed.onGround = false;
    const double height = s.altitude - ground;
    if (height > 20) return;   // well clear of the ground: nothing to touch
    const std::array<double, 3> rates{s.p, s.q, s.r};
    for (const Wheel& wheel : kWheels) {
        // Body z is down, so subtracting lifts the wheel: with the gear half down it sits 0.75 m
        // higher.
        const std::array<double, 3> at{wheel.x, wheel.y, wheel.z - (1 - c.gear) * kRetractedRise};
        // The wheel's distance below the centre of gravity less that centre's height. A wheel 2 m
        // below a centre 1.9 m up is 0.1 m into the ground.
        const double depth = rot.toEarth(at)[2] - height;
        if (depth <= 0) continue;
        // The wheel point moves with the centre of gravity plus the rotation about it, so a
        // pitching or yawing aircraft has different wheel speeds.
        const std::array<double, 3> turning = cross(rates, at);
        const std::array<double, 3> moving =
            rot.toEarth({s.u + turning[0], s.v + turning[1], s.w + turning[2]});
        // A spring and a damper: sinking adds to the load and rebounding reduces it. The limit at
        // zero is there because the ground can push but not pull.
        const double normal = std::max(0.0, wheel.stiffness * depth + wheel.damping * moving[2]);
        if (normal <= 0) continue;
        sensed.onGround = true;
        // The wheel's rolling direction over the ground, turned for the tail wheel.
        const double steer = wheel.steered ? c.rudder * kTailWheelSteering : 0.0;
        const std::array<double, 3> ahead = rot.toEarth({std::cos(steer), std::sin(steer), 0});
        const double across = std::hypot(ahead[0], ahead[1]);
        if (across < 1e-6) continue;   // standing on its nose: no rolling direction
        const double fn = ahead[0] / across, fe = ahead[1] / across;
        // The horizontal velocity is split along the rolling direction and along that direction
        // turned 90 degrees to the right, since the two have different friction.
        const double rolling = moving[0] * fn + moving[1] * fe;
        const double sliding = -moving[0] * fe + moving[1] * fn;
        const double friction = kRollingFriction + (wheel.braked ? kBrakingFriction * c.brakes : 0.0);
        const double along = -friction * normal * saturate(rolling / kCreepSpeed);
        const double sideways = -kSideFriction * normal * saturate(sliding / kCreepSpeed);
        // Back to body axes, where Loads is summed; the normal load is negative because down is
        // positive.
        const std::array<double, 3> force =
            rot.toBody({along * fn - sideways * fe, along * fe + sideways * fn, -normal});
        const std::array<double, 3> moment = cross(at, force);
        for (int i = 0; i < 3; ++i) loads.force[size_t(i)] += force[size_t(i)], loads.moment[size_t(i)] += moment[size_t(i)];
    }
}

Vec derivative(const Vec& x, const Controls& c, double ground, Sensed& sensed) {
    const State s = unpack(x);
    const Rotation rot(s);
    const Air air = standardAir(s.altitude);
    Loads loads;
    addAerodynamics(s, c, air, loads, sensed);
    addThrust(s, c, loads);
    addWheels(s, c, rot, ground, loads, sensed);

    const double ax = loads.force[0] / kMass, ay = loads.force[1] / kMass, az = loads.force[2] / kMass;
    // Gravity is left out, as an accelerometer would not feel it; it enters separately below.
    sensed.forward = ax, sensed.side = ay, sensed.normal = az;
    const double gx = isa::kGravity * rot.m[2][0], gy = isa::kGravity * rot.m[2][1], gz = isa::kGravity * rot.m[2][2];

    const std::array<double, 3> velocity = rot.toEarth({s.u, s.v, s.w});
    const double radius = kEarthRadius + s.altitude;
    Vec d;
    d[0] = velocity[0] / radius;
    // Circles of latitude shrink towards the poles: at 60 degrees the same east speed changes
    // longitude twice as fast as at the equator. The lower limit prevents division by zero at a
    // pole.
    d[1] = velocity[1] / (radius * std::max(std::cos(s.latitude), 1e-6));
    d[2] = -velocity[2];
    // The velocity is expressed in axes that turn with the aircraft, so the cross terms with p, q
    // and r account for the turning of the axes themselves.
    d[3] = ax + gx + s.r * s.v - s.q * s.w;
    d[4] = ay + gy + s.p * s.w - s.r * s.u;
    d[5] = az + gz + s.q * s.u - s.p * s.v;
    // The quaternion's rate from the body rates. Integration lets its length drift slightly, which
    // is why step() normalises afterwards.
    d[6] = 0.5 * (-s.q1 * s.p - s.q2 * s.q - s.q3 * s.r);
    d[7] = 0.5 * (s.q0 * s.p + s.q2 * s.r - s.q3 * s.q);
    d[8] = 0.5 * (s.q0 * s.q - s.q1 * s.r + s.q3 * s.p);
    d[9] = 0.5 * (s.q0 * s.r + s.q1 * s.q - s.q2 * s.p);
    // Euler's equations for a body whose axes are its principal axes: there are no products of
    // inertia.
    d[10] = (loads.moment[0] + (kIyy - kIzz) * s.q * s.r) / kIxx;
    d[11] = (loads.moment[1] + (kIzz - kIxx) * s.p * s.r) / kIyy;
    d[12] = (loads.moment[2] + (kIxx - kIyy) * s.p * s.q) / kIzz;
    return d;
}

Vec plus(const Vec& x, const Vec& d, double h) {
    Vec y;
    for (int i = 0; i < kSize; ++i) y[size_t(i)] = x[size_t(i)] + d[size_t(i)] * h;
    return y;
}

void normalise(State& s) {
    const double n = std::sqrt(s.q0 * s.q0 + s.q1 * s.q1 + s.q2 * s.q2 + s.q3 * s.q3);
    // Written so that NaN fails as well as zero; the quaternion is then left as it was.
    if (!(n > 0)) return;
    s.q0 /= n, s.q1 /= n, s.q2 /= n, s.q3 /= n;
}

bool plausible(const State& s) {
    const Vec x = pack(s);
    for (double value : x) {
        // Checked before the limits because std::max can pass over a NaN, and because position and
        // attitude have no limit of their own below.
        if (!std::isfinite(value)) return false;
    }
    return std::hypot(s.u, s.v, s.w) < kFastestPlausible &&
           std::max({std::abs(s.p), std::abs(s.q), std::abs(s.r)}) < kFastestRotation;
}

// The depth of the lowest wheel below the ground, gear down (0 when clear).
double deepestWheel(const State& s, double ground) {
    const Rotation rot(s);
    // Starting from zero means the result can raise an aircraft but not lower one.
    double deepest = 0;
    for (const Wheel& wheel : kWheels) {
        deepest = std::max(deepest, rot.toEarth({wheel.x, wheel.y, wheel.z})[2] - (s.altitude - ground));
    }
    return deepest;
}

}  // namespace

Attitude attitudeOf(const State& s) {
    const Rotation rot(s);
    // The clamp protects asin from rounding. With the nose straight up or down the atan2 arguments
    // approach zero, and roll and yaw can no longer be told apart.
    return {std::atan2(rot.m[2][1], rot.m[2][2]), -std::asin(std::clamp(rot.m[2][0], -1.0, 1.0)),
            std::atan2(rot.m[1][0], rot.m[0][0])};
}

void setAttitude(State& s, double roll, double pitch, double yaw) {
    // Quaternions take half angles. The turns are yaw, then pitch, then roll: a yaw of 90 degrees
    // alone gives q0 = q3 = 0.707 and the rest zero.
    const double cr = std::cos(roll / 2), sr = std::sin(roll / 2);
    const double cp = std::cos(pitch / 2), sp = std::sin(pitch / 2);
    const double cy = std::cos(yaw / 2), sy = std::sin(yaw / 2);
    s.q0 = cr * cp * cy + sr * sp * sy;
    s.q1 = sr * cp * cy - cr * sp * sy;
    s.q2 = cr * sp * cy + sr * cp * sy;
    s.q3 = cr * cp * sy - sr * sp * cy;
}

EarthVelocity earthVelocity(const State& s) {
    const std::array<double, 3> v = Rotation(s).toEarth({s.u, s.v, s.w});
    return {v[0], v[1], v[2]};
}

// The model has no wind, so the body velocity serves both as airspeed here and as motion over the
// earth in earthVelocity().
double trueAirspeed(const State& s) { return std::sqrt(s.u * s.u + s.v * s.v + s.w * s.w); }

double stallAngle(double flaps) {
    // The flap term cancels, so the angle is the same at any flap setting; it must agree with the
    // stall in wingLift().
    return (kMaxLift + kFlapLift * flaps - (kLiftAtZero + kFlapLift * flaps)) / kLiftSlope;
}

FlightModel::FlightModel() { place(State{}); }

double FlightModel::restingHeight() {
    const Wheel& main = kWheels[0];
    const Wheel& tail = kWheels[2];
    // The pitch at which both wheels are equally far below the centre of gravity. With a main
    // wheel at x 1, z 2 and a tail wheel at x -9, z 0, the tangent is 0.2 and either wheel gives
    // 1.77 m. Spring compression is not counted, and kWheels must keep a main wheel at 0 and the
    // tail wheel at 2.
    const double pitch = std::atan2(main.z - tail.z, main.x - tail.x);
    return main.z * std::cos(pitch) - main.x * std::sin(pitch);
}

void FlightModel::place(const State& state) {
    state_ = state;
    // Must come before deepestWheel(), whose rotation needs a unit quaternion. The ground
    // elevation must be set before place() too, as setting it later does not lift the aircraft.
    normalise(state_);
    state_.altitude += deepestWheel(state_, ground_);
    // Time left over from the old state is not applied to the new one.
    carried_ = 0;
    sensed_ = Sensed{};
    sensed_.normal = -isa::kGravity;
    Sensed probe;
    // The probe runs with default controls, so its accelerations say nothing about the real ones;
    // just its ground contact is kept.
    derivative(pack(state_), Controls{}, ground_, probe);
    sensed_.onGround = probe.onGround;
}

bool FlightModel::setStepRate(double perSecond) {
    if (!(perSecond >= 10 && perSecond <= 2000)) return false;
    rate_ = perSecond;
    return true;
}

void FlightModel::step(const Controls& c, double dt) {
    const Vec x = pack(state_);
    Sensed sensed;
    // The readings come from this first evaluation, at the start of the step. The other three are
    // at trial states and are discarded. Controls are held constant throughout.
    const Vec k1 = derivative(x, c, ground_, sensed);
    Sensed ignored;
    const Vec k2 = derivative(plus(x, k1, dt / 2), c, ground_, ignored);
    const Vec k3 = derivative(plus(x, k2, dt / 2), c, ground_, ignored);
    const Vec k4 = derivative(plus(x, k3, dt), c, ground_, ignored);
    Vec next;
    // The weights 1, 2, 2, 1 add up to 6, so a constant rate advances the state by exactly rate
    // times dt.
    for (size_t i = 0; i < size_t(kSize); ++i) next[i] = x[i] + dt / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
    state_ = unpack(next);
    normalise(state_);
    sensed_ = sensed;
}

bool FlightModel::advance(const Controls& controls, double seconds) {
    // Zero, negative, NaN or infinite time changes nothing and does not count as divergence.
    if (!(seconds > 0) || !std::isfinite(seconds)) return true;
    const State before = state_;
    const double dt = 1.0 / rate_;
    carried_ += seconds;
    // At 120 steps a second, frames of 20 ms run 2, 2 and then 3 steps, leaving 3.3, 6.7 and 1.7
    // ms carried.
    while (carried_ >= dt) {
        step(controls, dt);
        carried_ -= dt;
        if (!plausible(state_)) {
            State reset = before;
            // The state before the call may itself be bad, for instance after place() was given a
            // NaN; the default state is then used.
            if (!plausible(reset)) reset = State{};
            const Attitude a = attitudeOf(reset);
            // Taken before the velocity is overwritten: the total speed is capped and put wholly
            // along the nose, and of the attitude just the heading survives.
            const double speed = std::min(trueAirspeed(reset), kFastestTrueAirspeed);
            setAttitude(reset, 0, 0, a.yaw);
            reset.u = std::isfinite(speed) ? speed : 0, reset.v = reset.w = 0;
            reset.p = reset.q = reset.r = 0;
            place(reset);
            return false;
        }
    }
    return true;
}

std::optional<Trim> trimLevelFlight(double speed, double altitude, double flaps, double gear, double trim) {
    if (!(speed > kSlowestDamping) || !std::isfinite(altitude)) return std::nullopt;
    const Air air = standardAir(altitude);
    const double weight = kMass * isa::kGravity;
    const double pressure = 0.5 * air.density * speed * speed;
    const double lift = weight / (pressure * kWingArea);
    // The first guess: the angle from the linear lift slope, a neutral elevator, and half the drag
    // power for each engine, without gear or flap drag.
    double x[3] = {(lift - kLiftAtZero - kFlapLift * flaps) / kLiftSlope, 0,
                   (kParasiteDrag + kInducedFactor * lift * lift) * pressure * kWingArea * speed / 2};
    Controls c;
    c.flaps = flaps, c.gear = gear, c.trim = trim;
    const auto residual = [&](const double* at, double* out) {
        c.elevator = at[1];
        c.power[0] = c.power[1] = at[2];
        State s;
        s.altitude = altitude;
        s.u = speed * std::cos(at[0]), s.w = speed * std::sin(at[0]);
        // Pitch equal to the angle of attack makes the flight path horizontal.
        setAttitude(s, 0, at[0], 0);
        Sensed sensed;
        // Ground this far below keeps addWheels() from contributing at ordinary altitudes, even
        // below sea level.
        const Vec d = derivative(pack(s), c, -1e9, sensed);
        out[0] = d[3], out[1] = d[5], out[2] = d[11];
    };
    // Newton's method on the forward, vertical and pitching accelerations.
    const double scale[3] = {1e-4, 1e-4, 1.0};   // step sizes for the slopes: rad, travel, W
    for (int iteration = 0; iteration < 50; ++iteration) {
        double r[3];
        residual(x, r);
        if (std::abs(r[0]) + std::abs(r[1]) + std::abs(r[2]) < 1e-10) break;
        double j[3][3];
        for (int k = 0; k < 3; ++k) {
            double probe[3] = {x[0], x[1], x[2]}, moved[3];
            probe[k] += scale[k];
            residual(probe, moved);
            // Column k holds how the three accelerations respond to a small change in unknown k
            // alone.
            for (int i = 0; i < 3; ++i) j[i][k] = (moved[i] - r[i]) / scale[k];
        }
        // Solve j dx = -r by Cramer's rule.
        const auto det3 = [](double m[3][3]) {
            return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                   m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        };
        const double det = det3(j);
        // Rejects a singular system and, by the form of the test, a NaN.
        if (!(std::abs(det) > 1e-300)) return std::nullopt;
        for (int k = 0; k < 3; ++k) {
            double m[3][3];
            for (int i = 0; i < 3; ++i) {
                // Column k is replaced by -r. Both j and r stay fixed during this loop, so
                // updating x[k] does not disturb the next unknown.
                for (int l = 0; l < 3; ++l) m[i][l] = l == k ? -r[i] : j[i][l];
            }
            x[k] += det3(m) / det;
        }
        // About 29 degrees either way, which stops one large correction from throwing the search
        // far beyond normal flight.
        x[0] = std::clamp(x[0], -0.5, 0.5);
    }
    double r[3];
    residual(x, r);
    // Evaluated afresh because the loop can also end by running out of iterations. A NaN compares
    // false and so counts as unbalanced.
    const bool balanced = std::abs(r[0]) + std::abs(r[1]) + std::abs(r[2]) < 1e-6;
    // A balance can exist that is no usable flight: past the stall, beyond full elevator, or
    // needing negative power.
    if (!balanced || x[0] > stallAngle(flaps) || std::abs(x[1]) > 1 || x[2] < 0) return std::nullopt;
    return Trim{x[0], x[1], x[2]};
}

State trimmedState(const Trim& trim, double speed, double altitude) {
    // Position and rates keep their zero defaults. The elevator and power are not part of a State,
    // so the caller has to put them into Controls to hold this flight.
    State s;
    s.altitude = altitude;
    s.u = speed * std::cos(trim.alpha), s.w = speed * std::sin(trim.alpha);
    setAttitude(s, 0, trim.alpha, 0);
    return s;
}

}  // namespace host::flight
