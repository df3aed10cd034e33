/*
 * Parses a saved game in two passes. The first takes records off the front of the bytes and files
 * each object under its number; the second starts at the root number, follows the links and copies
 * what it finds into a GameData. Any mismatch throws Malformed, which ReadBinarySlot turns into an
 * empty result, so no half-read game gets out. Texts and flags are kept as views into the input,
 * which must therefore outlive the reader.
 */
#include "gameplay/game/binary_slot.h"
#include "gameplay/game/binary_slot_format.h"

#include <cstring>
#include <map>
#include <set>
#include <variant>

namespace VORDANE::Trellwick {
namespace {

using namespace nrbf;

struct Malformed {};

void Expect(bool condition)
{
    if (!condition)
        throw Malformed();
}

/// An object's number; empty for null.
using Link = std::optional<int>;

// Filled by position in TakeFields, so the members must keep the order of k_gameClass.
struct StoredGame {
    int retries;
    Link levels, createdAt, updatedAt;
};

struct StoredLevel {
    bool locked;
    int coins;
    float time;
    Link stars;
};

struct StoredFlags {
    std::string_view bytes;
};

using StoredLevels = std::vector<Link>;
using Stored = std::variant<StoredGame, StoredLevel, StoredLevels, StoredFlags, std::string_view>;

/// References may point forwards, so it first collects every object and then follows them from the root. Nothing is
/// ever reserved on the word of a length: each thing kept has used up bytes of the stream.
class StreamReader {
public:
    explicit StreamReader(std::string_view bytes) : m_rest(bytes) {}

    GameData Read()
    {
        Expect(Take<Record>() == Record::Header);
        const int root = Take<int>();
        Take<int>();                                  // The header's own number.
        Expect(Take<int>() == 1 && Take<int>() == 0); // The version.

        // A Null or a Reference has no place at this level: TakeBody rejects both.
        for (Record record; (record = TakeRecordType()) != Record::End;)
            TakeObject(record, 0);
        return Assemble(Follow<StoredGame>(root));
    }

private:
    /// An object may be written in place of a reference to it: the game, its list, a level, the stars.
    static constexpr int k_maxDepth = 4;

    // The size is tested before anything is cut off, so a length beyond the end fails instead of
    // reading past it.
    std::string_view TakeBytes(std::size_t count)
    {
        Expect(count <= m_rest.size());
        const std::string_view bytes = m_rest.substr(0, count);
        m_rest.remove_prefix(count);
        return bytes;
    }

    template <class T>
    T Take()
    {
        T value;
        // Copied rather than cast, since a value may start at any offset in the stream.
        std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    // Every element counted here takes at least one byte, a flag exactly one and a link one or
    // more, so a count above the bytes left cannot be true.
    int TakeCount()
    {
        const int count = Take<int>();
        Expect(count >= 0 && static_cast<std::size_t>(count) <= m_rest.size());
        return count;
    }

    std::string_view TakeText()
    {
        // Seven bits to a byte, lowest first, with the high bit set while more follow: 0x90 0x01
        // gives 16 + (1 << 7) = 144. Five bytes can carry 35 bits, hence the 64-bit sum.
        std::uint64_t length = 0;
        for (int shift = 0; shift <= 28; shift += 7) {
            const std::uint64_t byte = Take<std::uint8_t>();
            length |= (byte & 0x7f) << shift;
            if (byte < 0x80)
                return TakeBytes(length);
        }
        throw Malformed();
    }

    /// A library may be announced before any record. Its name does not matter.
    Record TakeRecordType()
    {
        Record record;
        while ((record = Take<Record>()) == Record::Library) {
            m_libraries.insert(Take<int>());
            TakeText();
        }
        return record;
    }

    // A library must have been announced earlier in the stream than its first use.
    void TakeLibraryId() { Expect(m_libraries.contains(Take<int>())); }

    Link TakeLink(int depth)
    {
        const Record record = TakeRecordType();
        if (record == Record::Null)
            return std::nullopt;
        // The number of a reference is not looked up yet, as its object may come later; Follow
        // does that. An object written in place goes one level deeper.
        return record == Record::Reference ? Take<int>() : TakeObject(record, depth + 1);
    }

    int TakeObject(Record record, int depth)
    {
        // Bounds the recursion through TakeBody and TakeLink: the game is at 0, its list at 1, a
        // level at 2 and the stars at 3.
        Expect(depth < k_maxDepth);
        const int id = Take<int>();
        // The body is read before the entry is made, so nested objects are filed first. A number
        // used twice makes emplace refuse, and the stream is rejected.
        Expect(m_objects.emplace(id, TakeBody(record, id, depth)).second);
        return id;
    }

    Stored TakeBody(Record record, int id, int depth)
    {
        switch (record) {
        case Record::String:
            return TakeText();
        case Record::PrimitiveArray:
            return TakeFlags();
        case Record::Array:
            return TakeLevels(depth);
        case Record::Class:
            return TakeFields(m_classes[id] = TakeClass(), depth);
        case Record::ClassLikeEarlier:
            // A number that carried no description yields a null pointer here, which TakeFields
            // rejects because it matches neither class.
            return TakeFields(m_classes[Take<int>()], depth);
        default:
            throw Malformed();
        }
    }

    /// The description must be that of one of the two record classes, field for field.
    const Class* TakeClass()
    {
        const std::string_view name = TakeText();
        // Any other name falls to the level class and then fails the comparison below.
        const Class& type = name == k_gameClass.name ? k_gameClass : k_levelClass;
        Expect(name == type.name && Take<int>() == std::ssize(type.fields));
        // Three passes, because the stream lists all names, then all kinds, then the details of
        // those kinds that have some. A string field has none.
        for (const Field& field : type.fields)
            Expect(TakeText() == field.name);
        for (const Field& field : type.fields)
            Expect(Take<Kind>() == field.kind);
        for (const Field& field : type.fields) {
            if (field.kind == Kind::Class) {
                Expect(TakeText() == field.className);
                TakeLibraryId();
            } else if (field.kind != Kind::String) {
                Expect(Take<Primitive>() == field.primitive);
            }
        }
        TakeLibraryId();
        return &type;
    }

    Stored TakeFields(const Class* type, int depth)
    {
        // Braces evaluate from left to right.
        if (type == &k_gameClass)
            return StoredGame{Take<int>(), TakeLink(depth), TakeLink(depth), TakeLink(depth)};
        Expect(type == &k_levelClass);
        // The flag is read as a byte and compared with zero, so that a value such as 2 never lands
        // in a bool.
        return StoredLevel{Take<std::uint8_t>() != 0, Take<int>(), Take<float>(), TakeLink(depth)};
    }

    StoredFlags TakeFlags()
    {
        const int count = TakeCount();
        Expect(Take<Primitive>() == Primitive::Boolean);
        return {TakeBytes(count)};
    }

    StoredLevels TakeLevels(int depth)
    {
        Expect(Take<ArrayShape>() == ArrayShape::Single && Take<int>() == 1); // The rank.
        const int count = TakeCount();
        Expect(Take<Kind>() == Kind::Class && TakeText() == k_levelClass.name);
        TakeLibraryId();

        StoredLevels levels;
        for (int i = 0; i < count; ++i)
            levels.push_back(TakeLink(depth));
        return levels;
    }

    // Fails on null, on a number that no object has and on an object of another type, so callers
    // can use the result untested.
    template <class T>
    const T& Follow(Link link) const
    {
        const auto object = link ? m_objects.find(*link) : m_objects.end();
        Expect(object != m_objects.end() && std::holds_alternative<T>(object->second));
        return std::get<T>(object->second);
    }

    template <class T>
    T FollowUnlessNull(Link link) const
    {
        // Null becomes an empty text, an empty list or no flags.
        return link ? Follow<T>(link) : T();
    }

    GameData Assemble(const StoredGame& game) const
    {
        GameData data;
        data.retries = game.retries;
        data.createdAt = FollowUnlessNull<std::string_view>(game.createdAt);
        data.updatedAt = FollowUnlessNull<std::string_view>(game.updatedAt);
        // The list itself may be null, which gives a game without levels, but a null entry in it
        // fails.
        for (const Link link : FollowUnlessNull<StoredLevels>(game.levels)) {
            const StoredLevel& stored = Follow<StoredLevel>(link);
            // One infinite or NaN time rejects the whole stream.
            Expect(std::isfinite(stored.time));
            LevelData& level = data.levels.emplace_back(LevelData{stored.locked, stored.coins, stored.time});
            const std::string_view flags = FollowUnlessNull<StoredFlags>(stored.stars).bytes;
            // Goes to the shorter length: flags beyond the level's own are dropped, and stars
            // without a flag keep their default.
            for (std::size_t i = 0; i < std::min(flags.size(), level.stars.size()); ++i)
                level.stars[i] = flags[i] != 0;
        }
        return data;
    }

    std::string_view m_rest;
    std::set<int> m_libraries;
    std::map<int, const Class*> m_classes; ///< By the object that carried the description.
    std::map<int, Stored> m_objects;
};

} // namespace

std::optional<GameData> ReadBinarySlot(std::string_view bytes)
{
    try {
        return StreamReader(bytes).Read();
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

} // namespace VORDANE::Trellwick
