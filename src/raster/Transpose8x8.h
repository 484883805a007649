#pragma once

#include "raster/Color32.h"

#include <cstddef>
#include <cstring>

namespace ornell {

// Eight pixels in one vector value.
using Pixels8 = Color32 __attribute__((vector_size(32)));

// Eight rows of eight pixels turned so that row j becomes column j, in three rounds of
// shuffles that the compiler maps onto the vector unit's interleaving instructions.
[[gnu::always_inline]] inline void Transpose8x8(Pixels8 (&m)[8]) {
    Pixels8 a[8], b[8];
    for (int k = 0; k < 8; k += 2) {
        a[k] = __builtin_shufflevector(m[k], m[k + 1], 0, 8, 1, 9, 4, 12, 5, 13);
        a[k + 1] = __builtin_shufflevector(m[k], m[k + 1], 2, 10, 3, 11, 6, 14, 7, 15);
    }
    for (int k = 0; k < 8; k += 4)
        for (int h = 0; h < 2; ++h) {
            b[k + 2 * h] =
                __builtin_shufflevector(a[k + h], a[k + h + 2], 0, 1, 8, 9, 4, 5, 12, 13);
            b[k + 2 * h + 1] =
                __builtin_shufflevector(a[k + h], a[k + h + 2], 2, 3, 10, 11, 6, 7, 14, 15);
        }
    for (int k = 0; k < 4; ++k) {
        m[k] = __builtin_shufflevector(b[k], b[k + 4], 0, 1, 2, 3, 8, 9, 10, 11);
        m[k + 4] = __builtin_shufflevector(b[k], b[k + 4], 4, 5, 6, 7, 12, 13, 14, 15);
    }
}

// The 8 x 8 pixels from `from` (rows fromStride apart) to `to` (rows toStride apart), turned.
[[gnu::always_inline]] inline void CopyTurned8x8(const Color32* from, std::ptrdiff_t fromStride,
                                                 Color32* to, std::ptrdiff_t toStride) {
    Pixels8 m[8];
    for (int k = 0; k < 8; ++k) std::memcpy(&m[k], from + k * fromStride, sizeof m[k]);
    Transpose8x8(m);
    for (int k = 0; k < 8; ++k) std::memcpy(to + k * toStride, &m[k], sizeof m[k]);
}

} // namespace ornell
