/*
 * Finds the pilot's text for a help id in a fixed table built into the program. toolTipText() is
 * the one way in, and it keeps no state between calls.
 */
#include "host/window/tool_tips.h"

namespace host::window {

namespace {

struct ToolTipText {
    uint32_t helpId;
    const char* text;
};

// Every help id the shipped modules use, in id order, written for the pilot: what the part is, and for a control what it does.
const ToolTipText kTexts[] = {
    {0xA000, "ADF: bearing to the tuned beacon"},
    {0xA004, "Autopilot bank and pitch gyro: bank and pitch settings"},
    {0xA005, "Heading indicator (directional gyro)"},
    {0xA02D, "Directional gyro: caging knob, turns the gyro heading"},
    {0xA036, "Suction gauge (In.Hg)"},
    {0xA037, "Autopilot heading knob: sets the heading to hold"},
    {0xA121, "Autopilot engage lever: ON left, OFF right"},
    {0xA125, "Landing gear lever and door lights"},
    {0xA204, "Fuel quantity, left and right tanks"},
    {0xA40A, "Attitude indicator"},
    {0xA414, "Flap lever"},
    {0xA41C, "Marker beacon lights: outer, middle, inner; the lever sets high or low sensitivity"},
    {0xA50E, "Magnetic compass"},
    {0xA51C, "Accelerometer (g)"},
    {0xA70C, "Autopilot"},
    {0xA86B, "Airspeed indicator"},
    {0xA86D, "Attitude indicator"},
    {0xA872, "Engine RPM (percent)"},
    {0xAA20, "Timer: start and stop, reset"},
    {0xAA28, "Exhaust gas temperature"},
    {0xAB00, "ADF: bearing to the tuned beacon"},
    {0xAB07, "Altimeter"},
    {0xAB1F, "Elapsed time, minutes and seconds"},
    {0xAB24, "Flap position"},
    {0xAB26, "Fuel quantity"},
    {0xAB2C, "Fuel pressure"},
    {0xAB31, "Landing gear lever and lights"},
    {0xAB62, "Air brakes light"},
    {0xAB71, "Turn and slip indicator"},
    {0xAB76, "Vertical speed indicator"},
};

}  // namespace

// Scans from the top and returns the first match, so a second row with the same id would never be
// reached; the scan itself does not depend on the id order. Different ids may share a text, as
// 0xA000 and 0xAB00 do. The result is a string literal: it lasts as long as the program and must
// not be freed.
const char* toolTipText(uint32_t helpId) {
    for (const ToolTipText& t : kTexts) {
        if (t.helpId == helpId) return t.text;
    }
    // Id 0, which helpIdOf() returns for no help, has no row and ends here too.
    return nullptr;
}

}  // namespace host::window
