// The packet FlightGear sends panelhost: one line of text a packet, its
// fields in the order of the protocol file data/flightgear/Protocol/panelhost.xml
// (FlightGear's generic protocol), each field a property of FlightGear's.
// parsePacket() takes a packet whole or not at all; a field outside its range
// (or not a number: NaN, infinity) is marked refused and only its readings
// are lost.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace host::flightgear {

// The word the first field starts with: this layout's name and version.
inline constexpr std::string_view kPacketWord = "panelhost1 ";
// No packet of this layout is longer; a longer datagram is dropped.
inline constexpr size_t kLongestPacket = 2048;

enum Field : int {
    fTime,
    fLatitude,
    fLongitude,
    fAltitude,
    fAltimeterSetting,
    fPitch,
    fBank,
    fTrueHeading,
    fMagneticHeading,
    fGyroHeading,
    fGyroOffset,
    fTrack,
    fAirspeed,
    fGroundSpeed,
    fVerticalSpeed,
    fYawRate,
    fSideForce,
    fGLoad,
    fStallWarning,
    fEngine1Rpm,
    fEngine1Manifold,
    fEngine1FuelFlow,
    fEngine1Egt,
    fEngine2Rpm,
    fEngine2Manifold,
    fEngine2FuelFlow,
    fTank1,
    fTank2,
    fTank3,
    fTank4,
    fTank1Fraction,
    fGear1,
    fGear2,
    fGear3,
    fFlaps,
    fComFrequency,
    fNav1Frequency,
    fNav2Frequency,
    fAdfFrequency,
    fTransponderCode,
    fNav1Course,
    fNav1Deviation,
    fNav1Glideslope,
    fNav1InRange,
    fNav1To,
    fNav1From,
    fNav1HasGlideslope,
    fNav1GlideslopeInRange,
    fNav2Course,
    fNav2Deviation,
    fNav2InRange,
    fNav2To,
    fNav2From,
    fDmeDistance,
    fDmeInRange,
    fAdfBearing,
    fAdfInRange,
    fOuterMarker,
    fMiddleMarker,
    fInnerMarker,
    fTimeOfDay,
    kFieldCount
};

enum class Kind { Number, Whole, Flag };   // a flag is 0 or 1

struct FieldInfo {
    const char* name;
    const char* node;      // FlightGear's property
    Kind kind;
    double lowest, highest;
    bool angle = false;    // degrees: compared round the circle
};

// The fields in packet order, indexed by Field.
const std::array<FieldInfo, kFieldCount>& fields();

struct Sample {
    std::array<double, kFieldCount> value{};
    std::array<bool, kFieldCount> good{};   // false: refused (out of range, NaN)
    int refused = 0;                         // how many fields were refused
};

enum class PacketFault {
    None,
    NotOurs,      // does not start with kPacketWord: another program's packet
    Short,        // fewer fields than the layout has
    Long,         // more fields, or more than kLongestPacket bytes
    Malformed,    // a field that is not a number of its kind, or no line end
};

// Reads one datagram. On PacketFault::None `out` holds every field, each good
// or refused; on a fault `out` is left as it was and `badField` names the
// field at fault (Malformed) or -1.
PacketFault parsePacket(std::string_view packet, Sample& out, int& badField);

}  // namespace host::flightgear
