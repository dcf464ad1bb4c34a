/*
 * Holds the scripted backend's state: failures and one-shot conditions planned by a test, a log,
 * and a copy of the samples for each recorded play. The public functions take lock() to plan and
 * to read back; the functions in namespace sound use up plans and add records without locking
 * themselves.
 */
#include "platform/sound_script.h"

#include <array>
#include <string>
#include <vector>

#include "platform/sound_state.h"

namespace sound {
namespace {

struct PlannedFailure {
    SoundStatus status = SoundOk;
    uint32_t times = 0;
};

struct Script {
    std::array<PlannedFailure, size_t(Operation::Count)> failures{};
    bool loseNextPlay = false;
    uint32_t lockSplit = 0;
    std::string log;
    std::string logCopy;   // what soundScriptLog handed out last
    std::vector<std::vector<uint8_t>> plays;
};
Script script;

}  // namespace

SoundStatus scriptedFailure(Operation operation) {
    // Each call uses up one planned failure: SoundBufferLost planned with times 2 is answered
    // twice, then SoundOk.
    PlannedFailure& planned = script.failures[size_t(operation)];
    if (planned.times == 0) return SoundOk;
    --planned.times;
    return planned.status;
}

bool scriptedLoseNextPlay() {
    const bool lose = script.loseNextPlay;
    script.loseNextPlay = false;
    return lose;
}

uint32_t scriptedLockSplit() {
    const uint32_t split = script.lockSplit;
    script.lockSplit = 0;
    return split;
}

void scriptLog(const std::string& line) { script.log += line + "\n"; }

void scriptRecordPlay(const SoundBuffer& buffer) { script.plays.push_back(buffer.bytes); }

void resetScript() {
    script.failures = {};
    script.loseNextPlay = false;
    script.lockSplit = 0;
    script.log.clear();
    script.plays.clear();
}

}  // namespace sound

using namespace sound;

void soundScriptBegin() {
    chooseBackend(SoundBackendScripted);
    std::lock_guard<std::mutex> guard(lock());
    resetScript();
}

void soundScriptFail(SoundOperation operation, SoundStatus status, uint32_t times) {
    // The operation indexes the array and only negative statuses are failures, so other values are
    // ignored. A later plan for the same operation replaces the earlier one; times 0 cancels it.
    if (operation >= uint32_t(Operation::Count) || status >= 0) return;
    std::lock_guard<std::mutex> guard(lock());
    script.failures[operation] = {status, times};
}

void soundScriptLoseNextPlay() {
    std::lock_guard<std::mutex> guard(lock());
    script.loseNextPlay = true;
}

void soundScriptSplitNextLock(uint32_t bytes) {
    std::lock_guard<std::mutex> guard(lock());
    script.lockSplit = bytes;
}

const char* soundScriptLog() {
    std::lock_guard<std::mutex> guard(lock());
    // The caller reads a copy, so lines logged later cannot move the text; the pointer holds until
    // the next call.
    script.logCopy = script.log;
    return script.logCopy.c_str();
}

void soundScriptClearLog() {
    std::lock_guard<std::mutex> guard(lock());
    script.log.clear();
}

uint32_t soundScriptPlayCount() {
    std::lock_guard<std::mutex> guard(lock());
    return uint32_t(script.plays.size());
}

uint32_t soundScriptPlayedSamples(uint32_t index, const uint8_t** bytes) {
    std::lock_guard<std::mutex> guard(lock());
    if (bytes) *bytes = nullptr;
    if (index >= script.plays.size()) return 0;
    // Later plays leave this pointer valid, since growing the list moves the inner vectors without
    // reallocating their bytes; resetScript ends it.
    if (bytes) *bytes = script.plays[index].data();
    return uint32_t(script.plays[index].size());
}
