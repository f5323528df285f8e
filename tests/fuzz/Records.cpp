#include "engine/core/Services.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/storage/Preferences.h"
#include "fuzz/Fuzz.h"
#include "player/state/GamePlayer.h"
#include "player/state/PlayerContext.h"
#include "tables/MapRelationTables.h"
#include "tables/TableData.h"

namespace dusk {

/// The stored profile, then a line break and the stored run. They are loaded as the home screen does, and saved again.
void Fuzz(std::string_view input) {
    static HeadlessPlatform machine;
    [[maybe_unused]] static const bool started = [] {
        Platform::Use(machine);
        InstallPlayerContext();
        TableData::Instance().LoadTables();
        MapRelationTable::InitTable();  // so that a stored run's place is checked against the real maps
        return true;
    }();
    const std::size_t cut = std::min(input.find('\n'), input.size());
    Service<Preferences>().SetString(GamePlayer::GameDataKey, input.substr(0, cut));
    Service<Preferences>().SetString("run", input.substr(cut));

    GamePlayer& player = GamePlayer::Instance();
    player.LoadGameData();
    player.InternalLoadPlayerData("run");
    player.LoadTarotData();
    player.CurMapTotalCount();
    player.SaveGameData();
}

}  // namespace dusk
