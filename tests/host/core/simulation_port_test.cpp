// The host core on a simulation of the test's own: everything the gauges see
// of the aircraft comes through the port the host is handed, and everything
// they send goes back through it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "framework/ids.h"
#include "host/core/host.h"
#include "host/core/simulation_port.h"
#include "tests/support/test_paths.h"

namespace {

// A port that holds a few numbers and notes what it is sent.
class TablePort : public host::SimulationPort {
public:
    host::VarType variableType(int32_t id) const override {
        return numbers.count(id) ? host::VarType::Number : host::VarType::Unknown;
    }
    VarValue readVariable(int32_t id) const override {
        VarValue v{};
        if (auto it = numbers.find(id); it != numbers.end()) v.number = it->second;
        return v;
    }
    bool writeVariable(int32_t id, double value) override {
        if (!numbers.count(id)) return false;
        numbers[id] = value;
        return true;
    }
    bool failureActive(uint32_t key) const override { return failures.count(key) != 0; }
    bool anyFailure() const override { return !failures.empty(); }
    uint32_t selection() const override { return selectionCode; }
    double time() const override { return now; }
    void sendKeyEvent(uint32_t id, int32_t value) override { sent.emplace_back(id, value); }

    size_t sentCount(uint32_t id) const {
        size_t n = 0;
        for (const auto& e : sent) n += e.first == id;
        return n;
    }

    std::map<int32_t, double> numbers;
    std::set<uint32_t> failures;
    uint32_t selectionCode = 0;
    double now = 0;
    std::vector<std::pair<uint32_t, int32_t>> sent;
};

// Element numbers of the element-kinds gauge in tree order.
enum { Face, Needle_, Text, Slider_, Icon_, Strip, Sprite_ };

class OwnPort : public ::testing::Test {
protected:
    host::GaugeInstance* install(const std::string& path, const std::string& name) {
        host::Module* module = host.load(path);
        return module ? host.install(*module, name) : nullptr;
    }

    TablePort port;
    host::CapturedLog log;
    host::Host host{log, port};
};

TEST_F(OwnPort, SourcesFailuresAndTheSelectionComeFromThePort) {
    port.numbers[var::altitude] = 50;
    host::GaugeInstance* kinds = install(fixturePath("element_kinds"), "Kinds");
    ASSERT_NE(kinds, nullptr);
    host.frame();
    const auto item = [&](int i) { return kinds->display.items.at(size_t(i)); };
    EXPECT_DOUBLE_EQ(item(Needle_).angle, 45);   // 50 is half way down the needle's table
    EXPECT_EQ(item(Text).text, "50");
    const auto& needle = *reinterpret_cast<const NeedleElement*>(kinds->elements()[Needle_].element);
    EXPECT_EQ(needle.source.type, uint32_t(host::VarType::Number));
    // A variable the port does not have reads 0, with type 0.
    const auto& sprite = *reinterpret_cast<const SpriteElement*>(kinds->elements()[Sprite_].element);
    EXPECT_EQ(sprite.rotationSource.type, 0u);
    EXPECT_DOUBLE_EQ(item(Sprite_).angle, 0);

    port.selectionCode = 5;
    host.frame();
    EXPECT_EQ(item(Text).highlightFirst, 0);
    EXPECT_EQ(item(Text).highlightLast, 1);

    port.failures.insert(7);
    port.numbers[var::altitude] = 80;
    host.frame();
    EXPECT_EQ(item(Icon_).state, 0);             // off
    EXPECT_FALSE(item(Icon_).hidden);
    EXPECT_DOUBLE_EQ(item(Slider_).shiftX, 5);   // running down from 50, on the port's clock
    EXPECT_DOUBLE_EQ(item(Needle_).angle, 45);   // frozen
    EXPECT_EQ(item(Text).text, "");              // blanked
}

TEST_F(OwnPort, KeyEventsGoToThePortAndRepeatOnItsClock) {
    const std::string name = "TALMIR-ZUNDA-Altimeter-2k2-v1s";
    host::GaugeInstance* altimeter = install(gaugePath(name), name);
    ASSERT_NE(altimeter, nullptr);
    // The knob's right half raises the pressure setting and repeats while held.
    ASSERT_TRUE(host.input().press(*altimeter, 70, 260, host::MouseButton::Left, port.time()));
    EXPECT_EQ(port.sentCount(key::pressureSettingUp), 1u);
    port.now = host::Input::kRepeatDelay - 0.01;
    host.frame();
    EXPECT_EQ(port.sentCount(key::pressureSettingUp), 1u);
    port.now = host::Input::kRepeatDelay + 1.0 / host::Input::kRepeatRate;
    host.frame();
    EXPECT_EQ(port.sentCount(key::pressureSettingUp), 3u);
    host.input().release(port.time());
    port.now += 1.0;
    host.frame();
    EXPECT_EQ(port.sentCount(key::pressureSettingUp), 3u);
}

}  // namespace
