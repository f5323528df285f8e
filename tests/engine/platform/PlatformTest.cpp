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
