// The plug-in validator: loads a plug-in as the host would and runs a table of
// named checks on it, reporting one finding per line.
//
// The checks run in three stages. The structure checks read the exported
// records before any module code runs; when one of them finds a record that
// cannot be read safely, nothing further is run. The definition checks read
// the element trees, calibration tables, pictures, waves and strings. Then the
// host loads the module, installs each gauge, runs frames, kills it and
// unloads the module, while a recording service table watches every call; the
// running checks judge what happened.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace host::check {

enum class Status { Pass, Fail, Note };

struct Finding {
    Status status = Status::Pass;
    std::string check;     // the check's name, "pictures"
    std::string gauge;     // empty for findings about the module as a whole
    std::string message;   // what was checked (pass) or what is wrong
};

struct CheckInfo {
    const char* name;
    const char* covers;    // one line, for --help
};

// The named checks, in the order they run and report.
const std::vector<CheckInfo>& checkTable();

using FindingSink = std::function<void(const Finding&)>;
// Told what the validator is about to do ("installing gauge \"X\""), so a
// caller can say where a plug-in that crashed the process did it.
using StepSink = std::function<void(const std::string&)>;

// Runs every check on one plug-in in this process. Findings arrive in table
// order, as each check ends.
void checkModule(const std::string& path, const FindingSink& findings, const StepSink& steps = {});

// "FAIL pictures     flawed.gauge: gauge \"X\": element 3 (Icon, bitmap 1300): ..."
std::string formatFinding(const std::string& fileName, const Finding& finding);

const char* statusName(Status status);

}  // namespace host::check
