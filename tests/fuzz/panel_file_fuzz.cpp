// Fuzz target: the panel-file reader. Whatever the text, reading ends, and
// what it keeps is well formed: windows once each in number order, gauges
// once each in number order, every size above 0.
// fuzz sources: host/panel/panel_file.cpp host/base/*.cpp
// fuzz seeds: panels/*.cfg
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/panel/panel_file.h"

namespace {

void require(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::Log quiet([](host::Severity, const std::string&) {});
    host::PanelFile file;
    host::parsePanelFile(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.cfg", quiet, file);
    for (size_t w = 0; w < file.windows.size(); ++w) {
        const host::PanelWindowSection& window = file.windows[w];
        require(w == 0 || file.windows[w - 1].number < window.number);
        require(!window.widthMm || *window.widthMm > 0);
        require(!window.heightMm || *window.heightMm > 0);
        require(!window.position || (*window.position >= 0 && *window.position <= 8));
        for (size_t g = 0; g < window.gauges.size(); ++g) {
            const host::PanelGaugeLine& gauge = window.gauges[g];
            require(g == 0 || window.gauges[g - 1].number < gauge.number);
            require(!gauge.module.empty());
            require(!gauge.width || *gauge.width > 0);
            require(!gauge.height || *gauge.height > 0);
        }
    }
    return 0;
}
