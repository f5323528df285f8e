#include "playtest/Events.h"

#include "events/windows/services/ForgeUICtrl.h"
#include "map/model/IMapScreens.h"
#include "player/state/GamePlayer.h"
#include "playtest/Inspect.h"
#include "playtest/Map.h"
#include "playtest/Tour.h"

namespace dusk {
namespace {

/// Shows an event with all of its options unlocked.
void VisitEvent(Tour& tour, EventEnum kind, int eventID) {
    JumpToChapter(tour, eventID % 10);
    for (const int funcID : {11, 12, 13}) GiveUnlock(kind, funcID);
    EnterEvent(tour, kind, eventID);
    tour.Picture(fmt::format("Event{}{}", ToString(kind), eventID));
}

}  // namespace

DUSK_TOUR_STOP(EventMonster) { VisitEvent(tour, EventEnum::Monster, 1001); }
DUSK_TOUR_STOP(EventSpring) { VisitEvent(tour, EventEnum::Spring, 4002); }
DUSK_TOUR_STOP(EventCamp) { VisitEvent(tour, EventEnum::Camping, 5001); }
// Each chapter paints its own camp and forge.
DUSK_TOUR_STOP(EventCampGreece) { VisitEvent(tour, EventEnum::Camping, 5002); }
DUSK_TOUR_STOP(EventCampJudgment) { VisitEvent(tour, EventEnum::Camping, 5003); }
DUSK_TOUR_STOP(EventForgeNorth) { VisitEvent(tour, EventEnum::Forging, 7001); }
DUSK_TOUR_STOP(EventForgeJudgment) { VisitEvent(tour, EventEnum::Forging, 7003); }
DUSK_TOUR_STOP(EventSeer) { VisitEvent(tour, EventEnum::Divination, 9002); }

DUSK_TOUR_STOP(EventBox) {
    VisitEvent(tour, EventEnum::Box, 2001);
    tour.Tap("Option2");
    tour.Picture("EventBoxOpening", 0.35f);
}

DUSK_TOUR_STOP(EventCardShop) {
    VisitEvent(tour, EventEnum::Merchant, 3001);
    for (const int funcID : {21, 23}) GiveUnlock(EventEnum::Merchant, funcID);
    GamePlayer::Instance().SetGold(130);
    tour.Tap("Option2");
    tour.Tap("ShopUI/BuyBtn");
    tour.Visit("ShopUI");
    tour.HoldCard("ShopUIHeld");
    tour.HoldCard("ShopUIHeldAtEnd", true);
}

DUSK_TOUR_STOP(EventArtifactShop) {
    VisitEvent(tour, EventEnum::Merchant, 3012);
    tour.Tap("Option2");
    tour.Reach("ShopUI/BuyBtn");
    tour.Picture("ShopUIArtifacts");
}

DUSK_TOUR_STOP(EventForge) {
    VisitEvent(tour, EventEnum::Forging, 7002);
    DealLongRules();
    tour.Tap("Option2");
    TurnCarousel(tour, 2);
    tour.Visit("ForgeUI");
    tour.Tap("ForgeBtn");
    tour.Picture("ForgeUIStrike", 0.45f);
    // The upgraded card is at its top level: neither priced nor offered.
    tour.Until([] { return static_cast<bool>(FindNode("LimitTip")); }, "the upgraded card");
    tour.Picture("ForgeUIForged");
}

// As the camp and the choice events open it: free, a number of times.
DUSK_TOUR_STOP(EventFreeForge) {
    JumpToChapter(tour, 2);
    BaseUI::ShowPage<ForgeUICtrl>({.number = 2});
    tour.Until([] { return static_cast<bool>(FindNode("FreeCountText")); }, "the free count");
    tour.Picture("ForgeUIFree");
}

DUSK_TOUR_STOP(EventRecycle) {
    VisitEvent(tour, EventEnum::Recycle, 6001);
    DealLongRules();
    tour.Tap("Option2");
    tour.Reach("RecycleBtn");
    tour.Visit("RecycleUI");
    tour.Tap("RecycleBtn");
    tour.Picture("RecycleUIBurn", 0.6f);
}

DUSK_TOUR_STOP(EventTower) {
    JumpToChapter(tour, 3);
    Service<IMapScreens>().ShowTower();
    tour.Visit("BabelSelectEventUI", 2);
}

DUSK_TOUR_STOP(EventNight) {
    JumpToChapter(tour, 3);
    Service<IMapScreens>().ShowNight({});
    // Taken once the line is whole and the cue to go on shows, before the window closes by itself.
    tour.UntilWindow("CommonDialogueUI");
    tour.Until([] { return bool(FindNode("CommonDialogueUI/GoOn")); }, "the cue to go on");
    tour.Picture("CommonDialogueUI", 0.2f);
    tour.Visit("Level3OptionsUI", 1.5f);
}

}  // namespace dusk
