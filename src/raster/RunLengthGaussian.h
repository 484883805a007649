#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace ornell {

// The integer Gaussian curve of the run-length blur for one sigma: curve[k] for
// k = -Reach .. Reach (stored from index 0), 255 at the centre and truncate(255 e^(-k^2 / 2
// sigma^2)) elsewhere, with its running sums CSum(k) = curve[-Reach] + ... + curve[k - 1].
struct RunLengthCurve {
    int reach = 0;
    std::vector<std::int64_t> curve; // 2 * Reach + 1 values
    std::vector<std::int64_t> sums;  // CSum(-Reach) .. CSum(Reach)
    std::int64_t total = 0;          // CSum(Reach)

    std::int64_t At(int k) const { return curve[static_cast<std::size_t>(k + reach)]; }
    std::int64_t CSum(int k) const { return sums[static_cast<std::size_t>(k + reach)]; }
};
RunLengthCurve MakeRunLengthCurve(double sigma);

// Scratch memory of the line filter, kept between lines.
struct RunLengthScratch {
    std::vector<std::uint8_t> padded;
    std::vector<int> runs;
    std::vector<std::int32_t> sums32;
    std::vector<std::int64_t> sums64;
    std::vector<int> equalNeighbours;
};

// One line of 8-bit values convolved with the curve, the end values repeated beyond the
// ends. A line where more than three quarters of the values equal their right neighbour is
// summed run by run (which never uses curve[Reach]); other lines value by value. `in` and
// `out` may be the same memory.
void RunLengthGaussianLine(const RunLengthCurve& curve, std::span<const std::uint8_t> in,
                           std::span<std::uint8_t> out, RunLengthScratch& scratch);

// The same filter over many lines side by side: position i of lane l is x[i * stride + l] and
// its result goes to y[i * stride + l], for l < lanes <= stride (x and y apart). Each lane
// takes the form RunLengthGaussianLine would take for it and gives exactly its result; all
// lanes are summed side by side.
void RunLengthGaussianLanes(const RunLengthCurve& curve, int n, int lanes, std::ptrdiff_t stride,
                            const std::uint8_t* x, std::uint8_t* y, RunLengthScratch& scratch);

} // namespace ornell
