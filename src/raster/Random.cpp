/*
 * Seed scrambles any seed through the splitmix64 finaliser into the xorshift64* state. Next
 * advances that state, and Below and Uniform map its output into their ranges.
 */
#include "raster/Random.h"

#include <chrono>

namespace ornell {

Random Random::FromClock() {
    Random random;
    random.Randomize();
    return random;
}

void Random::Seed(std::uint64_t seed) {
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    m_state = z ? z : 1; // xorshift must not start at 0
}

void Random::Randomize() {
    Seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                    std::chrono::system_clock::now().time_since_epoch().count()));
}

std::uint64_t Random::Next() {
    m_state ^= m_state >> 12;
    m_state ^= m_state << 25;
    m_state ^= m_state >> 27;
    return m_state * 0x2545F4914F6CDD1Dull;
}

int Random::Below(int n) {
    if (n <= 0) return 0;
    // The top 32 bits times n, shifted down 32, fall in 0..n-1 without a division: n = 10 with top
    // bits 0x80000000 gives 5.
    return static_cast<int>(((Next() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
}

double Random::Uniform() {
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

} // namespace ornell
