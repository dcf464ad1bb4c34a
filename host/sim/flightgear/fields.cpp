/*
 * Holds the table that describes each field of FlightGear's packet and turns one datagram into a
 * Sample by walking that table. parsePacket() checks size, opening word and line end first, then
 * cuts the rest at its commas, has readField() convert each piece by the table's kind and compares
 * the result with the table's range. Text that cannot be converted fails the packet, while a
 * number outside its range only marks its own field. The caller's sample is written at the very
 * end, once everything has been read.
 */
#include "host/sim/flightgear/fields.h"

#include <charconv>
#include <cmath>

namespace host::flightgear {

// Built on the first call and shared afterwards. The rows must stay in the order of enum Field,
// because both the packet's position and the enum index into them: a row moved here alone would
// put one property's value under another's name without any error. A row left out would shift
// those after it and leave an empty one at the end. Both limits are inclusive, and headings allow
// -360 to 720, so a value a turn off the usual circle is still accepted.
const std::array<FieldInfo, kFieldCount>& fields() {
    static const std::array<FieldInfo, kFieldCount> all = {{
        {"time", "/sim/time/elapsed-sec", Kind::Number, 0, 1e9},
        {"latitude", "/position/latitude-deg", Kind::Number, -90, 90},
        {"longitude", "/position/longitude-deg", Kind::Number, -180, 180},
        {"altitude", "/instrumentation/altimeter/indicated-altitude-ft", Kind::Number, -2000, 100000},
        {"altimeter_setting", "/instrumentation/altimeter/setting-inhg", Kind::Number, 25, 35},
        {"pitch", "/orientation/pitch-deg", Kind::Number, -90, 90},
        {"bank", "/orientation/roll-deg", Kind::Number, -180, 180, true},
        {"true_heading", "/orientation/heading-deg", Kind::Number, -360, 720, true},
        {"magnetic_heading", "/orientation/heading-magnetic-deg", Kind::Number, -360, 720, true},
        {"gyro_heading", "/instrumentation/heading-indicator/indicated-heading-deg", Kind::Number, -360, 720, true},
        {"gyro_offset", "/instrumentation/heading-indicator/offset-deg", Kind::Number, -360, 360, true},
        {"track", "/orientation/track-deg", Kind::Number, -360, 720, true},
        {"airspeed", "/velocities/airspeed-kt", Kind::Number, -100, 2000},
        {"ground_speed", "/velocities/groundspeed-kt", Kind::Number, 0, 5000},
        {"vertical_speed", "/velocities/vertical-speed-fps", Kind::Number, -1000, 1000},
        {"yaw_rate", "/orientation/yaw-rate-degps", Kind::Number, -360, 360},
        {"side_force", "/accelerations/pilot/y-accel-fps_sec", Kind::Number, -500, 500},
        {"g_load", "/accelerations/pilot-g", Kind::Number, -20, 20},
        {"stall_warning", "/sim/alarms/stall-warning", Kind::Flag, 0, 1},
        {"engine1_rpm", "/engines/engine[0]/rpm", Kind::Number, 0, 10000},
        {"engine1_manifold", "/engines/engine[0]/mp-osi", Kind::Number, 0, 100},
        {"engine1_fuel_flow", "/engines/engine[0]/fuel-flow-gph", Kind::Number, 0, 1000},
        {"engine1_egt", "/engines/engine[0]/egt-degf", Kind::Number, -100, 3000},
        {"engine2_rpm", "/engines/engine[1]/rpm", Kind::Number, 0, 10000},
        {"engine2_manifold", "/engines/engine[1]/mp-osi", Kind::Number, 0, 100},
        {"engine2_fuel_flow", "/engines/engine[1]/fuel-flow-gph", Kind::Number, 0, 1000},
        {"tank1", "/consumables/fuel/tank[0]/level-gal_us", Kind::Number, 0, 10000},
        {"tank2", "/consumables/fuel/tank[1]/level-gal_us", Kind::Number, 0, 10000},
        {"tank3", "/consumables/fuel/tank[2]/level-gal_us", Kind::Number, 0, 10000},
        {"tank4", "/consumables/fuel/tank[3]/level-gal_us", Kind::Number, 0, 10000},
        {"tank1_fraction", "/consumables/fuel/tank[0]/level-norm", Kind::Number, 0, 1},
        {"gear1", "/gear/gear[0]/position-norm", Kind::Number, 0, 1},
        {"gear2", "/gear/gear[1]/position-norm", Kind::Number, 0, 1},
        {"gear3", "/gear/gear[2]/position-norm", Kind::Number, 0, 1},
        {"flaps", "/surface-positions/flap-pos-norm", Kind::Number, 0, 1},
        {"com_frequency", "/instrumentation/comm[0]/frequencies/selected-mhz", Kind::Number, 118, 136.975},
        {"nav1_frequency", "/instrumentation/nav[0]/frequencies/selected-mhz", Kind::Number, 108, 117.95},
        {"nav2_frequency", "/instrumentation/nav[1]/frequencies/selected-mhz", Kind::Number, 108, 117.95},
        {"adf_frequency", "/instrumentation/adf[0]/frequencies/selected-khz", Kind::Number, 100, 999},
        {"transponder_code", "/instrumentation/transponder/id-code", Kind::Whole, 0, 7777},
        {"nav1_course", "/instrumentation/nav[0]/radials/selected-deg", Kind::Number, -360, 720, true},
        {"nav1_deviation", "/instrumentation/nav[0]/heading-needle-deflection-norm", Kind::Number, -1, 1},
        {"nav1_glideslope", "/instrumentation/nav[0]/gs-needle-deflection-norm", Kind::Number, -1, 1},
        {"nav1_in_range", "/instrumentation/nav[0]/in-range", Kind::Flag, 0, 1},
        {"nav1_to", "/instrumentation/nav[0]/to-flag", Kind::Flag, 0, 1},
        {"nav1_from", "/instrumentation/nav[0]/from-flag", Kind::Flag, 0, 1},
        {"nav1_has_glideslope", "/instrumentation/nav[0]/has-gs", Kind::Flag, 0, 1},
        {"nav1_glideslope_in_range", "/instrumentation/nav[0]/gs-in-range", Kind::Flag, 0, 1},
        {"nav2_course", "/instrumentation/nav[1]/radials/selected-deg", Kind::Number, -360, 720, true},
        {"nav2_deviation", "/instrumentation/nav[1]/heading-needle-deflection-norm", Kind::Number, -1, 1},
        {"nav2_in_range", "/instrumentation/nav[1]/in-range", Kind::Flag, 0, 1},
        {"nav2_to", "/instrumentation/nav[1]/to-flag", Kind::Flag, 0, 1},
        {"nav2_from", "/instrumentation/nav[1]/from-flag", Kind::Flag, 0, 1},
        {"dme_distance", "/instrumentation/dme/indicated-distance-nm", Kind::Number, 0, 500},
        {"dme_in_range", "/instrumentation/dme/in-range", Kind::Flag, 0, 1},
        {"adf_bearing", "/instrumentation/adf[0]/indicated-bearing-deg", Kind::Number, -360, 720, true},
        {"adf_in_range", "/instrumentation/adf[0]/in-range", Kind::Flag, 0, 1},
        {"outer_marker", "/instrumentation/marker-beacon/outer", Kind::Flag, 0, 1},
        {"middle_marker", "/instrumentation/marker-beacon/middle", Kind::Flag, 0, 1},
        {"inner_marker", "/instrumentation/marker-beacon/inner", Kind::Flag, 0, 1},
        {"time_of_day", "/sim/time/local-day-seconds", Kind::Number, 0, 86400},
    }};
    return all;
}

namespace {

// One field's text as a number of its kind. A number FlightGear cannot have
// written (text after it, an empty field) is malformed; a NaN or a value out
// of range is a number, refused later.
bool readField(std::string_view text, Kind kind, double& out) {
    // An empty piece comes from two commas in a row or from nothing after the last comma.
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    if (kind == Kind::Number) {
        // The whole piece has to be used up: "12.5x" stops at the x and fails, and so does a
        // leading space or plus sign. "nan" and "inf" do convert and are left for the range check,
        // but a number too large for a double, such as 1e400, is an error here and fails the
        // packet.
        auto [ptr, ec] = std::from_chars(text.data(), end, out);
        return ec == std::errc() && ptr == end;
    }
    // Whole numbers and flags take digits only, with an optional minus: "1.0" stops at the point
    // and fails. A flag of "2" is read without complaint and then refused by its range of 0 to 1.
    // Leading zeros are dropped, so a code of "0021" becomes 21.
    long long whole = 0;
    auto [ptr, ec] = std::from_chars(text.data(), end, whole);
    if (ec != std::errc() || ptr != end) return false;
    out = double(whole);
    return true;
}

}  // namespace

PacketFault parsePacket(std::string_view packet, Sample& out, int& badField) {
    badField = -1;
    // The same limit the feed applies to the datagram's length, kept here so that the function
    // holds to it for any caller.
    if (packet.size() > kLongestPacket) return PacketFault::Long;
    // substr() cuts to what is there, so an empty or very short packet simply compares unequal.
    // Past this line the packet is not empty, which back() below needs.
    if (packet.substr(0, kPacketWord.size()) != kPacketWord) return PacketFault::NotOurs;
    if (packet.back() != '\n') return PacketFault::Malformed;
    // The opening word ends in a space and the packet in a line end, so the packet is at least one
    // byte longer than the word and the subtraction cannot wrap. Only the "\n" is taken off; a
    // "\r" before it would stay in the last field and make it malformed.
    std::string_view rest = packet.substr(kPacketWord.size(), packet.size() - kPacketWord.size() - 1);
    Sample sample;
    const auto& table = fields();
    for (int i = 0; i < kFieldCount; ++i) {
        const size_t comma = rest.find(',');
        const bool last = comma == std::string_view::npos;
        // The number of fields is checked as the commas are found. For "1,2,3" the first two are
        // read, and the third has no comma after it while more fields are due, so the packet is
        // short. A comma after the final field makes it long. A bad field earlier in the line is
        // reported before either.
        if (last && i + 1 < kFieldCount) return PacketFault::Short;
        if (!last && i + 1 == kFieldCount) return PacketFault::Long;
        double value = 0;
        // Without a comma substr() takes all that is left, which is the last field.
        if (!readField(rest.substr(0, comma), table[size_t(i)].kind, value)) {
            badField = i;
            return PacketFault::Malformed;
        }
        // Written so that NaN fails: both comparisons are false for it. Infinity falls outside
        // every range in the table. A latitude of 90 is good, 91 is refused.
        const bool inRange = value >= table[size_t(i)].lowest && value <= table[size_t(i)].highest;
        // Stored even when refused, so that the feed's warning can show what was sent; readers
        // have to look at `good` first.
        sample.value[size_t(i)] = value;
        sample.good[size_t(i)] = inRange;
        if (!inRange) ++sample.refused;
        rest = last ? std::string_view() : rest.substr(comma + 1);
    }
    // The only write to `out`, so a fault found at any field leaves the caller's sample untouched.
    out = sample;
    return PacketFault::None;
}

}  // namespace host::flightgear
