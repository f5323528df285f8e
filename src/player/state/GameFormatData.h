#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

namespace dusk {

/// The profile: what outlives a run. It is stored under these names, in this order.
struct GameFormatData {
    int UserID = 0;
    std::string UUID;  ///< Identifies the player to the ad network.
    int GameTimes = 0;
    std::optional<std::string> Name;
    std::optional<std::string> Language;  ///< "Chinese" or "English"; none follows the device.
    bool WhetherSound = true;
    int LastStory = 1;
    int StorySchedule = 0;
    int PlayerAttrID = 0;
    int NewSoulAwardNum = 0;
    std::optional<std::string> PlayerData;  ///< The key under which the current run is stored.
    int BabelTowerLayer = 1;
    bool CanChallengeBabelTower = false;
    std::string TarotPileDataJson;
    int BestProgress = 0;
    int AdTotalTimes = 0;
    int TarotDrawTimes = 1;
    int Crystal = 0;
    int Hourglass = 0;
    std::vector<int> TarotArtifactList;  ///< The artifacts that every new run starts with.
    int TarotRewardLv = 0;
    int OccupationID = 1000001;
    bool IsShowSelectOccupation = true;
    std::vector<int> mListGuide;  ///< The tutorial topics already shown.
    double AdFreeTime = 0;        ///< Unix time at which the last ad cool-down began.
    int accumeADID = 0;
    int IsHomePageGift = 1;  ///< 1 while the newcomer gift is unclaimed.
    double CreateAccountTime = 0;
    int IsIntoHomePageGift = 0;  ///< 1 once the gift window has been opened.
};
BOOST_DESCRIBE_STRUCT(GameFormatData, (),
                      (UserID, UUID, GameTimes, Name, Language, WhetherSound, LastStory, StorySchedule, PlayerAttrID,
                       NewSoulAwardNum, PlayerData, BabelTowerLayer, CanChallengeBabelTower, TarotPileDataJson,
                       BestProgress, AdTotalTimes, TarotDrawTimes, Crystal, Hourglass, TarotArtifactList, TarotRewardLv,
                       OccupationID, IsShowSelectOccupation, mListGuide, AdFreeTime, accumeADID, IsHomePageGift,
                       CreateAccountTime, IsIntoHomePageGift))

}  // namespace dusk
