// Melody: a tune written as notes on beats, turned into the tones of a clip's recipe, so a scene
// writes its music the way a musician counts it instead of in seconds; and Glide, the one sliding
// tone a scene's effects are made of, in a line.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"

namespace ruvo {

/// A note of a melody: the pitch in Hz, where it starts and how long it lasts, in beats.
struct Note {
    float hz;
    float beat;
    float beats;
};

/// Seconds each note of a melody fades in and out.
inline constexpr float kMelodyAttack = 0.01f;
inline constexpr float kMelodyRelease = 0.08f;

/// The notes as tones of `wave` at `volume`, in order, a beat lasting `secondsPerBeat`; each
/// fades in over kMelodyAttack and out over kMelodyRelease so notes never click. Numbers that
/// make no sound (a tempo that is not finite) give tones AudioClip drops.
std::vector<Tone> Melody(const std::vector<Note>& notes, float secondsPerBeat, Tone::Wave wave, float volume);

/// One tone of `wave` at `volume`, starting `at` seconds into the clip and lasting `seconds`,
/// its pitch sliding from `fromHz` to `toHz` (equal for a steady one); it fades in and out as a
/// Tone does by default.
Tone Glide(Tone::Wave wave, float at, float seconds, float fromHz, float toHz, float volume);

}  // namespace ruvo
