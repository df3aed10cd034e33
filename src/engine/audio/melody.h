#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Notes written as text, a word for each step:
///
///     C4 F#5 Bb2    a note; A4 is 440 Hz
///     82.5          a pitch in hertz
///     x             a hit for which the pitch does not matter
///     C4+E4+G4      a chord
///     .             a rest
///     -             holds the last note or chord one step longer
///     C4:3  .:0.5   any of these for that many steps
///     |             a bar line, only for the reader
struct Melody {
    struct Note {
        double frequency = 0; ///< Hertz.
        double start = 0;     ///< Steps.
        double length = 0;    ///< Steps.
    };

    std::vector<Note> notes;
    double steps = 0;
    std::string badWord; ///< The first word that is none of the above; the notes stop short of it.

    static Melody Parse(std::string_view text);
};

} // namespace engine
