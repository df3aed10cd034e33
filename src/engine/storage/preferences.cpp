/*
 * Keeps the preferences in a map that is loaded once, at construction, and written back whole.
 * Setters only alter the map and mark it changed; the end of the frame, or the destructor, then
 * writes it through Save. A damaged file is moved aside before anything may be written in its
 * place.
 */
#include "engine/storage/preferences.h"

#include "engine/content/json.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"

namespace engine {

Preferences::Preferences() : m_path(Service<DataFolder>().path / "preferences.json")
{
    // Registered before the read, because the constructor returns early on several paths and
    // changes have to be saved after each of them.
    World::Current().OnStage(Stage::EndOfFrame, [this] { SaveIfChanged(); });

    std::string text;
    std::error_code error = ReadFile(m_path, text);
    if (IsMissing(error))
        return;
    if (error) {
        // Not read is not damaged: it may well hold the money and the purchases, so it is left for a later run, and
        // the storage refuses to write over it until then.
        LogError("cannot read {}: {}; it stays as it is, and no preference is saved in this run", m_path,
                 error.message());
        return;
    }
    const std::string problem = Parse(text);
    if (problem.empty())
        return;

    // Parse stores entries as it goes, so {"a": 1, "b": true} has already left "a" behind when "b"
    // fails.
    m_entries.clear();
    const std::filesystem::path aside = DamagedName(m_path);
    std::filesystem::rename(m_path, aside, error);
    m_mayWrite = !error;
    LogWarning("{} is unreadable ({}); {}", m_path, problem,
               error ? "it stays as it is" : "it is kept as " + aside.string());
}

Preferences::~Preferences()
{
    SaveIfChanged();
}

int Preferences::GetInt(const std::string& key, int fallback) const
{
    const auto entry = m_entries.find(key);
    // An entry of the other kind makes get_if return null, as a missing key does, so both end in
    // the fallback.
    const int* number = entry == m_entries.end() ? nullptr : std::get_if<int>(&entry->second);
    return number ? *number : fallback;
}

std::optional<std::string> Preferences::GetText(const std::string& key) const
{
    const auto entry = m_entries.find(key);
    const std::string* text = entry == m_entries.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return text ? std::optional(*text) : std::nullopt;
}

bool Preferences::Save()
{
    Value::Record record;
    for (const auto& [key, entry] : m_entries)
        record.push_back({key, std::visit([](const auto& value) { return Value(value); }, entry)});

    // Cleared even if the write then fails, so a failing disk is not tried, and logged, every
    // frame. The next change or a direct Save tries again.
    m_changed = false;
    const std::error_code error = m_mayWrite ? WriteFile(m_path, ToJson(record) + "\n") : NotSetAside();
    if (error)
        LogError("cannot write {}: {}", m_path, error.message());
    m_failing = static_cast<bool>(error);
    return !error;
}

void Preferences::Set(const std::string& key, Entry value)
{
    // A new key starts as the number 0, so setting it to 0 would look like no change without
    // isNew. The comparison must also come before the value is moved from.
    const auto [entry, isNew] = m_entries.try_emplace(key);
    m_changed |= isNew || entry->second != value;
    entry->second = std::move(value);
}

std::string Preferences::Parse(const std::string& text)
{
    std::string error;
    const std::optional<Value> document = ParseJson(text, error);
    if (!document)
        return error;
    if (!document->AsRecord())
        return "expected one flat object";

    for (const auto& [key, value] : *document->AsRecord()) {
        if (value.AsInt())
            m_entries[key] = *value.AsInt();
        else if (value.AsText())
            m_entries[key] = *value.AsText();
        else
            return fmt::format("\"{}\" is neither a whole number nor a text", key);
    }
    return {};
}

void Preferences::SaveIfChanged()
{
    if (m_changed)
        Save();
}

} // namespace engine
