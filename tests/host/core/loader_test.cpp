// Malformed plug-ins each give one clear error naming the file and the check,
// and crash nothing; a good plug-in beside them still loads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <elf.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>
#include <filesystem>

#include "tests/support/temp_folder.h"
#include "tests/support/test_host.h"
#include "tests/support/test_paths.h"

namespace {

// Rewrites the size the dynamic symbol table gives an export, as a damaged
// copy may carry it.
bool setSymbolSize(const std::string& path, const char* name, uint64_t size) {
    // Opening for both reading and writing without truncation keeps the file's content. The whole
    // file is read into memory through the stream buffer, which leaves the stream's state good, so
    // the later seek and write on the same stream still work.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // ELF records are copied out with memcpy because a byte vector promises no alignment for them
    // at arbitrary offsets.
    Elf64_Ehdr header;
    std::memcpy(&header, bytes.data(), sizeof header);
    for (unsigned i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr symbols, strings;
        std::memcpy(&symbols, bytes.data() + header.e_shoff + i * sizeof symbols, sizeof symbols);
        if (symbols.sh_type != SHT_DYNSYM) continue;
        // For a dynamic symbol section, sh_link is the index of the string table that holds its
        // names. Each st_name below is an offset into that table.
        std::memcpy(&strings, bytes.data() + header.e_shoff + symbols.sh_link * sizeof strings, sizeof strings);
        // The walk uses file offsets, not load addresses, since the bytes are the file as stored.
        // The bound admits whole entries, so a ragged end of the section is not read as a symbol.
        for (size_t at = symbols.sh_offset; at + sizeof(Elf64_Sym) <= symbols.sh_offset + symbols.sh_size;
             at += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol;
            std::memcpy(&symbol, bytes.data() + at, sizeof symbol);
            if (std::strcmp(bytes.data() + strings.sh_offset + symbol.st_name, name) != 0) continue;
            symbol.st_size = size;
            // One symbol record is overwritten in place. The file keeps its length and every other
            // byte, so the size is the sole damage the loader can meet.
            file.seekp(std::streamoff(at));
            file.write(reinterpret_cast<const char*>(&symbol), sizeof symbol);
            return bool(file);
        }
    }
    // Reached when no dynamic symbol has the name; the file is then unchanged, and the caller's
    // ASSERT_TRUE stops the test.
    return false;
}

// GoogleTest builds a new object for each test, so each starts with its own host, log and trace
// from TestHost.
class Loader : public ::testing::Test, public panel_test::TestHost {};

TEST_F(Loader, MalformedPluginsAreRefusedWithOneClearError) {
    // A folder where a plug-in should be, and a copy of a real plug-in cut
    // short at 1,000 bytes, as an interrupted copy leaves it.
    TempFolder made;
    std::filesystem::create_directories(made / "a_folder.gauge");
    std::filesystem::copy_file(gaugePath("TALMIR-ZUNDA-Altimeter-2k2-v1s"), made / "cut_short.gauge");
    // The copy must be complete before it is cut, so this stays after copy_file.
    std::filesystem::resize_file(made / "cut_short.gauge", 1000);
    // A symbol table that gives the import table room for no entry.
    std::filesystem::copy_file(gaugePath("TALMIR-ZUNDA-Altimeter-2k2-v1s"), made / "small_import.gauge");
    // The 8 given here comes back in the "is 8 bytes by the symbol table" message expected below.
    ASSERT_TRUE(setSymbolSize(made / "small_import.gauge", "ImportTable", 8));
    // The message is searched for inside the logged line, so a row may give just the stable start
    // of it, as the "loadable segment" row does.
    struct Case {
        const char* fixture;
        const char* message;
    } cases[] = {
        {"not_elf", "not_elf.gauge: file: is not an ELF shared object"},
        {"missing_linkage", "missing_linkage.gauge: exports: missing Linkage"},
        {"wrong_module_id", "wrong_module_id.gauge: module id: is 0x12, expected 0x13"},
        {"unknown_header_version", "unknown_header_version.gauge: header version: gauge 1 has version 650"},
        {"null_gauge_name", "null_gauge_name.gauge: gauge name: gauge 1 name is null"},
        {"unterminated_elements",
         "unterminated_elements.gauge: element tree: gauge \"Fixture\": child list of element 0 not terminated within 256 entries"},
        {"no_such_file", "no_such_file.gauge: file: cannot be opened"},
        // Records that would be followed out of the module.
        {"wild_callback",
         "wild_callback.gauge: element tree: gauge \"Fixture\": element 1 names a callback that is not code of the module"},
        {"wild_child_list",
         "wild_child_list.gauge: element tree: gauge \"Fixture\": child list of element 0 lies outside the module"},
        {"read_only_element",
         "read_only_element.gauge: element tree: gauge \"Fixture\": element 0 lies outside the module's writable data"},
        {"@a_folder", "a_folder.gauge: file: is a folder, not a plug-in file"},
        {"@cut_short", "cut_short.gauge: file: loadable segment"},
        {"@small_import", "small_import.gauge: import table: is 8 bytes by the symbol table"},
    };
    for (const Case& c : cases) {
        // A host for each row keeps the count of log lines at one per refusal; with a shared host
        // the earlier rows' errors would add up.
        panel_test::TestHost fresh;
        // "@name" is a file made above.
        const std::string path =
            c.fixture[0] == '@' ? made / (std::string(c.fixture + 1) + ".gauge") : fixturePath(c.fixture);
        EXPECT_EQ(fresh.host.load(path), nullptr) << c.fixture;
        // Fatal on failure, because the next lines index the first log entry.
        ASSERT_EQ(fresh.log.lines.size(), 1u) << c.fixture;
        EXPECT_EQ(fresh.log.lines[0].severity, host::Severity::Error);
        EXPECT_NE(fresh.log.lines[0].text.find(c.message), std::string::npos) << fresh.log.lines[0].text;
        // The rest of the panel goes on.
        EXPECT_NE(fresh.host.load(gaugePath("TALMIR-ZUNDA-Altimeter-2k2-v1s")), nullptr);
    }
}

TEST_F(Loader, ABareFileNameIsThePluginInTheCurrentFolder) {
    const std::string folder = PANEL_GAUGE_DIR;
    // With a null buffer getcwd allocates the result itself, which is why it is freed at the end.
    char* previous = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    // Not fatal on failure: the working directory belongs to the whole process, and the test must
    // reach the second chdir so that later tests run from the folder they expect.
    EXPECT_NE(host.load("TALMIR-ZUNDA-Altimeter-2k2-v1s.gauge"), nullptr) << (log.lines.empty() ? "" : log.lines[0].text);
    EXPECT_EQ(chdir(previous), 0);
    free(previous);
}

TEST_F(Loader, UnknownGaugeNameListsTheModulesGauges) {
    host::Module* module = host.load(gaugePath("TALMIR-ZUNDA-Altimeter-2k2-v1s"));
    ASSERT_NE(module, nullptr);
    // "Altimeter" is part of the real gauge's name, so this also shows that a partial name is no
    // match.
    EXPECT_EQ(host.install(*module, "Altimeter"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].text.find("no gauge named \"Altimeter\"; the module has: TALMIR-ZUNDA-Altimeter-2k2-v1s"),
              std::string::npos)
        << log.lines[0].text;
}

TEST_F(Loader, AGaugeIsInstalledOncePerModuleLoad) {
    // Tracing is switched on before the load so that the very first service calls are recorded.
    host.traceServices(&trace);
    host::Module* module = host.load(gaugePath("TALMIR-ZUNDA-Altimeter-2k2-v1s"));
    ASSERT_NE(module, nullptr);
    // Loading the same path again hands back the module already loaded, and a second install below
    // hands back the same instance without running installElements again.
    EXPECT_EQ(host.load(gaugePath("TALMIR-ZUNDA-Altimeter-2k2-v1s")), module);
    auto* first = host.install(*module, "TALMIR-ZUNDA-Altimeter-2k2-v1s");
    EXPECT_EQ(host.install(*module, "TALMIR-ZUNDA-Altimeter-2k2-v1s"), first);
    EXPECT_EQ(trace.count("installElements"), 1u);
    // One unload is enough after two loads: the module list is empty afterwards. The trace is read
    // after this point because its last two operations belong to the teardown.
    host.unload(module);
    EXPECT_EQ(trace.operations(),
              "queryElements installElements installMouseAreas registerMouseAreas initializeElements "
              "unregisterMouseAreas killElements");
    EXPECT_TRUE(host.modules().empty());
}

}  // namespace
