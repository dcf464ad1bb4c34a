// A loaded plug-in module: the shared object, its four exports, its platform
// instance and its gauges. Loading checks what it can before the host trusts
// the module: the file before it is mapped (elf_file.h), then every record,
// list, string and routine the host will follow, inside the module's own
// segments and within the sizes its symbol table gives (module_memory.h). A
// failed check gives one error line naming the file and the check, and the
// module is not loaded.
//
// Loading a plug-in runs its code: the dynamic loader runs its constructors,
// then the host calls its entry point and init hook. The checks catch damaged
// records; they cannot make hostile code safe (the validator runs each
// plug-in in a child process for that).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/host_services.h"
#include "host/base/log.h"
#include "host/core/module_memory.h"
#include "platform/resources.h"

namespace host {

// The file name ending of a plug-in: a module "Name" is the file "Name.gauge".
inline constexpr char kPluginExtension[] = ".gauge";

using ModuleEntryPoint = int32_t (*)(InstanceHandle, uint32_t, void*);

class Module {
public:
    ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    // Opens and checks a plug-in, stores the service table in its ImportTable,
    // calls its entry point (attach) and its init hook. Returns null after
    // logging one error line when the file fails a check.
    // `origin` says where the plug-in was asked for, for crash messages.
    static std::unique_ptr<Module> load(const std::string& path, const HostServices* services, Log& log,
                                        const std::string& origin = "");

    const std::string& path() const { return path_; }
    const std::string& fileName() const { return fileName_; }  // without folders
    InstanceHandle instance() const { return instance_; }
    const std::vector<GaugeHeader*>& gauges() const { return gauges_; }
    GaugeModule& linkage() const { return *linkage_; }
    const ModuleResources& resources() const { return *resources_; }
    ImportEntry* importTable() const { return importTable_; }
    ModuleEntryPoint entryPoint() const { return entry_; }
    // The module's mapped segments: where its records, lists and code lie.
    const ModuleMemory& memory() const { return memory_; }

    // The gauge of that name, or null.
    GaugeHeader* findGauge(const std::string& name) const;
    // "a, b, c": the module's gauge names, for messages.
    std::string gaugeNames() const;

    // Calls the deinit hook and the entry point (detach), and closes the
    // library. Also done by the destructor.
    void unload();

private:
    Module() = default;

    std::string path_, fileName_, origin_;
    void* handle_ = nullptr;
    ImportEntry* importTable_ = nullptr;
    GaugeModule* linkage_ = nullptr;
    ModuleEntryPoint entry_ = nullptr;
    const ModuleResources* resources_ = nullptr;
    InstanceHandle instance_ = nullptr;
    std::vector<GaugeHeader*> gauges_;
    ModuleMemory memory_;
    bool attached_ = false;
};

}  // namespace host
