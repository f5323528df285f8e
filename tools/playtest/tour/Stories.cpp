/*
 * Pictures the windows that tell a story or offer a choice. Each stop jumps to the first chapter
 * and opens its window directly by event number, without meeting the event on the map. From there
 * it taps through the text, so the waits and taps must follow the pace of the window.
 */
#include "events/windows/choices/SelectEventBUICtrl.h"
#include "events/windows/choices/SelectStoryBigUICtrl.h"
#include "playtest/Inspect.h"
#include "playtest/Map.h"
#include "playtest/Tour.h"
#include "progression/windows/story/StoryBranchTipUICtrl.h"
#include "progression/windows/story/StoryEndTipUICtrl.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

// Shared by both story stops, which open its branch tip and its end tip.
constexpr int kStoryEvent = 91001;

}  // namespace

DUSK_TOUR_STOP(ChoicePaged) {
    JumpToChapter(tour, 1);
    for (const ApleSelectsTable::Line& entry : Table<ApleSelectsTable>().selectList) {
        // Other types of choice are passed over, as this stop shows a single kind of window.
        if (entry.SelectEventType != 2) continue;
        BaseUI::ShowPage<SelectEventBUICtrl>({entry.eventID});
        tour.Reach("SelectEventBUI/SelectItem");
        tour.Picture(fmt::format("SelectEventBUI-{}", entry.eventID));
        BaseUI::ClosePage<SelectEventBUICtrl>();
        // The next entry opens a window of the same name, so `Reach` could find the old one if it
        // were still closing.
        tour.UntilClosed("SelectEventBUI");
    }
}

DUSK_TOUR_STOP(ChoiceTyped) {
    JumpToChapter(tour, 1);
    BaseUI::ShowPage<SelectStoryBigUICtrl>(8011);
    tour.Visit("SelectStoryBigUI", 7);
    tour.Tap("SkipBtn");
    tour.Visit("SelectEventUI");
}

DUSK_TOUR_STOP(StoryTheatre) {
    JumpToChapter(tour, 1);
    BaseUI::ShowPage<StoryBranchTipUICtrl>({kStoryEvent, 2});
    tour.Visit("StoryBranchTipUI");
    tour.Tap("OpenBtn");
    tour.Visit("StoryUI", 4);
    // Takes one picture after each tap, StoryUI-1 to StoryUI-3, before the rest is skipped to
    // reach the ending.
    for (int line = 1; line <= 3; ++line) {
        tour.Tap("WhiteSpeedBtn");
        tour.Picture(fmt::format("StoryUI-{}", line), 1.5f);
    }
    tour.Tap("SkipBtn");
    tour.Wait(1.5f);
    tour.Tap("WhiteSpeedBtn");
    tour.Picture("StoryEnding", 2);
}

DUSK_TOUR_STOP(StoryEndTip) {
    JumpToChapter(tour, 1);
    BaseUI::ShowPage<StoryEndTipUICtrl>({kStoryEvent, 1});
    tour.Visit("StoryEndTipUI");
}

}  // namespace dusk
