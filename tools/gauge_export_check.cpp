// gauge_export_check: refuses a plug-in that does not export exactly its four
// records, saying for each what to add and where.
//
//   gauge_export_check [--delete-if-refused] PLUGIN [SOURCE...]
//
// The build runs it on every plug-in right after linking, with the plug-in's
// sources, so a missing or extra export stops the build instead of surfacing
// when the host loads the file. A record that is missing is looked for in the
// sources: when one of them defines it, that file is named (its definition is
// not exported, as happens without framework/plugin_exports.h). With
// --delete-if-refused a refused plug-in is deleted, so nothing loads it.
// Exit status: 0 accepted, 1 refused, 2 bad usage.
#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "host/core/elf_file.h"

namespace {

struct Record {
    const char* name;
    const char* definition;  // how a source defines it
    const char* hint;        // what to add
};

const Record kRecords[] = {
    {"ImportTable", R"(\bImportEntry\s+ImportTable\b)",
     "define it at namespace scope as ImportEntry ImportTable[2] = {...} with framework/plugin_exports.h "
     "included (the framework's import_table.cpp does; add_gauge_module() builds it in)"},
    {"Linkage", R"(\bGaugeModule\s+Linkage\b)",
     "define it at namespace scope as GaugeModule Linkage = {...} with framework/plugin_exports.h included"},
    {"ModuleEntry", R"(\bint32_t\s+ModuleEntry\s*\()",
     "define it at namespace scope as int32_t ModuleEntry(InstanceHandle, uint32_t, void*) with "
     "framework/plugin_exports.h included (the framework's module_entry.cpp does; add_gauge_module() builds it in)"},
    {"ResourceDirectory", R"(\bModuleResources\s+ResourceDirectory\b)",
     "the resource embedder writes it from the plug-in's artwork: build the plug-in with add_gauge_module() "
     "and give it ARTWORK, BITMAPS or WAVES"},
};

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A C++ name as written in the source, for the message about an extra export.
std::string readable(const std::string& symbol) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status);
    if (status != 0 || !demangled) return symbol;
    std::string text = std::string(demangled) + " (" + symbol + ")";
    std::free(demangled);
    return text;
}

int usage() {
    std::fputs("usage: gauge_export_check [--delete-if-refused] PLUGIN [SOURCE...]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int at = 1;
    bool deleteIfRefused = false;
    if (at < argc && std::string(argv[at]) == "--delete-if-refused") {
        deleteIfRefused = true;
        ++at;
    }
    if (at >= argc) return usage();
    const std::string plugin = argv[at++];
    std::vector<std::string> sources(argv + at, argv + argc);

    std::vector<std::string> exported;
    std::string error;
    std::vector<std::string> problems;
    if (!host::exportedSymbols(plugin, exported, error)) {
        problems.push_back(plugin + ": " + error);
    } else {
        for (const Record& record : kRecords) {
            if (std::find(exported.begin(), exported.end(), record.name) != exported.end()) continue;
            const std::regex definition(record.definition);
            std::string where;
            for (const std::string& source : sources) {
                if (std::regex_search(readText(source), definition)) {
                    where = source;
                    break;
                }
            }
            if (!where.empty()) {
                problems.push_back(where + ": " + record.name + " is not exported; " + record.hint);
            } else if (!sources.empty()) {
                problems.push_back(plugin + ": " + record.name + " is not exported and none of the plug-in's sources defines it; " +
                                   record.hint);
            } else {
                problems.push_back(plugin + ": " + record.name + " is not exported; " + record.hint);
            }
        }
        std::sort(exported.begin(), exported.end());
        std::string extra;
        for (const std::string& name : exported) {
            const bool known = std::any_of(std::begin(kRecords), std::end(kRecords),
                                           [&](const Record& r) { return name == r.name; });
            if (!known) extra += (extra.empty() ? "" : ", ") + readable(name);
        }
        if (!extra.empty()) {
            problems.push_back(plugin + ": exports " + extra +
                               ", which a plug-in must not; a plug-in exports only ImportTable, Linkage, ModuleEntry "
                               "and ResourceDirectory: build it with add_gauge_module(), whose hidden visibility and "
                               "version script keep every other symbol inside");
        }
    }
    if (problems.empty()) return 0;

    for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    if (deleteIfRefused) {
        std::remove(plugin.c_str());
        std::fprintf(stderr, "%s: refused and deleted\n", plugin.c_str());
    }
    return 1;
}
