// Reading the files a user hands the host: panel files, scenarios, navaid
// files, panel backgrounds and plug-ins. Each is read whole, and only when it
// is a regular file no larger than its kind's limit, so a folder, a FIFO
// (which would block the run), a device such as /dev/zero (which would fill
// memory) or a file far too large for its kind is one clear message instead.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace host {

// The largest file of each kind the host reads.
inline constexpr uint64_t kMaxPanelFileBytes = 4ull << 20;
inline constexpr uint64_t kMaxScenarioBytes = 16ull << 20;
inline constexpr uint64_t kMaxBackgroundBytes = 64ull << 20;
inline constexpr uint64_t kMaxNavaidFileBytes = 256ull << 20;
inline constexpr uint64_t kMaxPluginFileBytes = 256ull << 20;

// `relative` joined to the folder the running program lies in, normalised
// ("../share/panelhost" from bin/ is the installed share folder); empty when
// the system does not say where the program lies.
std::string besideProgram(std::string_view relative);

// Reads the file at `path` into `bytes`. False with what is wrong, without
// the path ("is a folder", "is not a regular file (a FIFO, socket or
// device)", "is 5000000 bytes, more than the 4 MiB such a file may be",
// "cannot be opened: No such file or directory").
bool readWholeFile(const std::string& path, uint64_t maxBytes, std::string& bytes, std::string& error);

// The same checks, the file mapped read-only rather than copied: for large
// files of which only parts are read (a plug-in's headers and tables, not
// its pictures). The view lasts as long as the MappedFile.
class MappedFile {
public:
    MappedFile() = default;
    ~MappedFile() { close(); }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    bool open(const std::string& path, uint64_t maxBytes, std::string& error);
    std::string_view bytes() const { return {data_ ? data_ : "", size_}; }

private:
    void close();
    const char* data_ = nullptr;
    size_t size_ = 0;
};

}  // namespace host
