#include "host/sim/radio/navaid_index.h"

#include <algorithm>
#include <cmath>

namespace host::radio {

namespace {

// A localizer's course is as wide as makes the deflection full scale 350 ft
// either side of the centreline at the runway threshold, and 3 to 6 degrees
// in all. The threshold lies about 1,000 ft before the glideslope antenna,
// which stands beside the touchdown zone; a localizer without a glideslope
// within 3 nm gets the common 5 degrees.
constexpr double kHalfWidthAtThresholdFt = 350.0;
constexpr double kThresholdBeforeGlideslopeFt = 1000.0;
constexpr double kNarrowest = 3.0, kWidest = 6.0, kWithoutGlideslope = 5.0;
constexpr double kGlideslopeSearchNm = 3.0;

double courseWidthFor(double localizerToThresholdFt) {
    const double width = 2.0 * degrees(std::atan(kHalfWidthAtThresholdFt / localizerToThresholdFt));
    return std::clamp(width, kNarrowest, kWidest);
}

}  // namespace

Band bandOf(NavaidKind kind) {
    switch (kind) {
        case NavaidKind::Ndb: return Band::Ndb;
        case NavaidKind::Glideslope: return Band::Glideslope;
        case NavaidKind::Dme:
        case NavaidKind::StandaloneDme: return Band::Dme;
        case NavaidKind::OuterMarker:
        case NavaidKind::MiddleMarker:
        case NavaidKind::InnerMarker: return Band::Marker;
        case NavaidKind::Vor:
        case NavaidKind::Localizer:
        case NavaidKind::LocalizerOnly: break;
    }
    return Band::Nav;   // AllVors is a second entry of the VORs, never a station's own band
}

int NavaidIndex::latCell(double latitude) { return std::clamp(int(std::floor(latitude + 90.0)), 0, 179); }

int NavaidIndex::lonCell(double longitude) { return ((int(std::floor(longitude + 180.0)) % 360) + 360) % 360; }

uint64_t NavaidIndex::key(Band band, int32_t frequency, int lat, int lon) {
    return ((uint64_t(band) << 40 | uint64_t(uint32_t(frequency))) * 180u + uint64_t(lat)) * 360u + uint64_t(lon);
}

NavaidIndex::NavaidIndex(std::vector<Navaid> stations) : stations_(std::move(stations)) {
    cells_.reserve(stations_.size());
    for (size_t i = 0; i < stations_.size(); ++i) {
        const Navaid& n = stations_[i];
        const Band band = bandOf(n.kind);
        cells_[key(band, n.frequency, latCell(n.latitude), lonCell(n.longitude))].push_back(int(i));
        double& r = reach_[key(band, n.frequency, 0, 0)];
        r = std::max(r, n.rangeNm);
        if (n.kind == NavaidKind::Vor) {
            cells_[key(Band::AllVors, 0, latCell(n.latitude), lonCell(n.longitude))].push_back(int(i));
        }
    }
    for (Navaid& n : stations_) {
        if (!isLocalizer(n.kind)) continue;
        const GeoPoint at{n.latitude, n.longitude};
        const int gs = nearest(Band::Glideslope, n.frequency, at, kGlideslopeSearchNm,
                               [](const Navaid&, double d) { return d <= kGlideslopeSearchNm; });
        n.courseWidth = gs < 0 ? kWithoutGlideslope
                               : courseWidthFor(distanceNm(at, {stations_[size_t(gs)].latitude,
                                                                stations_[size_t(gs)].longitude}) * kFeetPerNm +
                                                kThresholdBeforeGlideslopeFt);
    }
}

double NavaidIndex::reach(Band band, int32_t frequency) const {
    const auto it = reach_.find(key(band, frequency, 0, 0));
    return it == reach_.end() ? 0.0 : it->second;
}

}  // namespace host::radio
