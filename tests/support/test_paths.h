// Where the tests find the built plug-ins.
#pragma once

#include <string>

inline std::string gaugePath(const std::string& deliverable) {
    return std::string(PANEL_GAUGE_DIR) + "/" + deliverable + ".gauge";
}
inline std::string fixturePath(const std::string& name) { return std::string(PANEL_FIXTURE_DIR) + "/" + name + ".gauge"; }
