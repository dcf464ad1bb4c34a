// One radio navigation station as the receivers use it: an NDB, a VOR, the
// localizer, glideslope and markers of an instrument landing system, or a
// DME. Stations come from a navaid file (navaid_file.h).
#pragma once

#include <cstdint>
#include <string>

namespace host::radio {

// The row codes of the navaid file, one a kind of station.
enum class NavaidKind : uint8_t {
    Ndb = 2,
    Vor = 3,               // VOR, VOR-DME and VORTAC (the VOR part)
    Localizer = 4,         // the localizer of an ILS
    LocalizerOnly = 5,     // a localizer approach without glideslope (LDA, SDF, LOC)
    Glideslope = 6,
    OuterMarker = 7,
    MiddleMarker = 8,
    InnerMarker = 9,
    Dme = 12,              // paired with a VOR or an ILS: its distance is measured from here
    StandaloneDme = 13,
};

struct Navaid {
    NavaidKind kind = NavaidKind::Ndb;
    double latitude = 0;       // degrees, north positive
    double longitude = 0;      // degrees, east positive
    double elevationFt = 0;    // feet above mean sea level
    // NDB: kilohertz. VOR, localizer, glideslope and DME: megahertz x 100
    // (11680 is 116.80 MHz). Markers: 0.
    int32_t frequency = 0;
    double rangeNm = 0;        // nominal reception range; markers 0 (their cone limits them)
    // VOR: the magnetic variation its radials are slaved to, degrees, east positive.
    double variation = 0;
    // Localizer, glideslope and marker: the course they serve, true degrees.
    double course = 0;
    // Glideslope: its angle above the horizontal, degrees.
    double glideslopeAngle = 0;
    // Localizer: the angle from full left to full right deflection, degrees.
    double courseWidth = 0;
    // DME: subtracted from the measured distance, nautical miles.
    double biasNm = 0;
    std::string ident;         // "OAK"; "----" for markers
    std::string name;          // "OAKLAND VORTAC", "KOAK 29  ILS-cat-III"
};

inline bool isMarker(NavaidKind k) {
    return k == NavaidKind::OuterMarker || k == NavaidKind::MiddleMarker || k == NavaidKind::InnerMarker;
}
inline bool isLocalizer(NavaidKind k) { return k == NavaidKind::Localizer || k == NavaidKind::LocalizerOnly; }
inline bool isDme(NavaidKind k) { return k == NavaidKind::Dme || k == NavaidKind::StandaloneDme; }

}  // namespace host::radio
