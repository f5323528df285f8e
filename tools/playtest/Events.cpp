/*
 * Brings a playtest to a chosen map event and operates the carousel in it. `EnterEvent` rewrites
 * an open map point before tapping it, and `TurnCarousel` converts a number of cards into a drag
 * in screen pixels.
 */
#include "playtest/Events.h"

#include "framework/widgets/BannerRect.h"
#include "player/state/GamePlayer.h"
#include "playtest/Map.h"
#include "tables/Extend/ArtifactTable.Extend.h"

namespace dusk {

void EnterEvent(Driver& driver, EventEnum kind, int eventID) {
    // The next point may be the entrance to a dungeon, whose first point then holds the event.
    for (int tries = 0; tries < 2; ++tries) {
        driver.Until([] { return !OpenPoints().empty(); }, "an open point");
        const ShownPoint point = OpenPoints().front();
        // Must be set before the tap, which opens whatever the point holds at that moment.
        point.data->CurEventType = kind;
        point.data->EventID = eventID;
        driver.Tap(point.node);
        if (driver.StepUntil([] { return IsWindowOpen("EventSelectTipUI"); }, 3)) return;
    }
    // After two tries this waits for the full patience and then throws `Stuck`.
    driver.UntilWindow("EventSelectTipUI");
}

void GiveUnlock(EventEnum kind, int funcID) {
    for (const auto& artifact : Table<ArtifactTable>().table) {
        if (artifact.UnlockType == static_cast<int>(kind) && artifact.UnlockParam == funcID) {
            GamePlayer::Instance().AddArtifact(artifact.ID);
        }
    }
}

void TurnCarousel(Driver& driver, int steps) { TurnCarousel(driver, steps, driver.Reach("BannerView")); }

void TurnCarousel(Driver& driver, int steps, Vec2 from) {
    constexpr int kMoves = 8;
    const Ref<BannerRect> carousel = FindNode("BannerView")->GetComponent<BannerRect>();
    const float scale = driver.Machine().ScreenSize().y / 1080.f;
    // Angle times radius gives the length along the arc, and dragging left brings up cards from
    // the right. With 0.5 radians, a radius of 600 and a screen 720 high, 2 steps give -2 * 0.5 *
    // 600 * 2/3 = -400 pixels.
    const Vec2 by{-steps * carousel->BannerRadian() * carousel->BannerRadiusA * scale, 0};
    driver.Press(from);
    for (int i = 1; i <= kMoves; ++i) driver.MoveTo(from + by * (static_cast<float>(i) / kMoves));
    // Holding still before the release keeps the drag's speed from carrying the carousel further.
    driver.Wait(0.5f);
    driver.Release();
    driver.Wait(0.5f);
}

}  // namespace dusk
