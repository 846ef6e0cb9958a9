#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace webloom {

// The display's fractions are exact ratios of whole numbers (0.3 × h is
// 3h / 10), so they are rounded without floating point.

// numerator / denominator rounded to the nearest integer, halves to the even
// one. denominator > 0.
constexpr int Rnd(std::int64_t numerator, std::int64_t denominator)
{
    std::int64_t quotient = numerator / denominator;
    std::int64_t remainder = numerator % denominator;
    if (remainder < 0) { // make the remainder 0 .. denominator - 1
        remainder += denominator;
        --quotient;
    }
    const std::int64_t twice = 2 * remainder;
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        ++quotient;
    return static_cast<int>(quotient);
}

// numerator / denominator with the fraction dropped toward zero. denominator > 0.
constexpr int Trunc(std::int64_t numerator, std::int64_t denominator)
{
    return static_cast<int>(numerator / denominator);
}

// Sizes and coordinates are 16-bit: what does not fit stops at the edge of
// the range instead of wrapping round.
constexpr std::int16_t clamp16(std::int64_t value)
{
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

} // namespace webloom
