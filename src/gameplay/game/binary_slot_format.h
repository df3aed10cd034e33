/*
 * Holds the record numbers, type codes and class descriptions that the reader and the writer of
 * saved games share. Both walk the same two Class tables, so a changed name, kind or order changes
 * what is written and what is accepted together, and slots stored earlier would no longer be read.
 */
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

/// As much of MS-NRBF as a saved game needs.
namespace VORDANE::Trellwick::nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they are");

// One byte wide, because values are copied to the stream at their own size.
enum class Record : std::uint8_t {
    Header = 0,
    ClassLikeEarlier = 1, ///< An object that borrows the description of an earlier one.
    Class = 5,
    String = 6,
    Array = 7,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    PrimitiveArray = 15
};

enum class Kind : std::uint8_t { Primitive = 0, String = 1, Class = 4, PrimitiveArray = 7 };
enum class Primitive : std::uint8_t { None = 0, Boolean = 1, Int32 = 8, Single = 11 };
enum class ArrayShape : std::uint8_t { Single = 0 };

// `className` is written and compared only for fields of Kind::Class.
struct Field {
    std::string_view name;
    Kind kind;
    Primitive primitive = Primitive::None; ///< Of a primitive, or of an array of them.
    std::string_view className = {};
};

struct Class {
    std::string_view name;
    std::array<Field, 4> fields;
};

// The reader and the writer handle the values by hand in this order: retries, levels, createdAt,
// updatedAt.
inline constexpr Class k_gameClass{"VORDANE.Trellwick.GameData",
                                   {{{"retries", Kind::Primitive, Primitive::Int32},
                                     {"levels", Kind::Class, Primitive::None, "VORDANE.Trellwick.LevelData[]"},
                                     {"createdAt", Kind::String},
                                     {"updatedAt", Kind::String}}}};

// A level's values take 1 + 4 + 4 bytes before the link to its stars.
inline constexpr Class k_levelClass{"VORDANE.Trellwick.LevelData",
                                    {{{"locked", Kind::Primitive, Primitive::Boolean},
                                      {"coins", Kind::Primitive, Primitive::Int32},
                                      {"time", Kind::Primitive, Primitive::Single},
                                      {"stars", Kind::PrimitiveArray, Primitive::Boolean}}}};

} // namespace VORDANE::Trellwick::nrbf
