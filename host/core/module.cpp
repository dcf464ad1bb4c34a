#include "host/core/module.h"

#include <dlfcn.h>

#include <cstring>
#include <fstream>

#include "host/core/element_tree.h"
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

bool isElf(const std::string& path, std::string& why) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        why = "cannot be opened";
        return false;
    }
    char magic[4] = {};
    file.read(magic, 4);
    if (file.gcount() != 4 || std::memcmp(magic, "\x7f" "ELF", 4) != 0) {
        why = "is not an ELF shared object";
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<Module> Module::load(const std::string& path, const HostServices* services, Log& log) {
    const std::string file = baseName(path);
    auto fail = [&](const std::string& check, const std::string& what) {
        log.error(path + ": " + check + ": " + what);
        return std::unique_ptr<Module>();
    };

    std::string why;
    if (!isElf(path, why)) return fail("file", why);

    std::unique_ptr<Module> module(new Module());
    module->path_ = path;
    module->fileName_ = file;
    // A bare file name would send dlopen searching the library path; a plug-in
    // named on its own is the one in the current folder.
    const std::string openPath = path.find('/') == std::string::npos ? "./" + path : path;
    module->handle_ = dlopen(openPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module->handle_) {
        const char* message = dlerror();
        return fail("open", message ? message : "dlopen failed");
    }

    // Exports.
    std::string missing;
    auto symbol = [&](const char* name) {
        void* address = dlsym(module->handle_, name);
        if (!address) missing += std::string(missing.empty() ? "" : ", ") + name;
        return address;
    };
    module->importTable_ = static_cast<ImportEntry*>(symbol("ImportTable"));
    module->linkage_ = static_cast<GaugeModule*>(symbol("Linkage"));
    module->entry_ = reinterpret_cast<ModuleEntryPoint>(symbol("ModuleEntry"));
    module->resources_ = static_cast<const ModuleResources*>(symbol("ResourceDirectory"));
    if (!missing.empty()) return fail("exports", "missing " + missing);

    // Import table: the service entry, inside a sane bound.
    ImportEntry* serviceEntry = nullptr;
    for (int i = 0;; ++i) {
        if (i >= kMaxImportEntries) {
            return fail("import table", "not terminated within " + std::to_string(kMaxImportEntries) + " entries");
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
    if (!linkage.gauges) return fail("gauge list", "is null");

    const ModuleResources& resources = *module->resources_;
    if (resources.count > kMaxResources || (resources.count > 0 && !resources.entries)) {
        return fail("resources", "directory is malformed (" + std::to_string(resources.count) + " entries)");
    }

    for (int i = 0;; ++i) {
        if (i >= kMaxGauges) return fail("gauge list", "not terminated within " + std::to_string(kMaxGauges) + " entries");
        GaugeHeader* gauge = linkage.gauges[i];
        if (!gauge) break;
        const std::string which = "gauge " + std::to_string(i + 1);
        if (!rules::knownHeaderVersion(gauge->headerVersion)) {
            return fail("header version", which + " has version " + std::to_string(gauge->headerVersion) +
                                              " (610 and 700 are known)");
        }
        if (const std::string problem = rules::gaugeNameProblem(gauge->name); !problem.empty()) {
            return fail("gauge name", which + " name " + problem);
        }
        const std::string named = "gauge \"" + std::string(gauge->name) + "\"";
        for (GaugeHeader* other : module->gauges_) {
            if (std::strcmp(other->name, gauge->name) == 0) return fail("gauge name", named + " appears twice");
        }
        if (!gauge->query || !gauge->install || !gauge->initialize || !gauge->update || !gauge->generate ||
            !gauge->draw || !gauge->kill) {
            return fail("routines", named + " has a null life-cycle routine");
        }
        if (!gauge->elements || !gauge->elements[0]) return fail("element tree", named + " has no root element");
        if (gauge->elements[0]->kind != StaticImage) {
            return fail("element tree", named + ": the root element is not a StaticImage");
        }
        if (!walkElementTree(gauge->elements[0], TreeLimits{}, [](ElementHeader*, int, int) {}, why)) {
            return fail("element tree", named + ": " + why);
        }
        if (gauge->headerVersion == HeaderVersion700 && gauge->mouseAreas &&
            !checkMouseAreas(gauge->mouseAreas, TreeLimits{}, why)) {
            return fail("mouse areas", named + ": " + why);
        }
        module->gauges_.push_back(gauge);
    }
    if (module->gauges_.empty()) return fail("gauge list", "holds no gauge");

    // Bind: services first, then the entry point and the init hook.
    serviceEntry->services = services;
    module->instance_ = platformRegisterModule(file.c_str(), module->resources_);
    module->entry_(module->instance_, 1 /* attach */, nullptr);
    module->attached_ = true;
    linkage.init();
    return module;
}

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

void Module::unload() {
    if (attached_) {
        linkage_->deinit();
        entry_(instance_, 0 /* detach */, nullptr);
        attached_ = false;
    }
    if (instance_) {
        platformUnregisterModule(instance_);
        instance_ = nullptr;
    }
    if (handle_) {
        dlclose(handle_);
        handle_ = nullptr;
    }
}

Module::~Module() { unload(); }

}  // namespace host
