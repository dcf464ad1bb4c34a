// The plug-in under check: its file, its exports, its records as the module
// defines them, and what the host run saw. The checks read it; the structure
// checks, the host run and the driver fill it.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "framework/host_services.h"
#include "host/check/resource_info.h"
#include "host/base/log.h"
#include "host/core/elf_file.h"
#include "host/core/module_memory.h"
#include "host/core/tracing.h"
#include "platform/resources.h"

namespace host::check {

// The life-cycle step a service call was made in.
enum class Phase { Install, Update, Generate, Draw, Kill };
constexpr int kPhaseCount = 5;
const char* phaseName(Phase phase);

// One service call as the host's service trace noted it.
using ServiceCall = TracedCall;

// A string element's text buffer after the frames.
struct TextBufferUse {
    int element = 0;          // tree index
    uint32_t maxChars = 0;
    size_t bufferSize = 0;    // what the host provided
    size_t reach = 0;         // one past the last byte a callback wrote
    bool replaced = false;    // the record no longer points at the host's buffer
};

struct GaugeRun {
    bool installed = false;
    int frames = 0;                      // update, generate and draw each ran this often
    std::vector<ServiceCall> calls[kPhaseCount];
    const MouseArea* areas = nullptr;    // as handed to installMouseAreas
    bool areasHandedOver = false;
    int32_t areaWidth = 0, areaHeight = 0;
    std::vector<TextBufferUse> textBuffers;
    std::vector<CapturedLog::Line> log; // what the host logged for this gauge
};

struct ModuleRun {
    bool attempted = false;
    bool loaded = false;
    std::string loadError;              // the host's error line when it refused the module
    uint32_t serviceTableSize = 0;      // size field of the table in entry 0x0F after loading
    InstanceHandle instance = nullptr;
    std::vector<GaugeRun> gauges;       // as Subject::gauges
    std::vector<CapturedLog::Line> log; // load and unload
};

struct ElementRow {
    ElementHeader* element = nullptr;
    int depth = 0;
    int parent = -1;
};

struct GaugeSubject {
    GaugeHeader* header = nullptr;
    std::string name;                   // empty until the records check found it sound
    std::vector<ElementRow> elements;   // tree order, filled by the lists check
};

struct Subject {
    explicit Subject(std::string filePath);
    ~Subject();
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    std::string path;
    std::string fileName;               // without folders

    // Filled by the file and exports checks.
    void* handle = nullptr;             // our own dlopen of the plug-in, closed last
    ElfFile elf;                        // the file as read before it was opened
    ModuleMemory memory;                // the segments of our own dlopen
    std::vector<std::string> exports;
    ImportEntry* importTable = nullptr;
    GaugeModule* linkage = nullptr;
    void* entryPoint = nullptr;
    const ModuleResources* resources = nullptr;

    // Filled by the records and lists checks.
    std::vector<GaugeSubject> gauges;
    uint32_t version() const { return gauges.empty() ? 0 : gauges.front().header->headerVersion; }

    BitmapCache bitmaps{nullptr};

    // A structure check found what makes reading further unsafe.
    bool blocked = false;
    // Gauge names ("" for the module) that an earlier check failed on.
    std::set<std::string> failedOn;

    ModuleRun run;
};

// "element 3 (Icon, bitmap 1300)": how findings name an element.
std::string elementLabel(const ElementHeader& element, int index);

}  // namespace host::check
