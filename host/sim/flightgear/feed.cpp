/*
 * Takes in the datagrams waiting from FlightGear, merges their good fields into one latest sample
 * and writes the host's variables from it; key events and moved controls go the other way as
 * property settings. step() works in a fixed order: receive, judge whether the feed is lost or
 * silent, write the readings, send controls and delayed settings, then run the property
 * connection. keyEvent() shares holdUntil_ and heldAt_ with it, so that a reading the pilot has
 * just set is not overwritten by an older report. Nothing is received until open() has succeeded.
 */
#include "host/sim/flightgear/feed.h"

#include <arpa/inet.h>

#include <chrono>
#include <cmath>
#include <cstdio>

#include "host/sim/flight/flight_variables.h"
#include "host/sim/flightgear/readings.h"
#include "host/sim/flightgear/units.h"

namespace host::flightgear {

namespace {

// A steady clock, so timeouts and holds do not jump when the system's time is set. Only the
// difference between two readings means anything, and times that start at -1 take a negative value
// as "not yet".
double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Datagrams read in one step at most: a backlog after a pause is read over
// a few frames rather than stalling one.
constexpr int kMostPerStep = 512;
// How often "not answering" is repeated while nothing comes.
constexpr double kNotAnsweringRepeatSeconds = 60.0;

std::string addressText(in_addr address) {
    char text[INET_ADDRSTRLEN] = "?";
    inet_ntop(AF_INET, &address, text, sizeof text);
    return text;
}

// Ten significant digits: 118.1 is written as 118.1, without the tail of its binary form. The
// longest such text, with sign and exponent, fits the 32 bytes.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

}  // namespace

const std::vector<uint32_t>& feedFailureKeys() {
    static const std::vector<uint32_t> keys = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 14, 15, 17, 20};
    return keys;
}

// With propertyPort 0 and the peer on 5500 this gives 5501.
uint16_t propertyPortOf(const FeedSettings& settings) {
    return settings.propertyPort ? settings.propertyPort : uint16_t(settings.peer.port + 1);
}

// The property port is settled first, since the server's endpoint and open()'s log line both use
// it. The buffer has one byte more than the longest packet, so that an overlong datagram does not
// pass for one of exactly kLongestPacket bytes.
FlightGearFeed::FlightGearFeed(const FeedSettings& settings, Log& log)
    : settings_(settings), log_(log), buffer_(kLongestPacket + 1) {
    settings_.propertyPort = propertyPortOf(settings_);
    Endpoint server = settings_.peer;
    server.port = settings_.propertyPort;
    server.text = addressText(server.address) + ":" + std::to_string(server.port);
    line_.configure(server, settings_.reconnectSeconds);
    // -1 marks a kind that has not warned yet, so the first of each kind is logged at once.
    warnedAt_.fill(-1);
}

bool FlightGearFeed::open(std::string& error) {
    // A peer on this machine is heard on loopback alone; one elsewhere needs
    // the port open on every interface (its packets are still checked for
    // the peer's address).
    in_addr local{};
    local.s_addr = htonl(INADDR_ANY);
    // In host order the first octet is on top, so the shift leaves 127 for the whole loopback
    // block.
    if ((ntohl(settings_.peer.address.s_addr) >> 24) == 127) local.s_addr = htonl(INADDR_LOOPBACK);
    if (!socket_.open(local, settings_.peer.port, error)) return false;
    log_.info("waiting for FlightGear at " + addressText(settings_.peer.address) + ": its packets on UDP port " +
              std::to_string(settings_.peer.port) + ", its property server on TCP port " +
              std::to_string(settings_.propertyPort));
    return true;
}

void FlightGearFeed::step(Simulation& sim, double) {
    const double now = wallSeconds();
    if (startedAt_ < 0) {
        startedAt_ = now;
        // Set before the first receive(), so that a good packet already waiting clears it again
        // within this step.
        showFailed(sim, true);
    }
    // FlightGear flies the aircraft: our own flight model stays off.
    sim.variables().set(flightvar::engaged, 0);
    receive(sim, now);
    // Only accepted packets move lastPacketAt_, so a stream of dropped ones still ends here.
    // receive() has just run with the same `now`: after a long pause, one good packet in the queue
    // is enough to keep the feed from counting as lost.
    if (receiving_ && now - lastPacketAt_ > settings_.lostSeconds) {
        receiving_ = false;
        char text[160];
        std::snprintf(text, sizeof text, "no packet from FlightGear at %s for %.0f s: the instruments show failed until it sends again",
                      addressText(settings_.peer.address).c_str(), settings_.lostSeconds);
        log_.warning(text);
        showFailed(sim, true);
    }
    // haveSample_ stays true once set, so this is only for a FlightGear not heard since the start;
    // a later silence is the case above. With the default settings it is logged at about 20, 80
    // and 140 s.
    if (!haveSample_ && now - startedAt_ >= settings_.notAnsweringSeconds &&
        (notAnsweringWarnedAt_ < 0 || now - notAnsweringWarnedAt_ >= kNotAnsweringRepeatSeconds)) {
        notAnsweringWarnedAt_ = now;
        log_.warning("FlightGear at " + addressText(settings_.peer.address) + " is not answering: nothing on UDP port " +
                     std::to_string(settings_.peer.port) +
                     " yet; is it running with --generic=socket,out,20,HOST," + std::to_string(settings_.peer.port) +
                     ",udp,panelhost (docs/flightgear.md)?");
    }
    if (receiving_) {
        Usable usable;
        // A field is written only if it has been good at least once and no setting of ours holds
        // it. While the feed is lost nothing is written and the variables are left alone.
        for (size_t i = 0; i < size_t(kFieldCount); ++i) usable[i] = latest_.good[i] && !(holdUntil_[i] > now);
        writeReadings(latest_, usable, sim.variables());
    }
    sendControls(sim);
    sendDue(now);
    std::string error;
    // The property server is looked for from the start, but not being there
    // is news only once FlightGear has shown it is running.
    if (!line_.step(now, error) && haveSample_) warn(kDropKinds + 1, error, now);
}

void FlightGearFeed::receive(Simulation& sim, double now) {
    if (!socket_.isOpen()) return;
    size_t length = 0;
    in_addr from{};
    // The count is tested before the socket is read, so no datagram is taken out and then thrown
    // away at the limit. Dropped packets use up the limit too.
    for (int n = 0; n < kMostPerStep && socket_.receive(buffer_.data(), buffer_.size(), length, from); ++n) {
        if (from.s_addr != settings_.peer.address.s_addr) {
            drop(OtherSender, "a packet from " + addressText(from) + ", not the configured peer", now);
            continue;
        }
        // Checked before the view below is made, which keeps that view inside buffer_.
        if (length > kLongestPacket) {
            drop(Long, "a packet of " + std::to_string(length) + " bytes (at most " + std::to_string(kLongestPacket) + ")",
                 now);
            continue;
        }
        Sample sample;
        int badField = -1;
        // Only a packet without a fault reaches accept(), and it may still carry refused fields.
        switch (parsePacket(std::string_view(buffer_.data(), length), sample, badField)) {
        case PacketFault::None: accept(sim, sample, now); break;
        case PacketFault::NotOurs: drop(NotOurs, "a packet that does not start with \"panelhost1\"", now); break;
        case PacketFault::Short:
            drop(Short, "a short packet (fewer than the " + std::to_string(kFieldCount) + " fields of panelhost.xml)", now);
            break;
        case PacketFault::Long:
            drop(Long, "a long packet (more than the " + std::to_string(kFieldCount) + " fields of panelhost.xml)", now);
            break;
        case PacketFault::Malformed:
            drop(Malformed,
                 badField >= 0 ? std::string("a malformed packet (field ") + fields()[size_t(badField)].name +
                                     " is not a number)"
                               : std::string("a malformed packet (no line end)"),
                 now);
            break;
        }
    }
}

void FlightGearFeed::accept(Simulation& sim, const Sample& sample, double now) {
    // parsePacket() lets an out-of-range time through as a refused field, but without a time the
    // packet cannot be put in order, so here it costs the whole packet.
    if (!sample.good[fTime]) {
        drop(Malformed, "a malformed packet (its time is out of range)", now);
        return;
    }
    const double time = sample.value[fTime];
    if (haveSample_ && time < latest_.value[fTime]) {
        // With the last time at 100 s, a packet at 99.5 s is dropped as late, while one at 3 s is
        // 97 s back and is taken as a restart; its time then becomes the new reference. An equal
        // time is accepted.
        if (latest_.value[fTime] - time < kRestartSeconds) {
            char text[128];
            std::snprintf(text, sizeof text, "a packet out of order (FlightGear's time %.3f s after %.3f s)", time,
                          latest_.value[fTime]);
            drop(OutOfOrder, text, now);
            return;
        }
        log_.info("FlightGear's clock went back from " + number(latest_.value[fTime]) + " s to " + number(time) +
                  " s: it restarted");
    }
    const auto& table = fields();
    for (size_t i = 0; i < size_t(kFieldCount); ++i) {
        // Merged field by field, not copied whole: a refused field keeps its last good value, and
        // one that was never good stays unusable.
        if (sample.good[i]) {
            latest_.value[i] = sample.value[i];
            latest_.good[i] = true;
            // A setting of ours on its way: FlightGear reports it now.
            if (holdUntil_[i] > now) {
                // Angles are compared round the circle: a report of 359.8 against a held 0.1 is
                // 0.3 degrees apart, near enough to end the hold early.
                const double apart = table[i].angle ? degreesApart(sample.value[i], heldAt_[i])
                                                    : std::fabs(sample.value[i] - heldAt_[i]);
                if (apart < (table[i].angle ? 0.5 : 1e-3 * std::max(1.0, std::fabs(heldAt_[i])))) holdUntil_[i] = 0;
            }
            continue;
        }
        // Counts fields, not packets. All refused fields share one warning slot, so the message
        // names whichever came when a warning was due.
        ++counts_.refusedValues;
        warn(kDropKinds,
             "FlightGear at " + addressText(settings_.peer.address) + " sent " + table[i].name + " " +
                 number(sample.value[i]) + ", outside " + number(table[i].lowest) + " to " + number(table[i].highest) +
                 " (" + table[i].node + "); refused, its readings keep their last values",
             now);
    }
    ++counts_.accepted;
    haveSample_ = true;
    lastPacketAt_ = now;
    // True for the first packet after the start and after each loss, so the failures are cleared
    // and the clock set once per connection, not on every packet.
    if (!receiving_) {
        receiving_ = true;
        log_.info("receiving FlightGear from " + addressText(settings_.peer.address));
        showFailed(sim, false);
        // The panel clock is set from FlightGear's time of day on connecting
        // and runs on by itself, so its knobs set it as a pilot's would.
        if (latest_.good[fTimeOfDay]) sim.setTimeOfDay(latest_.value[fTimeOfDay]);
    }
}

void FlightGearFeed::drop(Drop kind, const std::string& detail, double now) {
    ++counts_.dropped[size_t(kind)];
    warn(kind, "FlightGear feed on UDP port " + std::to_string(settings_.peer.port) + ": dropped " + detail, now);
}

void FlightGearFeed::warn(int kind, const std::string& text, double now) {
    const size_t k = size_t(kind);
    // Counted before the time check, so the total includes this one. After a warning at 100 s and
    // 30 silent repeats, the next at 110 s is logged with "31 such".
    ++sinceWarned_[k];
    if (warnedAt_[k] >= 0 && now - warnedAt_[k] < kWarningSeconds) return;
    std::string message = text;
    if (sinceWarned_[k] > 1) message += " (" + std::to_string(sinceWarned_[k]) + " such since the last warning)";
    log_.warning(message);
    warnedAt_[k] = now;
    sinceWarned_[k] = 0;
}

void FlightGearFeed::showFailed(Simulation& sim, bool failed) {
    // Acts only on a change, so failuresSet_ is filled once per outage and emptied once at its
    // end.
    if (failed == failedShown_) return;
    failedShown_ = failed;
    if (failed) {
        // Only failures not already active are ours to clear again.
        for (uint32_t key : feedFailureKeys()) {
            if (sim.failureActive(key)) continue;
            sim.setFailure(key, true);
            failuresSet_.push_back(key);
        }
        return;
    }
    for (uint32_t key : failuresSet_) sim.setFailure(key, false);
    failuresSet_.clear();
}

void FlightGearFeed::keyEvent(Simulation& sim, uint32_t id, int32_t) {
    std::vector<PropertySet> sets;
    if (!propertySetsFor(id, sim, latest_, sets)) return;
    const double now = wallSeconds();
    for (const PropertySet& set : sets) {
        // The hold starts now even when the set itself is delayed or has no path to send, so the
        // reading does not fall back in the meantime. A further setting of the same field restarts
        // the hold with the new value.
        if (set.reportedBy >= 0) {
            holdUntil_[size_t(set.reportedBy)] = now + kHoldSeconds;
            heldAt_[size_t(set.reportedBy)] = set.value;
        }
        if (set.path.empty()) continue;
        if (set.afterSeconds > 0) {
            due_.push_back({now + set.afterSeconds, set});
        } else {
            sendSet(set.path, set.value);
        }
    }
}

void FlightGearFeed::sendControls(Simulation& sim) {
    const auto& controls = watchedControls();
    // The controls as they stand at the start are not sent: FlightGear's
    // aircraft keeps its own until ours move.
    const bool first = controlsSent_.empty();
    controlsSent_.resize(controls.size());
    for (size_t i = 0; i < controls.size(); ++i) {
        const double value = controls[i].valueFor(sim.variables().number(controls[i].variable));
        // An exact comparison is enough, since an unmoved control gives the same value each frame.
        // The value is remembered even on the first pass, when nothing is sent.
        if (!first && value == controlsSent_[i]) continue;
        if (!first) sendSet(controls[i].path, value);
        controlsSent_[i] = value;
    }
}

void FlightGearFeed::sendSet(std::string_view path, double value) {
    // Gives, for example, "set /instrumentation/altimeter/setting-inhg 29.92".
    line_.send("set " + std::string(path) + " " + number(value));
}

void FlightGearFeed::sendDue(double now) {
    // Delays differ, so the queue is not sorted by time and is searched whole. After an erase the
    // next entry has moved into place i, so i advances only past entries that still wait.
    for (size_t i = 0; i < due_.size();) {
        if (due_[i].at > now) {
            ++i;
            continue;
        }
        sendSet(due_[i].set.path, due_[i].set.value);
        due_.erase(due_.begin() + std::ptrdiff_t(i));
    }
}

}  // namespace host::flightgear
