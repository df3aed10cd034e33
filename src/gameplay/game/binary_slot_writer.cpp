/*
 * Writes a game as one run of records: header, library, the game itself, the list of levels, the
 * levels and last their stars. Objects refer to each other by numbers fixed before they are
 * written, so a reference can precede its object. Names and kinds come from the tables that the
 * reader compares against, while the values are put by hand and must follow the tables' order.
 */
#include "gameplay/game/binary_slot.h"
#include "gameplay/game/binary_slot_format.h"

namespace VORDANE::Trellwick {
namespace {

using namespace nrbf;

constexpr std::string_view k_libraryName = "Trellwick, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Objects are numbered as they are first mentioned. The levels come last, and then their stars.
enum Id : std::int32_t { k_noId = -1, k_rootId = 1, k_libraryId, k_levelsId, k_createdId, k_updatedId, k_firstLevelId };

class StreamWriter {
public:
    std::string bytes;

    // The fold writes from left to right, and each argument's type decides its width: an int takes
    // four bytes, an enum like Record or a bool one.
    void Put(const auto&... values) { (PutOne(values), ...); }

    void PutClass(int id, const Class& type)
    {
        // The count is narrowed to int because the reader takes four bytes for it.
        Put(Record::Class, id, type.name, static_cast<int>(type.fields.size()));
        for (const Field& field : type.fields)
            Put(field.name);
        for (const Field& field : type.fields)
            Put(field.kind);
        for (const Field& field : type.fields) {
            if (field.kind == Kind::Class)
                Put(field.className, k_libraryId);
            else if (field.kind != Kind::String)
                Put(field.primitive);
        }
        Put(k_libraryId);
    }

private:
    // Strings fail the constraint and go to the overload below. A bare char pointer is a scalar,
    // so text must come as a string or a view.
    template <class T>
    requires std::is_scalar_v<T>
    void PutOne(T value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }

    /// The length goes first, seven bits to a byte.
    void PutOne(std::string_view text)
    {
        // A size of 300 becomes 0xAC and 0x02: the low seven bits with the high bit set, then 300
        // >> 7 = 2.
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7)
            bytes += static_cast<char>(length | 0x80);
        bytes += static_cast<char>(length);
        bytes += text;
    }
};

} // namespace

std::string WriteBinarySlot(const GameData& data)
{
    constexpr int k_majorVersion = 1, k_minorVersion = 0, k_rank = 1;
    const int count = static_cast<int>(data.levels.size());
    // Levels start at 6, so three of them take 6 to 8 and their stars 9 to 11.
    const int firstStarsId = k_firstLevelId + count;

    StreamWriter out;
    out.Put(Record::Header, k_rootId, k_noId, k_majorVersion, k_minorVersion);
    out.Put(Record::Library, k_libraryId, k_libraryName);

    out.PutClass(k_rootId, k_gameClass);
    out.Put(data.retries, Record::Reference, k_levelsId);
    out.Put(Record::String, k_createdId, data.createdAt);
    out.Put(Record::String, k_updatedId, data.updatedAt);

    out.Put(Record::Array, k_levelsId, ArrayShape::Single, k_rank, count, Kind::Class, k_levelClass.name, k_libraryId);
    for (int i = 0; i < count; ++i)
        out.Put(Record::Reference, k_firstLevelId + i);

    for (int i = 0; i < count; ++i) {
        // Only the first level carries the class description; the later ones name its number and
        // borrow it.
        if (i == 0)
            out.PutClass(k_firstLevelId, k_levelClass);
        else
            out.Put(Record::ClassLikeEarlier, k_firstLevelId + i, k_firstLevelId);
        const LevelData& level = data.levels[i];
        out.Put(level.locked, level.coins, level.time, Record::Reference, firstStarsId + i);
    }

    for (int i = 0; i < count; ++i) {
        const std::vector<bool>& stars = data.levels[i].stars;
        out.Put(Record::PrimitiveArray, firstStarsId + i, static_cast<int>(stars.size()), Primitive::Boolean);
        for (const bool star : stars)
            out.Put(star);
    }

    out.Put(Record::End);
    // A member is not moved out by a plain return, so the move is spelled out to avoid a copy.
    return std::move(out.bytes);
}

} // namespace VORDANE::Trellwick
