// A FlightGear stand-in on loopback for the feed's tests: it sends packets
// of the panelhost layout from its own UDP socket, and is a property server
// that records the lines it is sent. Every wait is bounded.
#pragma once

#include <netinet/in.h>

#include <map>
#include <string>
#include <vector>

#include "host/sim/flightgear/fields.h"

namespace fg_test {

using host::flightgear::Field;

// A packet of the layout: a plausible state in flight near Oakland, with
// the given fields changed. `text` values replace a field's text as sent.
std::string packet(const std::map<Field, double>& values = {}, const std::map<Field, std::string>& text = {});

class FakeFlightGear {
public:
    // Sends from this loopback address (127.0.0.1, or another 127.x).
    explicit FakeFlightGear(const char* from = "127.0.0.1");
    ~FakeFlightGear();
    FakeFlightGear(const FakeFlightGear&) = delete;
    FakeFlightGear& operator=(const FakeFlightGear&) = delete;

    void send(const std::string& datagram, uint16_t port);

    // The property server's port (listening from construction).
    uint16_t propertyPort() const { return propertyPort_; }
    // Accepts the feed's connection when one waits, and reads what it sent
    // for up to `seconds`, returning the lines got so far (all of them).
    const std::vector<std::string>& lines(double seconds = 0.2);
    // Waits up to `seconds` for a line containing `text`.
    bool received(const std::string& text, double seconds = 2.0);
    bool connected() const { return client_ >= 0; }
    void forget() { lines_.clear(); }
    // Closes the feed's connection, as FlightGear quitting does.
    void hangUp();

private:
    int udp_ = -1;
    int listener_ = -1;
    int client_ = -1;
    uint16_t propertyPort_ = 0;
    std::string partial_;
    std::vector<std::string> lines_;
};

}  // namespace fg_test
