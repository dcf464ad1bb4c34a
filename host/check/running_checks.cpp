// The running checks: what the host run saw each gauge do.
#include <algorithm>

#include "host/check/check_stages.h"
#include "host/check/geometry.h"
#include "host/check/record_names.h"
#include "host/core/element_tree.h"
#include "host/sim/key_events.h"

namespace host::check {

namespace {

// Compares what the module did in the host run with what the host expects, reading the calls,
// click areas, text buffers and log lines recorded in s.run. checkLifeCycle goes through the
// recorded calls phase by phase with the search helpers here, and the other three checks take the
// other recordings. s.gauges and s.run.gauges are paired by index, so both must keep the same
// order. Problems go to findings as failures or notes, while the returned summary is built even
// when failures were recorded. checkHostLog has to follow the other checks, because it consults
// s.failedOn for gauges that have already failed.
const std::vector<ServiceCall>& callsIn(const GaugeRun& run, Phase phase) { return run.calls[int(phase)]; }

// Position of the first call of `operation` on `first` at or after `from`, or -1.
long findCall(const std::vector<ServiceCall>& calls, const std::string& operation, const void* first, size_t from = 0) {
    // A start at or beyond the end gives -1, since the loop is not entered. The argument is
    // matched by address, so a call on an equal but separate record does not count.
    for (size_t i = from; i < calls.size(); ++i) {
        if (calls[i].operation == operation && calls[i].first == first) return long(i);
    }
    return -1;
}

// Counts over the whole phase, so that the result can be held against the number of frames run.
size_t countCalls(const std::vector<ServiceCall>& calls, const std::string& operation, const void* first) {
    return size_t(std::count_if(calls.begin(), calls.end(),
                                [&](const ServiceCall& c) { return c.operation == operation && c.first == first; }));
}

// Ignores the argument, which lets missingCall tell a call made on another record from no call at
// all.
bool anyCall(const std::vector<ServiceCall>& calls, const std::string& operation) {
    return std::any_of(calls.begin(), calls.end(), [&](const ServiceCall& c) { return c.operation == operation; });
}

// "makes no installElements call on the root element", or on the wrong one.
std::string missingCall(const std::vector<ServiceCall>& calls, const std::string& operation, const char* rootName) {
    // With drawElements recorded only on some other element, the text is "drawElements is called,
    // but not on the gauge's root element". Callers put the routine's name in front of it.
    return anyCall(calls, operation) ? operation + " is called, but not on " + rootName
                                     : "makes no " + operation + " call";
}

}  // namespace

// Walks each installed gauge through install, the per-frame routines and kill, checking for the
// host calls on the root element. Every gauge here must have at least one element, because the
// root is taken with front() without a test.
std::string checkLifeCycle(Subject& s, Findings& findings) {
    const ModuleRun& run = s.run;
    // Nothing was run when loading failed, so the check ends here with the host's reason and an
    // empty summary.
    if (!run.loaded) {
        findings.fail("", "the host refuses the module: " + run.loadError);
        return "";
    }
    if (run.serviceTableSize != sizeof(HostServices)) {
        findings.fail("", "after loading, entry 0x0F holds a service table of size " + std::to_string(run.serviceTableSize) +
                              ", expected " + std::to_string(sizeof(HostServices)));
    }
    // Holds the largest frame count of the installed gauges, for the summary text only. The
    // per-frame tests below use the gauge's own r.frames.
    int frames = 0;
    for (size_t g = 0; g < s.gauges.size(); ++g) {
        const GaugeSubject& gauge = s.gauges[g];
        const GaugeRun& r = run.gauges[g];
        const std::string& name = gauge.name;
        // Without an install there are no later phases to judge, so one failure stands for the
        // gauge and the missing calls are not listed as well.
        if (!r.installed) {
            findings.fail(name, "the host did not install the gauge (see host-log)");
            continue;
        }
        frames = std::max(frames, r.frames);
        // Version-700 routines act on the module's first gauge.
        const bool v700 = gauge.header->headerVersion == HeaderVersion700;
        const ElementHeader* root = v700 ? s.gauges.front().elements.front().element : gauge.elements.front().element;
        const char* rootName = v700 ? "the first gauge's root element" : "the gauge's root element";

        const auto& install = callsIn(r, Phase::Install);
        // The three searches are chained to check the order: each starts where the one before was
        // found. A missing call gives -1, which max turns into 0, so the next search covers the
        // whole log and one absent call does not make the next look absent too. With queryElements
        // at 0 and installElements at 1, initializeElements is looked for from 1 on.
        const long query = findCall(install, "queryElements", root);
        const long pictures = findCall(install, "installElements", root, size_t(std::max(query, 0L)));
        const long initialize = findCall(install, "initializeElements", root, size_t(std::max(pictures, 0L)));
        if (query < 0) findings.fail(name, "query " + missingCall(install, "queryElements", rootName));
        if (pictures < 0) {
            findings.fail(name, "install " + missingCall(install, "installElements", rootName) +
                                    " after query, so the gauge's pictures are never installed");
        } else if (install[size_t(pictures)].module != run.instance) {
            findings.fail(name, "install passes installElements a resource module handle other than the one it was given");
        }
        if (initialize < 0) findings.fail(name, "initialize " + missingCall(install, "initializeElements", rootName));

        // The search result is used as an index at once, so areasHandedOver may be set only when
        // the install log holds an installMouseAreas call on r.areas.
        if (r.areasHandedOver) {
            const long areas = findCall(install, "installMouseAreas", r.areas);
            const ServiceCall& handed = install[size_t(areas)];
            // Install must have reached installElements before this call. With pictures at 1 and
            // areas at 2 the order is right; with areas at 0 it fails, as it does when
            // installElements was not found.
            if (pictures < 0 || areas < pictures) {
                findings.fail(name, "install hands its click areas over before installElements, so the background's "
                                    "size is not known yet");
            }
            if (handed.header != gauge.header) findings.fail(name, "installMouseAreas is given another gauge's header");
            // This is the gauge's own root picture, even for version 700, where root above belongs
            // to the first gauge. The size is compared only if the bitmap decoded, since otherwise
            // width and height are still 0 and would give a false mismatch.
            const BitmapInfo& background = s.bitmaps.get(gauge.elements.front().element->resource);
            if (background.decoded && (handed.width != background.width || handed.height != background.height)) {
                findings.fail(name, "installMouseAreas is given a size of " + std::to_string(handed.width) + " x " +
                                        std::to_string(handed.height) + "; the background is " +
                                        std::to_string(background.width) + " x " + std::to_string(background.height));
            }
            // The search starts at the hand-over, so a registration made before it does not count.
            if (findCall(install, "registerMouseAreas", r.areas, size_t(areas)) < 0) {
                findings.fail(name, "install hands its click areas over but never registers them, so no click reaches them");
            }
            if (findCall(callsIn(r, Phase::Kill), "unregisterMouseAreas", r.areas) < 0) {
                findings.fail(name, "kill does not unregister the click areas that install registered");
            }
        }

        // Pairs each per-frame phase with the one host call its routine must make, so the three
        // routines share the loop below.
        const struct {
            Phase phase;
            const char* routine;
            const char* operation;
        } perFrame[] = {
            {Phase::Update, "update", "updateElements"},
            {Phase::Generate, "generate", "generateElements"},
            {Phase::Draw, "draw", "drawElements"},
        };
        for (const auto& f : perFrame) {
            const auto& calls = callsIn(r, f.phase);
            const size_t made = countCalls(calls, f.operation, root);
            // No call at all and too few calls are told apart. With 40 frames, 39 calls on the
            // root give "in only 39 of 40 frames", while more calls than frames pass.
            if (made == 0) {
                findings.fail(name, std::string(f.routine) + " " + missingCall(calls, f.operation, rootName));
            } else if (made < size_t(r.frames)) {
                findings.fail(name, std::string(f.routine) + " calls " + f.operation + " in only " + std::to_string(made) +
                                        " of " + std::to_string(r.frames) + " frames");
            }
        }
        // Keeps the phase numbers of the root's generate calls in call order. Calls on other
        // elements are left out, as they would shift the positions compared next.
        std::vector<uint32_t> phases;
        for (const ServiceCall& call : callsIn(r, Phase::Generate)) {
            if (call.operation == "generateElements" && call.first == root) phases.push_back(call.phase);
        }
        // The call at position i must carry phase i. Phases 0, 1, 1, 3 fail at position 2 with
        // "got 1 for phase 2". The loop stops there, because one skipped or repeated phase puts
        // the following ones out of step as well.
        for (size_t i = 0; i < phases.size() && i < size_t(r.frames); ++i) {
            if (phases[i] != uint32_t(i)) {
                findings.fail(name, "generate does not pass the host's phase on (got " + std::to_string(phases[i]) +
                                        " for phase " + std::to_string(i) + ")");
                break;
            }
        }
        const auto& kill = callsIn(r, Phase::Kill);
        if (findCall(kill, "killElements", root) < 0) {
            findings.fail(name, "kill " + missingCall(kill, "killElements", rootName) + ", so its pictures are never released");
        }
    }
    return "the host loads the module and stores its " + std::to_string(sizeof(HostServices)) +
           "-byte service table in entry 0x0F; each gauge installs, runs " + std::to_string(frames) +
           " frames over a sweep of its variables and is killed, every routine making its host call";
}

// Places each click area on its gauge's picture and checks that a click can reach it and has an
// effect. A position problem does not end the checks of an area, so one area can collect several
// findings; an empty box does end them.
std::string checkClickAreas(Subject& s, Findings& findings) {
    size_t areas = 0, lists = 0;
    for (size_t g = 0; g < s.gauges.size(); ++g) {
        const GaugeSubject& gauge = s.gauges[g];
        const std::string& name = gauge.name;
        const bool v700 = gauge.header->headerVersion == HeaderVersion700;
        // A version-700 list stands in the gauge header, while a 610 list is known only from what
        // the install routine handed over during the run.
        const MouseArea* list = v700 ? gauge.header->mouseAreas : s.run.gauges[g].areas;
        if (!list) continue;
        // Counted before the list is checked, so lists that are refused or cannot be placed still
        // appear in the summary's number.
        ++lists;
        std::string why;
        // Only lists handed over at run time are walked here; checkLists has already walked the
        // version-700 ones. A list that fails must not go on to layOutAreas, so the gauge is
        // skipped.
        if (!v700 && !checkMouseAreas(list, TreeLimits{}, why)) {
            findings.fail(name, "the click-area list handed to installMouseAreas: " + why);
            continue;
        }
        const Box background = gaugeBox(s, gauge);
        if (background.empty()) continue;  // no background to place them on: the pictures check says so
        const std::vector<AreaRow> rows = layOutAreas(list, int(background.width), int(background.height));
        for (const AreaRow& row : rows) {
            const MouseArea& area = *row.area;
            const std::string label = "area " + std::to_string(row.index) + " (" + areaKindName(area.kind) + ", box " +
                                      describeBox(row.relative) + ")";
            // An area covering the whole gauge has no box of its own to place, so it is neither
            // counted nor checked further.
            if (row.wholeGauge) continue;
            ++areas;
            // An empty box has no surface to take a percentage of, so the position tests are
            // skipped.
            if (row.relative.empty()) {
                findings.fail(name, label + " has an empty box");
                continue;
            }
            // A parent that covers the whole gauge is treated like no parent, and the area is then
            // measured against the background itself.
            const bool inParent = row.container >= 0 && !rows[size_t(row.container)].wholeGauge;
            const Box container = inParent ? rows[size_t(row.container)].absolute : background;
            const std::string containerText =
                inParent ? "its parent area " + describeBox(container)
                         : "the " + std::to_string(background.width) + " x " + std::to_string(background.height) + " background";
            // The absolute box is added to the text only when it differs from the relative one
            // already in the label.
            const std::string at = row.absolute.x == row.relative.x && row.absolute.y == row.relative.y
                                       ? ""
                                       : " at " + describeBox(row.absolute);
            const int on = percentOn(row.absolute, container);
            // A drag area of the gauge itself may reach past the background: the
            // host routes a press there to it where no other gauge lies under
            // the pointer, and its drags follow the pointer anywhere (a lever
            // dragged from beyond the picture).
            const bool dragsPast = !inParent && area.kind == AreaChild && (area.mouseFlags & MouseLeftDrag) != 0 &&
                                   lieOf(row.absolute, container) != Lie::Inside;
            if (dragsPast) {
                findings.note(name, label + at + " reaches past " + containerText + " (" + std::to_string(on) +
                                        "% of it lies on it); a drag area, it takes presses there where no other "
                                        "gauge lies under the pointer");
            }
            // A drag area that was noted above is passed off as Inside, so the switch does not
            // report the same overhang a second time. The remaining cases grade by how much lies
            // outside: a mostly outside area fails, the others are notes.
            switch (dragsPast ? Lie::Inside : lieOf(row.absolute, container)) {
                case Lie::Inside: break;
                case Lie::Outside:
                    findings.note(name, label + at + " lies entirely outside " + containerText + "; no click reaches it");
                    break;
                case Lie::MostlyInside:
                    findings.note(name, label + at + " reaches past " + containerText + " (" + std::to_string(on) +
                                            "% of it lies on it); no click reaches the rest");
                    break;
                case Lie::MostlyOutside:
                    findings.fail(name, label + at + " lies mostly outside " + containerText + " (only " +
                                            std::to_string(on) + "% of it lies on it); most clicks it is meant for are lost");
                    break;
            }
            // Other kinds of area stop here, because the event, flag and cursor tests below apply
            // to AreaChild alone.
            if (area.kind != AreaChild) continue;
            // Exactly one of key event and callback passes silently. Neither is a failure, and
            // both is a note because the click still works.
            if (area.keyEvent == 0 && !area.callback) {
                findings.fail(name, label + " sends no key event and calls no mouse callback, so a click does nothing");
            } else if (area.keyEvent != 0 && area.callback) {
                findings.note(name, label + " has a key event and a mouse callback; the host sends the key event and "
                                            "never calls the callback");
            }
            // Zero flags are tested first, since the mask test that follows would find no unknown
            // bits in 0 and let it through.
            if (area.mouseFlags == 0) {
                findings.fail(name, label + " has no mouse flags, so no click reaches it");
            } else if (area.mouseFlags & ~kKnownMouseFlags) {
                findings.note(name, label + " has mouse-flag bits " + hex(area.mouseFlags & ~kKnownMouseFlags) +
                                        " that no event carries");
            }
            if (!cursorName(area.cursor)) {
                findings.note(name, label + " has cursor " + std::to_string(area.cursor) + ", which is none of the cursors");
            }
            // Event 0 means that none is set and was dealt with above, so it is not looked up.
            if (area.keyEvent != 0 && !findKeyEvent(area.keyEvent)) {
                findings.note(name, label + " sends key event " + hex(area.keyEvent) +
                                        ", which the host's key-event table does not know; the click does nothing here");
            }
        }
    }
    // Lists may exist without a countable area, for example when they hold nothing but whole-gauge
    // areas; the text then still gives the number of lists.
    if (areas == 0) return lists ? "no clickable area in " + count(lists, "list", "lists") : "no click areas";
    return count(areas, "click area", "click areas") + " in " + count(lists, "list", "lists") +
           ", inside their gauges and each sending a key event or calling a callback";
}

// Reports what the run recorded about each String's buffer. A replaced buffer and an overrun are
// separate faults, so one buffer can fail twice.
std::string checkTextBuffers(Subject& s, Findings& findings) {
    size_t buffers = 0;
    for (size_t g = 0; g < s.gauges.size(); ++g) {
        for (const TextBufferUse& use : s.run.gauges[g].textBuffers) {
            ++buffers;
            // use.element is an index into the gauge's element list, so the run must number
            // elements in the order in which checkLists collected them.
            const ElementHeader& element = *s.gauges[g].elements[size_t(use.element)].element;
            const std::string label = elementLabel(element, use.element);
            if (use.replaced) {
                findings.fail(s.gauges[g].name, label + ": the module replaced the text buffer the host provides");
            }
            // A reach of 0 means that nothing was written past the maximum; otherwise it is the
            // furthest byte written.
            if (use.reach > 0) {
                findings.fail(s.gauges[g].name, label + ": a string callback wrote past its maximum of " +
                                                    std::to_string(use.maxChars) + " characters (up to byte " +
                                                    std::to_string(use.reach) + " of the host's buffer)");
            }
        }
    }
    return buffers ? count(buffers, "text buffer", "text buffers") + ", each written within its string's maximum characters"
                   : "no text buffers";
}

// Turns the captured log lines into findings: errors become failures or notes, warnings become
// notes, and lines of other severities are dropped.
std::string checkHostLog(Subject& s, Findings& findings) {
    auto report = [&](const std::string& gauge, const std::vector<CapturedLog::Line>& lines) {
        // An error that an earlier check has already failed the gauge for is
        // a note here, so one fault counts once.
        const bool explained = s.failedOn.count(gauge) || s.failedOn.count("");
        for (const CapturedLog::Line& line : lines) {
            if (line.severity == Severity::Error) {
                if (explained) {
                    findings.note(gauge, "the host logged (see the failures above): " + line.text);
                } else {
                    findings.fail(gauge, "the host logged: " + line.text);
                }
            } else if (line.severity == Severity::Warning) {
                findings.note(gauge, "the host warned: " + line.text);
            }
        }
    };
    report("", s.run.log);
    // Both sizes bound the loop because there may be fewer gauge runs than gauge records, for
    // example after a failed load.
    for (size_t g = 0; g < s.gauges.size() && g < s.run.gauges.size(); ++g) report(s.gauges[g].name, s.run.gauges[g].log);
    return "the host logged no error while it loaded, ran and unloaded the module";
}

}  // namespace host::check
