/*
 * Plays the FlightGear end of the link for tests: it formats telemetry packets as text, sends them
 * by UDP to a loopback port, and takes a TCP client on a loopback port of its own. There is no
 * thread behind it: connections are accepted and bytes read only while lines() runs, which
 * received() calls repeatedly until its text turns up. One client is served at a time, and once it
 * is dropped the next call to lines() can accept another.
 */
#include "fake_flightgear.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace fg_test {

using namespace host::flightgear;

std::string packet(const std::map<Field, double>& values, const std::map<Field, std::string>& text) {
    // A c172p gliding near Oakland, NAV1 on 112.00.
    std::map<Field, double> state = {
        {fTime, 100},       {fLatitude, 37.70},     {fLongitude, -122.22},  {fAltitude, 1900},
        {fAltimeterSetting, 29.92}, {fPitch, -2.5}, {fBank, -10},           {fTrueHeading, 300},
        {fMagneticHeading, 286},    {fGyroHeading, 285}, {fTrack, 301},     {fAirspeed, 80},
        {fGroundSpeed, 82},  {fVerticalSpeed, -8},  {fYawRate, -1.5},       {fSideForce, 0.5},
        {fGLoad, 1.02},      {fEngine1Rpm, 1950},   {fEngine1Manifold, 17}, {fEngine1FuelFlow, 6},
        {fEngine1Egt, 1300}, {fTank1, 20},          {fTank2, 19},           {fTank1Fraction, 0.7},
        {fGear1, 1},         {fGear2, 1},           {fGear3, 1},            {fComFrequency, 118.3},
        {fNav1Frequency, 112.0}, {fNav2Frequency, 116.8}, {fAdfFrequency, 362}, {fTransponderCode, 1200},
        {fNav1Course, 284},  {fNav1Deviation, 0.25}, {fNav1Glideslope, 0.5}, {fNav1InRange, 1},
        {fNav1To, 1},        {fNav1HasGlideslope, 1}, {fNav1GlideslopeInRange, 1}, {fNav2Course, 90},
        {fDmeDistance, 7.5}, {fDmeInRange, 1},      {fAdfBearing, 45},      {fAdfInRange, 1},
        {fMiddleMarker, 1},  {fTimeOfDay, 43200},
    };
    // The caller's numbers replace the defaults field by field, so a test names only what it cares
    // about.
    for (const auto& [field, value] : values) state[field] = value;
    std::string out(kPacketWord);
    for (int i = 0; i < kFieldCount; ++i) {
        if (i > 0) out += ',';
        // Text wins over any number and goes in verbatim, so a field can hold something that is
        // not a number at all.
        const auto given = text.find(Field(i));
        if (given != text.end()) {
            out += given->second;
            continue;
        }
        char number[40];
        // A field with neither a default nor a given value is sent as 0, which keeps the field
        // count constant.
        const double v = state.count(Field(i)) ? state[Field(i)] : 0.0;
        if (fields()[size_t(i)].kind == Kind::Number) {
            std::snprintf(number, sizeof number, "%.7f", v);
        } else {
            // The fraction is cut off, not rounded: 0.9 goes out as 0.
            std::snprintf(number, sizeof number, "%d", int(v));
        }
        out += number;
    }
    return out + "\n";
}

FakeFlightGear::FakeFlightGear(const char* from) {
    udp_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    inet_pton(AF_INET, from, &at.sin_addr);
    // The port stays 0, so the system picks a free one; only the source address is the test's
    // choice.
    if (bind(udp_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) throw std::runtime_error("cannot bind the sender");
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(listener_, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0 || listen(listener_, 4) != 0) {
        throw std::runtime_error("cannot listen as a property server");
    }
    socklen_t size = sizeof server;
    // The listener was bound to port 0 as well, so the real port has to be read back.
    getsockname(listener_, reinterpret_cast<sockaddr*>(&server), &size);
    propertyPort_ = ntohs(server.sin_port);
}

FakeFlightGear::~FakeFlightGear() {
    hangUp();
    close(udp_);
    close(listener_);
}

void FakeFlightGear::send(const std::string& datagram, uint16_t port) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(port);
    sendto(udp_, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
}

const std::vector<std::string>& FakeFlightGear::lines(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    do {
        if (client_ < 0) {
            pollfd p{listener_, POLLIN, 0};
            if (poll(&p, 1, 10) > 0) client_ = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            // In a do-while this jumps to the deadline check, so waiting for a client still ends
            // on time, give or take one 10 ms poll.
            continue;
        }
        pollfd p{client_, POLLIN, 0};
        if (poll(&p, 1, 10) <= 0) continue;
        char got[4096];
        const ssize_t n = recv(client_, got, sizeof got, 0);
        // Zero means the peer closed, a negative result an error; either way the client is
        // dropped.
        if (n <= 0) {
            hangUp();
            continue;
        }
        partial_.append(got, size_t(n));
        // TCP keeps no line boundaries: "a\r\nb" yields the line "a" and leaves "b" waiting for
        // the rest.
        for (size_t end; (end = partial_.find("\r\n")) != std::string::npos;) {
            lines_.push_back(partial_.substr(0, end));
            partial_.erase(0, end + 2);
        }
    } while (std::chrono::steady_clock::now() < until);
    return lines_;
}

// Searches the lines gathered earlier too, so text that arrived before the call matches at once.
bool FakeFlightGear::received(const std::string& text, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    do {
        for (const std::string& line : lines(0.02)) {
            if (line.find(text) != std::string::npos) return true;
        }
    } while (std::chrono::steady_clock::now() < until);
    return false;
}

void FakeFlightGear::hangUp() {
    if (client_ >= 0) close(client_);
    client_ = -1;
    // Half a line from the old connection must not be joined to the next one's first bytes.
    partial_.clear();
}

}  // namespace fg_test
