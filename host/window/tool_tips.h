// The tool-tip texts of the help ids the gauges' click areas carry. A help
// id names a part of an instrument the same way in every module, so the
// text belongs to the id, not to the gauge.
#pragma once

#include <cstdint>

namespace host::window {

// The text for `helpId`; null when the table has none.
const char* toolTipText(uint32_t helpId);

}  // namespace host::window
