#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

/// Whole numbers and texts by key, kept in the data folder's preferences.json: `Service<Preferences>()`. They are
/// written at the end of any frame that changed them.
class Preferences {
public:
    Preferences();
    ~Preferences();

    bool Has(const std::string& key) const { return m_entries.contains(key); }
    /// An entry of the other kind counts as absent.
    int GetInt(const std::string& key, int fallback = 0) const;
    std::optional<std::string> GetText(const std::string& key) const;

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetText(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void Delete(const std::string& key) { m_changed |= m_entries.erase(key) > 0; }

    /// Writes them now, for a caller that must know whether it worked. A failure is logged as an error.
    bool Save();
    /// The last write failed: what changed since the last one that worked, such as money, is not kept.
    bool failing() const { return m_failing; }

private:
    using Entry = std::variant<int, std::string>;

    void Set(const std::string& key, Entry value);
    /// Returns what is wrong with the text, or nothing.
    std::string Parse(const std::string& text);
    void SaveIfChanged();

    std::map<std::string, Entry> m_entries;
    std::string m_path;
    bool m_changed = false;
    bool m_failing = false;
    bool m_mayWrite = true; ///< False while a file that could be neither read nor set aside is in the way.
};

} // namespace engine
