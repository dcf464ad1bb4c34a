// The structure checks: the file, its exports and its records, read before any
// routine of the module runs. Each sets subject.blocked when it finds what
// would make the later checks, or the host, read records that are not there.
#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "host/check/check_stages.h"
#include "host/check/limits.h"
#include "host/check/record_names.h"
#include "host/core/element_tree.h"
#include "host/core/elf_file.h"
#include "host/rules/element_kinds.h"
#include "host/rules/module_limits.h"

namespace host::check {

namespace {

using rules::gaugeNameProblem;
using rules::kMaxGauges;
using rules::kMaxImportEntries;
using rules::kMaxResources;

// Checks a built plug-in from the outside in, filling Subject as it goes. checkFile opens the file
// and maps its memory, checkExports finds the four records, checkLists collects gauges and
// elements, checkRecords checks field values and sets the gauge names, and checkRoutines checks
// the code addresses. They must run in that order and stop once s.blocked is set, since each reads
// pointers that an earlier one has verified. Failures and notes go to findings; the returned text
// is a summary, empty where a check broke off early.
const char* const kRequiredExports[] = {"ImportTable", "Linkage", "ModuleEntry", "ResourceDirectory"};

// The gauge's name where it is usable, else empty.
std::string gaugeTitle(const GaugeHeader& header, const ModuleMemory& memory) {
    // The memory test comes first because gaugeNameProblem has to read the characters. A null name
    // skips it and goes on to gaugeNameProblem, which must report a problem for null, or a null
    // pointer would be turned into a string.
    if (header.name && !memory.holdsString(header.name, 4096)) return "";
    return gaugeNameProblem(header.name).empty() ? header.name : "";
}

// The names A and B give "A, B", and an empty list gives an empty text.
std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// The shared object whose code holds `address`, or null.
const void* objectOf(const void* address) {
    Dl_info info;
    // dladdr returns 0 when no loaded object matches, and info is then not filled in. The base
    // address serves purely as an identity: two addresses with the same base belong to the same
    // shared object.
    if (!address || !dladdr(address, &info)) return nullptr;
    return info.dli_fbase;
}

}  // namespace

// Goes from the cheapest test to the riskiest: existence, folder, ELF structure, then the dynamic
// loader. On success s.elf, s.handle and s.memory are filled for the checks that follow.
std::string checkFile(Subject& s, Findings& findings) {
    // Taking an error_code selects the overloads that do not throw on a file system error.
    std::error_code error;
    if (!std::filesystem::exists(s.path, error)) {
        findings.fail("", "no such file; give the path of a built plug-in, e.g. build/gauges/NAME.gauge");
        s.blocked = true;
        return "";
    }
    if (std::filesystem::is_directory(s.path, error)) {
        findings.fail("", "is a folder; give the plug-in files in it, e.g. " + s.path + "/*.gauge");
        s.blocked = true;
        return "";
    }
    // The file is read and its segments checked against its size before the
    // dynamic loader maps it: a copy cut short would crash the loader.
    std::string why;
    if (!readElfFile(s.path, s.elf, why)) {
        findings.fail("", why);
        s.blocked = true;
        return "";
    }
    // dlopen looks a bare file name up on the library path; this file is meant.
    const std::string openPath = s.path.find('/') == std::string::npos ? "./" + s.path : s.path;
    // RTLD_NOW resolves all symbols here, so an undefined function shows up as a failed open and
    // not as a crash at its first call. RTLD_LOCAL keeps the exported names private, which matters
    // because every plug-in exports the same four. The handle stays open in s for the dlsym calls
    // in checkExports.
    s.handle = dlopen(openPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!s.handle) {
        // dlerror clears its message when it is read, so the pointer is kept and not asked for
        // twice; it can be null, hence the fallback text.
        const char* message = dlerror();
        findings.fail("", std::string("does not open as a shared object: ") + (message ? message : "dlopen failed"));
        s.blocked = true;
        return "";
    }
    // Builds the map of the module's memory that all later holds, holdsString and holdsCode tests
    // consult, so nothing can go on without it.
    if (!ModuleMemory::ofLibrary(s.handle, s.memory, why)) {
        findings.fail("", why);
        s.blocked = true;
        return "";
    }
    return "an ELF shared object that opens";
}

// Compares the exported names with the required four in both directions, then looks up the
// addresses and checks each against the symbol table and the module's memory.
std::string checkExports(Subject& s, Findings& findings) {
    std::string error;
    if (!exportedSymbols(s.path, s.exports, error)) {
        findings.fail("", "its exported symbols cannot be read: " + error);
        s.blocked = true;
        return "";
    }
    std::vector<std::string> missing, extra;
    for (const char* name : kRequiredExports) {
        if (std::find(s.exports.begin(), s.exports.end(), name) == s.exports.end()) missing.push_back(name);
    }
    for (const std::string& name : s.exports) {
        if (std::find(std::begin(kRequiredExports), std::end(kRequiredExports), name) == std::end(kRequiredExports)) {
            extra.push_back(name);
        }
    }
    // Sorted before it is cut below, so the names shown do not depend on the order of the symbol
    // table.
    std::sort(extra.begin(), extra.end());
    // With all four missing this is some other library, so one message says that and its own
    // exports are not listed as strays.
    if (missing.size() == std::size(kRequiredExports)) {
        findings.fail("", "exports none of ImportTable, Linkage, ModuleEntry and ResourceDirectory, so it is not a "
                          "gauge plug-in");
        s.blocked = true;
        return "";
    }
    // A long list of strays says enough in its first few names.
    constexpr size_t kNamesShown = 8;
    // With 11 strays the list becomes 8 names followed by "and 3 more".
    if (extra.size() > kNamesShown) {
        const size_t more = extra.size() - kNamesShown;
        extra.resize(kNamesShown);
        extra.push_back("and " + std::to_string(more) + " more");
    }
    // Does not return yet, so that the strays are reported in the same pass. A misspelt record
    // then shows up both as missing and as an extra name.
    if (!missing.empty()) {
        findings.fail("", "missing " + joined(missing) + "; a plug-in exports ImportTable, Linkage, ModuleEntry and "
                          "ResourceDirectory");
        s.blocked = true;
    }
    if (!extra.empty()) {
        findings.fail("", "also exports " + joined(extra) + "; a plug-in exports its four records and nothing else "
                          "(build it with add_gauge_module, whose version script hides the rest)");
    }
    if (!missing.empty()) return "";
    s.importTable = static_cast<ImportEntry*>(dlsym(s.handle, "ImportTable"));
    s.linkage = static_cast<GaugeModule*>(dlsym(s.handle, "Linkage"));
    s.entryPoint = dlsym(s.handle, "ModuleEntry");
    s.resources = static_cast<const ModuleResources*>(dlsym(s.handle, "ResourceDirectory"));
    // dlsym can return null for a symbol that exists but has the value 0, so being listed as an
    // export is not enough.
    if (!s.importTable || !s.linkage || !s.entryPoint || !s.resources) {
        findings.fail("", "an exported record has a null address");
        s.blocked = true;
        return "";
    }
    // Each record as large as the symbol table says, and inside the module.
    const ElfSymbol* import = s.elf.find("ImportTable");
    const ElfSymbol* linkage = s.elf.find("Linkage");
    const ElfSymbol* resources = s.elf.find("ResourceDirectory");
    // The import table is tested over its full symbol size, because checkLists works out from that
    // size how many entries it may read. The other two are single records, so their own size is
    // enough.
    if (!import || import->size < sizeof(ImportEntry) || !s.memory.holds(s.importTable, import->size)) {
        findings.fail("", "ImportTable is smaller than one entry by the symbol table, or lies outside the module");
        s.blocked = true;
    }
    if (!linkage || linkage->size < sizeof(GaugeModule) || !s.memory.holds(s.linkage, sizeof(GaugeModule))) {
        findings.fail("", "Linkage is smaller than a module record by the symbol table, or lies outside the module");
        s.blocked = true;
    }
    if (!resources || resources->size < sizeof(ModuleResources) ||
        !s.memory.holds(s.resources, sizeof(ModuleResources))) {
        findings.fail("", "ResourceDirectory is smaller than a resource directory by the symbol table, or lies "
                          "outside the module");
        s.blocked = true;
    }
    if (!s.memory.holdsCode(s.entryPoint)) {
        findings.fail("", "ModuleEntry is not code of the module");
        s.blocked = true;
    }
    // The four tests above do not return one by one, so all bad records are reported together
    // before the check ends here.
    if (s.blocked) return "";
    // The cache keeps the directory pointer, so it is set up only once that record is known to lie
    // in the module. The entries behind it are checked later, in checkRecords.
    s.bitmaps = BitmapCache(s.resources);
    return joined({kRequiredExports[0], kRequiredExports[1], kRequiredExports[2], kRequiredExports[3]});
}

// Proves that each list is ended and lies in the module, so that later code may walk it to its end
// mark. It also builds s.gauges, which the remaining checks use.
std::string checkLists(Subject& s, Findings& findings) {
    TreeLimits limits;
    // Hands the module's memory map to the tree and mouse-area walkers through their limits.
    limits.memory = &s.memory;
    // The import table, within the entries its symbol holds.
    const int importEntries =
        int(std::min<uint64_t>(kMaxImportEntries, s.elf.find("ImportTable")->size / sizeof(ImportEntry)));
    bool terminated = false;
    // The loop ends with the flag set as soon as an id of 0 is met. This matters beyond this
    // function: checkRecords walks the table to the same id without looking at the symbol's size
    // again.
    for (int i = 0; i < importEntries && !terminated; ++i) terminated = s.importTable[i].id == 0;
    if (!terminated) {
        findings.fail("", "ImportTable is not terminated by an id-0 entry within its " +
                              std::to_string(importEntries) + " entries");
        s.blocked = true;
        return "";
    }
    // The gauge list.
    GaugeHeader* const* list = s.linkage->gauges;
    if (!list) {
        findings.fail("", "Linkage's gauge list is null");
        s.blocked = true;
        return "";
    }
    int n = 0;
    // The order of the tests matters: the slot must be readable before it is read, and non-null
    // before the header behind it is tested. The header must be writable too, as it contains the
    // host's working fields. Afterwards n is the number of usable gauges.
    while (n < kMaxGauges && s.memory.holds(&list[n], sizeof list[n]) && list[n] &&
           s.memory.holds(list[n], sizeof(GaugeHeader), ModuleMemory::Read | ModuleMemory::Write)) {
        ++n;
    }
    // Finds out why the loop stopped. For the list A, B, null, n is 2 and slot 2 is a readable
    // null, so it passes. For A followed by a bad pointer, n is 1 and entry 2 is reported.
    if (n < kMaxGauges && !(s.memory.holds(&list[n], sizeof list[n]) && !list[n])) {
        findings.fail("", "gauge list entry " + std::to_string(n + 1) + " lies outside the module, or points at a "
                          "gauge header outside its writable data");
        s.blocked = true;
        return "";
    }
    // The loop stops before it reads slot kMaxGauges, so the ending null must come within the
    // first kMaxGauges slots and a module can hold at most kMaxGauges - 1 gauges.
    if (n == kMaxGauges) {
        findings.fail("", "the gauge list is not ended by a null entry within " + std::to_string(kMaxGauges) + " entries");
        s.blocked = true;
        return "";
    }
    if (n == 0) {
        findings.fail("", "the gauge list holds no gauge");
        s.blocked = true;
        return "";
    }
    size_t elements = 0, areaLists = 0;
    for (int g = 0; g < n; ++g) {
        GaugeSubject gauge;
        gauge.header = list[g];
        // The title files the finding under the gauge's name. Where no usable name exists it is
        // empty, and the text then starts with the gauge's position, for example "gauge 2: ".
        const std::string title = gaugeTitle(*gauge.header, s.memory);
        const std::string which = title.empty() ? "gauge " + std::to_string(g + 1) + ": " : "";
        const GaugeHeader& header = *gauge.header;
        // One limits object serves all gauges, so the version must be set anew before each tree or
        // area list is walked.
        limits.headerVersion = header.headerVersion;
        // Only the first slot of the root list is tested, because only that slot is read. A null
        // list passes here and is caught by the next test.
        if (header.elements && !s.memory.holds(header.elements, sizeof(ElementHeader*))) {
            findings.fail(title, which + "its root element list lies outside the module");
            s.blocked = true;
            // A broken gauge is still added, with no elements, so that a position in s.gauges
            // matches the position in the module's gauge list.
            s.gauges.push_back(gauge);
            continue;
        }
        if (!header.elements || !header.elements[0]) {
            findings.fail(title, which + "has no root element (its root element list or first entry is null)");
            s.blocked = true;
            s.gauges.push_back(gauge);
            continue;
        }
        std::string why;
        // Elements are stored in the order the walk visits them, and this position is the index
        // shown in element labels by all later checks.
        const bool ok = walkElementTree(header.elements[0], limits, [&](ElementHeader* element, int depth, int parent) {
            gauge.elements.push_back({element, depth, parent});
        }, why);
        if (!ok) {
            findings.fail(title, which + "element tree: " + why);
            s.blocked = true;
            // Drops the elements gathered before the fault, so nothing later works on half a tree.
            // The element count for the summary is taken after this.
            gauge.elements.clear();
        }
        elements += gauge.elements.size();
        for (size_t i = 0; i < gauge.elements.size(); ++i) {
            const ElementHeader& element = *gauge.elements[i].element;
            if (element.kind != String) continue;
            // The cast is valid because the kind was tested on the line before; ElementHeader is
            // the common start of the element records.
            const auto& text = reinterpret_cast<const StringElement&>(element);
            if (!text.highlightTable) continue;
            // Counts up to the entry with code 0, so codes 5, 7, 0 give 2. Reaching the limit
            // means no end was found, which is a failure but does not block the later checks.
            int entries = 0;
            while (entries < kMaxHighlightEntries && text.highlightTable[entries].selectionCode != 0) ++entries;
            if (entries == kMaxHighlightEntries) {
                findings.fail(title, which + elementLabel(element, int(i)) + ": highlight table not ended by a code-0 "
                                     "entry within " + std::to_string(kMaxHighlightEntries) + " entries");
            }
        }
        // Only version 700 uses this header field. A 610 header with a list here is reported by
        // checkRecords, and its list is not walked.
        if (header.headerVersion == HeaderVersion700 && header.mouseAreas) {
            ++areaLists;
            if (!checkMouseAreas(header.mouseAreas, limits, why)) {
                findings.fail(title, which + "mouse areas: " + why);
                // Blocking is essential here, since checkRoutines follows the list to its AreaEnd
                // entry without a limit of its own.
                s.blocked = true;
            }
        }
        s.gauges.push_back(gauge);
    }
    std::string summary = "import table, gauge list of " + count(size_t(n), "gauge", "gauges") + ", " +
                          count(elements, "element", "elements") + " with their failure lists and tables";
    if (areaLists) summary += ", " + count(areaLists, "click-area list", "click-area lists");
    return summary + " (click-area lists handed over at install are checked under click-areas)";
}

// Checks the values in the records whose memory and ends were checked before. Oddities that the
// host can live with are notes or plain failures; s.blocked is set where a record cannot be relied
// on further.
std::string checkRecords(Subject& s, Findings& findings) {
    // Import table: the one entry the host fills, empty in the definition.
    int serviceEntries = 0;
    for (int i = 0; i < kMaxImportEntries && s.importTable[i].id != 0; ++i) {
        const ImportEntry& entry = s.importTable[i];
        if (entry.id != ServiceTableImportId) {
            findings.note("", "ImportTable entry " + std::to_string(i) + " has id " + hex(entry.id) +
                                  ", which this host does not fill");
            continue;
        }
        // Testing for exactly 2 reports a repeat once, however many more follow. The pointer test
        // below looks at the first such entry alone.
        if (++serviceEntries == 2) findings.fail("", "ImportTable holds entry 0x0F more than once; the host fills only the first");
        if (serviceEntries == 1 && entry.services) {
            findings.fail("", "ImportTable entry 0x0F already holds a pointer; it is null in the definition and the "
                              "host stores its service table there");
        }
    }
    if (serviceEntries == 0) {
        findings.fail("", "ImportTable has no entry 0x0F, where the host stores its service table");
        s.blocked = true;
    }

    // The module record.
    const GaugeModule& linkage = *s.linkage;
    if (linkage.moduleId != GaugeModuleId) {
        findings.fail("", "module id is " + hex(linkage.moduleId) + ", expected 0x13");
        s.blocked = true;
    }
    // Does not block: the module id above already decides whether this is the right kind of
    // record, and these words only hint at a different layout.
    if (linkage.flags != 0 || linkage.reserved[0] != 0 || linkage.reserved[1] != 0) {
        findings.fail("", "Linkage's flags and reserved words are " + hex(linkage.flags) + ", " +
                              hex(linkage.reserved[0]) + ", " + hex(linkage.reserved[1]) +
                              "; they are 0 (other values suggest a record laid out differently)");
    }

    // The resource directory.
    const ModuleResources& directory = *s.resources;
    // The count is limited before it is multiplied by the entry size in the next test, so a wild
    // count cannot produce a misleading byte length. A null table is accepted when the count is 0.
    if (directory.count > kMaxResources || (directory.count > 0 && !directory.entries)) {
        findings.fail("", "ResourceDirectory is malformed (" + std::to_string(directory.count) + " entries" +
                              (directory.entries ? "" : ", no entry table") + ")");
        s.blocked = true;
    } else if (directory.count > 0 && !s.memory.holds(directory.entries, directory.count * sizeof(ResourceEntry))) {
        findings.fail("", "ResourceDirectory's " + std::to_string(directory.count) + " entries lie outside the module");
        s.blocked = true;
    } else {
        for (uint32_t i = 0; i < directory.count; ++i) {
            const ResourceEntry& entry = directory.entries[i];
            // Type and data are tested before either is read, and the type text must end within 16
            // bytes. Null types and empty data pass here because they get messages of their own
            // below. The first bad entry ends the loop.
            if ((entry.type && !s.memory.holdsString(entry.type, 16)) ||
                (entry.data && entry.size > 0 && !s.memory.holds(entry.data, entry.size))) {
                findings.fail("", "resource " + std::to_string(i) + " has its type or data outside the module");
                s.blocked = true;
                break;
            }
            const std::string type = resourceType(entry);
            const std::string which = "resource " + std::to_string(i) + " (" + type + " " + std::to_string(entry.number) + ")";
            if (!entry.type) {
                findings.fail("", which + " has no type");
                continue;
            }
            if (type != RESOURCE_BITMAP && type != RESOURCE_WAVE) {
                findings.note("", which + " has a type the host does not use");
            }
            // An entry numbered 65546 is an example: a look-up of 65546 is reduced to 10, which
            // does not equal the stored number.
            if (entry.number > 0xFFFFu) {
                findings.fail("", which + ": resource numbers are 16 bits; the platform looks up numbers modulo "
                                          "65536, so this one is never found");
            }
            if (!entry.data || entry.size == 0) findings.fail("", which + " is empty");
            // Compares with all earlier entries and stops at the first match, so each repeat is
            // reported once. With three equal entries, the second and the third both name the
            // first. Entries without a type are left out.
            for (uint32_t j = 0; j < i; ++j) {
                const ResourceEntry& earlier = directory.entries[j];
                if (earlier.number == entry.number && earlier.type && type == resourceType(earlier)) {
                    findings.fail("", which + " repeats the number of resource " + std::to_string(j) +
                                          "; the platform finds only the first");
                    break;
                }
            }
        }
    }

    // The gauge headers.
    bool v610 = false, v700 = false;
    // Gauges that fail a name test are left with an empty gauge.name and skip the rest of the
    // loop, so their elements are not checked here.
    for (size_t g = 0; g < s.gauges.size(); ++g) {
        GaugeSubject& gauge = s.gauges[g];
        const GaugeHeader& header = *gauge.header;
        const std::string which = "gauge " + std::to_string(g + 1);
        if (header.name && !s.memory.holdsString(header.name, 4096)) {
            findings.fail("", which + " name lies outside the module or is not ended");
            s.blocked = true;
            continue;
        }
        const std::string problem = gaugeNameProblem(header.name);
        if (!problem.empty()) {
            findings.fail("", which + " name " + problem);
            s.blocked = true;
            continue;
        }
        const std::string name = header.name;
        bool repeated = false;
        // Looks at the names accepted so far. A repeated gauge does not get its name stored, but a
        // third one of that name still matches the first.
        for (size_t other = 0; other < g; ++other) repeated = repeated || s.gauges[other].name == name;
        if (repeated) {
            findings.fail(name, "the gauge name appears twice; a panel could never ask for the second");
            s.blocked = true;
            continue;
        }
        // Set only after all the name tests, since the run checks and checkRoutines file their
        // findings under this name.
        gauge.name = name;
        if (header.headerVersion == HeaderVersion610) {
            v610 = true;
        } else if (header.headerVersion == HeaderVersion700) {
            v700 = true;
        } else {
            findings.fail(name, "has header version " + std::to_string(header.headerVersion) + " (610 and 700 are known)");
            s.blocked = true;
        }
        // Both ends count as usable: 1 and kMaxDefaultWidth pass, while 0 and kMaxDefaultWidth + 1
        // fail.
        if (header.defaultWidth == 0 || header.defaultWidth > kMaxDefaultWidth) {
            findings.fail(name, "default width of " + std::to_string(header.defaultWidth) +
                                    " mm is not a width a panel can use (1 to " + std::to_string(kMaxDefaultWidth) + ")");
        }
        if (header.reserved != 0) findings.fail(name, "the header's reserved word is " + hex(header.reserved) + ", not 0");
        if (header.hostInstance || header.hostFlags != 0) {
            findings.fail(name, "the header's host working fields are not zero in the definition");
        }
        if (header.headerVersion == HeaderVersion610 && header.mouseAreas) {
            findings.fail(name, "a version-610 header carries a mouse-area list; that field is version 700's, and a "
                                "610 gauge hands its list over in its install routine");
        }
        // The list is empty when the tree walk failed, so that is tested before front(). A
        // different root must block because the click-area and life-cycle checks take the gauge's
        // size from the root's picture.
        if (!gauge.elements.empty() && gauge.elements.front().element->kind != StaticImage) {
            const char* kind = rules::elementKindName(gauge.elements.front().element->kind);
            findings.fail(name, "the root element is a " + std::string(kind) +
                                    "; it must be the background StaticImage");
            s.blocked = true;
        }
        for (size_t i = 0; i < gauge.elements.size(); ++i) {
            const ElementHeader& element = *gauge.elements[i].element;
            const std::string label = elementLabel(element, int(i));
            if (element.gauge != gauge.header) {
                findings.fail(name, label + " names " + (element.gauge ? "another gauge" : "no gauge") +
                                        " as its owner; the host finds an element's gauge through that field");
            }
            // Any of these fields being set means that the definition holds values which belong to
            // the running host.
            if (element.previous || element.previousPosition.x || element.previousPosition.y || element.reserved) {
                findings.fail(name, label + ": its host working fields and reserved word are not zero in the definition");
            }
            if (element.kind == String) {
                const auto& text = reinterpret_cast<const StringElement&>(element);
                if (text.text) findings.fail(name, label + ": the text buffer is set in the definition; the host provides it");
                if (element.resource != -1) {
                    findings.note(name, label + ": a String names bitmap " + std::to_string(element.resource) +
                                            "; strings carry -1, and the host draws no picture for them");
                }
            }
            if (element.kind == Icon && reinterpret_cast<const IconElement&>(element).stateCount == 0) {
                findings.note(name, label + " has 0 states; the host shows state 0");
            }
        }
    }
    // Mixing is judged for the module as a whole, after all headers are read. A mixed module also
    // fails the next test, because it has a 610 gauge and more than one gauge.
    if (v610 && v700) findings.fail("", "the module mixes header versions 610 and 700");
    if (v610 && s.gauges.size() > 1) {
        findings.fail("", "a version-610 module holds one gauge; this one holds " + std::to_string(s.gauges.size()));
    }
    return "module id 0x13, service entry 0x0F, " + count(s.gauges.size(), "gauge", "gauges") + " of version " +
           std::to_string(s.version()) + ", " + count(directory.count, "resource", "resources");
}

std::string checkRoutines(Subject& s, Findings& findings) {
    // Every routine and callback the host will call must be code of this module:
    // anything else is a null or a field read from a record laid out differently.
    const void* module = objectOf(s.linkage);
    // Compares load addresses, with the module's own found through its Linkage record. Null is
    // never inside, so the callback helper below has to let null through before it asks.
    auto inModule = [&](const void* code) { return code && objectOf(code) == module; };
    // Called only after inModule has said no, so a pointer that is not null must lie in some other
    // object or in none.
    auto where = [](const void* code) { return code ? "points outside the module's code" : "is null"; };
    size_t callbacks = 0;
    if (!inModule(s.entryPoint)) {
        findings.fail("", std::string("ModuleEntry ") + where(s.entryPoint));
        s.blocked = true;
    }
    const GaugeModule& linkage = *s.linkage;
    // Both hooks are required, unlike element callbacks: a null one is a failure and blocks.
    for (auto [hook, label] : {std::pair{linkage.init, "init"}, std::pair{linkage.deinit, "deinit"}}) {
        if (!inModule(reinterpret_cast<const void*>(hook))) {
            findings.fail("", std::string("the module's ") + label + " hook " + where(reinterpret_cast<const void*>(hook)));
            s.blocked = true;
        }
    }
    for (const GaugeSubject& gauge : s.gauges) {
        const GaugeHeader& h = *gauge.header;
        // The function types differ, so all are turned into plain addresses to share one loop. The
        // summary multiplies the gauges by 7, the length of this table, and must be changed with
        // it.
        const std::pair<const void*, const char*> routines[] = {
            {reinterpret_cast<const void*>(h.query), "query"},
            {reinterpret_cast<const void*>(h.install), "install"},
            {reinterpret_cast<const void*>(h.initialize), "initialize"},
            {reinterpret_cast<const void*>(h.update), "update"},
            {reinterpret_cast<const void*>(h.generate), "generate"},
            {reinterpret_cast<const void*>(h.draw), "draw"},
            {reinterpret_cast<const void*>(h.kill), "kill"},
        };
        for (auto [routine, label] : routines) {
            if (!inModule(routine)) {
                findings.fail(gauge.name, std::string("the ") + label + " routine " + where(routine));
                s.blocked = true;
            }
        }
        // Callbacks may be null (the host then shows the source's value); a
        // set one must be code of the module.
        auto callback = [&](const void* code, const std::string& label) {
            if (!code) return;
            // Counts the callbacks that are set, before they are tested, so a bad one is included
            // in the number.
            ++callbacks;
            if (!inModule(code)) {
                findings.fail(gauge.name, label + " points outside the module's code");
                s.blocked = true;
            }
        };
        for (size_t i = 0; i < gauge.elements.size(); ++i) {
            ElementHeader* element = gauge.elements[i].element;
            const std::string label = elementLabel(*element, int(i));
            // Generic because the callbacks of the element kinds have different function types,
            // while the test needs only the address.
            auto fn = [](auto pointer) { return reinterpret_cast<const void*>(pointer); };
            // The kind decides which record the header belongs to, so each cast is valid only
            // within its own case. Kinds that move in x and y have a callback for each direction,
            // and Sprite adds one for rotation.
            switch (element->kind) {
                case Needle: callback(fn(reinterpret_cast<NeedleElement*>(element)->callback), label + ": value callback"); break;
                case String: callback(fn(reinterpret_cast<StringElement*>(element)->callback), label + ": string callback"); break;
                case Slider: {
                    auto* e = reinterpret_cast<SliderElement*>(element);
                    callback(fn(e->xCallback), label + ": x callback");
                    callback(fn(e->yCallback), label + ": y callback");
                    break;
                }
                case Icon: callback(fn(reinterpret_cast<IconElement*>(element)->callback), label + ": value callback"); break;
                case MovingImage: {
                    auto* e = reinterpret_cast<MovingImageElement*>(element);
                    callback(fn(e->xCallback), label + ": x callback");
                    callback(fn(e->yCallback), label + ": y callback");
                    break;
                }
                case Sprite: {
                    auto* e = reinterpret_cast<SpriteElement*>(element);
                    callback(fn(e->xCallback), label + ": x callback");
                    callback(fn(e->yCallback), label + ": y callback");
                    callback(fn(e->rotationCallback), label + ": rotation callback");
                    break;
                }
                case StaticImage: break;
            }
            // Stands outside the switch because it applies to every kind, StaticImage included.
            // The header version is passed along to find the callback.
            callback(fn(updateCallbackOf(element, h.headerVersion)), label + ": update callback");
        }
        if (h.headerVersion == HeaderVersion700 && h.mouseAreas) {
            // Relies on checkLists having found the AreaEnd entry. The lists of 610 gauges are not
            // looked at here, since they are handed over only when install runs.
            for (int i = 0; h.mouseAreas[i].kind != AreaEnd; ++i) {
                callback(reinterpret_cast<const void*>(h.mouseAreas[i].callback),
                         "mouse area " + std::to_string(i) + ": mouse callback");
            }
        }
    }
    return "entry point, init and deinit hooks, " + count(s.gauges.size() * 7, "life-cycle routine", "life-cycle routines") +
           " and " + count(callbacks, "callback", "callbacks") + ", all code of the module";
}

}  // namespace host::check
