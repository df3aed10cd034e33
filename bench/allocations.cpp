/*
 * Replaces the program's global new and delete, so that each allocation that passes through them
 * raises one counter; callers read it before and after some work and take the difference.
 */
#include "allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

std::size_t g_count = 0;

void* Allocate(std::size_t size, std::size_t alignment)
{
    ++g_count;
    void* memory = nullptr;
    // posix_memalign rejects alignments smaller than a pointer, and may give null for 0 bytes,
    // which new must not return; so 0 bytes aligned to 1 become 1 byte aligned to 8 where pointers
    // have 8 bytes.
    if (posix_memalign(&memory, std::max(alignment, sizeof(void*)), std::max<std::size_t>(size, 1)) != 0)
        throw std::bad_alloc();
    return memory;
}

} // namespace

std::size_t bench::AllocationCount()
{
    return g_count;
}

// The standard library's other forms of new and delete call these.

void* operator new(std::size_t size)
{
    return Allocate(size, alignof(std::max_align_t));
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    return Allocate(size, static_cast<std::size_t>(alignment));
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
