#pragma once

#include <string>
#include <vector>

namespace engine {

template <class T>
class Declaration;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// One instrument and what it plays. Times are in seconds.
struct Voice {
    Wave wave = Wave::Sine;
    std::string notes = "A4"; ///< See Melody.
    float step = 0;           ///< The length of one step of `notes`; at 0, the score's.
    float delay = 0;          ///< Silence before the first note.
    float transpose = 0;      ///< Semitones.
    float volume = 0.5f;

    float attack = 0.004f; ///< The rise from silence. Below about 0.002 a note begins with a click.
    float decay = 0;       ///< The fall to `sustain`, like a plucked string; at 0 the note stays at full strength.
    float sustain = 0;     ///< The share of full strength that is left after the decay.
    float release = 0.04f; ///< The fade after a note's last step.

    float slide = 0;   ///< Semitones by which the pitch glides over each note: up for a jump, far down for a drum.
    float vibrato = 0; ///< Semitones by which the pitch wavers.
    float tremolo = 0; ///< The share by which the loudness wavers.
    float rate = 6;    ///< Of both waverings, in hertz.
    float chorus = 0;  ///< Semitones between the note and a twin of it; 0.1 makes a thin wave warm.

    float ring = 0;      ///< How strongly an overtone bends the wave. It dies with the note; 1 to 3 makes a mallet.
    float ringRatio = 2; ///< That overtone's pitch over the note's: whole is woody, 3.5 is a bell.

    float lowPass = 0;  ///< Hertz above which the sound is dulled; 0 for none.
    float sweep = 0;    ///< Octaves by which `lowPass` glides over each note.
    float highPass = 0; ///< Hertz below which the sound is thinned; 0 for none.

    static void Declare(Declaration<Voice>& type);
};

/// The description of a sound, from a blip to a piece of music.
struct Score {
    std::vector<Voice> voices;
    float step = 0.125f; ///< Seconds.

    /// Makes the end join the start without a seam: shorter voices repeat to fill the longest, and whatever still
    /// rings at the end is heard at the start.
    bool loop = false;

    float echo = 0;         ///< The strength of each echo relative to the one before, below 1.
    float echoDelay = 0.2f; ///< Seconds.
};

} // namespace engine
