// Fuzz target: the navaid reader, plain and gzip. Whatever the bytes, reading
// ends, a broken gzip stream gives no text, and every station kept is well
// formed: on the Earth, a range not below 0, a frequency above 0 (markers
// none), a glideslope with an angle.
// fuzz sources: host/sim/radio/navaid_file.cpp host/base/*.cpp
// fuzz libraries: z
// fuzz seeds: data/navaids/*.dat
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/sim/radio/navaid_file.h"

namespace {

void require(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::Log quiet([](host::Severity, const std::string&) {});
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string plain;
    if (host::radio::looksGzipped(bytes)) {
        std::string why;
        if (!host::radio::gunzip(bytes, plain, why)) {
            require(plain.empty() && !why.empty());
            return 0;
        }
        bytes = plain;
    }
    std::vector<host::radio::Navaid> stations;
    const auto result = host::radio::parseNavaids(bytes, "fuzz.dat", quiet, stations);
    require(result.accepted || stations.empty());
    require(result.badLines >= 0);
    for (const host::radio::Navaid& n : stations) {
        require(std::fabs(n.latitude) <= 90 && std::fabs(n.longitude) <= 180);
        require(std::isfinite(n.elevationFt) && n.rangeNm >= 0 && std::isfinite(n.rangeNm));
        require(host::radio::isMarker(n.kind) ? n.frequency == 0 : n.frequency > 0);
        require(n.kind != host::radio::NavaidKind::Glideslope || (n.glideslopeAngle > 0 && n.glideslopeAngle < 90));
        require(!n.name.empty());
    }
    return 0;
}
