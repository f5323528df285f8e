#pragma once

#include "events/windows/point/EventSelectTipUICtrl.h"
#include "playtest/Battle.h"
#include "playtest/Events.h"
#include "support/driver/OnMapTest.h"

namespace dusk {

/// The real game on a map, with the steps that the events' tests share.
class EventTest : public OnMapTest {
protected:
    static int Gold() { return Player().Gold.Value(); }
    static int Artifacts() { return static_cast<int>(Player().GetArtifacts().size()); }
    static std::vector<int> Deck() { return Player().mListCardPile(); }
    static std::string Option(int funcID) { return fmt::format("EventSelectTipUI/Option{}", funcID); }

    void Enter(EventEnum kind, int eventID, std::initializer_list<int> unlocks = {}) {
        for (const int funcID : unlocks) GiveUnlock(kind, funcID);
        EnterEvent(*this, kind, eventID);
    }

    void Choose(int funcID) { TapTwice(Option(funcID)); }
    void GoBack() { Tap("PlayerInfoUI/BtnBack"); }

    /// The function ids on offer once the event window is back on top and at rest.
    std::vector<int> Offered() {
        Reach(Option(3));
        Wait(1);
        std::vector<int> offered;
        for (const int funcID : {1, 2, 3, 4, 11, 12, 13}) {
            if (CanTap(Option(funcID))) offered.push_back(funcID);
        }
        return offered;
    }

    /// Takes the first offer of every reward page that comes, until `done`.
    void Collect(const std::function<bool()>& done) {
        const auto tapThrough = [this, &done] {
            if (done()) return true;
            for (const char* page : {"AwardCardPage", "AwardArtifactPage"}) {
                TapIfThere(fmt::format("{}/Grids/0", page));
                TapIfThere(fmt::format("{}/OKBtn_Award", page));
            }
            for (const char* button : {"BtnOnClick", "BattleWinUI/Grid/item#1", "OKBtn", "RandomChange/CloseButton"}) {
                TapIfThere(button);
            }
            return false;
        };
        Until(tapThrough, "the end of the rewards", 60);
    }
    void CollectUntilBack() {
        Wait(0.5f);
        Collect([] { return BaseUI::GetWindow<EventSelectTipUICtrl>() && CanTap(Option(3)); });
    }
    void CollectUntilClosed(std::string_view window) {
        Collect([window] { return !IsWindowOpen(window); });
    }

    /// Call before the battle starts.
    static void MakeUnbeatable() { Player().AddProperty(static_cast<int>(AttrEnum::CoefAttack), 1000000); }
    void WinBattle() {
        Until([] { return IsWindowOpen("BattleUI"); }, "the battle");
        FightOn(*this);
        Tap("BtnOnClick");
        UntilWindow("BattleWinUI");
    }

private:
    void TapIfThere(std::string_view query) {
        if (CanTap(query)) Tap(query);
    }
};

}  // namespace dusk
