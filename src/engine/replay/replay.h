#pragma once

#include "engine/content/reader.h"

namespace engine {

/// Scripted input, `Service<Replay>()`: entries that each take effect in the input stage of their frame.
class Replay {
public:
    Replay();

    /// Reads a replay, named `label` in messages. With faults nothing of it is played. Load the first scene before, so
    /// that the actions of its own sets are known. Whether an address leads anywhere shows only in its frame, and is
    /// then a logged error.
    Faults Load(std::string_view json, const std::string& label);

private:
    struct Entry {
        int frame;
        std::function<void()> apply;
    };

    void Play();

    std::vector<Entry> m_entries;
    std::size_t m_next = 0;
};

} // namespace engine
