#pragma once

#include <string>
#include <vector>

namespace dusk {

/// Something that shows outcomes. It derives from one interface below for each kind that it takes;
/// `EventModel::ParseResult` skips every other kind, player change and all. Each `title` is a language key.
struct IEventResult {
    virtual ~IEventResult() = default;
};

struct IEventResultQuit : virtual IEventResult {
    virtual void Quit() = 0;
};

struct IEventResultDefault : virtual IEventResult {
    virtual void Default() = 0;
};

/// The receiver hands out the cards. A deal may be shorter than was asked for, or empty.
struct IEventResultBonusCards : virtual IEventResult {
    virtual void BonusCards(std::vector<int> cards, bool canGiveUp, bool selectable) = 0;
};

struct IEventResultBonusTarots : virtual IEventResult {
    virtual void BonusTarots(std::vector<int> tarots, bool canGiveUp, bool selectable) = 0;
};

struct IEventResultWatchAds : virtual IEventResult {
    virtual void ShowAds(int index) = 0;
};

/// The gold is paid already, as are the attribute, the experience and the healing below.
struct IEventResultAddGold : virtual IEventResult {
    virtual void AddGold(int gold, const std::string& title) = 0;
};

struct IEventResultUpdateProperty : virtual IEventResult {
    virtual void UpdateProperty(int id, int val, const std::string& title) = 0;
};

struct IEventResultAddExp : virtual IEventResult {
    virtual void AddExp(int val) = 0;
};

struct IEventResultAddHp : virtual IEventResult {
    virtual void AddHP(int hp, const std::string& title) = 0;
};

/// The receiver grants the item, whose id is `bufferID`.
struct IEventResultAddItem : virtual IEventResult {
    virtual void AddItem(int bufferID, int number, const std::string& title) = 0;
};

struct IEventResultForge : virtual IEventResult {
    virtual void Forge(int number, bool selectable) = 0;
};

struct IEventResultRandomCard : virtual IEventResult {
    virtual void RandomCard(int number, bool selectable) = 0;
};

struct IEventResultRecyleCards : virtual IEventResult {
    virtual void RecyleCards(int number, bool selectable) = 0;
};

struct IEventResultTalk : virtual IEventResult {
    virtual void Talk(int index) = 0;
};

/// The receiver hands out the artifacts. `type` is the outcome's own: 13, 14 or 16.
struct IEventResultAtifact : virtual IEventResult {
    virtual void BonusAtifact(std::vector<int> artifact, bool canGiveUp, bool selectable, const std::string& title,
                              int type) = 0;
};

struct IEventResultFight : virtual IEventResult {
    virtual void Fight(int monsterEventID, int pointLv) = 0;
};

}  // namespace dusk
