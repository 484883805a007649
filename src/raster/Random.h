#pragma once

#include <cstdint>

namespace ornell {

// The pseudo-random generator that noise, colour bands and random layouts draw from. Code
// that needs random numbers receives one, so a caller (a test, `ornell --seed`) can fix the
// sequence. xorshift64* seeded through splitmix64: fast, and the same sequence everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }
    static Random FromClock();

    void Seed(std::uint64_t seed);
    // Reseeds from the clock.
    void Randomize();

    // Uniform integer in 0 .. n - 1; 0 when n <= 0.
    int Below(int n);
    // Uniform in [0, 1).
    double Uniform();

private:
    std::uint64_t Next();
    std::uint64_t m_state = 1;
};

} // namespace ornell
