#include "player/activities/AppMgr.h"

#include "engine/storage/Files.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestContent.h"

namespace dusk {
namespace {

using AppMgrTest = EngineTest;

TEST_F(AppMgrTest, AVolumeIsNotedAmongTheFilesOtherSettings) {
    const TemporaryFolder folder;
    ASSERT_TRUE(WriteFile(folder.path / "env.ini", "a=1=2\r\n=x\r\nplain\r\nempty=\r\na=3"));
    AppMgr& app = AppMgr::Instance();
    app.SetExtResPath(folder.path);

    app.SetBGMVolume(0.5f);
    EXPECT_EQ(ReadFile(folder.path / "env.ini"), "a=1=2\r\nempty=\r\nOPTION_BGM=0.5\r\n");
    EXPECT_EQ(app.GetEnvParam("empty"), "");
    EXPECT_EQ(app.GetEnvParam("plain"), std::nullopt);
}

TEST(LoopGestureTest, EightLoopsCountOnlyInOneSmoothStroke) {
    LoopGesture gesture;
    const auto circle = [&](int turns) {
        bool done = false;
        for (int degrees = 0; degrees < 360 * turns; degrees += 5) {
            const float angle = glm::radians(static_cast<float>(degrees));
            done |= gesture.Add(400.f * Vec2(std::cos(angle), std::sin(angle)), {1920, 1080});
        }
        return done;
    };
    EXPECT_FALSE(circle(6));
    gesture.Reset();
    EXPECT_FALSE(circle(6));
    for (int i = 0; i < 12; ++i) gesture.Add({400, i % 2 * 50}, {1920, 1080});
    EXPECT_FALSE(circle(6));
    EXPECT_TRUE(circle(2));
}

}  // namespace
}  // namespace dusk
