/*
 * Moves bytes between us and FlightGear: datagrams come in through DatagramReceiver, command lines
 * go out through PropertyLine, and parseEndpoint turns the text of an address into what both need.
 * PropertyLine is driven by repeated calls of step(), which goes from Idle through Connecting to
 * Connected as far as it can without waiting. send() only appends to out_, and step() writes that
 * queue once the line is up. A failure closes the socket and returns to Idle, from where a later
 * step() tries again.
 */
#include "host/sim/flightgear/sockets.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace host::flightgear {

// The port in `out` is read as the default, and `out` is written only at the end, so a failed
// parse leaves it as it was. With "sim:5600" the host becomes "sim" and the port 5600; "sim:" is
// refused for having no digits.
bool parseEndpoint(std::string_view text, Endpoint& out, std::string& error) {
    std::string host(text);
    uint16_t port = out.port;
    const size_t colon = host.rfind(':');
    if (colon != std::string::npos) {
        const std::string digits = host.substr(colon + 1);
        host.resize(colon);
        long value = 0;
        bool ok = !digits.empty() && digits.size() <= 5;
        for (char c : digits) ok = ok && c >= '0' && c <= '9';
        // Reached only with one to five plain digits, so std::stol can neither throw nor overflow;
        // 99999 gets through to the range check below.
        if (ok) value = std::stol(digits);
        // The top is 65534, not 65535, because the property server is on the port after this one.
        if (!ok || value < 1 || value > 65534) {
            error = "\"" + std::string(text) + "\": the port is a number from 1 to 65534";
            return false;
        }
        port = uint16_t(value);
    }
    if (host.empty()) {
        error = "\"" + std::string(text) + "\": no host before the port";
        return false;
    }
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) != 1) {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_DGRAM;
        addrinfo* found = nullptr;
        if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) {
            error = "\"" + host + "\" is not an IPv4 address or a host name this machine knows";
            return false;
        }
        address = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
        freeaddrinfo(found);
    }
    out.address = address;
    out.port = port;
    out.text = host + ":" + std::to_string(port);
    return true;
}

DatagramReceiver::~DatagramReceiver() {
    if (fd_ >= 0) ::close(fd_);
}

bool DatagramReceiver::open(in_addr local, uint16_t port, std::string& error) {
    fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        error = std::string("cannot make a UDP socket: ") + std::strerror(errno);
        return false;
    }
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr = local;
    at.sin_port = htons(port);
    if (bind(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) {
        char where[INET_ADDRSTRLEN] = "?";
        inet_ntop(AF_INET, &local, where, sizeof where);
        // The message is put together before the socket is closed, since close may change errno.
        error = "cannot listen on UDP " + std::string(where) + ":" + std::to_string(port) + ": " + std::strerror(errno);
        ::close(fd_);
        // Marks the receiver as not open, so that the destructor does not close the same
        // descriptor again.
        fd_ = -1;
        return false;
    }
    return true;
}

uint16_t DatagramReceiver::port() const {
    sockaddr_in at{};
    socklen_t size = sizeof at;
    if (fd_ < 0 || getsockname(fd_, reinterpret_cast<sockaddr*>(&at), &size) != 0) return 0;
    return ntohs(at.sin_port);
}

bool DatagramReceiver::receive(char* buffer, size_t capacity, size_t& length, in_addr& from) {
    if (fd_ < 0) return false;
    sockaddr_in sender{};
    socklen_t size = sizeof sender;
    // MSG_TRUNC makes the call return the datagram's whole length, so a
    // datagram too long for the buffer is known as one.
    const ssize_t got = recvfrom(fd_, buffer, capacity, MSG_TRUNC, reinterpret_cast<sockaddr*>(&sender), &size);
    // An empty queue and a real socket error both end here, and the caller cannot tell them apart.
    // An empty datagram is not a failure: it returns true with length 0.
    if (got < 0) return false;
    length = size_t(got);
    from = sender.sin_addr;
    return true;
}

PropertyLine::~PropertyLine() { close(); }

// Leaves retryAt_ alone, so the time set by the last attempt still decides when the next may
// begin.
void PropertyLine::close() {
    // A line cut off half-written is dropped, so the next connection starts
    // on a whole command.
    if (midLine_) {
        const size_t end = out_.find("\r\n");
        out_.erase(0, end == std::string::npos ? out_.size() : end + 2);
        midLine_ = false;
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    state_ = State::Idle;
}

void PropertyLine::send(std::string_view line) {
    // A line down for long drops what it holds rather than grow without
    // bound: the settings that come after it still go, and each setting
    // says all FlightGear needs (the last of a property is the one that counts).
    constexpr size_t kMostQueued = 64 * 1024;
    if (out_.size() + line.size() + 2 > kMostQueued) out_.clear();
    out_.append(line);
    out_.append("\r\n");
}

bool PropertyLine::step(double now, std::string& error) {
    if (state_ == State::Idle) {
        if (now < retryAt_ || server_.port == 0) return true;
        // Set before the attempt is made, so a server that refuses is not tried again at every
        // step.
        retryAt_ = now + retrySeconds_;
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd_ < 0) {
            error = std::string("cannot make a TCP socket: ") + std::strerror(errno);
            return false;
        }
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr = server_.address;
        at.sin_port = htons(server_.port);
        if (connect(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 && errno != EINPROGRESS) {
            error = "cannot reach FlightGear's property server at " + server_.text + ": " + std::strerror(errno);
            close();
            return false;
        }
        state_ = State::Connecting;
    }
    if (state_ == State::Connecting) {
        pollfd p{fd_, POLLOUT, 0};
        // The poll has no timeout: while the connection is still being made, the step ends here
        // without an error and the next one looks again.
        if (poll(&p, 1, 0) <= 0) return true;
        int fault = 0;
        socklen_t size = sizeof fault;
        // A socket becomes writable when its connection fails as well as when it succeeds, so
        // SO_ERROR has to be read to know which.
        getsockopt(fd_, SOL_SOCKET, SO_ERROR, &fault, &size);
        if (fault != 0) {
            error = "cannot reach FlightGear's property server at " + server_.text + ": " + std::strerror(fault);
            close();
            return false;
        }
        state_ = State::Connected;
        // "data" turns the server's prompts off: it answers a set with nothing.
        out_.insert(0, "data\r\n");
    }
    char replies[4096];
    // At most 16 reads of 4096 bytes, 64 KiB a step, so a server that keeps talking cannot hold up
    // the caller. The replies are thrown away; reading them is also how a closed connection is
    // noticed.
    for (int reads = 0; reads < 16; ++reads) {
        const ssize_t got = recv(fd_, replies, sizeof replies, 0);
        if (got > 0) continue;
        if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
            error = "FlightGear's property server at " + server_.text + " closed the connection";
            close();
            return false;
        }
        break;
    }
    while (!out_.empty()) {
        // MSG_NOSIGNAL makes a broken connection return an error here instead of raising SIGPIPE,
        // which by default ends the process.
        const ssize_t put = ::send(fd_, out_.data(), out_.size(), MSG_NOSIGNAL);
        if (put > 0) {
            // Looks at the last byte written, so it must come before the erase. If 4 bytes of "set
            // /a 1" go out, that byte is a space and the line is unfinished.
            midLine_ = out_.compare(size_t(put) - 1, 1, "\n") != 0;
            out_.erase(0, size_t(put));
            continue;
        }
        // The system's send buffer is full: the rest stays in out_ for the next step.
        if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        error = "lost FlightGear's property server at " + server_.text + ": " + std::strerror(errno);
        close();
        return false;
    }
    return true;
}

}  // namespace host::flightgear
