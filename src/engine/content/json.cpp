/*
 * Converts between JSON text and Value. Reading goes through the parser's events: ValueBuilder
 * keeps a stack of the containers still open, and puts each finished value into the innermost one,
 * or into `result` when none is open. An event that returns false stops the parse, and ParseJson
 * then hands on the builder's error. Writing visits the Value recursively, builds a JSON tree and
 * dumps it.
 */
#include "engine/content/json.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

/// Builds a Value straight from the parser's events.
class ValueBuilder final : public nlohmann::json_sax<Json> {
public:
    Value result;
    std::string error;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool number_unsigned(number_unsigned_t value) override
    {
        // A Value holds whole numbers as signed 64-bit. 9223372036854775807 still fits, while
        // 9223372036854775808 becomes a double and may lose its last digits.
        return value <= INT64_MAX ? Add(static_cast<std::int64_t>(value)) : Add(static_cast<double>(value));
    }

    bool key(string_t& name) override
    {
        // The member is added with a null value, which the next Add at this level replaces. A
        // repeated key gets a second entry here.
        m_open.back().record.push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& exception) override
    {
        const std::string_view message = exception.what();
        error = message.substr(message.find(' ') + 1); // After the library's own error code.
        return false;
    }

private:
    /// Values are walked by recursion, so their depth must have a limit.
    static constexpr std::size_t k_maxDepth = 200;

    struct Container {
        bool isRecord;
        Value::Record record;
        Value::List list;
    };

    // For {"a": [1]}, the 1 goes into the open list. When the list closes, it is itself added as
    // the value of "a", the last member of the open record.
    bool Add(Value value)
    {
        if (m_open.empty())
            result = std::move(value);
        else if (m_open.back().isRecord)
            m_open.back().record.back().value = std::move(value);
        else
            m_open.back().list.push_back(std::move(value));
        return true;
    }

    bool Open(bool isRecord)
    {
        m_open.push_back({isRecord});
        // Counted after the push, so 200 open containers are accepted and the 201st stops the
        // parse.
        if (m_open.size() > k_maxDepth)
            error = "nested too deeply";
        return error.empty();
    }

    bool Close()
    {
        // The container must leave the stack before it is added, since Add puts values into the
        // last open one, which must now be its parent.
        Container closed = std::move(m_open.back());
        m_open.pop_back();
        return closed.isRecord ? Add(std::move(closed.record)) : Add(std::move(closed.list));
    }

    std::vector<Container> m_open;
};

} // namespace

// One overload for each kind of data a Value can hold; `auto` takes the scalars, since null, lists
// and records have closer matches.
struct JsonWriter {
    static Json Convert(const Value& value) { return std::visit(JsonWriter(), value.m_data); }

    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const auto& scalar) const { return scalar; }

    Json operator()(const Value::List& list) const
    {
        Json json = Json::array();
        for (const Value& item : list)
            json.push_back(Convert(item));
        return json;
    }

    Json operator()(const Value::Record& record) const
    {
        Json json = Json::object();
        // Assigns by key, so of two entries with the same key the later value is written, at the
        // place of the first.
        for (const auto& [key, value] : record)
            json[key] = Convert(value);
        return json;
    }
};

std::optional<Value> ParseJson(std::string_view text, std::string& error)
{
    // The parser would take the first zero byte for the end of the text, and report an end that comes too soon.
    if (text.find('\0') != std::string_view::npos) {
        error = "this is not JSON text: it holds zero bytes, as a binary file does";
        return std::nullopt;
    }
    ValueBuilder builder;
    if (Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict*/ true, /*ignore_comments*/ true))
        return std::move(builder.result);
    error = builder.error;
    return std::nullopt;
}

std::string ToJson(const Value& value)
{
    // Indent -1 puts everything on one line. Bytes that aren't valid UTF-8 are replaced by U+FFFD;
    // with the library's default handler, dump would throw on them.
    return JsonWriter::Convert(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace engine
