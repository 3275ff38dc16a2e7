#include "platform/Random.h"

#include <algorithm>
#include <limits>

namespace ruvo {

namespace {

constexpr double kMaxOutput = 4294967295.0; // 2^32 - 1, the generator's largest output

// (x * span) >> 32: an offset in [0, span) for any span up to 2^32.
std::uint64_t ScaleToSpan(std::uint32_t x, std::uint64_t span) {
    return (static_cast<std::uint64_t>(x) * span) >> 32;
}

} // namespace

Random::Random(std::uint32_t seed) : engine_(seed) {}

void Random::Seed(std::uint32_t seed) { engine_.seed(seed); }

std::uint32_t Random::NextUInt() {
    // result_type may be wider than 32 bits, but mt19937 outputs always fit in 32.
    return static_cast<std::uint32_t>(engine_());
}

std::size_t Random::Index(std::size_t size) {
    constexpr auto kIntMax = static_cast<std::size_t>(std::numeric_limits<int>::max());
    return static_cast<std::size_t>(Range(static_cast<int>(std::min(size, kIntMax))));
}

int Random::Range(int n) {
    if (n <= 0) {
        return 0;
    }
    return MapToIndex(NextUInt(), n);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    return MapToRange(NextUInt(), minInclusive, maxExclusive);
}

float Random::Range(float a, float b) { return MapToRange(NextUInt(), a, b); }

float Random::Value() { return Range(0.0f, 1.0f); }

int Random::MapToIndex(std::uint32_t x, int n) {
    if (n <= 0) {
        return 0;
    }
    return static_cast<int>(ScaleToSpan(x, static_cast<std::uint64_t>(n)));
}

int Random::MapToRange(std::uint32_t x, int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // The span can exceed INT_MAX (up to 2^32 - 1), so work in 64 bits; the sum lies below
    // maxExclusive and therefore fits in int.
    const std::int64_t span = static_cast<std::int64_t>(maxExclusive) - minInclusive;
    const std::uint64_t offset = ScaleToSpan(x, static_cast<std::uint64_t>(span));
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(offset));
}

float Random::MapToRange(std::uint32_t x, float a, float b) {
    // a + (b - a) loses b when the two differ by many orders of magnitude (e.g. -1e30 and 1),
    // so the largest output names b directly.
    if (x == 0xFFFFFFFFu) {
        return b;
    }
    const double t = static_cast<double>(x) / kMaxOutput;
    const double da = static_cast<double>(a);
    const double value = da + (static_cast<double>(b) - da) * t;
    // Guard: whatever the rounding, the result never leaves the documented bounds.
    const float narrowed = static_cast<float>(value);
    return std::clamp(narrowed, std::min(a, b), std::max(a, b));
}

} // namespace ruvo
