// The table of named checks and the driver that runs it on one plug-in.
#include "host/check/checks.h"

#include <cstdio>

#include "host/check/check_stages.h"

namespace host::check {

namespace {

// Steers checkModule: a Structure check can end the run, and the first Running check sets off the
// host run.
enum class Stage { Structure, Definition, Running };

// One row of the table. The run pointer also identifies the row: checkModule compares it with
// checkFile, checkLifeCycle and checkHostLog to give those checks their special cases.
struct Check {
    CheckInfo info;
    Stage stage;
    CheckFunction run;
};

// In the order they run. The structure checks run one after another until
// one finds the records unsafe to read further; the host run comes between
// the definition and the running checks.
const Check kChecks[] = {
    {{"file", "the file exists and opens as an ELF shared object"}, Stage::Structure, checkFile},
    {{"exports", "exactly ImportTable, Linkage, ModuleEntry and ResourceDirectory are exported"},
     Stage::Structure, checkExports},
    {{"lists", "the import table, gauge list, element trees, failure lists, calibration and highlight tables and "
               "version-700 click-area lists end within sane bounds"},
     Stage::Structure, checkLists},
    {{"records", "module id 0x13, one service entry 0x0F left null, known header versions, one gauge per 610 module, "
                 "gauge names, default widths, zero reserved and host working fields, elements owned by their gauge, "
                 "a well-formed resource directory"},
     Stage::Structure, checkRecords},
    {{"routines", "the entry point, hooks, seven life-cycle routines and every callback are code of the module"},
     Stage::Structure, checkRoutines},
    {{"calibration", "needle calibration tables hold two points or more, ordered by value, none on the pivot"},
     Stage::Definition, checkCalibration},
    {{"pictures", "every picture an element needs (icon states, moving-image windows, sprite masks) is carried and "
                  "decodes, at sizes that fit; every bitmap carried decodes"},
     Stage::Definition, checkPictures},
    {{"waves", "every wave carried parses and is PCM, 8 or 16 bits, mono or stereo, 8000 to 22050 Hz"},
     Stage::Definition, checkWaves},
    {{"strings", "string elements have a maximum length, a box, and a font face NUL-terminated within its 32 bytes"},
     Stage::Definition, checkStrings},
    {{"placement", "element pictures and text boxes lie on the background (entirely outside, or reaching past the "
                   "edge with most of them on it: a note)"},
     Stage::Definition, checkPlacement},
    {{"variables", "the host variables elements read are in the host's table (else a note)"},
     Stage::Definition, checkVariables},
    {{"life-cycle", "the host loads the module and fills entry 0x0F; each gauge's routines make their host calls "
                    "on the right root in the right order, click areas registered and unregistered"},
     Stage::Running, checkLifeCycle},
    {{"click-areas", "click areas lie inside their gauge and parent (entirely outside, or reaching past the edge with "
                     "most of them on it: a note; so is a drag area of the gauge itself reaching past the background), "
                     "are not empty, and send a key event or call a callback"},
     Stage::Running, checkClickAreas},
    {{"text-buffers", "string callbacks keep within their maximum characters and the host's buffer"},
     Stage::Running, checkTextBuffers},
    {{"host-log", "the host logs no error while it loads, installs, runs, kills and unloads the module"},
     Stage::Running, checkHostLog},
};

}  // namespace

// Notes do not count, so a check that recorded nothing but notes still gets its PASS line.
bool Findings::failed() const {
    for (const Finding& f : items_) {
        if (f.status == Status::Fail) return true;
    }
    return false;
}

// The check's name is left empty here. The emit step in checkModule fills it in from the table, so
// a check does not have to know its own name.
void Findings::add(Status status, const std::string& gauge, const std::string& message) {
    items_.push_back({status, "", gauge, message});
}

// Zero takes the plural, as in "0 gauges".
std::string count(size_t n, const char* singular, const char* plural) {
    return std::to_string(n) + " " + (n == 1 ? singular : plural);
}

const std::vector<CheckInfo>& checkTable() {
    // Built on the first call and kept, so later calls return a reference to the same vector, in
    // the order of kChecks.
    static const std::vector<CheckInfo> table = [] {
        std::vector<CheckInfo> out;
        for (const Check& c : kChecks) out.push_back(c.info);
        return out;
    }();
    return table;
}

const char* statusName(Status status) {
    switch (status) {
        case Status::Pass: return "PASS";
        case Status::Fail: return "FAIL";
        case Status::Note: return "NOTE";
    }
    return "?";
}

std::string formatFinding(const std::string& fileName, const Finding& finding) {
    // A four-letter status, a space, a name padded to 12 and a space make 18 characters, which
    // fits. A name too long for the buffer would be cut by snprintf, not written past its end.
    char head[32];
    std::snprintf(head, sizeof head, "%s %-12s ", statusName(finding.status), finding.check.c_str());
    std::string line = head + fileName + ": ";
    if (!finding.gauge.empty()) line += "gauge \"" + finding.gauge + "\": ";
    return line + finding.message;
}

// Walks kChecks in order with one Subject shared by all the checks. Two parts of that state decide
// what still runs: blocked ends the run during the structure stage, and run.loaded decides which
// running checks have something to judge.
void checkModule(const std::string& path, const FindingSink& sink, const StepSink& steps) {
    Subject subject(path);
    auto emit = [&](const Check& check, const Findings& findings, const std::string& summary) {
        // The PASS line comes before the check's notes. One failure suppresses it, because the
        // summary is worded as if everything held.
        if (!findings.failed()) sink({Status::Pass, check.info.name, "", summary});
        // Taken by copy because the name is written into it while findings is const.
        for (Finding f : findings.items()) {
            f.check = check.info.name;
            // Notes leave failedOn alone. A failure about the module as a whole enters it under
            // the empty gauge name.
            if (f.status == Status::Fail) subject.failedOn.insert(f.gauge);
            sink(f);
        }
    };
    auto notRun = [&](const char* why) { sink({Status::Note, "checks", "", std::string("the remaining checks were not run: ") + why}); };

    bool ranTheHost = false;
    std::string skipped;
    for (const Check& check : kChecks) {
        // This relies on the Running rows standing last in kChecks. A Running row moved up would
        // start the host run before the remaining structure and definition checks had been made.
        if (check.stage == Stage::Running && !ranTheHost) {
            runThroughHost(subject, steps);
            ranTheHost = true;
        }
        // Without the module loaded there is nothing the host ran to judge.
        if (check.stage == Stage::Running && !subject.run.loaded && check.run != checkLifeCycle &&
            check.run != checkHostLog) {
            // Collected here and reported in one note after the loop, which then begins
            // "click-areas, text-buffers".
            skipped += std::string(skipped.empty() ? "" : ", ") + check.info.name;
            continue;
        }
        // The sink is optional, and calling an empty std::function would throw.
        if (steps) steps(std::string("checking ") + check.info.name);
        Findings findings;
        const std::string summary = check.run(subject, findings);
        emit(check, findings, summary);
        // A structure check that found the records unsafe ends the run here.
        if (check.stage == Stage::Structure && subject.blocked) {
            // When checkFile itself blocks the run, its own findings stand alone without this
            // note.
            if (check.run != checkFile) notRun("they read what the failures above found broken");
            return;
        }
    }
    if (!skipped.empty()) {
        sink({Status::Note, "checks", "", skipped + " were not run: the host refused the module (see life-cycle)"});
    }
}

}  // namespace host::check
