// The upper switch strip, loaded for real through the host core, with the
// sounds on the scripted backend and the shared block opened by the test as
// a second opener, so the test sees and sets what the switches keep.
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/shared_blocks.h"
#include "platform/sound_script.h"
#include "tests/support/loaded_gauge.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wave_reading.h"
#include "upper_panel_layout.h"

namespace {

using namespace upper_panel;
using Events = std::vector<std::pair<uint32_t, int32_t>>;

const std::string kName = "TALMIR-ZUNDA-Upper-2k2-v1s";

// Elements in tree order.
enum {
    Background, Bar, Magneto2, Magneto1, Pump2, Pump1, Mesh, Energize, Selector, Host363, Host364,
    Toggle3, Toggle2, Toggle1
};

// A point inside each click area, on the strip.
struct Point {
    int x, y;
};
constexpr Point kMagneto1Up = {670, 30}, kMagneto1Down = {690, 55}, kMagneto2Up = {790, 30},
                kMagneto2Down = {760, 55}, kBarDrop = {740, 25}, kBarLift = {740, 5}, kStarter1 = {715, 5},
                kStarter2 = {770, 5}, kToggle1Up = {345, 5}, kToggle1Down = {345, 30}, kToggle2Up = {385, 5},
                kToggle2Down = {385, 30}, kToggle3Up = {425, 10}, kToggle3Down = {425, 30},
                kHostSwitch364 = {850, 50}, kHostSwitch363 = {885, 50}, kSelectorUp = {830, 5},
                kSelectorCentre = {830, 15}, kSelectorDown = {830, 30}, kEnergizeUp = {857, 5},
                kEnergizeCentre = {857, 15}, kEnergizeDown = {857, 30}, kMeshUp = {887, 5}, kMeshCentre = {887, 15},
                kMeshDown = {887, 30}, kPump1Upper = {917, 10}, kPump1Lower = {917, 30}, kPump2Upper = {917, 50},
                kPump2Lower = {917, 70};

// The data bytes of a built wave, to tell which wave a play found.
std::vector<uint8_t> waveData(uint32_t number) {
    const auto bytes = sound_test::readFile(std::string(UPPER_ART_DIR) + "/wave_" + std::to_string(number) + ".wav");
    for (size_t i = 12; i + 8 <= bytes.size();) {
        uint32_t size = 0;
        std::memcpy(&size, &bytes[i + 4], 4);
        if (std::memcmp(&bytes[i], "data", 4) == 0) return {bytes.begin() + long(i + 8), bytes.begin() + long(i + 8 + size)};
        i += 8 + size + (size & 1);
    }
    return {};
}

// The test's own view of the magnetos' block.
MagnetoSwitchState* blockView() {
    SharedBlock* block = platformOpenSharedBlock(kMagnetoBlockName, sizeof(MagnetoSwitchState), nullptr);
    return static_cast<MagnetoSwitchState*>(platformMapSharedBlock(block));
}

class UpperPanel : public panel_test::GaugeTest {
protected:
    void SetUp() override {
        soundScriptBegin();
        block = blockView();
        ASSERT_NE(block, nullptr);
        *block = {};
        ASSERT_NE(load(gaugePath(kName)), nullptr) << firstLogLine();
        // Leave the switches to the clicks, unless a test syncs them.
        vars().set(var::engine1MagnetoSync, 0);
        vars().set(var::engine2MagnetoSync, 0);
        ASSERT_NE(install(kName), nullptr) << firstLogLine();
        frames(1);
    }
    void TearDown() override {
        platformUnmapSharedBlock(block);
        soundSelectBackend(SoundBackendNone);
    }

    // A click, then one frame; the key events it sent.
    Events press(Point p) {
        const size_t before = simulation.keyEvents().size();
        EXPECT_TRUE(click(p.x, p.y)) << p.x << "," << p.y;
        frames(1);
        return Events(simulation.keyEvents().begin() + long(before), simulation.keyEvents().end());
    }
    // The wave the last play found, by its bytes; 0 when nothing played.
    uint32_t lastWave() {
        const uint32_t plays = soundScriptPlayCount();
        if (plays == 0) return 0;
        const uint8_t* bytes = nullptr;
        const uint32_t size = soundScriptPlayedSamples(plays - 1, &bytes);
        for (uint32_t number : {kSwitchClickWave, kMagnetoClickWave, kWindUpWave, kPumpRunWave}) {
            const std::vector<uint8_t> data = waveData(number);
            if (data.size() == size && std::memcmp(data.data(), bytes, size) == 0) return number;
        }
        return 1;   // something else
    }
    int shown(int element) { return item(element).state; }
    double value(int index) { return element<IconElement>(index).source.value.number; }

    MagnetoSwitchState* block = nullptr;
};

TEST_F(UpperPanel, Records) {
    const GaugeHeader& header = *module->gauges().at(0);
    EXPECT_EQ(header.headerVersion, 610u);
    EXPECT_EQ(header.defaultWidth, 140u);
    EXPECT_EQ(gauge->width, 1023);
    EXPECT_EQ(gauge->height, 100);
    ASSERT_EQ(gauge->elements().size(), 14u);
    for (int i = 1; i < 14; ++i) EXPECT_EQ(gauge->elements()[size_t(i)].parent, i - 1) << i;
    EXPECT_EQ(element<StaticImageElement>(Background).header.imageFlags, uint32_t(ImageTransparent));
    struct Icon {
        int element, bitmap, x, y;
        uint32_t states;
        int32_t source;
        bool callback, failure;
    } icons[] = {
        {Bar, 2000, 734, -10, 2, 0, true, true},     {Magneto2, 1800, 752, 16, 4, 0, true, true},
        {Magneto1, 1600, 657, 14, 4, 0, true, true}, {Pump2, 5000, 907, 45, 2, 0, false, false},
        {Pump1, 5000, 907, 10, 2, 0, false, false},  {Mesh, 4800, 880, 10, 3, 0, false, false},
        {Energize, 4800, 853, 10, 3, 0, false, false}, {Selector, 4800, 826, 10, 3, 0, false, false},
        {Host363, 5200, 873, 45, 2, 363, false, false}, {Host364, 5200, 838, 45, 2, 364, false, false},
        {Toggle3, 4400, 410, 8, 2, 0, false, false}, {Toggle2, 4400, 372, 8, 2, 0, false, false},
        {Toggle1, 4600, 333, 8, 2, 0, false, false},
    };
    for (const Icon& c : icons) {
        SCOPED_TRACE(c.element);
        const auto& icon = element<IconElement>(c.element);
        EXPECT_EQ(icon.header.kind, ::Icon);
        EXPECT_EQ(icon.header.resource, c.bitmap);
        EXPECT_EQ(icon.header.position.x, c.x);
        EXPECT_EQ(icon.header.position.y, c.y);
        EXPECT_EQ(icon.stateCount, c.states);
        EXPECT_EQ(icon.source.id, c.source);
        EXPECT_EQ(icon.callback != nullptr, c.callback);
        EXPECT_EQ(icon.header.imageFlags, uint32_t(ImageTransparent | ImageErase));
        if (c.failure) {
            ASSERT_NE(icon.header.failures, nullptr);
            EXPECT_EQ(icon.header.failures[0].key, 2u);
            EXPECT_EQ(icon.header.failures[1].key, 0u);
        } else {
            EXPECT_EQ(icon.header.failures, nullptr);
        }
    }
    // 29 children under one whole-gauge parent, boxes as stored (some above
    // the strip), each calling back on a left click.
    const MouseArea* a = gauge->areas;
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a[0].kind, AreaParent);
    EXPECT_EQ(a[0].width, 0);
    int negative = 0;
    for (int i = 1; i <= 29; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].kind, AreaChild);
        EXPECT_EQ(a[i].cursor, CursorHand);
        EXPECT_EQ(a[i].mouseFlags, MouseLeftSingle);
        EXPECT_EQ(a[i].keyEvent, 0u);
        EXPECT_NE(a[i].callback, nullptr);
        negative += a[i].y < 0;
    }
    EXPECT_EQ(negative, 4);
    EXPECT_EQ(a[6].y, -2);
    EXPECT_EQ(a[30].kind, AreaEndParent);
    EXPECT_EQ(a[31].kind, AreaEnd);
    EXPECT_EQ(trace.count("initVar"), 4u);
    EXPECT_TRUE(log.lines.empty()) << firstLogLine();
}

// The built waves at their formats and lengths.
TEST_F(UpperPanel, Waves) {
    struct Case {
        uint32_t number, bits, bytes;
    } cases[] = {{9001, 16, 1534}, {9101, 16, 1534}, {9301, 8, 60310}, {9401, 8, 121885}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const auto file = sound_test::readFile(std::string(UPPER_ART_DIR) + "/wave_" + std::to_string(c.number) + ".wav");
        ASSERT_GE(file.size(), 44u);
        uint16_t channels = 0, bits = 0;
        uint32_t rate = 0;
        std::memcpy(&channels, &file[22], 2);
        std::memcpy(&rate, &file[24], 4);
        std::memcpy(&bits, &file[34], 2);
        EXPECT_EQ(channels, 1);
        EXPECT_EQ(rate, 11025u);
        EXPECT_EQ(bits, c.bits);
        EXPECT_EQ(waveData(c.number).size(), c.bytes);
    }
    EXPECT_NE(waveData(9001), waveData(9101)) << "the toggle and the magneto switch click alike";
}

// Up from off walks the notches 0, 1, 2, 3 (positions 0, 2, 1, 3), each
// click sending the new position's event and storing it; at the top it sends
// BOTH again. Down walks back the same way to OFF and resends OFF.
TEST_F(UpperPanel, MagnetoNotchesUpAndDown) {
    struct Step {
        Point at;
        uint32_t event;
        int32_t position;
        int notch;
    };
    const Step magneto1[] = {
        {kMagneto1Up, 0x10189, 2, 1}, {kMagneto1Up, 0x10188, 1, 2},   {kMagneto1Up, 0x1018A, 3, 3},
        {kMagneto1Up, 0x1018A, 3, 3}, {kMagneto1Down, 0x10188, 1, 2}, {kMagneto1Down, 0x10189, 2, 1},
        {kMagneto1Down, 0x10187, 0, 0}, {kMagneto1Down, 0x10187, 0, 0},
    };
    for (const Step& s : magneto1) {
        SCOPED_TRACE(s.event);
        EXPECT_EQ(press(s.at), (Events{{s.event, 0}}));
        EXPECT_EQ(block->magneto1Position, s.position);
        EXPECT_EQ(shown(Magneto1), s.notch);
        EXPECT_EQ(lastWave(), kMagnetoClickWave);
    }
    const Step magneto2[] = {{kMagneto2Up, 0x1018F, 2, 1}, {kMagneto2Up, 0x1018E, 1, 2}, {kMagneto2Down, 0x1018F, 2, 1}};
    for (const Step& s : magneto2) {
        SCOPED_TRACE(s.event);
        EXPECT_EQ(press(s.at), (Events{{s.event, 0}}));
        EXPECT_EQ(block->magneto2Position, s.position);
        EXPECT_EQ(shown(Magneto2), s.notch);
    }
    EXPECT_EQ(block->magneto1Position, 0) << "magneto 2's clicks left magneto 1 alone";
    // The simulator has the positions the events sent.
    EXPECT_EQ(vars().whole(var::engine2Magnetos), 2u);
}

// While an engine's sync variable is 1 the block takes the simulator's
// position, whatever it is; a position outside 0 to 3 shows as notch 3 and
// the clicks leave it alone, sending nothing.
TEST_F(UpperPanel, SyncCopiesThePositionAndAStrangeOneFreezesTheClicks) {
    vars().set(var::engine1MagnetoSync, 1);
    vars().set(var::engine1Magnetos, 1);
    frames(1);
    EXPECT_EQ(block->magneto1Position, 1);
    EXPECT_EQ(shown(Magneto1), 2);

    // A sync of 0.5 is no sync.
    vars().set(var::engine1MagnetoSync, 0.5);
    vars().set(var::engine1Magnetos, 3);
    frames(1);
    EXPECT_EQ(block->magneto1Position, 1);

    // The host's table keeps magnetos within 0 to 3, so a stranger position
    // is put straight in the block, as a sync of another host would.
    vars().set(var::engine1MagnetoSync, 0);
    for (int32_t strange : {4, -1}) {
        block->magneto1Position = strange;
        frames(1);
        EXPECT_EQ(shown(Magneto1), 3) << strange;
        EXPECT_TRUE(press(kMagneto1Up).empty());
        EXPECT_TRUE(press(kMagneto1Down).empty());
        EXPECT_EQ(block->magneto1Position, strange);
        EXPECT_EQ(lastWave(), kMagnetoClickWave);
    }
    vars().set(var::engine1MagnetoSync, 1);
    frames(1);
    EXPECT_EQ(block->magneto1Position, 3) << "the sync put it back";
}

// Dropping the bar turns both magnetos off and sends both OFF events; with
// the bar down a magneto click still sends and stores, and the next update
// puts it back to 0 with no event. Dropping a dropped bar, or lifting a
// lifted one, only clicks.
TEST_F(UpperPanel, IgnitionBar) {
    press(kMagneto1Up);
    press(kMagneto2Up);
    EXPECT_EQ(shown(Bar), 0);
    EXPECT_EQ(press(kBarDrop), (Events{{0x10187, 0}, {0x1018D, 0}}));
    EXPECT_EQ(block->ignitionBarDown, 1);
    EXPECT_EQ(block->magneto1Position, 0);
    EXPECT_EQ(block->magneto2Position, 0);
    EXPECT_EQ(shown(Bar), 1);
    EXPECT_EQ(vars().whole(var::engine1Magnetos), 0u);

    const size_t before = simulation.keyEvents().size();
    EXPECT_TRUE(click(kMagneto1Up.x, kMagneto1Up.y));
    EXPECT_EQ(block->magneto1Position, 2) << "stored before the update";
    frames(1);
    EXPECT_EQ(block->magneto1Position, 0);
    EXPECT_EQ(shown(Magneto1), 0);
    EXPECT_EQ(Events(simulation.keyEvents().begin() + long(before), simulation.keyEvents().end()),
              (Events{{0x10189, 0}}));

    const uint32_t plays = soundScriptPlayCount();
    block->magneto2Position = 3;   // no update between: the drop must not turn it off again
    EXPECT_TRUE(click(kBarDrop.x, kBarDrop.y));
    EXPECT_EQ(block->magneto2Position, 3);
    EXPECT_EQ(soundScriptPlayCount(), plays + 1);
    EXPECT_EQ(simulation.keyEvents().size(), before + 1);
    frames(1);

    EXPECT_TRUE(press(kBarLift).empty());
    EXPECT_EQ(block->ignitionBarDown, 0);
    EXPECT_EQ(shown(Bar), 0);
    EXPECT_TRUE(press(kBarLift).empty());
    EXPECT_EQ(block->ignitionBarDown, 0);
    EXPECT_EQ(soundScriptPlayCount(), plays + 3);
    EXPECT_EQ(lastWave(), kMagnetoClickWave);
}

// Every two- and three-position switch: its sound, the event it sends (each
// time, whatever the state) and the state its icon shows.
TEST_F(UpperPanel, SwitchesSendTheirEventsAndShowTheirState) {
    struct Case {
        const char* what;
        Point at;
        Events events;
        int element, state;
        uint32_t wave;
    } cases[] = {
        {"toggle 1 up", kToggle1Up, {{0x1020B, 0}}, Toggle1, 1, kSwitchClickWave},
        {"toggle 1 down", kToggle1Down, {{0x1020C, 0}}, Toggle1, 0, kSwitchClickWave},
        {"toggle 2 up", kToggle2Up, {{0x10204, 0}}, Toggle2, 1, kSwitchClickWave},
        {"toggle 2 down", kToggle2Down, {{0x10205, 0}}, Toggle2, 0, kSwitchClickWave},
        {"toggle 3 up", kToggle3Up, {{0x10208, 0}}, Toggle3, 1, kSwitchClickWave},
        {"toggle 3 down", kToggle3Down, {{0x10209, 0}}, Toggle3, 0, kSwitchClickWave},
        {"selector down", kSelectorDown, {{0x1032E, 0}}, Selector, 2, kSwitchClickWave},
        {"selector centre", kSelectorCentre, {{0x1032C, 0}}, Selector, 0, kSwitchClickWave},
        {"energize up", kEnergizeUp, {}, Energize, 1, kWindUpWave},
        {"energize centre", kEnergizeCentre, {}, Energize, 0, kSwitchClickWave},
        {"energize down", kEnergizeDown, {}, Energize, 2, kWindUpWave},
        {"mesh centre", kMeshCentre, {}, Mesh, 0, kSwitchClickWave},
        {"battery master", kHostSwitch364, {{0x102C1, 0}}, Host364, 1, kSwitchClickWave},
        {"generator", kHostSwitch363, {{0x102C2, 0}}, Host363, 1, kSwitchClickWave},
        {"generator again", kHostSwitch363, {{0x102C2, 0}}, Host363, 0, kSwitchClickWave},
        {"starter 1", kStarter1, {{0x1018B, 0}}, Toggle1, 0, 0},
        {"starter 2", kStarter2, {{0x10191, 0}}, Toggle1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t plays = soundScriptPlayCount();
        EXPECT_EQ(press(c.at), c.events);
        EXPECT_EQ(shown(c.element), c.state);
        if (c.wave == 0) {
            EXPECT_EQ(soundScriptPlayCount(), plays);
        } else {
            EXPECT_EQ(soundScriptPlayCount(), plays + 1);
            EXPECT_EQ(lastWave(), c.wave);
        }
    }
}

// A switch's icon value is written when its state changes only: the selector
// sent up twice sends twice, and a value set between the clicks stands.
TEST_F(UpperPanel, SelectorUpTwiceSendsTwiceAndWritesOnce) {
    EXPECT_EQ(press(kSelectorUp), (Events{{0x1032D, 0}}));
    EXPECT_EQ(value(Selector), 1.0);
    element<IconElement>(Selector).source.value.number = 0.25;
    EXPECT_EQ(press(kSelectorUp), (Events{{0x1032D, 0}}));
    EXPECT_EQ(value(Selector), 0.25);
}

// Each half of a pump toggle flips it; the upper half plays the pump running.
TEST_F(UpperPanel, PumpHalvesEachFlipThePump) {
    struct Case {
        Point at;
        int element;
        double after;
        uint32_t event, wave;
    } cases[] = {
        {kPump1Upper, Pump1, 1, 0x10324, kPumpRunWave},     {kPump1Upper, Pump1, 0, 0x10324, kPumpRunWave},
        {kPump1Lower, Pump1, 1, 0x10324, kSwitchClickWave}, {kPump1Lower, Pump1, 0, 0x10324, kSwitchClickWave},
        {kPump2Lower, Pump2, 1, 0x10325, kSwitchClickWave}, {kPump2Upper, Pump2, 0, 0x10325, kPumpRunWave},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        EXPECT_EQ(press(c.at), (Events{{c.event, 0}}));
        EXPECT_EQ(value(c.element), c.after);
        EXPECT_EQ(shown(c.element), int(c.after));
        EXPECT_EQ(lastWave(), c.wave);
    }
    EXPECT_EQ(vars().number(var::engine2BoostPump), 0.0);
}

// Mesh sends the engine's start event only with the selector and energize
// both held to that engine, the bar up, that engine's pump on and the battery
// master on; the mesh switch moves either way.
TEST_F(UpperPanel, MeshStartsOnlyWhenEverythingIsSet) {
    struct Setting {
        double selector, energize, bar, pump1, pump2, battery;
    };
    const Setting ready1 = {1, 1, 0, 1, 0, 1}, ready2 = {2, 2, 0, 0, 1, 1};
    struct Case {
        const char* what;
        Setting s;
        Point mesh;
        Events events;
        int meshState;
    } cases[] = {
        {"engine 1 ready", ready1, kMeshUp, {{0x1018B, 0}}, 1},
        {"selector centre", {0, 1, 0, 1, 0, 1}, kMeshUp, {}, 1},
        {"energize down", {1, 2, 0, 1, 0, 1}, kMeshUp, {}, 1},
        {"bar down", {1, 1, 1, 1, 0, 1}, kMeshUp, {}, 1},
        {"pump 2 instead of pump 1", {1, 1, 0, 0, 1, 1}, kMeshUp, {}, 1},
        {"battery off", {1, 1, 0, 1, 0, 0}, kMeshUp, {}, 1},
        {"engine 2 ready", ready2, kMeshDown, {{0x10191, 0}}, 2},
        {"engine 2 with pump 1", {2, 2, 0, 1, 0, 1}, kMeshDown, {}, 2},
        {"engine 2 with the selector up", {1, 2, 0, 0, 1, 1}, kMeshDown, {}, 2},
        {"engine 1 ready, mesh down", ready1, kMeshDown, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        press(kMeshCentre);
        element<IconElement>(Selector).source.value.number = c.s.selector;
        element<IconElement>(Energize).source.value.number = c.s.energize;
        block->ignitionBarDown = int32_t(c.s.bar);
        element<IconElement>(Pump1).source.value.number = c.s.pump1;
        element<IconElement>(Pump2).source.value.number = c.s.pump2;
        vars().set(var::batteryMaster, c.s.battery);
        frames(1);   // the bar's and the battery's records read afresh
        EXPECT_EQ(press(c.mesh), c.events);
        EXPECT_EQ(shown(Mesh), c.meshState);
        EXPECT_EQ(lastWave(), kSwitchClickWave);
    }
}

// The switch states and the block outlive kill; a later install goes on
// with them.
TEST_F(UpperPanel, StateOutlivesKillAndInstall) {
    press(kToggle2Up);
    press(kSelectorDown);
    press(kPump1Upper);
    press(kMagneto1Up);
    const uint32_t viewsBefore = platformMappedSharedBlockViews();
    host.kill(gauge);
    EXPECT_EQ(platformMappedSharedBlockViews(), viewsBefore - 1) << "kill unmaps the view";
    EXPECT_EQ(block->magneto1Position, 2) << "the block stays";
    ASSERT_NE(install(kName), nullptr);
    frames(1);
    EXPECT_EQ(shown(Toggle2), 1);
    EXPECT_EQ(shown(Selector), 2);
    EXPECT_EQ(shown(Pump1), 1);
    EXPECT_EQ(shown(Magneto1), 1);
    EXPECT_EQ(press(kSelectorDown), (Events{{0x1032E, 0}}));
    EXPECT_EQ(shown(Selector), 2);
}

// Without the block the magnetos show off and the bar down, their clicks only
// click; the sync does nothing; the other switches work.
TEST(UpperPanelWithoutBlock, MagnetosAndBarClickAndDoNothingElse) {
    for (const char* failing : {"open", "map"}) {
        SCOPED_TRACE(failing);
        soundScriptBegin();
        panel_test::LoadedGauge strip;
        ASSERT_NE(strip.load(gaugePath(kName)), nullptr) << strip.firstLogLine();
        if (std::string(failing) == "open") {
            platformSharedBlockFailOpens(SharedBlockNoMemory, 1);
        } else {
            platformSharedBlockFailMaps(1);
        }
        ASSERT_NE(strip.install(kName), nullptr);
        strip.frames(1);
        EXPECT_EQ(strip.item(Magneto1).state, 0);
        EXPECT_EQ(strip.item(Magneto2).state, 0);
        EXPECT_EQ(strip.item(Bar).state, 1);
        const size_t events = strip.simulation.keyEvents().size();
        for (Point p : {kMagneto1Up, kMagneto1Down, kMagneto2Up, kMagneto2Down, kBarDrop, kBarLift}) {
            EXPECT_TRUE(strip.click(p.x, p.y));
        }
        strip.frames(1);
        EXPECT_EQ(strip.simulation.keyEvents().size(), events);
        EXPECT_EQ(soundScriptPlayCount(), 6u);
        EXPECT_EQ(strip.item(Magneto1).state, 0);
        // The bar reads down, so mesh cannot start an engine; the switches move.
        EXPECT_TRUE(strip.click(kToggle1Up.x, kToggle1Up.y));
        strip.frames(1);
        EXPECT_EQ(strip.item(Toggle1).state, 1);
        EXPECT_EQ(strip.simulation.keyEvents().back().first, 0x1020Bu);
        strip.host.kill(strip.gauge);
        soundSelectBackend(SoundBackendNone);
    }
}

// Two copies of the module in one process, each its own plug-in file, keep
// their switches apart but share one block: a magneto turned on one shows on
// the other.
TEST(UpperPanelTwice, TwoModulesShareOneBlock) {
    soundScriptBegin();
    MagnetoSwitchState* view = blockView();
    ASSERT_NE(view, nullptr);
    *view = {};
    TempFolder folder;
    const std::string copy = folder / "Upper-Copy.gauge";
    std::filesystem::copy_file(gaugePath(kName), copy);

    panel_test::LoadedGauge strips;
    strips.vars().set(var::engine1MagnetoSync, 0);
    strips.vars().set(var::engine2MagnetoSync, 0);
    ASSERT_NE(strips.load(gaugePath(kName)), nullptr) << strips.firstLogLine();
    host::GaugeInstance* first = strips.install(kName);
    ASSERT_NE(strips.load(copy), nullptr) << strips.firstLogLine();
    host::GaugeInstance* second = strips.install(kName);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second);

    EXPECT_TRUE(strips.click(*first, kMagneto2Up.x, kMagneto2Up.y));
    EXPECT_TRUE(strips.click(*first, kToggle1Up.x, kToggle1Up.y));
    strips.frames(1);
    EXPECT_EQ(view->magneto2Position, 2);
    EXPECT_EQ(first->display.items.at(Magneto2).state, 1);
    EXPECT_EQ(second->display.items.at(Magneto2).state, 1);
    EXPECT_EQ(first->display.items.at(Toggle1).state, 1);
    EXPECT_EQ(second->display.items.at(Toggle1).state, 0) << "each module keeps its own switches";
    EXPECT_TRUE(strips.click(*second, kBarDrop.x, kBarDrop.y));
    strips.frames(1);
    EXPECT_EQ(first->display.items.at(Bar).state, 1);
    EXPECT_EQ(first->display.items.at(Magneto2).state, 0);
    platformUnmapSharedBlock(view);
    soundSelectBackend(SoundBackendNone);
}

}  // namespace
