// The radio world at the size of the whole world's navaid file (about 27,000
// stations, gzip): loading it, retuning a receiver, and one frame of every
// receiver. The world file of FlightGear's data is used where it is
// installed; otherwise a synthetic one of the same make-up is written first.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <zlib.h>

#include "framework/ids.h"
#include "host/sim/radio/navaid_file.h"
#include "host/sim/simulation.h"

namespace {

constexpr const char* kInstalledWorld = "/usr/share/games/flightgear/Navaids/nav.dat.gz";

// A world of stations as the real file has them: per 1,000 about 160 NDBs,
// 150 VORs, 60 localizers with as many glideslopes, 100 markers and 230
// DMEs, spread over the inhabited latitudes; the Bay area's stations
// among them, so the frames below have an ILS to fly.
std::string syntheticWorld() {
    std::mt19937 random(810);
    std::uniform_real_distribution<double> latitude(-55, 70), longitude(-180, 180), unit(0, 1);
    std::string text = "I\n810 Version - synthetic world for the benchmark\n";
    char line[160];
    for (int i = 0; i < 26700; ++i) {
        const double lat = latitude(random), lon = longitude(random), pick = unit(random);
        const int vhf = 10800 + 5 * int(unit(random) * 200);        // 108.00 to 117.95
        const int ils = 10810 + 20 * int(unit(random) * 50);        // the odd tenths below 112
        if (pick < 0.16) {
            std::snprintf(line, sizeof line, "2 %.8f %.8f 0 %d 50 0.0 N%d NDB\n", lat, lon, 190 + int(unit(random) * 1500), i);
        } else if (pick < 0.31) {
            std::snprintf(line, sizeof line, "3 %.8f %.8f 100 %d 130 5.0 V%d VOR\n", lat, lon, vhf, i);
        } else if (pick < 0.37) {
            std::snprintf(line, sizeof line, "4 %.8f %.8f 10 %d 18 90.0 I%d ILS\n", lat, lon, ils, i);
        } else if (pick < 0.43) {
            std::snprintf(line, sizeof line, "6 %.8f %.8f 10 %d 10 300090.0 I%d GS\n", lat, lon, ils, i);
        } else if (pick < 0.53) {
            std::snprintf(line, sizeof line, "%d %.8f %.8f 10 0 0 90.0 ---- M%d\n", 7 + i % 3, lat, lon, i);
        } else {
            std::snprintf(line, sizeof line, "12 %.8f %.8f 100 %d 130 0.0 D%d DME\n", lat, lon, vhf, i);
        }
        text += line;
    }
    return text;
}

const std::string& worldFile() {
    static const std::string path = [] {
        std::error_code ec;
        if (std::filesystem::is_regular_file(kInstalledWorld, ec)) return std::string(kInstalledWorld);
        std::string text = syntheticWorld();
        std::FILE* bay = std::fopen(PANEL_SOURCE_DIR "/data/navaids/bay-area.dat", "rb");
        if (bay) {
            char buffer[4096];
            std::string stations;
            for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, bay)) > 0;) stations.append(buffer, n);
            std::fclose(bay);
            text += stations.substr(stations.find("\n2 "));   // its records, after its own header
        }
        const std::string out = (std::filesystem::temp_directory_path() / "radio_bench_world.dat.gz").string();
        gzFile z = gzopen(out.c_str(), "wb6");
        gzwrite(z, text.data(), unsigned(text.size()));
        gzclose(z);
        return out;
    }();
    return path;
}

std::vector<host::radio::Navaid> readWorld(benchmark::State& state) {
    host::Log quiet([](host::Severity, const std::string&) {});
    std::vector<host::radio::Navaid> stations;
    if (!host::radio::readNavaids(worldFile(), quiet, stations)) state.SkipWithError("the world file did not load");
    return stations;
}

// Reading the gzip file and indexing its stations, as a run starts.
void LoadWorld(benchmark::State& state) {
    size_t count = 0;
    for (auto _ : state) {
        host::Log quiet([](host::Severity, const std::string&) {});
        std::vector<host::radio::Navaid> stations;
        host::radio::readNavaids(worldFile(), quiet, stations);
        count = stations.size();
        host::radio::NavaidIndex index(std::move(stations));
        benchmark::DoNotOptimize(index.stations().data());
    }
    state.counters["stations"] = double(count);
}
BENCHMARK(LoadWorld)->Unit(benchmark::kMillisecond);

// A simulation 8 nm out on the KOAK 29 localizer, every receiver tuned.
struct Cockpit {
    host::Log log{[](host::Severity, const std::string&) {}};
    host::Simulation sim{log};
    explicit Cockpit(benchmark::State& state) {
        sim.radio().load(readWorld(state));
        auto& v = sim.variables();
        v.set(var::latitude, 37.6553);
        v.set(var::longitude, -122.1454);
        v.set(var::altitude, 2500);
        v.set(var::groundTrack, 310);
        v.set(var::trueHeading, 310);
        v.set(var::groundSpeed, 120);
        v.set(var::nav1Frequency, 0x0870);
        v.set(var::nav2Frequency, 0x1680);
        v.set(var::adfFrequency, 0x0335);
        sim.radio().step(v);
    }
};

// A NAV receiver retuned: the search for the nearest station it can hear on
// the new frequency (with its glideslope and DME), and that frame's readings.
void Retune(benchmark::State& state) {
    Cockpit c(state);
    auto& v = c.sim.variables();
    bool other = false;
    for (auto _ : state) {
        other = !other;
        v.set(var::nav2Frequency, other ? 0x1580 : 0x1680);
        c.sim.radio().step(v);
    }
}
BENCHMARK(Retune)->Unit(benchmark::kMicrosecond);

// One frame of every receiver, the aircraft moving at 120 knots at 18 frames
// a second (with the searches that the distance flown brings, spread out).
void AllReceiversOneFrame(benchmark::State& state) {
    Cockpit c(state);
    auto& v = c.sim.variables();
    double latitude = v.number(var::latitude), longitude = v.number(var::longitude);
    for (auto _ : state) {
        latitude += 0.0010 / 18 * 0.64;   // 120 knots on 310 true
        longitude -= 0.0010 / 18;
        if (latitude > 37.75) latitude = 37.6553, longitude = -122.1454;
        v.set(var::latitude, latitude);
        v.set(var::longitude, longitude);
        c.sim.radio().step(v);
    }
}
BENCHMARK(AllReceiversOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
