// The device backend: SDL2 audio on the default output device. SDL calls
// back on its own thread for each block it needs; the block is mixed there,
// under the service's lock. The stream is signed 16-bit stereo at the rate
// the device prefers (SDL converts for the hardware when it must).
#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/sound_state.h"

namespace sound {
namespace {

SDL_AudioDeviceID device = 0;
uint32_t rate = 0;
std::string driver;

void SDLCALL fill(void*, Uint8* stream, int length) {
    std::lock_guard<std::mutex> guard(lock());
    mix(reinterpret_cast<int16_t*>(stream), size_t(length) / (2 * sizeof(int16_t)), rate);
}

// A process that ends with the device open closes it first, so SDL's thread
// stops and the driver finishes its output.
void closeAtExit() { closeDevice(); }

}  // namespace

std::string openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string("SDL audio: ") + SDL_GetError();
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 512;   // about 12 ms a block: a click starts without a noticeable delay
    wanted.callback = fill;
    SDL_AudioSpec got{};
    const SDL_AudioDeviceID opened =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (opened == 0) {
        const std::string why = std::string("no sound device opens: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return why;
    }
    {
        std::lock_guard<std::mutex> guard(lock());
        device = opened;
        rate = uint32_t(got.freq);
        const char* name = SDL_GetCurrentAudioDriver();
        driver = name ? name : "";
    }
    SDL_PauseAudioDevice(opened, 0);
    static const bool registered = std::atexit(closeAtExit) == 0;
    (void)registered;
    return "";
}

void closeDevice() {
    SDL_AudioDeviceID closing;
    {
        std::lock_guard<std::mutex> guard(lock());
        closing = device;
        device = 0;
    }
    if (closing == 0) return;
    // Waits for the mixing thread to finish its block, so it must not hold the lock.
    SDL_CloseAudioDevice(closing);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::lock_guard<std::mutex> guard(lock());
    rate = 0;
    driver.clear();
}

}  // namespace sound

uint32_t soundDeviceRate() {
    std::lock_guard<std::mutex> guard(sound::lock());
    return sound::rate;
}

const char* soundDeviceDriver() {
    std::lock_guard<std::mutex> guard(sound::lock());
    static std::string name;
    name = sound::driver;
    return name.c_str();
}
