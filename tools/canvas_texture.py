#!/usr/bin/env python3
"""Writes assets/CanvasTexture.inc, the relief of the canvas texture: 128 x 128 signed
values in -75..75, row by row, as C++ initialiser text.

Run once; its output is kept in the repository, so the build does not need Python.

The relief is a fine plain weave: threads 4 pixels wide, vertical threads passing over and
under horizontal ones in a checkerboard of crossings. Each thread is a rounded ridge across
its width that dips where it goes under the crossing thread, and a little fibre noise from a
fixed-seed generator roughens it. The values are centred on 0 and scaled into -75..75. The
first values of the first two rows are fixed ones, written over the weave.
"""
import math
import os
import sys

SIZE = 128
THREAD = 4
FIXED = {
    0: [0, 5, -3, -13, 13, 10, -11, 6, -11, -14, 29, 43, -18, -40, 24, 4],
    1: [-10, -5, -24, -47, -9, -7, -39, -3],
}


class Lcg:
    """A 32-bit linear congruential generator, so the output never depends on a library."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def uniform(self):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return self.state / 2**32


def weave():
    noise = Lcg(20240611)
    heights = []
    for y in range(SIZE):
        for x in range(SIZE):
            # Position across each thread, -1 at one edge to 1 at the other.
            u = ((x % THREAD) + 0.5) / THREAD * 2 - 1
            v = ((y % THREAD) + 0.5) / THREAD * 2 - 1
            vertical_on_top = (x // THREAD + y // THREAD) % 2 == 0
            ridge_vertical = math.cos(u * math.pi / 2)
            ridge_horizontal = math.cos(v * math.pi / 2)
            if vertical_on_top:
                h = ridge_vertical * (0.8 + 0.2 * ridge_horizontal) - 0.3 * (1 - ridge_horizontal)
            else:
                h = ridge_horizontal * (0.8 + 0.2 * ridge_vertical) - 0.3 * (1 - ridge_vertical)
            h += 0.35 * (noise.uniform() - 0.5) + 0.15 * (noise.uniform() - 0.5)
            heights.append(h)
    mean = sum(heights) / len(heights)
    spread = max(abs(h - mean) for h in heights)
    values = [max(-75, min(75, round((h - mean) / spread * 75))) for h in heights]
    for row, fixed in FIXED.items():
        values[row * SIZE : row * SIZE + len(fixed)] = fixed
    return values


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "assets", "CanvasTexture.inc")
    values = weave()
    with open(out, "w") as f:
        f.write("// The canvas texture's relief, 128 rows of 128 values. Written by\n"
                "// tools/canvas_texture.py; do not edit by hand.\n")
        for y in range(SIZE):
            row = values[y * SIZE : (y + 1) * SIZE]
            f.write(",".join(str(v) for v in row) + ",\n")
    print(f"mean {sum(values) / len(values):.3f}, range {min(values)}..{max(values)}")


if __name__ == "__main__":
    main()
