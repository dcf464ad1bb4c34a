// The checks of the table, grouped by stage, and the host run between the
// definition and running stages. Each check records what it finds and returns
// what it looked at, for its PASS line.
#pragma once

#include <string>
#include <vector>

#include "host/check/checks.h"
#include "host/check/geometry.h"
#include "host/check/subject.h"

namespace host::check {

// What one check found.
class Findings {
public:
    void fail(const std::string& gauge, const std::string& message) { add(Status::Fail, gauge, message); }
    void note(const std::string& gauge, const std::string& message) { add(Status::Note, gauge, message); }
    bool failed() const;
    const std::vector<Finding>& items() const { return items_; }

private:
    void add(Status status, const std::string& gauge, const std::string& message);
    std::vector<Finding> items_;
};

using CheckFunction = std::string (*)(Subject&, Findings&);

// Structure: the records before any module code runs (structure_checks.cpp).
std::string checkFile(Subject&, Findings&);
std::string checkExports(Subject&, Findings&);
std::string checkRecords(Subject&, Findings&);
std::string checkLists(Subject&, Findings&);
std::string checkRoutines(Subject&, Findings&);

// Definition: trees, tables, pictures and sounds (definition_checks.cpp).
std::string checkCalibration(Subject&, Findings&);
std::string checkPictures(Subject&, Findings&);
std::string checkWaves(Subject&, Findings&);
std::string checkStrings(Subject&, Findings&);
std::string checkPlacement(Subject&, Findings&);
std::string checkVariables(Subject&, Findings&);

// Loads the module through the host, installs each gauge, runs frames over a
// sweep of its variables, kills it and unloads the module, filling
// subject.run (host_run.cpp).
void runThroughHost(Subject& subject, const StepSink& steps);

// Running: what the host run saw (running_checks.cpp).
std::string checkLifeCycle(Subject&, Findings&);
std::string checkClickAreas(Subject&, Findings&);
std::string checkTextBuffers(Subject&, Findings&);
std::string checkHostLog(Subject&, Findings&);

// The gauge's box, from its top left: the background picture's size, widened
// as the host widens it for further static pictures laid beside it
// (rules::widenedFor); empty when the background picture is missing (the
// pictures check says so).
Box gaugeBox(Subject& s, const GaugeSubject& gauge);

// "1 gauge", "3 elements"
std::string count(size_t n, const char* singular, const char* plural);

}  // namespace host::check
