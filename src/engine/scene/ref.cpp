#include "engine/scene/ref.h"

#include "engine/scene/log.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

/// Shared by all worlds and never reset, so that a Ref in a static field reads as empty in the next world.
struct Cells {
    std::deque<std::uint64_t> all;
    std::vector<std::uint64_t*> vacant;
};

Cells& GetCells()
{
    static Cells cells;
    return cells;
}

} // namespace

Referable::Referable()
{
    Cells& cells = GetCells();
    if (cells.vacant.empty()) {
        m_generation = &cells.all.emplace_back(0);
    } else {
        m_generation = cells.vacant.back();
        cells.vacant.pop_back();
    }
}

Referable::~Referable()
{
    ++*m_generation;
    GetCells().vacant.push_back(m_generation);
}

void ThrowEmptyReference(const std::type_info& type)
{
    throw std::runtime_error(fmt::format("used a {} that is not set or no longer exists", SimpleName(type)));
}

} // namespace engine
