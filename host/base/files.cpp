#include "host/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace host {

bool readWholeFile(const std::string& path, uint64_t maxBytes, std::string& bytes, std::string& error) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; fstat then names it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = errno == EISDIR ? "is a folder" : std::string("cannot be opened: ") + std::strerror(errno);
        return false;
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
        error = "is " + std::to_string(info.st_size) + " bytes, more than the " +
                (maxBytes >= (1u << 20) ? std::to_string(maxBytes >> 20) + " MiB" : std::to_string(maxBytes) + " bytes") +
                " such a file may be";
        ok = false;
    }
    if (ok) {
        bytes.resize(size_t(info.st_size));
        size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += size_t(n);
        }
        if (got != bytes.size()) {
            error = "cannot be read whole";
            ok = false;
        }
    }
    ::close(fd);
    return ok;
}

}  // namespace host
