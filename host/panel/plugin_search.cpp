/*
 * Builds the ordered list of folders for a panel's plug-ins and resolves module names to files in
 * them. pluginSearchPath() makes the list, while findPlugin() and pluginsIn() walk whatever
 * folders they are handed, in that order. Folder errors go into error codes, so a missing or
 * unreadable folder counts as holding nothing and the search moves on.
 */
#include "host/panel/plugin_search.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "host/base/files.h"
#include "host/core/module.h"

namespace host {

namespace {

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    // The sizes are compared first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower() is undefined for negative values, which a plain char outside ASCII can
               // be.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

const char* builtGaugeFolder() {
    namespace fs = std::filesystem;
    // Worked out once, at the first call; being static, the string outlives the call and the
    // returned pointer stays valid.
    static const std::string folder = [] {
        const std::string installed = besideProgram(PANEL_INSTALLED_GAUGES);
        std::error_code ec;
        if (!installed.empty() && fs::is_directory(installed, ec)) return installed;
        return besideProgram(PANEL_BUILT_GAUGES);
    }();
    return folder.c_str();
}

std::vector<std::string> pluginSearchPath(const std::string& panelPath, const std::vector<std::string>& gaugeFolders) {
    namespace fs = std::filesystem;
    std::vector<std::string> path;
    auto add = [&](const std::string& folder) {
        // Folders are compared in normal form but kept as first written: "./b" and "a/../b" both
        // normalise to "b", so the second is dropped. The comparison is of text alone and does not
        // resolve symbolic links.
        const std::string normal = fs::path(folder).lexically_normal().string();
        for (const std::string& f : path) {
            if (fs::path(f).lexically_normal().string() == normal) return;
        }
        path.push_back(folder);
    };
    const std::string panelFolder = fs::path(panelPath).parent_path().string();
    add(panelFolder.empty() ? "." : panelFolder);
    for (const std::string& folder : gaugeFolders) add(folder);
    add(builtGaugeFolder());
    return path;
}

std::string describePluginSearchPath(const std::string& panelPath, const std::vector<std::string>& gaugeFolders) {
    const std::vector<std::string> path = pluginSearchPath(panelPath, gaugeFolders);
    std::string text = "plug-ins are looked for in these folders, the first that holds one wins:\n";
    for (size_t i = 0; i < path.size(); ++i) {
        // The panel's folder is always first and the default folder last,
        // unless a --gauges folder was the same one.
        const char* from = i == 0                                                ? "the panel file's folder"
                           : i + 1 == path.size() && path[i] == builtGaugeFolder() ? "the default gauge folder"
                                                                                 : "--gauges";
        text += "  " + std::to_string(i + 1) + ". " + path[i] + " (" + from + ")\n";
    }
    return text;
}

std::string findPlugin(const std::string& module, const std::vector<std::string>& folders) {
    namespace fs = std::filesystem;
    const std::string fileName = module + kPluginExtension;
    for (const std::string& folder : folders) {
        std::error_code ec;
        const fs::path exact = fs::path(folder) / fileName;
        // The exact name is tried before the scan, but folder by folder: a match differing in case
        // in an earlier folder beats an exact one in a later folder.
        if (fs::is_regular_file(exact, ec)) return exact.string();
        // Folder order is the file system's; the first name in sort order wins.
        std::string found;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            // A separate error code, so that one entry whose type cannot be read does not end the
            // loop, which stops on ec.
            std::error_code kind;
            if (sameIgnoringCase(name, fileName) && it->is_regular_file(kind) && (found.empty() || name < found)) {
                // Capitals sort before small letters: for "Clock.gauge", a folder with
                // "clock.gauge" and "CLOCK.gauge" gives "CLOCK.gauge".
                found = name;
            }
        }
        if (!found.empty()) return (fs::path(folder) / found).string();
    }
    return "";
}

// A module held by two folders is listed twice, and names within a folder come in directory order,
// unsorted.
std::vector<std::string> pluginsIn(const std::vector<std::string>& folders) {
    namespace fs = std::filesystem;
    std::vector<std::string> modules;
    const std::string extension = kPluginExtension;
    for (const std::string& folder : folders) {
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            // Strictly longer, so the subtraction cannot wrap and a file named only ".gauge" gives
            // no empty module name. "Clock.gauge" has 11 characters, less 6 leaves "Clock".
            if (name.size() > extension.size() && name.compare(name.size() - extension.size(), extension.size(), extension) == 0) {
                modules.push_back(name.substr(0, name.size() - extension.size()));
            }
        }
    }
    return modules;
}

}  // namespace host
