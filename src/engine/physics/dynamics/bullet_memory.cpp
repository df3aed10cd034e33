// Bullet's memory, recycled. Whenever a body moves out of its box in Bullet's broad phase, the tree there frees two
// nodes and makes two anew, and keeps only one of them for later: so a scene with a moving body took a little from the
// heap in most steps. Here each block that Bullet gives back waits in a list of its size for the next request, and a
// scene that has settled into its steps takes nothing more from the heap.
//
// It is installed before main, so that Bullet never frees through it a block that it took elsewhere. Everything runs
// on the main thread.

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <cstddef>
#include <new>

namespace {

constexpr std::size_t k_granule = 16;       ///< Bytes. Sizes are rounded up to a multiple of it.
constexpr std::size_t k_largestKept = 1024; ///< Bytes. Bigger blocks go back to the heap at once.
constexpr std::size_t k_header = k_granule; ///< Holds the block's size class, and keeps what follows aligned.
constexpr std::size_t k_unkept = 0;         ///< The size class of a block that is not recycled.

struct FreeBlock {
    FreeBlock* next;
};

std::array<FreeBlock*, k_largestKept / k_granule + 1> g_free{};

void* Take(std::size_t size)
{
    const std::size_t kind = size <= k_largestKept ? (size + k_granule - 1) / k_granule : k_unkept;
    void* block = nullptr;
    if (kind != k_unkept && g_free[kind]) {
        block = g_free[kind];
        g_free[kind] = g_free[kind]->next;
    } else {
        block = ::operator new(k_header + (kind != k_unkept ? kind * k_granule : size));
    }
    *static_cast<std::size_t*>(block) = kind;
    return static_cast<std::byte*>(block) + k_header;
}

void Give(void* memory)
{
    if (!memory)
        return;
    void* block = static_cast<std::byte*>(memory) - k_header;
    const std::size_t kind = *static_cast<std::size_t*>(block);
    if (kind == k_unkept) {
        ::operator delete(block);
        return;
    }
    g_free[kind] = new (block) FreeBlock{g_free[kind]};
}

[[maybe_unused]] const bool k_installed = (btAlignedAllocSetCustom(Take, Give), true);

} // namespace
