#pragma once

// The one source of game randomness. The generator is std::mt19937, whose output sequence the
// C++ standard fixes; the mapping of outputs to ranges is our own, because the standard library
// distributions give different numbers on different library implementations.

#include <cstddef>
#include <cstdint>
#include <random>

namespace ruvo {

class Random {
public:
    static constexpr std::uint32_t kDefaultSeed = 5489u; // std::mt19937's own default

    explicit Random(std::uint32_t seed = kDefaultSeed);

    // Restarts the sequence as if newly constructed with seed.
    void Seed(std::uint32_t seed);

    // The next raw generator output, in [0, 2^32).
    std::uint32_t NextUInt();

    // Integer in [0, n). n <= 0 returns 0 without drawing, so the sequence does not advance.
    int Range(int n);

    // An index into a list of `size` items, each equally likely: Range(size), with a size
    // beyond the int range taken as the int range. 0 without drawing for an empty list.
    std::size_t Index(std::size_t size);

    // Integer in [minInclusive, maxExclusive); any span of the int range works.
    // maxExclusive <= minInclusive returns minInclusive without drawing.
    int Range(int minInclusive, int maxExclusive);

    // Float in [min(a, b), max(a, b)], both ends reachable; a and b must be finite.
    float Range(float a, float b);

    // Float in [0, 1], both ends included.
    float Value();

    // The mappings above, applied to a given generator output x.
    // (x * n) >> 32 in 64 bits: x = 0 gives 0 and x = 2^32 - 1 gives n - 1. n <= 0 gives 0.
    static int MapToIndex(std::uint32_t x, int n);
    // minInclusive + MapToIndex over the 64-bit span; maxExclusive <= minInclusive gives minInclusive.
    static int MapToRange(std::uint32_t x, int minInclusive, int maxExclusive);
    // a + (b - a) * (x / (2^32 - 1)) in double, narrowed to float and clamped between a and b.
    // x = 0 gives exactly a and x = 2^32 - 1 exactly b (returned directly, since the sum can
    // lose b when a and b differ by many orders of magnitude).
    static float MapToRange(std::uint32_t x, float a, float b);

private:
    std::mt19937 engine_;
};

} // namespace ruvo
