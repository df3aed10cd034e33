/*
 * Parses a list of entries into frame and effect pairs, and applies them in the script stage as
 * their frames come up. Load replaces the current entries only if the whole document is free of
 * faults; otherwise the earlier replay goes on.
 */
#include "engine/replay/replay.h"

#include "engine/content/json.h"
#include "engine/replay/replay_entry.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"

namespace engine {

Replay::Replay()
{
    World::Current().OnStage(Stage::Script, [this] { Play(); });
}

Faults Replay::Load(std::string_view json, const std::string& label)
{
    std::string syntaxError;
    const std::optional<Value> document = ParseJson(json, syntaxError);
    if (!document)
        return {label + ": " + syntaxError};

    Loading loading;
    if (!document->AsList()) {
        Reader(loading, label).Expected("a list of entries", *document);
        return loading.faults;
    }

    std::vector<Entry> entries;
    for (const Value& entry : *document->AsList()) {
        const Reader reader(loading, fmt::format("{}: entry {}", label, entries.size() + 1));
        entries.push_back({ReadReplayFrame(entry, reader), ReadReplayEffect(entry, reader)});
    }
    if (loading.faults.empty()) {
        // Play relies on this order. Entries of the same frame keep their order in the document.
        std::ranges::stable_sort(entries, {}, &Entry::frame);
        m_entries = std::move(entries);
        m_next = 0;
    }
    return loading.faults;
}

void Replay::Play()
{
    // Entries whose frame has already passed are caught up on here, not skipped.
    while (m_next < m_entries.size() && m_entries[m_next].frame <= Time::frame())
        m_entries[m_next++].apply();
}

} // namespace engine
