#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/Scenes.h"
#include "support/engine/EngineTest.h"

namespace dusk {
namespace {

using PlatformTest = EngineTest;

TEST_F(PlatformTest, OnlyShapesBeyondThePhoneRangeAreLetterboxed) {
    EXPECT_EQ(Letterbox(1920, 1080), (Viewport{0, 0, 1920, 1080}));
    EXPECT_EQ(Letterbox(1366, 768), (Viewport{0, 0, 1366, 768}));
    EXPECT_EQ(Letterbox(2400, 1080), (Viewport{0, 0, 2400, 1080}));
    EXPECT_EQ(Letterbox(1600, 1200), (Viewport{0, 150, 1600, 900}));
    EXPECT_EQ(Letterbox(3840, 1080), (Viewport{660, 0, 2520, 1080}));
    EXPECT_EQ(Letterbox(0, 0), (Viewport{0, 0, 1, 1}));
}

TEST_F(PlatformTest, AWindowLargerThanTheDisplayIsShrunkToFitItWithItsShapeKept) {
    struct Case {
        DisplayArea display, usable;
        glm::ivec2 asked, fitted;
    };
    constexpr DisplayArea kSmall{{0, 0}, {1024, 768}};
    const Case cases[] = {
        {kSmall, kSmall, {800, 600}, {800, 600}},
        {kSmall, kSmall, {1024, 768}, {1024, 768}},
        {kSmall, kSmall, {1280, 720}, {1024, 576}},
        {kSmall, kSmall, {1920, 1080}, {1024, 576}},
        {kSmall, kSmall, {16384, 16384}, {768, 768}},
        {kSmall, kSmall, {900, 1200}, {576, 768}},
        {kSmall, kSmall, {1025, 100}, {1024, 99}},
        {kSmall, kSmall, {16384, 1}, {1024, 1}},
        {kSmall, kSmall, {1, 16384}, {1, 768}},
        // A panel takes a strip of the display; the units are those of a scaled display, not its pixels.
        {{{0, 0}, {1920, 1080}}, {{0, 40}, {1920, 1040}}, {1920, 1080}, {1848, 1040}},
        {{{0, 0}, {1280, 720}}, {{0, 0}, {1280, 720}}, {2560, 1440}, {1280, 720}},
        {{{0, 0}, {3840, 2160}}, {{0, 0}, {3840, 2160}}, {2520, 1080}, {2520, 1080}},
        // The first display need not be the leftmost.
        {{{1920, 0}, {1024, 768}}, {{1920, 0}, {1024, 728}}, {1920, 1080}, {1024, 576}},
        {{{1920, 0}, {1024, 768}}, {{0, 0}, {2944, 1080}}, {1920, 1080}, {1024, 576}},
        // A work area that a desktop left behind, off the display or empty, leaves the whole display.
        {kSmall, {{2000, 2000}, {100, 100}}, {1920, 1080}, {1024, 576}},
        {kSmall, {{-100, 0}, {100, 768}}, {1920, 1080}, {1024, 576}},
        {kSmall, {}, {1920, 1080}, {1024, 576}},
        {kSmall, {{0, 0}, {2147483647, 2147483647}}, {1920, 1080}, {1024, 576}},
        {kSmall, {{2147483647, 2147483647}, {2147483647, 2147483647}}, {1920, 1080}, {1024, 576}},
        // A display that tells no size sets no limit.
        {{}, {}, {16384, 16384}, {16384, 16384}},
        {{{0, 0}, {-1, 768}}, {{0, 0}, {-1, 768}}, {1920, 1080}, {1920, 1080}},
    };
    for (const auto& [display, usable, asked, fitted] : cases) {
        EXPECT_EQ(FitWindow(asked, UsablePart(display, usable).size), fitted)
            << asked.x << "x" << asked.y << " in " << usable.size.x << "x" << usable.size.y << " at " << usable.corner.x
            << "," << usable.corner.y << " of " << display.size.x << "x" << display.size.y;
    }
}

TEST_F(PlatformTest, OnlyWebLinksAreOpened) {
    HeadlessPlatform platform;
    for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", ""}) EXPECT_FALSE(platform.OpenUrl(url));
    EXPECT_TRUE(platform.OpenUrl("https://example.org/"));
    EXPECT_EQ(platform.openedUrls, std::vector<std::string>{"https://example.org/"});
}

TEST_F(PlatformTest, AGameAskedToEndBeforeAFrameBeginsStepsNoMore) {
    struct AskedToEnd : HeadlessPlatform {
        bool IsEndRequested() const override { return true; }
    } platform;
    Application application(platform);
    application.Run();
    EXPECT_EQ(Time::Frame(), 0);
}

TEST_F(PlatformTest, AGameCanQuitAndStartAgainOnOnePlatform) {
    struct Quitter : Component {
        void Update() override { Platform::Current().Quit(); }
    };
    HeadlessPlatform platform;
    for (int life = 0; life < 2; ++life) {
        Application application(platform);
        EXPECT_FALSE(platform.QuitRequested());
        EXPECT_FALSE(Service<Scenes>().Find("Quitter"));
        Node::Create("Quitter")->AddComponent<Quitter>();
        application.Run();
        EXPECT_EQ(Time::Frame(), 1);
    }
}

}  // namespace
}  // namespace dusk
