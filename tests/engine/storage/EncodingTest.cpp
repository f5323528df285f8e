/*
 * Checks digests, Base64, block compression and GUIDs against known values, and that malformed
 * text or blocks are refused with an empty result.
 */
#include "engine/storage/Encoding.h"

#include "engine/storage/Digest.h"
#include "support/engine/EngineTest.h"

namespace dusk {
namespace {

using EncodingTest = EngineTest;

TEST_F(EncodingTest, DigestsMatchThePublishedOnes) {
    EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(EncodingTest, Base64IsStrictAboutAllButWhiteSpace) {
    // The lengths 0 to 3 cover no padding, two signs, one sign and a full group.
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
    EXPECT_EQ(Base64Decode(" Zm\r\n9v\n"), "foo");
    for (const char* bad : {"Zg", "Z===", "Zg=v", "Zg==Zg==", "Zm9*", "Zm9v----"}) {
        EXPECT_EQ(Base64Decode(bad), std::nullopt) << bad;
    }
}

TEST_F(EncodingTest, ABlockThatLiesAboutItsLengthIsRefused) {
    const std::string text(500, 'a');
    const std::string block = CompressBlock(text);
    EXPECT_EQ(DecompressBlock(block, 500), text);
    // The limit is one byte less than the text's length.
    EXPECT_EQ(DecompressBlock(block, 499), std::nullopt);
    EXPECT_EQ(DecompressBlock(block.substr(0, block.size() - 1), 500), std::nullopt);

    const std::string boast =
        "\xFF\xFF\xFF\xFF\x0F"
        "a";
    // The length is stored in groups of 7 bits: four full groups and 4 more bits make 32 bits, all
    // set. A single byte of data follows, so the claim cannot be met, however high the caller's
    // limit.
    EXPECT_EQ(StatedBlockLength(boast), 0xFFFFFFFFU);
    EXPECT_EQ(DecompressBlock(boast, SIZE_MAX), std::nullopt);
}

TEST_F(EncodingTest, GuidsAreWellFormedAndDiffer) {
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

}  // namespace
}  // namespace dusk
