// Fuzz target: the scenario reader, and the player on what it reads. Whatever
// the text, reading ends with actions in time order, every time and duration
// within the longest run; playing them on a simulation with a stand-in stage
// ends too.
// fuzz sources: host/scenario/*.cpp host/sim/*.cpp host/sim/*/*.cpp host/base/*.cpp
// fuzz libraries: z
// fuzz seeds: scenarios/*.scn
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/scenario/scenario.h"
#include "host/sim/simulation.h"

namespace {

void require(bool condition) {
    if (!condition) __builtin_trap();
}

// Takes every gauge whose name is one letter; does nothing with the events.
struct Stage : host::ScenarioStage {
    int findGauge(const std::string& name, std::string& why) override {
        if (name.size() == 1) return name[0];
        why = "no such gauge";
        return -1;
    }
    void press(int, double, double, host::MouseButton, double) override { ++events; }
    void move(int, double, double, double) override { ++events; }
    void release(double) override { ++events; }
    void setNight(bool) override { ++events; }
    void snapshot(const std::string& file, int) override { require(!file.empty()); }
    int events = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::Log quiet([](host::Severity, const std::string&) {});
    host::Scenario scenario;
    host::parseScenario(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.scn", quiet, scenario);
    for (size_t i = 0; i < scenario.actions.size(); ++i) {
        const host::ScenarioAction& a = scenario.actions[i];
        require(i == 0 || scenario.actions[i - 1].time <= a.time);
        require(a.time >= 0 && a.time <= host::kScenarioLongest);
        require(a.duration >= 0 && a.duration <= host::kScenarioLongest);
    }

    // Frames at each action's time, a few between, and one at the end.
    host::Simulation sim(quiet);
    Stage stage;
    host::ScenarioPlayer player(scenario, sim, stage, quiet);
    player.bind();
    size_t frames = 0;
    for (const host::ScenarioAction& a : scenario.actions) {
        if (++frames > 256) break;
        for (double t : {a.time, a.time + a.duration / 2}) {
            player.beforeFrame(t);
            player.afterFrame(t);
        }
    }
    player.beforeFrame(scenario.end() + 1);
    player.afterFrame(scenario.end() + 1);
    require(frames > 256 || player.pending() == 0);
    return 0;
}
