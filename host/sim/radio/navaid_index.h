// The stations of a navaid file, indexed for the receivers: a station is
// found by what it sends on (its band and frequency) and where it is, in a
// grid of one-degree cells, so that retuning looks only at the few stations
// on that frequency within reach rather than at all of them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "host/sim/radio/earth.h"
#include "host/sim/radio/navaid.h"

namespace host::radio {

// What a receiver listens to: the NAV receiver's VORs and localizers, the
// glideslope receiver, the DME, the ADF and the marker receiver. AllVors
// holds every VOR once more under frequency 0, for the local magnetic
// variation (the nearest VOR's, whatever it sends on).
enum class Band : uint8_t { Nav, Glideslope, Dme, Ndb, Marker, AllVors };
Band bandOf(NavaidKind kind);

class NavaidIndex {
public:
    NavaidIndex() = default;
    // Takes the stations and indexes them. A localizer's course width comes
    // from the distance to its runway threshold, found through its
    // glideslope (see courseWidthFor in the source).
    explicit NavaidIndex(std::vector<Navaid> stations);

    const std::vector<Navaid>& stations() const { return stations_; }
    const Navaid& operator[](int i) const { return stations_[size_t(i)]; }
    bool empty() const { return stations_.empty(); }

    // The farthest any station of this band and frequency reaches, nm; 0 when
    // there is none.
    double reach(Band band, int32_t frequency) const;

    // Calls f(index) for each station of the band and frequency (0 for
    // markers) whose cell lies within `radiusNm` of `at`; a station farther
    // away may be passed too, a nearer one never left out.
    template <class F>
    void forEachNear(Band band, int32_t frequency, GeoPoint at, double radiusNm, F&& f) const;

    // The station nearest to `at` among those near it that `usable` accepts;
    // -1 when there is none.
    template <class P>
    int nearest(Band band, int32_t frequency, GeoPoint at, double radiusNm, P&& usable) const;

private:
    static uint64_t key(Band band, int32_t frequency, int latCell, int lonCell);
    static int latCell(double latitude);
    static int lonCell(double longitude);

    std::vector<Navaid> stations_;
    std::unordered_map<uint64_t, std::vector<int>> cells_;
    std::unordered_map<uint64_t, double> reach_;   // by key(band, frequency, 0, 0)
};

template <class F>
void NavaidIndex::forEachNear(Band band, int32_t frequency, GeoPoint at, double radiusNm, F&& f) const {
    if (cells_.empty()) return;
    const double latSpan = radiusNm / 60.0 + 1.0;
    const int south = latCell(std::max(-90.0, at.latitude - latSpan));
    const int north = latCell(std::min(90.0, at.latitude + latSpan));
    // Longitude cells narrow toward the poles; near one, every cell of the row.
    const double coldest = std::min(89.0, std::fabs(at.latitude) + latSpan);
    const double lonSpan = radiusNm / (60.0 * std::cos(radians(coldest))) + 1.0;
    const int lonCells = lonSpan >= 180.0 ? 360 : 2 * int(std::ceil(lonSpan)) + 1;
    const int west = lonSpan >= 180.0 ? 0 : lonCell(at.longitude) - int(std::ceil(lonSpan));
    for (int lat = south; lat <= north; ++lat) {
        for (int i = 0; i < lonCells; ++i) {
            const int lon = ((west + i) % 360 + 360) % 360;
            const auto it = cells_.find(key(band, frequency, lat, lon));
            if (it == cells_.end()) continue;
            for (int index : it->second) f(index);
        }
    }
}

template <class P>
int NavaidIndex::nearest(Band band, int32_t frequency, GeoPoint at, double radiusNm, P&& usable) const {
    int best = -1;
    double bestDistance = 0;
    forEachNear(band, frequency, at, radiusNm, [&](int i) {
        const Navaid& n = stations_[size_t(i)];
        const double d = distanceNm(at, {n.latitude, n.longitude});
        if ((best < 0 || d < bestDistance) && usable(n, d)) {
            best = i;
            bestDistance = d;
        }
    });
    return best;
}

}  // namespace host::radio
