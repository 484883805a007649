#include "raster/PixelMemory.h"

#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace ornell {

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
// From here on the rounding up to whole large pages wastes at most a quarter.
constexpr std::size_t kLargeAllocation = 4 * kLargePage;

} // namespace

void* AllocatePixelMemory(std::size_t bytes) {
    if (bytes < kLargeAllocation) return ::operator new(bytes);
    const std::size_t rounded = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    void* memory = std::aligned_alloc(kLargePage, rounded);
    if (!memory) throw std::bad_alloc();
    madvise(memory, rounded, MADV_HUGEPAGE); // only a hint: failing changes nothing
    return memory;
}

void FreePixelMemory(void* memory, std::size_t bytes) {
    if (bytes < kLargeAllocation)
        ::operator delete(memory);
    else
        std::free(memory);
}

} // namespace ornell
