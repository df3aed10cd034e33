/*
 * Changes fuzz inputs at two levels: MutateBytes patches raw bytes, and MutateJson swaps one value
 * in a parsed document and writes it out again. MutateJson lists pointers to the values, picks one
 * and rebuilds the document around its replacement. The random numbers come from the caller, so
 * the same seed repeats the same change.
 */
#include "fuzz/mutation.h"

#include "engine/content/json.h"

#include <climits>

using namespace engine;

namespace fuzz {
namespace {

// The pointers lead into the document, which must outlive them unchanged. The root comes first, so
// the list is never empty.
void ListValues(const Value& value, std::vector<const Value*>& all)
{
    all.push_back(&value);
    if (const Value::List* list = value.AsList()) {
        for (const Value& item : *list)
            ListValues(item, all);
    } else if (const Value::Record* record = value.AsRecord()) {
        for (const Value::Entry& entry : *record)
            ListValues(entry.value, all);
    }
}

Value Replaced(const Value& value, const Value* old, const Value& replacement)
{
    // Compares addresses, not contents: in [1, 1] just the chosen 1 is replaced.
    if (&value == old)
        return replacement;
    if (const Value::List* list = value.AsList()) {
        Value::List items;
        for (const Value& item : *list)
            items.push_back(Replaced(item, old, replacement));
        return items;
    }
    if (const Value::Record* record = value.AsRecord()) {
        Value::Record entries;
        for (const Value::Entry& entry : *record)
            entries.push_back({entry.key, Replaced(entry.value, old, replacement)});
        return entries;
    }
    return value;
}

/// Mostly of the same kind, since another kind is refused at once.
Value ExtremeFor(const Value& value, std::minstd_rand& random)
{
    const Value numbers[] = {0, 1, -1, 1000, INT_MAX, INT_MIN, 1e-30, 1e9, -1e9, 3e38, 1e300};
    const Value others[] = {{}, "", ".", "..", "/", Value::List(), Value::Record(), true, 0};
    if (value.AsBool())
        return !*value.AsBool();
    if (value.AsNumber() && random() % 8 != 0)
        return numbers[random() % std::size(numbers)];
    return others[random() % std::size(others)];
}

} // namespace

void MutateBytes(std::string& bytes, std::minstd_rand& random)
{
    // The extra 1 allows a position at the very end, and avoids a division by zero when there are
    // no bytes.
    const auto anywhere = [&] { return random() % (bytes.size() + 1); };
    const std::string patches[] = {std::string(1, static_cast<char>(random())),
                                   std::string(1, static_cast<char>(random() % 16)), "\xff\xff\xff\x7f", "",
                                   bytes.substr(anywhere(), 9)};
    const std::string& patch = patches[random() % std::size(patches)];
    const std::size_t at = anywhere();
    // Three times in four the patch covers as many bytes as it has. Otherwise 0 to 8 bytes give
    // way to it, so the text may grow or shrink; replace stops at the end by itself.
    bytes.replace(at, random() % 4 != 0 ? patch.size() : random() % 9, patch);
}

bool MutateJson(std::string& text, std::minstd_rand& random)
{
    std::string error;
    const std::optional<Value> document = ParseJson(text, error);
    if (!document)
        return false;

    std::vector<const Value*> all;
    ListValues(*document, all);
    const Value* old = all[random() % all.size()];
    // This is a copy, so even the root can take the place of a value inside it, which nests the
    // document once.
    const Value replacement = random() % 3 == 0 ? *all[random() % all.size()] : ExtremeFor(*old, random);
    text = ToJson(Replaced(*document, old, replacement));
    return true;
}

} // namespace fuzz
