// A gauge's click areas with their boxes in the gauge's background pixels,
// found as the input finds them: a parent's box relative to its own parent
// (a top-level one to the gauge), an all-zero parent box the whole gauge, a
// child's box relative to its parent's top-left corner.
#pragma once

#include <vector>

#include "host/panel/panel.h"

namespace host::window {

struct AreaBox {
    const MouseArea* area = nullptr;
    int parent = -1;                           // index of its enclosing parent in the list; -1 at the top
    int x = 0, y = 0, width = 0, height = 0;   // absolute, background pixels
};

// Every child area, in list order.
std::vector<AreaBox> childAreaBoxes(const GaugeInstance& gauge);

}  // namespace host::window
