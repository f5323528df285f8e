/*
 * Checks how packages are cached, how sprites are looked up and what is logged when one cannot be
 * found, and how pooled objects are reused. The fixture packages stand in for the game's content,
 * and a temporary folder is used where files have to be written or damaged.
 */
#include "framework/assets/ResMgr.h"

#include "engine/storage/Files.h"
#include "framework/assets/ObjectPool.h"
#include "framework/assets/SpriteManager.h"
#include "framework/widgets/Pictures.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestContent.h"

namespace dusk {
namespace {

class ResMgrTest : public EngineTest {
protected:
    ResMgrTest() { UseFixtures(); }
};

TEST_F(ResMgrTest, ClearingKeepsOnlyWhatWasFirstAskedForAsPermanent) {
    ResMgr& res = ResMgr::Instance();
    res.FetchAB("scenes_deep/fixturescene", true);
    EXPECT_TRUE(res.IsCached("ui_fixturespeaker"));
    // Too late to make it permanent: the scene's package already brought it in, so clearing still
    // drops it.
    res.FetchAB("ui_fixturespeaker", true);
    EXPECT_FALSE(res.FetchAB("ui_absent"));
    res.ClearAllCached();
    EXPECT_TRUE(res.IsCached("scenes_deep/fixturescene"));
    EXPECT_FALSE(res.IsCached("ui_fixturespeaker"));
    EXPECT_FALSE(res.IsCached("ui_absent"));
}

TEST_F(ResMgrTest, PicturesComeFromLowerCasePackagesAndAMissingOneClearsTheWidget) {
    const Ref<Image> image = Node::Create("Icon")->AddComponent<Image>();
    UtilExtension::SetIndivalSprite(image, "Fixture_Sky");
    EXPECT_TRUE(image->GetSprite());
    // The widget holds a picture at this point, so the check shows that a failed lookup removes
    // the old one.
    UtilExtension::SetSprite(image, "no_such_sprite");
    EXPECT_FALSE(image->GetSprite());
    UtilExtension::SetSpriteItem(image, "fixture_coin");
    EXPECT_TRUE(image->GetSprite());
}

TEST_F(ResMgrTest, AMissingSpriteIsLoggedOnceAndADamagedAtlasByItsPackageAlone) {
    SpriteManager& sprites = SpriteManager::Instance();
    EXPECT_FALSE(sprites.GetSprite("no_such_sprite"));
    EXPECT_FALSE(sprites.GetSprite("no_such_sprite"));
    EXPECT_EQ(std::ranges::count_if(LoggedLines(),
                                    [](const std::string& line) { return line.find("no_such_sprite") != line.npos; }),
              1);

    const TemporaryFolder damaged;
    std::filesystem::copy(FixturePackages() / "StreamingAssets", damaged.path);
    // Zero bytes in place of the atlas make it unreadable. Two of its sprites are then asked for,
    // but the log may hold just one line, naming the package.
    ASSERT_TRUE(WriteFile(damaged.path / "atlas_fixtures", std::string(256, '\0')));
    Service<Assets>().AddFolder(damaged.path);
    // Drops the earlier lines, so that only those about the atlas are compared.
    ClearLines();
    EXPECT_FALSE(sprites.GetSprite("fixture_red"));
    EXPECT_FALSE(sprites.GetSprite("fixture_soft"));
    EXPECT_THAT(LoggedLines(), testing::ElementsAre(testing::HasSubstr("the package \"atlas_fixtures\"")));
}

TEST_F(ResMgrTest, TheSpriteMapSkipsWhatIsNoPair) {
    // Kept are a#x and b#y. The empty part, c without a separator and d#e#f with two are skipped,
    // and a#z loses to the earlier entry for a.
    AssetsRecoders map{.data = "a#x,,b#y,c,d#e#f,a#z"};
    map.OnAfterDeserialize();
    map.OnBeforeSerialize();
    EXPECT_EQ(map.data, "a#x,b#y");
}

TEST_F(ResMgrTest, FilesHaveADigestAndASize) {
    const TemporaryFolder folder;
    ASSERT_TRUE(WriteFile(folder.path / "abc", "abc"));
    // The digest is in capital letters and the size is text. An absent file gives neither.
    EXPECT_EQ(ResMgr::GetFileMD5(folder.path / "abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(ResMgr::GetFileSize(folder.path / "abc"), "3");
    EXPECT_FALSE(ResMgr::GetFileMD5(folder.path / "absent"));
    EXPECT_FALSE(ResMgr::GetFileSize(folder.path / "absent"));
}

// Declared ahead because the pool and its object name each other as template arguments.
struct SparkPool;
struct Spark : PoolObject<SparkPool, Spark, int> {
    void WakeUp(int heat) override { life += fmt::format("wake{} ", heat); }
    void Sleep() override { life += "sleep "; }
    std::string life;
};
struct SparkPool : ObjectPool<SparkPool, Spark, int> {};

TEST_F(ResMgrTest, APoolReusesItsOldestSleeperAndGrowsWhenNoneSleeps) {
    const Ref<SparkPool> pool = Node::Create("Pool")->AddComponent<SparkPool>();
    pool->prefab = Service<Assets>().Find<Template>("Fixture_Spark");
    pool->initialPoolCount = 2;
    Step();
    const std::vector sparks{pool->Pop(1), pool->Pop(2), pool->Pop(3)};
    // The pool starts with two, so the third object is made on demand. It too is put to sleep
    // before it is woken.
    EXPECT_EQ(sparks[2]->life, "sleep wake3 ");
    sparks[2]->ReturnToPool();
    sparks[1]->ReturnToPool();
    // Object 1 was returned last but stands earlier in the pool, so age and not the order of
    // return decides.
    EXPECT_EQ(pool->Pop(4), sparks[1]);
    EXPECT_EQ(pool->GetNode()->ChildCount(), 3);
}

}  // namespace
}  // namespace dusk
