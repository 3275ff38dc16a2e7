/*
 * Turns notes counted in beats, or one pitch slide, into tones timed in seconds. Each note is
 * scaled alone: at 0.5 seconds per beat, a note at beat 3 lasting 2 beats starts at 1.5 s and
 * sounds for 1 s.
 */
#include "platform/audio/Melody.h"

namespace ruvo {

std::vector<Tone> Melody(const std::vector<Note>& notes, float secondsPerBeat, Tone::Wave wave, float volume) {
    std::vector<Tone> tones;
    tones.reserve(notes.size());
    for (const Note& n : notes) {
        Tone t;
        t.wave = wave;
        t.at = n.beat * secondsPerBeat;
        t.seconds = n.beats * secondsPerBeat;
        t.startHz = t.endHz = n.hz;
        t.volume = volume;
        t.attack = kMelodyAttack;
        t.release = kMelodyRelease;
        tones.push_back(t);
    }
    return tones;
}

Tone Glide(Tone::Wave wave, float at, float seconds, float fromHz, float toHz, float volume) {
    Tone tone;
    tone.wave = wave;
    tone.at = at;
    tone.seconds = seconds;
    tone.startHz = fromHz;
    tone.endHz = toHz;
    tone.volume = volume;
    return tone;
}

}  // namespace ruvo
