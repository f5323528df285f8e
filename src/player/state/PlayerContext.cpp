/*
 * Lets code that knows only `IRunContext` ask about the current run, by passing each question on
 * to the `GamePlayer` instance. The adapter holds no state, so answers follow the player as it
 * changes.
 */
#include "player/state/PlayerContext.h"

#include "framework/core/Localize.h"
#include "player/state/GamePlayer.h"
#include "player/state/MapPointData.h"
#include "tables/IRunContext.h"

namespace dusk {
namespace {

GamePlayer& Player() { return GamePlayer::Instance(); }

class PlayerRunContext : public IRunContext {
public:
    int GameLevel() const override { return Player().GameLevel(); }
    int GameDay() const override { return Player().GameDay(); }
    int GameTotalDay() const override { return Player().GameTotalDay(); }
    std::string GameStartTime() const override { return Player().GameStartTime(); }
    // -1 stands for no run; the check comes first, so the player is not asked for an index then.
    int DuplicateRandomIndex() const override { return Player().HasRun() ? Player().DuplicateRandomIndex() : -1; }
    int OccuIndex() const override { return Player().OccuIndex(); }
    void SetRandomSeed(int salt) override { Player().SetRandomSeed(salt); }

    std::vector<int> OwnedArtifacts() const override {
        return Player().HasRun() ? Player().GetArtifactPlies(true) : std::vector<int>();
    }
    int GetDuplicateStartPointID() const override {
        const MapPointPtr start = Player().DuplicateStartPoint();
        // 0 means that there is no dungeon start.
        return start ? start->PointID : 0;
    }
};

}  // namespace

void InstallPlayerContext() {
    Services::Install<IRunContext>(std::make_shared<PlayerRunContext>());
    // Asks at each call instead of capturing the language, so a later change is seen.
    Service<LanguageHooks>().language = [] { return Player().LocaLanguage(); };
}

}  // namespace dusk
