#include "host/window/window_sound.h"

#include "platform/sound.h"

namespace host::window {

std::optional<SoundChoice> soundChoiceNamed(const std::string& name) {
    if (name == "sdl") return SoundChoice::Device;
    if (name == "none") return SoundChoice::None;
    return std::nullopt;
}

SoundChoice chooseSound(SoundChoice choice, Log& log) {
    if (choice == SoundChoice::None) {
        soundSelectBackend(SoundBackendNone);
        return SoundChoice::None;
    }
    if (soundSelectBackend(SoundBackendDevice) != SoundOk) {
        log.once(Severity::Warning,
                 std::string("sound: ") + soundBackendError() + "; the gauges play no sound");
        return SoundChoice::None;
    }
    log.info("sound: SDL audio through the " + std::string(soundDeviceDriver()) + " driver at " +
             std::to_string(soundDeviceRate()) + " Hz");
    return SoundChoice::Device;
}

}  // namespace host::window
