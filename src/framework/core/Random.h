#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace dusk {

/// A multiply-with-carry generator of two 32-bit words. The game's one instance is reached through `Util`.
class RandomSource {
public:
    /// A word of 0 would stall the generator, so it leaves the present word in place.
    void Seed(uint32_t w, uint32_t z);
    uint32_t Next();
    /// `min`..`max`, both included. Draws nothing when `min` >= `max`.
    uint32_t Range(uint32_t min, uint32_t max);

private:
    uint32_t mW = 521288629;
    uint32_t mZ = 362436069;
};

/// The seeded random source that every reproducible rule draws from. It is never saved: rules reseed it at fixed
/// moments of a run.
namespace Util {

uint32_t GetRandomNumber();
/// `min`..`max`, both included. Returns `min` without drawing when `min` >= `max`.
uint32_t RandomRange(uint32_t min, uint32_t max);

inline constexpr int DefaultSeedAppend = 192;
void SetRandomSeed(std::string_view seed, int append = DefaultSeedAppend);
void SetRandomSeed(int seed);

/// A 31-bit hash over the UTF-16 code units of a UTF-8 text.
uint32_t APHash(std::string_view str);

/// 0..`len` - 1 in a random order. Leaves the seeded source alone.
std::vector<int> RandomList(int len);

}  // namespace Util
}  // namespace dusk
