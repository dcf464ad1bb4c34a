#include "host/panel/plugin_search.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "host/core/module.h"

namespace host {

namespace {

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

const char* builtGaugeFolder() {
    namespace fs = std::filesystem;
    static const std::string folder = [] {
        std::error_code ec;
        const fs::path program = fs::read_symlink("/proc/self/exe", ec);
        const fs::path beside = ec ? fs::path() : program.parent_path();
        const fs::path installed = (beside / PANEL_INSTALLED_GAUGES).lexically_normal();
        if (fs::is_directory(installed, ec)) return installed.string();
        return (beside / PANEL_BUILT_GAUGES).lexically_normal().string();
    }();
    return folder.c_str();
}

std::string findPlugin(const std::string& module, const std::vector<std::string>& folders) {
    namespace fs = std::filesystem;
    const std::string fileName = module + kPluginExtension;
    for (const std::string& folder : folders) {
        std::error_code ec;
        const fs::path exact = fs::path(folder) / fileName;
        if (fs::is_regular_file(exact, ec)) return exact.string();
        // Folder order is the file system's; the first name in sort order wins.
        std::string found;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            std::error_code kind;
            if (sameIgnoringCase(name, fileName) && it->is_regular_file(kind) && (found.empty() || name < found)) {
                found = name;
            }
        }
        if (!found.empty()) return (fs::path(folder) / found).string();
    }
    return "";
}

}  // namespace host
