/*
 * Turns a path into file contents, either copied into a string or mapped read-only, and finds
 * paths relative to the running program. Both ways of reading go through openChecked, which
 * settles file type and size on the open descriptor before any content is touched. The caller then
 * owns that descriptor and closes it on each path out.
 */
#include "host/base/files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace host {

std::string besideProgram(std::string_view relative) {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return (program.parent_path() / relative).lexically_normal().string();
}

namespace {

// Opens `path` for reading when it is a regular file within `maxBytes`:
// its descriptor and size, or -1 with what is wrong.
int openChecked(const std::string& path, uint64_t maxBytes, size_t& size, std::string& error) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; fstat then names it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // On Linux a read-only open of a folder normally succeeds, so it is usually the S_ISDIR
        // test below that names one.
        error = errno == EISDIR ? "is a folder" : std::string("cannot be opened: ") + std::strerror(errno);
        return -1;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    if (!ok) {
        error = std::string("cannot be read: ") + std::strerror(errno);
    } else if (S_ISDIR(info.st_mode)) {
        error = "is a folder";
        ok = false;
    } else if (!S_ISREG(info.st_mode)) {
        error = "is not a regular file (a FIFO, socket or device)";
        ok = false;
    } else if (uint64_t(info.st_size) > maxBytes) {
        // Limits from 1 MiB up are shown in whole MiB (4194304 >> 20 gives 4), smaller ones in
        // bytes.
        error = "is " + std::to_string(info.st_size) + " bytes, more than the " +
                (maxBytes >= (1u << 20) ? std::to_string(maxBytes >> 20) + " MiB" : std::to_string(maxBytes) + " bytes") +
                " such a file may be";
        ok = false;
    }
    if (!ok) {
        ::close(fd);
        return -1;
    }
    size = size_t(info.st_size);
    return fd;
}

}  // namespace

bool readWholeFile(const std::string& path, uint64_t maxBytes, std::string& bytes, std::string& error) {
    size_t size = 0;
    const int fd = openChecked(path, maxBytes, size, error);
    if (fd < 0) return false;
    bytes.resize(size);
    size_t got = 0;
    // read may deliver less than asked, so the loop continues from `got`. An interrupted call is
    // retried; 0 means the file ended before the size fstat gave.
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += size_t(n);
    }
    ::close(fd);
    if (got != bytes.size()) {
        error = "cannot be read whole";
        return false;
    }
    return true;
}

bool MappedFile::open(const std::string& path, uint64_t maxBytes, std::string& error) {
    // Dropping the old mapping first lets the object be reused, and leaves it empty if this open
    // fails.
    close();
    size_t size = 0;
    const int fd = openChecked(path, maxBytes, size, error);
    if (fd < 0) return false;
    // mmap refuses a length of zero, so an empty file stays unmapped and still counts as success.
    if (size > 0) {
        void* at = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (at == MAP_FAILED) {
            error = std::string("cannot be read: ") + std::strerror(errno);
            ::close(fd);
            return false;
        }
        // The mapping stays valid after the descriptor is closed below.
        data_ = static_cast<const char*>(at);
        size_ = size;
    }
    ::close(fd);
    return true;
}

// Clearing both fields makes a repeated call harmless, as when the destructor follows a failed
// open.
void MappedFile::close() {
    if (data_) ::munmap(const_cast<char*>(data_), size_);
    data_ = nullptr;
    size_ = 0;
}

}  // namespace host
