#pragma once

#include "framework/core/SceneDef.h"
#include "player/activities/IActivity.h"

namespace dusk {

/// The home screen. Each entry loads the profile and the run anew.
class LoginActivity : public IActivity {
public:
    LoginActivity() : IActivity(SceneDef::MainScene, OldWindows::Dropped) {}
    void Setup(const IActivity* pre) override;
    void OnEnter(const IActivity* pre) override;
};

/// The choice of a soul award, before a chapter.
class SelectOccupationActivity : public IActivity {
public:
    SelectOccupationActivity() : IActivity(SceneDef::SelectOccupationScene, OldWindows::Dropped) {}
    void OnEnter(const IActivity* pre) override;
    void OnLeave(const IActivity& next) override;
};

/// The chapter's map. Its windows survive a battle, but not a visit home or the end of the run.
class MapActivity : public IActivity, public Object {
public:
    MapActivity() : IActivity(SceneDef::BeginScene, OldWindows::Rebuilt) {}
    void Setup(const IActivity* pre) override;
    void OnEnter(const IActivity* pre) override;
    void OnLeave(const IActivity& next) override;

private:
    void LoadScene();
    void ShowMapSwtich();
};

class BattleActivity : public IActivity {
public:
    BattleActivity() : IActivity(SceneDef::BattleScene, OldWindows::Dropped) {}
    void OnEnter(const IActivity* pre) override;
    void OnLeave(const IActivity& next) override;
};

/// The ending, after the last chapter.
class GamePassActivity : public IActivity {
public:
    GamePassActivity() : IActivity(SceneDef::GamePass, OldWindows::Dropped) {}
    void OnEnter(const IActivity* pre) override;
    void OnLeave(const IActivity& next) override;
};

/// The run's score. Its scene opens the window.
class SettlementActivity : public IActivity {
public:
    SettlementActivity() : IActivity(SceneDef::GameSettlementScene, OldWindows::Rebuilt) {}
};

class TrainActivity : public IActivity {
public:
    TrainActivity() : IActivity(SceneDef::TrainScene, OldWindows::Rebuilt) {}
    void OnEnter(const IActivity* pre) override;
};

}  // namespace dusk
