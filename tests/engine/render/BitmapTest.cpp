/*
 * Saves generated pictures as PNG files and decodes the written bytes again, expecting the same
 * size and the same pixels. It also checks that a save reports failure when the file cannot be
 * written in full. The pixels come from a formula, so a mismatch shows up the same way on each
 * run.
 */
#include "engine/render/Bitmap.h"

#include <fstream>
#include <sstream>

#include "support/engine/FullDisk.h"
#include "support/engine/TestContent.h"

namespace dusk {
namespace {

/// Every channel differs from its neighbours and from the row above, and alpha runs through every value.
Bitmap Speckled(int width, int height) {
    Bitmap bitmap{width, height, {}};
    // The cast keeps the low byte: i = 7 gives 259 + 1 = 260, which is stored as 4.
    for (int i = 0; i < width * height * 4; ++i) bitmap.pixels.push_back(static_cast<std::uint8_t>(i * 37 + i / 7));
    return bitmap;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

TEST(BitmapTest, ASavedPngReadsBackAsTheSamePixels) {
    const TemporaryFolder folder;
    for (const auto [width, height] : {std::pair{1, 1}, {7, 5}, {300, 2}, {2, 300}}) {
        const Bitmap bitmap = Speckled(width, height);
        const std::filesystem::path file = folder.path / "picture.png";
        ASSERT_TRUE(bitmap.SavePng(file)) << width << 'x' << height;
        const std::optional<Bitmap> read = Bitmap::Decode(ReadAll(file));
        ASSERT_TRUE(read) << width << 'x' << height;
        EXPECT_EQ(read->width, width);
        EXPECT_EQ(read->height, height);
        EXPECT_EQ(read->pixels, bitmap.pixels) << width << 'x' << height;
    }
}

TEST(BitmapTest, SavingFailsWhereTheFileCannotBeWhole) {
    const TemporaryFolder folder;
    EXPECT_FALSE(Speckled(4, 4).SavePng(folder.path / "no such folder" / "picture.png"));
    // The picture holds 64 × 64 × 4 = 16384 bytes of pixels, so its file meets the limit of 100
    // bytes part of the way through.
    const FullDisk full(100);
    EXPECT_FALSE(Speckled(64, 64).SavePng(folder.path / "picture.png"));
}

}  // namespace
}  // namespace dusk
