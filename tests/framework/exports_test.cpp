// Every built plug-in exports exactly its four records, and nothing else.
#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "host/core/elf_file.h"
#include "tests/support/test_paths.h"

namespace {

// Returns an empty list when the directory cannot be opened, so the caller has to check for that
// or its loop would pass without testing anything. The sort is there because readdir gives entries
// in no fixed order.
std::vector<std::string> builtPlugins() {
    std::vector<std::string> paths;
    if (DIR* dir = opendir(PANEL_GAUGE_DIR)) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.ends_with(".gauge")) paths.push_back(std::string(PANEL_GAUGE_DIR) + "/" + name);
        }
        closedir(dir);
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST(Exports, EveryPluginExportsExactlyItsFourRecords) {
    const auto plugins = builtPlugins();
    ASSERT_FALSE(plugins.empty()) << "no plug-ins in " << PANEL_GAUGE_DIR;
    for (const std::string& path : plugins) {
        std::vector<std::string> names;
        std::string error;
        ASSERT_TRUE(host::exportedSymbols(path, names, error)) << path << ": " << error;
        // The expected names are in alphabetical order, so sorting makes the comparison
        // independent of the order in the symbol table. Comparing whole vectors makes an extra
        // name fail just as a missing one does.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"ImportTable", "Linkage", "ModuleEntry", "ResourceDirectory"}))
            << path;
    }
}

TEST(Exports, ReaderRejectsWhatIsNotElf) {
    std::vector<std::string> names;
    std::string error;
    EXPECT_FALSE(host::exportedSymbols(fixturePath("not_elf"), names, error));
    EXPECT_EQ(error, "is not an ELF shared object");
}

}  // namespace
