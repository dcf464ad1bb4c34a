// What a panel designer should look at in a loaded panel, beyond the errors
// the panel file and the plug-ins already log: placements that reach outside
// their window, placements that overlap in one window, and windows whose
// window_pos= and window_size= put part of them off the screen.
#pragma once

#include <string>
#include <vector>

#include "host/base/log.h"
#include "host/panel/panel.h"

namespace host {

struct LintFinding {
    Severity severity = Severity::Warning;
    int line = 0;              // in the panel file; 0 for the file as a whole
    std::string message;
};

// The findings, in panel-file line order.
std::vector<LintFinding> lintPanel(const Panel& panel);

}  // namespace host
