/*
 * Fixes the exact output of the text hash and the seeded generator, so that a given seed keeps
 * giving the same draws. The Util functions share one generator, so the tests that draw from it
 * seed it first.
 */
#include "framework/core/Random.h"

#include <gtest/gtest.h>

namespace dusk {
namespace {

TEST(Random, HashCountsUtf16Units) {
    EXPECT_EQ(Util::APHash(""), 0u);
    EXPECT_EQ(Util::APHash("a"), 97u);
    EXPECT_EQ(Util::APHash("abc"), 511219427u);
    // A single unit hashes to its own value, here one UTF-16 unit rather than three UTF-8 bytes.
    EXPECT_EQ(Util::APHash("中"), 0x4E2Du);
}

TEST(Random, GivesTheKnownSequences) {
    EXPECT_EQ(RandomSource().Next(), 820856226u);

    Util::SetRandomSeed("abc");
    for (uint32_t expected : {2016499560u, 1697507825u, 3552123217u}) EXPECT_EQ(Util::GetRandomNumber(), expected);
    // This number is the hash of "abc", so the raw draws repeat. A range takes the remainder:
    // 2016499560 % 10000 + 1 = 9561.
    Util::SetRandomSeed(511219427);
    for (uint32_t expected : {9561u, 7826u, 3218u}) EXPECT_EQ(Util::RandomRange(1, 10000), expected);
}

TEST(Random, AnEmptyRangeDrawsNothingAndTheFullRangeIsTheRawOutput) {
    Util::SetRandomSeed("abc");
    EXPECT_EQ(Util::RandomRange(5, 5), 5u);
    EXPECT_EQ(Util::RandomRange(7, 3), 7u);
    // Still the first draw of the seed, so the two calls above consumed nothing.
    EXPECT_EQ(Util::RandomRange(0, 0xFFFFFFFF), 2016499560u);
}

TEST(Random, AZeroSeedWordKeepsTheOldWord) {
    Util::SetRandomSeed("abc", 7);
    Util::SetRandomSeed("");
    EXPECT_EQ(Util::GetRandomNumber(), 2016499560u);

    // The 0 below keeps the second word that this call leaves, so the draw matches plain "abc".
    Util::SetRandomSeed("other");
    Util::SetRandomSeed("abc", 0);
    EXPECT_EQ(Util::GetRandomNumber(), 2016499560u);
}

TEST(Random, RandomListIsAPermutationThatLeavesTheSourceAlone) {
    Util::SetRandomSeed("abc");
    EXPECT_TRUE(std::ranges::is_permutation(Util::RandomList(4), std::vector{0, 1, 2, 3}));
    EXPECT_TRUE(Util::RandomList(-1).empty());
    // The shared generator has not advanced: this is still its first draw.
    EXPECT_EQ(Util::GetRandomNumber(), 2016499560u);
}

}  // namespace
}  // namespace dusk
