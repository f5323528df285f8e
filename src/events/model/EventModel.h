#pragma once

#include <vector>

#include "events/model/IEventResult.h"
#include "tables/StoryChoiceTables.h"

namespace dusk {

/// Builds the pages of a choice event, and applies outcomes for every window that has them.
/// All draws come from the shared random source as the caller has seeded it.
class EventModel {
public:
    using Line = SelectEventBTable::Line;

    enum class ParseLineResult {
        Success = 0,
        NullLine = 1,
        NotEnoughGold = 2,
        NotEnoughBlood = 3,
        NotEnoughStrength = 4,
        NotEnoughAgility = 5,
        NotEnoughIntelligence = 6,
        Fail = 7,
    };

    /// The options of one page, thinned at random and in display order.
    static Lines<Line> GetEventPage(int eventID, int index);
    /// Checks an option's cost, and with `applyResult` charges it.
    static ParseLineResult ParseLine(const Line* line, bool applyResult);
    /// Draws one outcome from each of the option's groups that has any weight.
    static std::vector<Outcome> GetLineResults(const Line& line);
    /// Applies an outcome to the player and reports it, if `ctrl` takes its kind.
    static void ParseResult(const Outcome& result, IEventResult& ctrl);

private:
    static Lines<Line> SelectOutPage(const Lines<Line>& home, int index);
    static Lines<Line> ArrangePage(const Lines<Line>& page);
    static Lines<Line> Thin(const Lines<Line>& group);
    static Lines<Line> EqualRandomSelect(Lines<Line> all, int number);
    static Lines<Line> ProbabilityRandomSelect(Lines<Line> all, int number);
    static void LogError(std::string_view log);
};

}  // namespace dusk
