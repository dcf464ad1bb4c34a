// The figures of the simulated airliner: a twin-engined, low-wing, tailwheel
// transport of the late 1930s, about 11 t, with two 1,200 hp radials.
// docs/flight-model.md gives the source of each. Angles are in radians,
// lengths in metres, masses in kilograms; body axes are x forward, y right,
// z down, from the centre of gravity.
#pragma once

namespace host::flight::airliner {

// Mass and size.
constexpr double kMass = 11000;               // kg, a typical operating weight
constexpr double kWingArea = 91.7;            // m^2
constexpr double kSpan = 28.96;               // m
constexpr double kChord = kWingArea / kSpan;  // m, mean aerodynamic chord (3.17)
constexpr double kAspectRatio = kSpan * kSpan / kWingArea;   // 9.15
constexpr double kOswald = 0.75;              // span efficiency of a tapered wing with nacelles
// Moments of inertia from the radii of gyration of twin propeller transports.
constexpr double kIxx = 144000;               // kg m^2, roll
constexpr double kIyy = 138000;               // kg m^2, pitch
constexpr double kIzz = 248000;               // kg m^2, yaw

// Lift: a linear slope up to the stall, where the flow breaks away and the
// lift falls off. Flaps add lift at every angle (and raise its maximum).
constexpr double kLiftAtZero = 0.25;          // CL at zero angle of attack (wing incidence and camber)
constexpr double kLiftSlope = 5.0;            // CL per radian
constexpr double kMaxLift = 1.60;             // CLmax, flaps up
constexpr double kFlapLift = 0.55;            // CL added by full flap (to CL and to CLmax)
constexpr double kLiftDrop = 2.5;             // CL lost per radian beyond the stall
constexpr double kDeepStallLift = 0.8;        // the most that lift falls to past the stall (times CLmax)
constexpr double kElevatorLift = -0.30;       // CL per radian of nose-up elevator (the tail pushes down)

// Drag: the parasite drag of the airframe, induced drag, the gear and flaps,
// and the broken flow of a stalled wing.
constexpr double kParasiteDrag = 0.0249;      // CD0, gear up, flaps up
constexpr double kGearDrag = 0.0150;          // CD added by the gear down
constexpr double kFlapDrag = 0.0450;          // CD added by full flap
constexpr double kInducedFactor = 1.0 / (3.14159265358979 * kAspectRatio * kOswald);
constexpr double kStallDrag = 2.0;            // CD per radian^2 beyond the stall
// Side force.
constexpr double kSideslipSideForce = -0.60;  // CY per radian of sideslip
constexpr double kRudderSideForce = 0.15;     // CY per radian of rudder (positive: nose left, tail pushed right)

// Pitch. Zero elevator and zero trim balance at about 140 kt at 5,000 ft.
constexpr double kPitchAtZero = 0.029;        // Cm0
constexpr double kPitchStability = -0.80;     // Cm per radian of angle of attack
constexpr double kPitchDamping = -15.0;       // Cm per unit q c / 2V (tail and angle-of-attack lag together)
constexpr double kElevatorPitch = 1.10;       // Cm per radian of nose-up elevator
constexpr double kFlapPitch = -0.05;          // Cm of full flap (nose down)
// Roll and yaw.
constexpr double kDihedralEffect = -0.12;     // Cl per radian of sideslip
constexpr double kRollDamping = -0.50;        // Cl per unit p b / 2V
constexpr double kRollFromYawRate = 0.12;     // Cl per unit r b / 2V
constexpr double kAileronRoll = 0.15;         // Cl per radian of right aileron
constexpr double kWeathercock = 0.07;         // Cn per radian of sideslip
constexpr double kYawDamping = -0.12;         // Cn per unit r b / 2V
constexpr double kYawFromRollRate = -0.05;    // Cn per unit p b / 2V
constexpr double kAdverseYaw = -0.012;        // Cn per radian of right aileron (the nose swings left)
constexpr double kRudderYaw = -0.07;          // Cn per radian of rudder (positive: nose left)

// Control travel at full deflection (16384 in the simulator's units).
constexpr double kElevatorTravel = 0.35;      // rad, 20 degrees
constexpr double kAileronTravel = 0.30;       // rad, 17 degrees
constexpr double kRudderTravel = 0.35;        // rad, 20 degrees
constexpr double kTrimTravel = 0.12;          // rad of elevator that full trim is worth

// Propellers: thrust = efficiency x shaft power / airspeed, up to the static
// thrust the power gives standing still.
constexpr double kPropellerEfficiency = 0.82;
constexpr double kStaticThrustPerWatt = 0.0143;   // N/W: 12.8 kN from 1,200 hp
constexpr double kEngineOffset = 5.6;         // m, each nacelle from the centre line

// Undercarriage: two main wheels ahead of the centre of gravity, a tail
// wheel far behind, so the aircraft sits tail down at about 11 degrees.
struct Wheel {
    double x, y, z;        // m, body axes, the tyre's lowest point with the leg extended
    double stiffness;      // N/m
    double damping;        // N s/m
    bool braked;
    bool steered;
};
constexpr Wheel kWheels[3] = {
    {1.00, -2.90, 2.30, 400000, 60000, true, false},   // left main
    {1.00, 2.90, 2.30, 400000, 60000, true, false},    // right main
    {-12.50, 0.00, -0.32, 100000, 15000, false, true}, // tail wheel
};
constexpr double kRollingFriction = 0.025;    // tyres on concrete
constexpr double kBrakingFriction = 0.45;     // full brakes on a dry runway
constexpr double kSideFriction = 0.70;        // the most a tyre holds sideways
constexpr double kCreepSpeed = 0.3;           // m/s over which friction builds up (slow creep is smooth)
constexpr double kTailWheelSteering = 0.35;   // rad at full rudder, 20 degrees

// Warnings and limits.
constexpr double kStallWarningMargin = 0.035; // rad below the stall angle (2 degrees) the warning sounds
constexpr double kFastestTrueAirspeed = 180;  // m/s (350 kt): a state set faster is taken as this

}  // namespace host::flight::airliner
