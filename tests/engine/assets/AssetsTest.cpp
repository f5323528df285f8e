/*
 * Loads sprites, sounds, tables and templates from a private copy of the fixture packages, and
 * checks what comes back, what stays in memory and what happens when packages are missing or
 * damaged. Assets opens packages by name and hands out shared objects, so many tests compare
 * pointers or watch them through weak ones. A bad package should give null and one log line, not a
 * wrong asset. Tests that damage a file do so before the load that has to notice it.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestContent.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Works on a copy of the fixtures, so that a test may damage them.
class AssetsTest : public EngineTest {
protected:
    // Members are built before this body runs, so Assets is created first and the packages are
    // copied in before a test makes its first request.
    AssetsTest() { std::filesystem::copy(FixturePackages(), mFolder, std::filesystem::copy_options::recursive); }

    void Damage(const std::string& package, const std::function<void(std::string&)>& change) {
        std::string bytes = ReadFile(mFolder / package).value_or("");
        change(bytes);
        ASSERT_TRUE(WriteFile(mFolder / package, bytes));
    }
    // A picture that cannot be decoded comes back as an empty bitmap.
    Bitmap Page(const std::string& package, const std::string& file) {
        return Bitmap::Decode(mAssets.OpenPackage(package)->Read(file)).value_or(Bitmap{});
    }

    // The next two members are built from this one, so their order matters.
    TemporaryFolder mRoot;
    std::filesystem::path mFolder = mRoot.path / "packages";
    Assets& mAssets = Services::Install<Assets>(std::make_shared<Assets>(mFolder));
};

TEST_F(AssetsTest, JoinsTableFragmentsAndFillsInDefaults) {
    const auto table = mAssets.OpenPackage("data")->Load<TextAsset>("FixtureTable");
    EXPECT_EQ(table->text, "[{\"ID\":1,\"name\":\"one\"},\n{\"ID\":2,\"name\":\"nameless\"}]");
    // The name exists, but as text: asking for another type gives null.
    EXPECT_EQ(mAssets.OpenPackage("data")->Load<AudioClip>("FixtureTable"), nullptr);
}

TEST_F(AssetsTest, SpritesKeepTheirSizePivotBorderAndColour) {
    const SpritePtr red = mAssets.FindSprite("fixture_red");
    const SpritePtr soft = mAssets.FindSprite("fixture_soft");
    ASSERT_TRUE(red && soft);
    EXPECT_EQ(red->texture, soft->texture);
    EXPECT_EQ(red->pivot, Vec2(0.25f, 0.25f));
    EXPECT_THAT((std::array{red->border.left, red->border.top, red->border.right, red->border.bottom}),
                ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(soft->size, Vec2(64, 64));
    // The sprite is 64 wide but takes up 16 texels, so its size has to be stored apart from its
    // area on the page.
    EXPECT_NEAR((soft->uvMax.x - soft->uvMin.x) * soft->texture->Size().x, 16, 0.01);

    // Just outside its upper left corner a sprite still has its own colour, in straight alpha.
    const Bitmap page = Page("atlas_fixtures", "Fixtures.0.webp");
    // Texture coordinates count upwards and bitmap rows downwards, hence 1 - uvMax.y. Taking off
    // half a texel lands in the neighbour outside: an edge at 20 gives 19.5, which is cut to texel
    // 19.
    const Vec2 corner = Vec2(soft->uvMin.x, 1 - soft->uvMax.y) * soft->texture->Size() - 0.5f;
    const Color texel = page.At(static_cast<int>(corner.x), static_cast<int>(corner.y));
    // Premultiplied colour would have a green of 0.5 here, like the alpha.
    EXPECT_EQ(texel.g, 1);
    EXPECT_NEAR(texel.a, 0.5, 0.01);

    EXPECT_THAT(mAssets.Find<TextAsset>("Sprites2Atlas")->text,
                HasSubstr("fixture_red#Fixtures,fixture_soft#Fixtures"));
}

TEST_F(AssetsTest, APictureIsBothSpriteAndTexture) {
    const auto texture = mAssets.OpenPackage("indival_fixture_sky")->Load<Texture>("Fixture_Sky");
    ASSERT_TRUE(texture);
    EXPECT_EQ(mAssets.FindSprite("Fixture_Sky")->texture, texture);
    EXPECT_TRUE(texture->IsOpaque());
    EXPECT_FALSE(mAssets.OpenPackage("item_fixture_coin")->Load<Sprite>("fixture_coin")->texture->IsOpaque());
}

TEST_F(AssetsTest, AScenePullsInWhatItNames) {
    // The order counts too: ElementsAre fails if the two names change places.
    EXPECT_THAT(mAssets.Manifest().GetAllDependencies("scenes_deep/fixturescene"),
                ElementsAre("uisound_fixture_low_then_high", "ui_fixturespeaker"));
    const Ref<Node> root = mAssets.Find<Template>("Deep/FixtureScene")->Instantiate();
    const Ref<AudioSource> speaker = root->Find("Speaker")->GetComponent<AudioSource>();
    EXPECT_TRUE(speaker->IsPlaying());
    EXPECT_EQ(speaker->Clip()->name, "fixture_low_then_high");
}

TEST_F(AssetsTest, ReleasingFreesOnlyWhatNobodyUses) {
    const auto used = mAssets.Find<AudioClip>("fixture_loop");
    const std::weak_ptr<const AudioClip> unused = mAssets.Find<AudioClip>("fixture_low_then_high");
    // Nobody outside holds the clip, so it is Assets that keeps it alive until ReleaseUnused.
    EXPECT_FALSE(unused.expired());
    mAssets.ReleaseUnused();
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(mAssets.Find<AudioClip>("fixture_loop"), used);
    EXPECT_TRUE(mAssets.Find<AudioClip>("fixture_low_then_high"));
}

// A window's backdrop must not outlive the window until the next change of scene.
TEST_F(AssetsTest, PicturesGoWithTheirLastSprite) {
    SpritePtr red = mAssets.FindSprite("fixture_red");
    SpritePtr sky = mAssets.FindSprite("Fixture_Sky");
    ASSERT_TRUE(red && sky);
    const std::weak_ptr<Texture> page = red->texture, picture = sky->texture;
    EXPECT_EQ(mAssets.FindSprite("fixture_red")->texture, red->texture);
    EXPECT_EQ(mAssets.FindSprite("Fixture_Sky"), sky);
    red.reset();
    sky.reset();
    // Nothing called ReleaseUnused: unlike the clips above, a texture goes as soon as its last
    // sprite does.
    EXPECT_TRUE(page.expired());
    EXPECT_TRUE(picture.expired());
    EXPECT_TRUE(mAssets.FindSprite("fixture_red"));
}

TEST_F(AssetsTest, ANameCannotLeaveThePackageFolder) {
    // A package really lies outside, so null means that the name was refused and not just that
    // nothing was found.
    std::filesystem::copy(mFolder / "data", mRoot.path / "outside");
    // The explicit length keeps the part after the zero byte. Cut off at that byte, the name would
    // be "data" and would open.
    for (const std::string& name : {std::string("../outside"), std::string("scenes_deep/../../outside"),
                                    (mRoot.path / "outside").string(), std::string("data\0x", 6), std::string()}) {
        EXPECT_EQ(mAssets.OpenPackage(name), nullptr) << name;
    }
}

TEST_F(AssetsTest, WhatIsMissingOrDamagedIsAbsentAndNamedOnce) {
    // Loads twice and expects a single line, so the second failure has to be silent. The lines are
    // cleared first to keep earlier cases out of the count.
    const auto expectAbsent = [&](const std::string& named, const auto& load) {
        ClearLines();
        EXPECT_EQ(load(), nullptr);
        EXPECT_EQ(load(), nullptr);
        EXPECT_THAT(LoggedLines(), ElementsAre(HasSubstr(named)));
    };
    expectAbsent("nowhere", [&] { return mAssets.FindSprite("nowhere"); });

    std::filesystem::remove(mFolder / "item_fixture_coin");
    expectAbsent("item_fixture_coin", [&] { return mAssets.FindSprite("fixture_coin"); });

    Damage("atlas_fixtures", [](std::string& bytes) { bytes.resize(bytes.size() / 2); });
    expectAbsent("atlas_fixtures", [&] { return mAssets.FindSprite("fixture_red"); });

    // The file keeps its length and differs in one letter, so only a check of its contents can
    // tell.
    Damage("data", [](std::string& bytes) { bytes[bytes.find("nameless")] = 'N'; });
    expectAbsent("FixtureTable", [&] { return mAssets.Find<TextAsset>("FixtureTable"); });
}

TEST_F(AssetsTest, AWindowGoesOnWithoutThePicturesOfADamagedPackage) {
    Damage("atlas_fixtures", [](std::string& bytes) { bytes.assign(bytes.size(), '\0'); });
    const auto build = [](std::string_view sprite) {
        // Two images share the sprite, yet the package may be named just once.
        const std::string xml = fmt::format(R"(<Node><Image sprite="{0}"/><Image sprite="{0}"/></Node>)", sprite);
        return Template::Parse({"window", xml})->Instantiate();
    };
    EXPECT_TRUE(build("fixture_red"));
    EXPECT_THAT(LoggedLines(), ElementsAre(HasSubstr("the package \"atlas_fixtures\"")));
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());

    build("nowhere");
    EXPECT_THAT(TakeFaults(), testing::Not(testing::IsEmpty())) << "a name that nothing knows is still our fault";
}

TEST_F(AssetsTest, NoDamagedByteOfAPackageGivesAWrongAsset) {
    const std::string whole = ReadFile(mFolder / "data").value_or("");
    const std::string table = mAssets.Find<TextAsset>("FixtureTable")->text;
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // Starts again from the whole file, so one byte is wrong at a time. Flipping all its bits
        // makes sure that it differs.
        Damage("data", [&](std::string& bytes) { (bytes = whole)[at] ^= '\xFF'; });
        // Without this the next Find could answer from memory and not read the damaged file.
        mAssets.ReleaseUnused();
        // Null is fine and so is the right text, since not every byte has to matter; other text is
        // not.
        if (const auto loaded = mAssets.Find<TextAsset>("FixtureTable")) EXPECT_EQ(loaded->text, table) << at;
    }
}

TEST_F(AssetsTest, APackageKeptOpenReadsAsOneOpenedForEachRead) {
    // The damage makes some reads fail, so that refusals are compared as well as contents.
    Damage("data", [](std::string& bytes) { bytes[bytes.find("nameless")] = 'N'; });
    const AssetPackagePtr package = mAssets.OpenPackage("data");
    const auto readAll = [&] {
        std::vector<std::string> read;
        for (const std::string& file : package->Files()) {
            try {
                read.push_back(package->Read(file));
            } catch (const std::runtime_error& error) {
                read.push_back(std::string("refused: ") + error.what());
            }
        }
        return read;
    };
    const std::vector<std::string> eachOpened = readAll();
    EXPECT_THAT(eachOpened, testing::Contains(testing::StartsWith("refused")));
    // The handle has to live through the second round of reads.
    const auto open = package->KeepOpen();
    EXPECT_EQ(readAll(), eachOpened);
}

TEST_F(AssetsTest, BytesOfTheWrongKindAreRefused) {
    const AssetFile junk{"junk", "junk", "\"RIFF\" <OggS 1 2", nullptr};
    // Formats refuse in two ways: textures and sprites give null, while sounds and templates
    // throw.
    EXPECT_EQ(AssetFormat<Texture>::Read(junk), nullptr);
    EXPECT_EQ(AssetFormat<Sprite>::Read(junk), nullptr);
    EXPECT_THROW(AssetFormat<AudioClip>::Read(junk), std::runtime_error);
    EXPECT_THROW(AssetFormat<Template>::Read(junk), std::runtime_error);
}

TEST_F(AssetsTest, PackagesStillOpenWithoutAManifest) {
    std::filesystem::remove(mFolder / AssetManifest::kPackage);
    // Without a manifest no dependencies are known, but a package can still be opened by its name.
    EXPECT_TRUE(mAssets.Manifest().GetAllDependencies("data").empty());
    EXPECT_TRUE(Logged("StreamingAssets"));
    EXPECT_TRUE(mAssets.OpenPackage("data"));
}

}  // namespace
}  // namespace dusk
