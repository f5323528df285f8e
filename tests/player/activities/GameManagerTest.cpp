#include "player/activities/GameManager.h"

#include "player/windows/services/LoadingUICtrl.h"
#include "support/driver/HomeTest.h"

namespace dusk {
namespace {

/// An activity on the home scene that keeps its windows and logs its calls.
template <char Name>
class Probe : public IActivity {
public:
    Probe() : IActivity(SceneDef::MainScene, OldWindows::Rebuilt) {}
    void OnEnter(const IActivity*) override { Log::Debug("probe +{}", Name); }
    void OnLeave(const IActivity&) override { Log::Debug("probe -{}", Name); }
};

class GameManagerTest : public HomeTest {
protected:
    static GameManager& Game() { return GameManager::Instance(); }

    std::string mCalls;
    Log::Listener mListener{[this](Log::Level, std::string_view line) {
        if (line.starts_with("probe ")) mCalls += line.substr(6);
    }};
};

TEST_F(GameManagerTest, AnActivityGetsItsWindowsBackWhenItIsRevertedTo) {
    Launch();
    Game().ChangeActivity<Probe<'A'>>();
    Wait(2);
    BaseUI::ShowPage<LoadingUICtrl>("a tip");
    Wait(1);

    Game().ChangeActivity<Probe<'B'>>(true);
    EXPECT_EQ(mCalls, "+A-A");
    Wait(2);
    EXPECT_FALSE(IsTextShown("a tip"));

    Game().RevertActivity();
    Wait(2);
    EXPECT_TRUE(IsTextShown("a tip"));
    EXPECT_EQ(mCalls, "+A-A+B-B+A");
}

TEST_F(GameManagerTest, ChangesAskedForAtAnyFrameEndAtTheLaterActivity) {
    Launch();
    for (int gap = 0; gap < 6; ++gap) {
        Game().ChangeActivity<Probe<'A'>>(true);
        Step(gap);
        Game().ChangeActivity<LoginActivity>();
        Wait(4);
        EXPECT_TRUE(CanTap("BtnBackground")) << gap;
    }
}

TEST_F(GameManagerTest, OnlyQualityTwoIsHighAndItIsKept) {
    Launch();
    GameManager::SetQuality(3);
    EXPECT_EQ(Machine().QualityLevel(), 1);
    GameManager::SetQuality(2);
    Machine().SetQualityLevel(1);
    Launch();
    EXPECT_EQ(Machine().QualityLevel(), 2);
}

}  // namespace
}  // namespace dusk
