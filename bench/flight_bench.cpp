// The flight model: one fixed step (target under 5 us), and a whole
// simulated hour of trimmed cruise in frames of 1/30 s (target under 2 s),
// the controls stirred a little so the model does its whole work.
#include <benchmark/benchmark.h>

#include "host/sim/flight/flight_model.h"

namespace {

using namespace host::flight;

struct Cruise {
    double speed = 76.0;   // m/s, about 148 kt true
    double altitude = 1524;
    Trim trim = *trimLevelFlight(speed, altitude, 0, 0);
    Controls controls() const {
        Controls c;
        c.elevator = trim.elevator;
        c.gear = 0;
        c.power[0] = c.power[1] = trim.power;
        return c;
    }
};

void FlightModelStep(benchmark::State& state) {
    const Cruise cruise;
    FlightModel model;
    model.place(trimmedState(cruise.trim, cruise.speed, cruise.altitude));
    Controls c = cruise.controls();
    int i = 0;
    for (auto _ : state) {
        c.aileron = (++i % 200 < 100) ? 0.01 : -0.01;
        model.step(c, 1.0 / kStepRate);
        benchmark::DoNotOptimize(model.state().altitude);
    }
}
BENCHMARK(FlightModelStep);

void FlightModelHour(benchmark::State& state) {
    const Cruise cruise;
    for (auto _ : state) {
        FlightModel model;
        model.place(trimmedState(cruise.trim, cruise.speed, cruise.altitude));
        Controls c = cruise.controls();
        for (int frame = 0; frame < 3600 * 30; ++frame) {
            c.aileron = (frame % 600 < 300) ? 0.005 : -0.005;
            model.advance(c, 1.0 / 30);
        }
        benchmark::DoNotOptimize(model.state().altitude);
    }
}
BENCHMARK(FlightModelHour)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
