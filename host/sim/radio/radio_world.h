// The radio world of the simulation: the stations of a navaid file and what
// the aircraft's receivers make of them. Every frame step() reads where the
// aircraft is (latitude, longitude, altitude, true heading, ground track and
// ground speed from the variable table) and what the receivers are tuned to
// (the NAV1, NAV2 and ADF frequencies in BCD, the OBS courses), finds each
// receiver's station, and writes the readings to the variables the
// navigation indicators show (host/sim/variables_navigation.cpp gives their
// units).
//
// Each receiver takes the nearest station on its frequency that it can hear
// (in range and above the line of sight). Finding it goes through the
// spatial index; it is done again when the frequency changes or the aircraft
// has gone 1 nm or 500 ft since the last search (0.1 nm or 50 ft while the
// receiver hears nothing), and every frame in between
// the tuned station's readings are computed afresh (their flags come into
// view as soon as the station is lost).
//
// Which receiver feeds which window: the DME's NAUT. MILES window reads the
// DME on NAV1's frequency and its DISTANCE window the one on NAV2's (their
// red bars in view while there is no reply); the RMI's NAV needle points to
// NAV2's station; the ADF and RMI needles park at 90 (the right wingtip)
// while nothing is heard; the RMI card turns with the true heading less the
// nearest VOR's variation.
#pragma once

#include <cstdint>
#include <vector>

#include "host/sim/radio/navaid_index.h"
#include "host/sim/radio/receivers.h"

namespace host {
class VariableTable;
}

namespace host::radio {

// What the DME's DISTANCE window shows, chosen on its mode knob.
enum class DmeMode { VorDme, Rnav };

class RadioWorld {
public:
    // Replaces the stations (none: every receiver flagged).
    void load(std::vector<Navaid> stations);
    const NavaidIndex& navaids() const { return navaids_; }

    // One frame: the readings from the variables, written back to them.
    // A reading is written when it changes, so a variable set by hand (as a
    // scenario without a flight path sets a needle) keeps its value until
    // the receiver's reading moves. Without stations nothing is written, and
    // every flag stays in view as the variables start.
    void step(VariableTable& variables);

    // The DME mode knob: VOR/DME shows NAV2's DME distance in the DISTANCE
    // window, R NAV the minutes to that station at the DME's ground speed.
    void setDmeMode(DmeMode mode) { dmeMode_ = mode; }
    DmeMode dmeMode() const { return dmeMode_; }
    // The marker receiver's sensitivity: HI (at the start, as the panel's
    // lever stands) or LO; one toggle event switches between them.
    void toggleMarkerSensitivity() { markerHigh_ = !markerHigh_; }
    bool markerHigh() const { return markerHigh_; }

    // The readings of the last step, for inspection and tests. A station
    // index is -1 when the receiver has none.
    struct Nav {
        int station = -1, glideslopeStation = -1, dmeStation = -1;
        NavReading reading;
        GlideslopeReading glideslope;
        DmeReading dme;
    };
    const Nav& nav(int receiver) const { return nav_[receiver == 2 ? 1 : 0]; }
    int adfStation() const { return adf_.station; }
    int marker() const { return marker_; }              // 0 none, 1 outer, 2 middle, 3 inner
    double magneticVariation() const { return variation_; }

private:
    // One receiver's search: what it last looked for and where, and what it found.
    struct Search {
        int32_t frequency = -1;
        GeoPoint at;
        double altitudeFt = 0;
        int station = -1;
    };
    int tune(Search& s, Band band, int32_t frequency, const Aircraft& aircraft);
    void refreshNearby(const Aircraft& aircraft);
    void readNav(Nav& nav, Search searches[3], int32_t frequency, double course, const Aircraft& aircraft);
    void publish(VariableTable& variables, int32_t id, double value);

    NavaidIndex navaids_;
    DmeMode dmeMode_ = DmeMode::VorDme;
    bool markerHigh_ = true;

    Search navSearch_[2][3];   // per NAV receiver: VOR or localizer, glideslope, DME
    Search adf_;
    Nav nav_[2];
    // Markers near the aircraft and the local variation, found again every 1 nm.
    bool nearbyFound_ = false;
    GeoPoint nearbyAt_;
    double nearbyAltitudeFt_ = 0;
    std::vector<int> nearbyMarkers_;
    int marker_ = 0;
    double variation_ = 0;
    // What step() last wrote to each variable.
    struct Written {
        int32_t id;
        double value;
    };
    std::vector<Written> written_;
};

// Frequencies as the radio stack holds them in binary-coded decimal: a NAV
// frequency without its leading 1 (0x0870 is 108.70 MHz) to MHz x 100
// (10870); an ADF frequency (0x0362 is 362 kHz) to kHz, with 1000 added when
// the extended part says so (above 255). -1 for a digit above 9.
int32_t navFrequencyFromBcd(uint32_t bcd);
int32_t adfFrequencyFromBcd(uint32_t bcd, uint32_t extendedPart);

}  // namespace host::radio
