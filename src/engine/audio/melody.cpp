/*
 * Turns text into notes whose starts and lengths are counted in steps. Parse splits the text at
 * whitespace, AddWord reads one word and moves the step count on, and ParsePitch reads each pitch
 * in it, as a note name or else as plain hertz. The first unreadable word ends the parsing.
 */
#include "engine/audio/melody.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

namespace engine {
namespace {

constexpr double k_concertPitch = 440;

std::optional<double> ParsePositive(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool sound = error == std::errc() && end == text.data() + text.size() && value > 0 && std::isfinite(value);
    return sound ? std::optional(value) : std::nullopt;
}

std::optional<double> ParsePitch(std::string_view text)
{
    if (text == "x")
        return k_concertPitch;

    // A letter's index is its distance from C in semitones: E is 4, A is 9.
    constexpr std::string_view k_scale = "C D EF G A B";
    const size_t letter = text.empty() ? k_scale.npos : k_scale.find(text.front());
    if (letter == k_scale.npos)
        return ParsePositive(text);

    // For a lone letter the count wraps round, which substr accepts, and the octave test then
    // refuses the word: 'C' - '0' is 19.
    const std::string_view accidental = text.substr(1, text.size() - 2);
    const int octave = text.back() - '0';
    if (octave < 0 || octave > 9 || !(accidental.empty() || accidental == "#" || accidental == "b"))
        return std::nullopt;
    const int semitone = static_cast<int>(letter) + (accidental == "#") - (accidental == "b");
    // Counted from A4, which is semitone 9 of octave 4. C4 gives 440 * 2^(-9/12), about 261.6 Hz.
    return k_concertPitch * std::exp2(octave - 4 + (semitone - 9) / 12.0);
}

/// `sounding` is the index of the first note that a "-" would hold.
bool AddWord(Melody& melody, std::string_view word, size_t& sounding)
{
    const size_t colon = word.find(':');
    const std::optional<double> length = colon == word.npos ? 1 : ParsePositive(word.substr(colon + 1));
    if (!length)
        return false;

    const std::string_view pitches = word.substr(0, colon);
    if (pitches == "-") {
        for (size_t i = sounding; i < melody.notes.size(); ++i)
            melody.notes[i].length += *length;
    } else {
        // Set for a rest too, so a "-" after "." lengthens no note and only lets time pass.
        sounding = melody.notes.size();
        // With `<=`, a trailing "+" leaves an empty pitch to be read, and the word is refused.
        for (size_t from = 0; pitches != "." && from <= pitches.size();) {
            const size_t to = std::min(pitches.find('+', from), pitches.size());
            const std::optional<double> frequency = ParsePitch(pitches.substr(from, to - from));
            if (!frequency)
                return false;
            melody.notes.push_back({*frequency, melody.steps, *length});
            from = to + 1;
        }
    }
    melody.steps += *length;
    return true;
}

} // namespace

Melody Melody::Parse(std::string_view text)
{
    Melody melody;
    size_t sounding = 0;
    std::istringstream words{std::string(text)};
    for (std::string word; melody.badWord.empty() && words >> word;)
        if (word != "|" && !AddWord(melody, word, sounding))
            melody.badWord = word;
    return melody;
}

} // namespace engine
