/*
 * Runs the pack program on sources written into a temporary folder, then opens the result with
 * Assets. A test calls Write, then Pack, then Packed; mOutput holds what the last run printed. The
 * cache folder stays between runs of one test, which lets a test see what a second run does again.
 */
#include <fmt/core.h>

#include "engine/assets/SpriteAtlas.h"
#include "engine/storage/Files.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestContent.h"

namespace dusk {
namespace {

using testing::HasSubstr;

std::string Square(int side) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}"/>)", side);
}

/// Runs the real packer on a content folder of its own.
class PackerTest : public EngineTest {
protected:
    void Write(const std::string& file, const std::string& text) {
        ASSERT_TRUE(WriteFile(mRoot.path / "content" / file, text));
    }

    bool Pack() {
        // The paths are relative, so the command changes folder first. Both output streams go to
        // one log, which is read even when the packer fails.
        const auto command = fmt::format("cd '{}' && '{}/pack' --out out --cache cache > log 2>&1", mRoot.path.string(),
                                         ProgramFolder().string());
        const bool succeeded = std::system(command.c_str()) == 0;
        mOutput = ReadFile(mRoot.path / "log").value_or("");
        return succeeded;
    }
    // A new Assets for each call, so nothing loaded from an earlier pack is seen.
    Assets Packed() const { return Assets(mRoot.path / "out"); }

    TemporaryFolder mRoot;
    std::string mOutput;
};

TEST_F(PackerTest, RedoesWhatChangedAndNothingElse) {
    Write("art/items/all.mjs", "import { square } from '../lib/shapes.mjs'; export default { gem: square };");
    Write("art/lib/shapes.mjs", "export const square = '" + Square(8) + "';");
    Write("ui/Old.xml", "<Node/>");
    ASSERT_TRUE(Pack()) << mOutput;
    ASSERT_TRUE(Pack());
    // With no changes the packer is silent.
    EXPECT_EQ(mOutput, "");

    // Only the imported module changes, so the packer must follow the import from all.mjs to find
    // the gem outdated.
    Write("art/lib/shapes.mjs", "export const square = '" + Square(12) + "';");
    ASSERT_TRUE(Pack());
    EXPECT_THAT(mOutput, HasSubstr("packed 1 of"));
    EXPECT_EQ(Packed().FindSprite("gem")->size, Vec2(12, 12));

    std::filesystem::remove(mRoot.path / "content/ui/Old.xml");
    ASSERT_TRUE(Pack());
    EXPECT_FALSE(Packed().HasPackage("ui_old"));
}

TEST_F(PackerTest, NamesEveryBrokenSourceAndPacksTheRest) {
    Write("ui/Good.xml", "<Node/>");
    Write("models/Good.xml", "<Node/>");
    Write("ui/Unclosed.xml", "<Node>\n\n</Edon>");
    Write("tables/Table/rows.json", "[{},]");
    Write("art/items/throws.mjs", "throw new Error('no such icon');");
    Write("art/pictures/empty.svg", Square(0));
    Write("art/sprites/Atlas/vast.svg", Square(3000));
    // The second bar has three beats where the metre asks for four.
    Write("audio/music/limping.abc", "X:1\nT:\n% loop 3 bars\nM:4/4\nL:1/4\nQ:1/4=90\nK:C\nCDEF|CDE|CDEF|CDEF|\n");
    Write("ui/stray.png", "");
    // The second run finds a cache from the first and must still name every mistake, so a failure
    // may not count as done.
    for (int run = 0; run < 2; ++run) {
        EXPECT_FALSE(Pack());
        for (const char* named : {"models/Good.xml", "ui/Unclosed.xml:3", "rows.json", "no such icon", "empty.svg",
                                  "vast.svg", "limping.abc", "stray.png"}) {
            EXPECT_THAT(mOutput, HasSubstr(named));
        }
    }
    EXPECT_TRUE(Packed().HasPackage("ui_good"));
}

TEST_F(PackerTest, AFullAtlasTakesAnotherPage) {
    // One page cannot take both squares, so they must end up on different textures.
    Write("art/sprites/Atlas/first.svg", Square(1100));
    Write("art/sprites/Atlas/second.svg", Square(1100));
    ASSERT_TRUE(Pack()) << mOutput;
    Assets assets = Packed();
    EXPECT_NE(assets.FindSprite("first")->texture, assets.FindSprite("second")->texture);
}

TEST_F(PackerTest, TemplatesThatNameEachOtherMakeNoCycle) {
    Write("ui/Hen.xml", R"(<Node next="Egg"/>)");
    Write("ui/Egg.xml", R"(<Node next="Hen" self="Egg"/>)");
    ASSERT_TRUE(Pack()) << mOutput;
    // Each template names the other and Egg also names itself, but one entry remains, which cannot
    // form a loop.
    EXPECT_EQ(Packed().Manifest().needs.size(), 1);
}

}  // namespace
}  // namespace dusk
