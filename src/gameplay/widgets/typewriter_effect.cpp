#include "gameplay/widgets/typewriter_effect.h"

#include "engine/content/declaration.h"

namespace {

/// The length in bytes of the UTF-8 character that begins at `start`.
std::size_t CharacterLength(std::string_view text, std::size_t start)
{
    std::size_t end = start + 1;
    while (end < text.size() && (text[end] & 0xC0) == 0x80)
        ++end;
    return end - start;
}

} // namespace

void TypewriterEffect::Declare(Declaration<TypewriterEffect>& type)
{
    type.Setting("textUI", &TypewriterEffect::textUI).Required();
    type.Setting("fullText", &TypewriterEffect::fullText);
    type.Setting("delay", &TypewriterEffect::delay);
}
REGISTER_TYPE(TypewriterEffect);

Routine TypewriterEffect::Reveal(std::string text)
{
    textUI->text.clear();
    textUI->text.reserve(text.size()); // Typing then never grows it.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CharacterLength(text, at);
        // The pace is that of UTF-16 code units, of which the longest characters have two.
        if (length == 4)
            co_await Seconds(delay);

        textUI->text.append(text, at, length);
        at += length;
        co_await Seconds(delay);
    }
}
