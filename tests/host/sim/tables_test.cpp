// The variable and key-event tables: one entry per number and name.
#include <gtest/gtest.h>

#include <set>

#include "host/sim/key_events.h"
#include "host/sim/variables.h"

namespace {

// A set's insert reports false in its second member when the value is already there, so a
// duplicate fails at its own entry and is named in the message. Names are compared as text, not as
// pointers.
TEST(Tables, EveryVariableAndEventAppearsOnce) {
    std::set<int32_t> ids;
    std::set<std::string> names;
    for (const host::VariableInfo& v : host::variableCatalogue()) {
        EXPECT_TRUE(ids.insert(v.id).second) << "variable " << v.id << " twice";
        EXPECT_TRUE(names.insert(v.name).second) << "variable name " << v.name << " twice";
        EXPECT_GT(v.id, 0);
        EXPECT_NE(std::string(v.unit), "");
    }
    std::set<uint32_t> events;
    std::set<std::string> eventNames;
    for (const host::KeyEventInfo& k : host::keyEventCatalogue()) {
        EXPECT_TRUE(events.insert(k.id).second) << "key event " << std::hex << k.id << " twice";
        EXPECT_TRUE(eventNames.insert(k.name).second) << "key event name " << k.name << " twice";
        EXPECT_NE(k.handle, nullptr);
    }
    // Looks up one entry by name and one by number and pins the pair, so renumbering either of
    // them shows up here.
    EXPECT_EQ(host::findVariable("altitude")->id, 74);
    EXPECT_EQ(host::findKeyEvent(0x1015Bu)->name, std::string("pressure_setting_up"));
}

}  // namespace
