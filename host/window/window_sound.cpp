/*
 * Turns a sound choice into a backend selection and returns the choice that took effect, so a
 * device that fails to open ends as None with a warning. A scoped guard quiets standard error
 * around each backend switch. Log lines are written only after the guard has gone, since they
 * could vanish with the libraries' messages.
 */
#include "host/window/window_sound.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/sound.h"

namespace host::window {

namespace {

// Standard error pointed at /dev/null for the object's life, unless `pass`.
class QuietStandardError {
public:
    explicit QuietStandardError(bool pass) {
        if (pass) return;
        // Text already buffered belongs to the terminal, so it goes out before the descriptor
        // moves.
        std::fflush(stderr);
        const int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (sink < 0) return;
        saved_ = ::dup(STDERR_FILENO);
        if (saved_ >= 0) ::dup2(sink, STDERR_FILENO);
        ::close(sink);
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        // Text buffered while quiet must still reach /dev/null, so the flush comes before the real
        // descriptor returns.
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    // -1 means nothing was redirected, and the destructor then does nothing.
    int saved_ = -1;
};

}  // namespace

std::optional<SoundChoice> soundChoiceNamed(const std::string& name) {
    if (name == "sdl") return SoundChoice::Device;
    if (name == "none") return SoundChoice::None;
    return std::nullopt;
}

SoundChoice chooseSound(SoundChoice choice, Log& log, bool verbose) {
    if (choice == SoundChoice::None) {
        QuietStandardError quiet(verbose);
        soundSelectBackend(SoundBackendNone);
        return SoundChoice::None;
    }
    SoundStatus status;
    {
        QuietStandardError quiet(verbose);
        status = soundSelectBackend(SoundBackendDevice);
    }
    if (status != SoundOk) {
        log.once(Severity::Warning,
                 std::string("sound: ") + soundBackendError() + "; the gauges play no sound");
        return SoundChoice::None;
    }
    if (verbose) {
        log.info("sound: SDL audio through the " + std::string(soundDeviceDriver()) + " driver at " +
                 std::to_string(soundDeviceRate()) + " Hz");
    }
    return SoundChoice::Device;
}

void closeSound(bool verbose) {
    // A backend other than Device is left in place.
    if (soundCurrentBackend() != SoundBackendDevice) return;
    QuietStandardError quiet(verbose);
    soundSelectBackend(SoundBackendNone);
}

}  // namespace host::window
