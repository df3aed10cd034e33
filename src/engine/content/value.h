#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// What a JSON document holds. A record keeps its keys in order.
class Value {
public:
    struct Entry;
    using List = std::vector<Value>;
    using Record = std::vector<Entry>;

    Value();
    Value(bool value);
    Value(int value);
    Value(std::int64_t value);
    /// Stored so that it prints as the float does: 0.1, not 0.10000000149.
    Value(float value);
    Value(double value);
    Value(const char* value);
    Value(std::string value);
    Value(List value);
    Value(Record value);

    // Out of line, which spares every file that declares a setting the variant's code.
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    bool isNull() const { return m_data.index() == 0; }

    // Each is empty when the value is of another kind.
    const bool* AsBool() const { return std::get_if<bool>(&m_data); }
    const std::string* AsText() const { return std::get_if<std::string>(&m_data); }
    const List* AsList() const { return std::get_if<List>(&m_data); }
    const Record* AsRecord() const { return std::get_if<Record>(&m_data); }
    std::optional<double> AsNumber() const;
    /// A whole number that fits.
    std::optional<int> AsInt() const;

    /// A record's entry; null if there is none.
    const Value* Find(std::string_view key) const;

private:
    friend struct JsonWriter;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Record> m_data;
};

struct Value::Entry {
    std::string key;
    Value value;
};

} // namespace engine
