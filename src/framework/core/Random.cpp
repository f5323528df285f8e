/*
 * Implements the seeded generator and the helpers that draw from its one shared instance, so an
 * extra draw anywhere shifts the results of later ones. `RandomList` uses a separate standard
 * engine instead.
 */
#include "framework/core/Random.h"

#include "engine/core/Services.h"
#include "framework/core/ComUtil.h"
#include "framework/core/Utf16.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace dusk {

void RandomSource::Seed(uint32_t w, uint32_t z) {
    if (w != 0) mW = w;
    if (z != 0) mZ = z;
}

uint32_t RandomSource::Next() {
    // The low half is multiplied and the high half added as the carry. The sum is at most 36969 *
    // 65535 + 65535, about 2.42 billion, so it fits in 32 bits.
    mZ = 36969 * (mZ & 0xFFFF) + (mZ >> 16);
    mW = 18000 * (mW & 0xFFFF) + (mW >> 16);
    return (mZ << 16) + mW;
}

uint32_t RandomSource::Range(uint32_t min, uint32_t max) {
    if (min >= max) return min;
    const uint32_t span = max - min + 1;  // wraps to 0 for the whole 32-bit range
    // `Range(1, 6)` has a span of 6, so a draw of 20 gives 1 + 20 % 6 = 3.
    return span == 0 ? Next() : min + Next() % span;
}

namespace Util {

uint32_t GetRandomNumber() { return Service<RandomSource>().Next(); }

uint32_t RandomRange(uint32_t min, uint32_t max) { return Service<RandomSource>().Range(min, max); }

void SetRandomSeed(std::string_view seed, int append) {
    Service<RandomSource>().Seed(APHash(seed), static_cast<uint32_t>(append));
}

void SetRandomSeed(int seed) { Service<RandomSource>().Seed(static_cast<uint32_t>(seed), DefaultSeedAppend); }

uint32_t APHash(std::string_view str) {
    uint32_t hash = 0;
    bool even = true;
    for (char16_t unit : ToUtf16(str)) {
        // Units alternate between two mixing steps. The hash starts at 0, so "a" alone gives 97.
        hash ^= (even ? (hash >> 3) ^ (hash << 7) : ~((hash >> 5) ^ (hash << 11))) ^ unit;
        even = !even;
    }
    return hash & 0x7FFFFFFF;
}

std::vector<int> RandomList(int len) {
    // A negative length gives an empty list instead of converting to a huge size.
    std::vector<int> list(std::max(len, 0));
    std::iota(list.begin(), list.end(), 0);
    std::ranges::shuffle(list, std::mt19937(ComUtil::GetRandomSeed()));
    return list;
}

}  // namespace Util
}  // namespace dusk
