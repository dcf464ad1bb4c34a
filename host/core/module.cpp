/*
 * Turns a plug-in file into a running Module, or into one logged error line and null. The stages
 * build on each other: the file's symbols are read first, the library is opened and its segments
 * recorded, the records reached from its exports are checked against those segments, and only then
 * is the service table stored and the entry point and init hook called. unload() goes back through
 * this in reverse and the destructor runs it, so a load that fails halfway still closes what it
 * opened. Calls into module code sit in a block with a PluginCall, which marks them just as long
 * as they run.
 */
#include "host/core/module.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>

#include "host/core/element_tree.h"
#include "host/core/elf_file.h"
#include "host/core/plugin_calls.h"
#include "host/rules/module_limits.h"

namespace host {

namespace {

using rules::kMaxGauges;
using rules::kMaxImportEntries;
using rules::kMaxResources;

std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The size the symbol table gives an export, or 0 when it has none.
uint64_t exportSize(const ElfFile& elf, const char* name) {
    // The 0 for an absent symbol fails the size checks in load(), which ask for at least one whole
    // record.
    const ElfSymbol* symbol = elf.find(name);
    return symbol ? symbol->size : 0;
}

}  // namespace

std::unique_ptr<Module> Module::load(const std::string& path, const HostServices* services, Log& log,
                                     const std::string& origin) {
    const std::string file = baseName(path);
    // Logs the line and returns the null result, so each check below can end the load in one
    // return statement.
    auto fail = [&](const std::string& check, const std::string& what) {
        log.error(path + ": " + check + ": " + what);
        return std::unique_ptr<Module>();
    };

    // The file, before the dynamic loader maps it.
    std::string why;
    ElfFile elf;
    if (!readElfFile(path, elf, why)) return fail("file", why);
    std::string missing;
    // Names are gathered before failing, so one message lists every absent export, as in "missing
    // Linkage, ModuleEntry".
    for (const char* name : {"ImportTable", "Linkage", "ModuleEntry", "ResourceDirectory"}) {
        if (!elf.find(name)) missing += std::string(missing.empty() ? "" : ", ") + name;
    }
    if (!missing.empty()) return fail("exports", "missing " + missing);

    // From here a failing return destroys the Module, and its destructor calls unload(). Until the
    // binding at the end, attached_ is false and instance_ is null, so that only closes the
    // library and runs no hook.
    std::unique_ptr<Module> module(new Module());
    module->path_ = path;
    module->fileName_ = file;
    module->origin_ = origin;
    // A bare file name would send dlopen searching the library path; a plug-in
    // named on its own is the one in the current folder.
    const std::string openPath = path.find('/') == std::string::npos ? "./" + path : path;
    {
        // Opening runs the module's own constructors.
        const PluginCall call(module->fileName_.c_str(), "", module->origin_.c_str(), "its loading");
        // RTLD_NOW resolves every function now, so an undefined one fails here with a message and
        // not at its first call. RTLD_LOCAL keeps the exports out of other libraries' symbol
        // lookup, which matters because each plug-in exports the same four names.
        module->handle_ = dlopen(openPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    if (!module->handle_) {
        const char* message = dlerror();
        return fail("open", message ? message : "dlopen failed");
    }
    // Must come before any exported pointer is followed: all the checks below ask this object.
    if (!ModuleMemory::ofLibrary(module->handle_, module->memory_, why)) return fail("open", why);
    const ModuleMemory& memory = module->memory_;

    // Exports, each inside the module and as large as its record.
    auto symbol = [&](const char* name) {
        // `missing` is empty again at this point, since the check on the file returned otherwise,
        // so it can be reused.
        void* address = dlsym(module->handle_, name);
        if (!address) missing += std::string(missing.empty() ? "" : ", ") + name;
        return address;
    };
    module->importTable_ = static_cast<ImportEntry*>(symbol("ImportTable"));
    module->linkage_ = static_cast<GaugeModule*>(symbol("Linkage"));
    module->entry_ = reinterpret_cast<ModuleEntryPoint>(symbol("ModuleEntry"));
    module->resources_ = static_cast<const ModuleResources*>(symbol("ResourceDirectory"));
    if (!missing.empty()) return fail("exports", "missing " + missing);
    const uint64_t importBytes = exportSize(elf, "ImportTable");
    // Write access is asked for because the service pointer is stored into this table further
    // down.
    if (importBytes < sizeof(ImportEntry) ||
        !memory.holds(module->importTable_, importBytes, ModuleMemory::Read | ModuleMemory::Write)) {
        return fail("import table", "is " + std::to_string(importBytes) +
                                        " bytes by the symbol table, or lies outside the module's writable data");
    }
    if (exportSize(elf, "Linkage") < sizeof(GaugeModule) || !memory.holds(module->linkage_, sizeof(GaugeModule))) {
        return fail("module record", "Linkage is smaller than a module record or lies outside the module");
    }
    if (exportSize(elf, "ResourceDirectory") < sizeof(ModuleResources) ||
        !memory.holds(module->resources_, sizeof(ModuleResources))) {
        return fail("resources", "ResourceDirectory is smaller than a resource directory or lies outside the module");
    }
    if (!memory.holdsCode(reinterpret_cast<const void*>(module->entry_))) {
        return fail("exports", "ModuleEntry is not code of the module");
    }

    // Import table: the service entry, within the entries the table holds.
    const int importEntries = int(std::min<uint64_t>(kMaxImportEntries, importBytes / sizeof(ImportEntry)));
    ImportEntry* serviceEntry = nullptr;
    for (int i = 0;; ++i) {
        // The bound is tested before the entry is read. With two entries of ids 0x0F and 0, the
        // first is kept as the service entry and the second ends the loop; if the second were not
        // 0, i would reach 2 and the load fails.
        if (i >= importEntries) {
            return fail("import table", "not terminated within its " + std::to_string(importEntries) + " entries");
        }
        if (module->importTable_[i].id == 0) break;
        if (module->importTable_[i].id == ServiceTableImportId && !serviceEntry) serviceEntry = &module->importTable_[i];
    }
    if (!serviceEntry) return fail("import table", "has no service entry (id 0x0F)");

    // Module record.
    const GaugeModule& linkage = *module->linkage_;
    if (linkage.moduleId != GaugeModuleId) {
        char text[64];
        std::snprintf(text, sizeof text, "is 0x%X, expected 0x13", linkage.moduleId);
        return fail("module id", text);
    }
    if (!linkage.init || !linkage.deinit) return fail("module hooks", "init or deinit hook is null");
    if (!memory.holdsCode(reinterpret_cast<const void*>(linkage.init)) ||
        !memory.holdsCode(reinterpret_cast<const void*>(linkage.deinit))) {
        return fail("module hooks", "init or deinit hook is not code of the module");
    }
    if (!linkage.gauges) return fail("gauge list", "is null");

    const ModuleResources& resources = *module->resources_;
    // Capping the count first keeps the multiplication in the next check small and bounds the loop
    // after it. An empty directory may have a null entry list.
    if (resources.count > kMaxResources || (resources.count > 0 && !resources.entries)) {
        return fail("resources", "directory is malformed (" + std::to_string(resources.count) + " entries)");
    }
    if (resources.count > 0 && !memory.holds(resources.entries, resources.count * sizeof(ResourceEntry))) {
        return fail("resources", "directory entries lie outside the module");
    }
    for (uint32_t i = 0; i < resources.count; ++i) {
        const ResourceEntry& entry = resources.entries[i];
        // The type must end within 16 characters. An entry of size 0 has no bytes to read, so its
        // data pointer is not checked.
        if (!memory.holdsString(entry.type, 16) || (entry.size > 0 && !memory.holds(entry.data, entry.size))) {
            return fail("resources", "entry " + std::to_string(i + 1) + " (number " + std::to_string(entry.number) +
                                         ") has its type or data outside the module");
        }
    }

    constexpr unsigned kWritable = ModuleMemory::Read | ModuleMemory::Write;
    for (int i = 0;; ++i) {
        // The closing null must lie within the first kMaxGauges slots, so a list holds at most
        // kMaxGauges - 1 gauges.
        if (i >= kMaxGauges) return fail("gauge list", "not terminated within " + std::to_string(kMaxGauges) + " entries");
        // The list's length is unknown until its null is found, so each slot is checked just
        // before it is read.
        if (!memory.holds(&linkage.gauges[i], sizeof(GaugeHeader*))) return fail("gauge list", "lies outside the module");
        GaugeHeader* gauge = linkage.gauges[i];
        if (!gauge) break;
        const std::string which = "gauge " + std::to_string(i + 1);
        // The header must be writable as well, since the host keeps working fields in it. No field
        // is read before this passes.
        if (!memory.holds(gauge, sizeof(GaugeHeader), kWritable)) {
            return fail("gauge list", which + " lies outside the module's writable data");
        }
        if (!rules::knownHeaderVersion(gauge->headerVersion)) {
            return fail("header version", which + " has version " + std::to_string(gauge->headerVersion) +
                                              " (610 and 700 are known)");
        }
        // A null name skips this check and goes to gaugeNameProblem() next.
        if (gauge->name && !memory.holdsString(gauge->name, 4096)) {
            return fail("gauge name", which + " name lies outside the module or is not ended");
        }
        if (const std::string problem = rules::gaugeNameProblem(gauge->name); !problem.empty()) {
            return fail("gauge name", which + " name " + problem);
        }
        const std::string named = "gauge \"" + std::string(gauge->name) + "\"";
        // Names must be unique because findGauge() returns the first match. gauges_ holds only
        // gauges that passed every check, so their names can be compared here.
        for (GaugeHeader* other : module->gauges_) {
            if (std::strcmp(other->name, gauge->name) == 0) return fail("gauge name", named + " appears twice");
        }
        // Null routines are caught first to give them their own message; holdsCode() would refuse
        // them too.
        if (!gauge->query || !gauge->install || !gauge->initialize || !gauge->update || !gauge->generate ||
            !gauge->draw || !gauge->kill) {
            return fail("routines", named + " has a null life-cycle routine");
        }
        for (const void* routine : {reinterpret_cast<const void*>(gauge->query),
                                    reinterpret_cast<const void*>(gauge->install),
                                    reinterpret_cast<const void*>(gauge->initialize),
                                    reinterpret_cast<const void*>(gauge->update),
                                    reinterpret_cast<const void*>(gauge->generate),
                                    reinterpret_cast<const void*>(gauge->draw),
                                    reinterpret_cast<const void*>(gauge->kill)}) {
            if (!memory.holdsCode(routine)) return fail("routines", named + " has a routine that is not code of the module");
        }
        // Only the first slot of the root list is checked, as only elements[0] is used here. A
        // null list falls through to the next check.
        if (gauge->elements && !memory.holds(gauge->elements, sizeof(ElementHeader*))) {
            return fail("element tree", named + ": the root element list lies outside the module");
        }
        if (!gauge->elements || !gauge->elements[0]) return fail("element tree", named + " has no root element");
        TreeLimits limits;
        limits.memory = &memory;
        limits.headerVersion = gauge->headerVersion;
        // The root is checked here because its kind is read before the tree walk starts.
        if (!memory.holds(gauge->elements[0], sizeof(ElementHeader), kWritable)) {
            return fail("element tree", named + ": element 0 lies outside the module's writable data");
        }
        if (gauge->elements[0]->kind != StaticImage) {
            return fail("element tree", named + ": the root element is not a StaticImage");
        }
        // The visitor does nothing: the walk is made for its verdict, and `why` carries the reason
        // into the message.
        if (!walkElementTree(gauge->elements[0], limits, [](ElementHeader*, int, int) {}, why)) {
            return fail("element tree", named + ": " + why);
        }
        // Mouse areas are looked at for version 700 only; in a 610 header the field is not
        // followed.
        if (gauge->headerVersion == HeaderVersion700 && gauge->mouseAreas &&
            !checkMouseAreas(gauge->mouseAreas, limits, why)) {
            return fail("mouse areas", named + ": " + why);
        }
        module->gauges_.push_back(gauge);
    }
    if (module->gauges_.empty()) return fail("gauge list", "holds no gauge");

    // Bind: services first, then the entry point and the init hook.
    serviceEntry->services = services;
    // The entry point receives this instance, so registering comes first.
    module->instance_ = platformRegisterModule(file.c_str(), module->resources_);
    {
        const PluginCall call(module->fileName_.c_str(), "", module->origin_.c_str(), "its entry point (attach)");
        module->entry_(module->instance_, 1 /* attach */, nullptr);
    }
    // Set between the two calls: once the entry point has returned from attaching, unload() owes
    // the module its deinit hook and detach call.
    module->attached_ = true;
    {
        const PluginCall call(module->fileName_.c_str(), "", module->origin_.c_str(), "its init hook");
        linkage.init();
    }
    return module;
}

// The comparison is exact, upper and lower case included.
GaugeHeader* Module::findGauge(const std::string& name) const {
    for (GaugeHeader* gauge : gauges_) {
        if (name == gauge->name) return gauge;
    }
    return nullptr;
}

std::string Module::gaugeNames() const {
    std::string names;
    for (GaugeHeader* gauge : gauges_) names += (names.empty() ? "" : ", ") + std::string(gauge->name);
    return names;
}

// Each stage clears its own flag or pointer, so calling this and then destroying the Module does
// the work once. The record pointers are not cleared: nothing taken from gauges(), linkage() or
// resources() may be used afterwards.
void Module::unload() {
    if (attached_) {
        {
            const PluginCall call(fileName_.c_str(), "", origin_.c_str(), "its deinit hook");
            linkage_->deinit();
        }
        {
            const PluginCall call(fileName_.c_str(), "", origin_.c_str(), "its entry point (detach)");
            entry_(instance_, 0 /* detach */, nullptr);
        }
        attached_ = false;
    }
    if (instance_) {
        platformUnregisterModule(instance_);
        instance_ = nullptr;
    }
    // Closing comes last because the hooks, the entry point and the registered resources all lie
    // inside the library.
    if (handle_) {
        // Closing runs the module's destructors.
        const PluginCall call(fileName_.c_str(), "", origin_.c_str(), "its unloading");
        dlclose(handle_);
        handle_ = nullptr;
    }
}

Module::~Module() { unload(); }

}  // namespace host
