#include "player/activities/GameManager.h"

#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "engine/overlay/LogViewer.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Preferences.h"
#include "framework/assets/ResMgr.h"
#include "framework/assets/SpriteManager.h"
#include "framework/windows/BaseUI.h"
#include "framework/windows/SceneController.h"
#include "player/state/RecordJson.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

constexpr char QualityKey[] = "Quality";

}  // namespace

/// The start scene's one component: the first of the game's own code to run.
class Initializer : public Component {
public:
    void Awake() override { GameManager::Instance().StartGame(); }
};
DUSK_COMPONENT(Initializer);

void GameManager::StartGame() {
    if (const auto asset = Service<Assets>().Find<TextAsset>("GameSetting")) {
        RecordJson::Read(RecordJson::Parse(asset->text), setting);
    }
    Platform::Current().SetTargetFrameRate(setting.FPS);
    LogViewer::Create();
    SpriteManager::Instance();
    TableData::Instance().LoadTables();
    ChangeActivity<LoginActivity>(true);
}

void GameManager::InternalChangeActivity(IActivity* activity, bool instant) {
    if (!activity) return;
    mPreActivity = std::exchange(mCurActivity, activity);
    if (mPreActivity) mPreActivity->OnLeave(*activity);
    ResMgr::Instance().ClearAllCached();
    BaseUI::Transition(instant ? BaseUI::TransitionType::Fade : BaseUI::TransitionType::LowerCurtain,
                       GoToNextActivity());
}

// Reads the activities as each step runs, so two changes asked for in a row both end at the later one.
Routine GameManager::GoToNextActivity() {
    mCurActivity->Setup(mPreActivity);
    const IActivity* loaded = mCurActivity;
    SceneController::Instance().LoadScene(loaded->SceneName());
    co_await NextFrame();
    if (mCurActivity != loaded) co_return;  // Its scene is not there yet; its own change comes next.
    BaseUI::RebuildPages();
    mCurActivity->OnEnter(mPreActivity);
}

void GameManager::SetQuality(int quality) {
    Service<Preferences>().SetInt(QualityKey, quality);
    RefreshQuality();
}

void GameManager::RefreshQuality() {
    Platform::Current().SetQualityLevel(Service<Preferences>().GetInt(QualityKey, 1) == 2 ? 2 : 1);
}

}  // namespace dusk
