/*
 * Holds the key list as constant text and hands it out in display order; it binds no keys.
 */
#include "host/window/window_keys.h"

namespace host::window {

namespace {

// The step sizes in these texts repeat kPitchStep, kBankStep, kClimbStep and kSpeedStep of Pilot
// by hand, so a change there needs one here.
constexpr KeyHelp kKeys[] = {
    {"N", "night and day"},
    {"P", "pause and go on"},
    {"Up / Down", "pitch down / up, 1 degree"},
    {"Left / Right", "bank left / right, 5 degrees"},
    {"Page Up / Down", "climb / descend faster, 100 ft/min"},
    {"+ / -", "airspeed up / down, 5 knots"},
    {"Home", "level flight: wings level, nose level, no climb"},
    {"F", "flight model on / off (then the keys move the controls)"},
    {"Z / X", "rudder left / right"},
    {"B", "brakes on / off"},
    {"Shift+0 ... 9", "show / hide the panel window of that number"},
    {"W, right click", "the window menu: show / hide the panel's windows by title"},
    {"F11, Alt+Enter", "full screen and back (the window typed in)"},
    {"D", "design overlay: gauge boxes and names, click areas, pointer coordinates"},
    {"F12", "screenshot (PNG)"},
    {"F1", "this list"},
    {"Esc, Q", "quit"},
};

}  // namespace

// The span views the static table without copying it, so it stays valid throughout the run.
std::span<const KeyHelp> windowKeys() { return kKeys; }

}  // namespace host::window
