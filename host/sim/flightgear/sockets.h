// The two connections to FlightGear, on POSIX sockets, never blocking: the
// datagrams its generic protocol sends us, and its property server (the
// "telnet" interface, a line of text a command) that we set properties on.
#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace host::flightgear {

// An IPv4 address and port, resolved from "HOST" or "HOST:PORT".
struct Endpoint {
    in_addr address{};
    uint16_t port = 0;
    std::string text;   // as given, for messages
};

// Reads "HOST:PORT" (or "HOST" with `port` kept): HOST a dotted IPv4 address
// or a name resolved to one. False with `error` saying what is wrong.
bool parseEndpoint(std::string_view text, Endpoint& out, std::string& error);

// A UDP socket bound to a port, read without waiting.
class DatagramReceiver {
public:
    DatagramReceiver() = default;
    ~DatagramReceiver();
    DatagramReceiver(const DatagramReceiver&) = delete;
    DatagramReceiver& operator=(const DatagramReceiver&) = delete;

    // Binds to `local` (127.0.0.1 for a peer on this machine, else any).
    bool open(in_addr local, uint16_t port, std::string& error);
    bool isOpen() const { return fd_ >= 0; }
    // The port bound (the one the system chose, when opened on port 0).
    uint16_t port() const;

    // One waiting datagram into `buffer`: its full length (which may be
    // more than `capacity`, the rest cut off) and its sender's address.
    // False when none waits.
    bool receive(char* buffer, size_t capacity, size_t& length, in_addr& from);

private:
    int fd_ = -1;
};

// The property server: a TCP connection that sends "set PATH VALUE" lines.
// It connects in the background, buffers what is sent while it is down, and
// connects again a while after losing the line.
class PropertyLine {
public:
    PropertyLine() = default;
    ~PropertyLine();
    PropertyLine(const PropertyLine&) = delete;
    PropertyLine& operator=(const PropertyLine&) = delete;

    // The server, and how long after losing it (or failing to reach it) the
    // next connection is tried.
    void configure(const Endpoint& server, double retrySeconds) {
        server_ = server;
        retrySeconds_ = retrySeconds;
    }

    // Queues one command line (without its line end).
    void send(std::string_view line);
    // Connects, writes what is queued and reads away the server's replies;
    // `now` is the wall clock in seconds. Returns false when the line was
    // lost or a connection failed this step (`error` says why).
    bool step(double now, std::string& error);
    bool connected() const { return state_ == State::Connected; }

private:
    enum class State { Idle, Connecting, Connected };
    void close();

    Endpoint server_;
    int fd_ = -1;
    State state_ = State::Idle;
    double retrySeconds_ = 2.0;
    double retryAt_ = 0;
    std::string out_;
    bool midLine_ = false;   // the last write ended inside a line
};

}  // namespace host::flightgear
