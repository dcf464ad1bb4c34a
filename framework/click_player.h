// The click player: plays the module's own wave resources, by number, through
// the platform's sound service. The service is made on the first play and
// kept; each number gets one ready sound buffer the first time it plays, kept
// in a small table for the life of the module. A number that plays again
// restarts its buffer from the beginning, so one sound never overlaps itself.
//
// A module that plays sounds defines one player with the capacity it needs
// (one entry per wave it plays) and a playWave of its own that uses it:
//
//     ClickPlayer<1> clickPlayer;
//     int32_t playWave(int32_t number) { return clickPlayer.playWave(number); }
//
// Statuses, returned and kept as the last status:
//     0                 played
//     -1                the cooperative level was refused (first play only;
//                       nothing plays then, later plays go on)
//     -3 is kept        play failed; the platform's code is returned
//     -4                there is no sound service
//     -5                no such wave, not parsable, or not put into a filled
//                       buffer (also: the table is full)
//     a platform code   the service could not be made (on the first play; it
//                       is not tried again), or a lost buffer could not be
//                       restored or played again
// Callers may ignore them: a sound that cannot be played is simply not heard.
#pragma once

#include <cstdint>

#include "platform/sound.h"

struct ClickBuffer {
    SoundBuffer* buffer;
    int32_t number;
};

struct ClickPlayerState {
    int32_t firstUsePending = 1;
    SoundService* service = nullptr;
    int32_t cachedCount = 0;
    int32_t lastStatus = 0;
};

// Status values of playWave.
constexpr int32_t ClickPlayed = 0;
constexpr int32_t ClickLevelRefused = -1;
constexpr int32_t ClickPlayFailed = -3;
constexpr int32_t ClickNoService = -4;
constexpr int32_t ClickNoWave = -5;

// The one algorithm behind every module's player: the table has `capacity`
// entries, `state.cachedCount` of them in use.
int32_t playClick(ClickPlayerState& state, ClickBuffer* table, int32_t capacity, int32_t number);

template <int32_t Capacity>
struct ClickPlayer {
    static_assert(Capacity >= 1, "a player holds at least one buffer");

    ClickPlayerState state;
    ClickBuffer table[Capacity] = {};

    int32_t playWave(int32_t number) { return playClick(state, table, Capacity, number); }
};
