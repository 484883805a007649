#include "raster/PixelMemory.h"

#include <array>
#include <cstdlib>
#include <mutex>
#include <new>
#include <sys/mman.h>
#include <type_traits>
#include <utility>

namespace ornell {

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
// From here on the rounding up to whole large pages wastes at most a quarter.
constexpr std::size_t kLargeAllocation = 4 * kLargePage;

std::size_t Rounded(std::size_t bytes) {
    return (bytes + kLargePage - 1) / kLargePage * kLargePage;
}

// Large blocks given back, kept for the next picture of the same size. A filter makes and
// drops several layers of the picture's size one after the other; memory returned to the
// system comes back as fresh pages the kernel has to clear, which cost more than some
// filters' own work. A few blocks, at most a few hundred megabytes, are kept.
class SpareBlocks {
public:
    void* Take(std::size_t rounded) {
        const std::lock_guard lock(m_mutex);
        for (Block& block : m_blocks)
            if (block.memory && block.bytes == rounded) {
                m_kept -= block.bytes;
                return std::exchange(block.memory, nullptr);
            }
        return nullptr;
    }

    // False when the block is not kept; the caller frees it.
    bool Keep(void* memory, std::size_t rounded) {
        const std::lock_guard lock(m_mutex);
        if (m_kept + rounded > kMaxKept) return false;
        for (Block& block : m_blocks)
            if (!block.memory) {
                block = {memory, rounded};
                m_kept += rounded;
                return true;
            }
        return false;
    }

private:
    static constexpr std::size_t kMaxKept = std::size_t{256} << 20;
    struct Block {
        void* memory = nullptr;
        std::size_t bytes = 0;
    };
    std::mutex m_mutex;
    std::array<Block, 4> m_blocks{};
    std::size_t m_kept = 0;
};

// Nothing to destroy at exit, so that pictures freed while the program ends still find it.
static_assert(std::is_trivially_destructible_v<SpareBlocks>);

SpareBlocks& Spares() {
    static SpareBlocks spares;
    return spares;
}

} // namespace

void* AllocatePixelMemory(std::size_t bytes) {
    if (bytes < kLargeAllocation) return ::operator new(bytes);
    const std::size_t rounded = Rounded(bytes);
    if (void* spare = Spares().Take(rounded)) return spare;
    void* memory = std::aligned_alloc(kLargePage, rounded);
    if (!memory) throw std::bad_alloc();
    madvise(memory, rounded, MADV_HUGEPAGE); // only a hint: failing changes nothing
    return memory;
}

void FreePixelMemory(void* memory, std::size_t bytes) {
    if (bytes < kLargeAllocation)
        ::operator delete(memory);
    else if (!Spares().Keep(memory, Rounded(bytes)))
        std::free(memory);
}

} // namespace ornell
