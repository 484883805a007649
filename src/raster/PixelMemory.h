#pragma once

#include <cstddef>

namespace ornell {

// Memory for the pixels of a bitmap. A picture of several megabytes gets memory aligned to
// the processor's large pages and marked for them, so that the system maps and clears it
// 2 MiB at a time: a 12-megapixel picture then costs a few dozen page faults instead of
// twelve thousand, which took longer than many a filter's own work. Smaller pictures come
// from the ordinary heap. Where large pages are off, the mark changes nothing. A few large
// blocks given back are kept for the next picture of the same size, unlike fresh memory not
// cleared: their users initialise every element (std::vector does).
void* AllocatePixelMemory(std::size_t bytes);
void FreePixelMemory(void* memory, std::size_t bytes);

template <class T> struct PixelAllocator {
    using value_type = T;

    PixelAllocator() = default;
    template <class U> PixelAllocator(const PixelAllocator<U>&) {}

    T* allocate(std::size_t n) { return static_cast<T*>(AllocatePixelMemory(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) { FreePixelMemory(p, n * sizeof(T)); }

    friend bool operator==(const PixelAllocator&, const PixelAllocator&) { return true; }
};

} // namespace ornell
