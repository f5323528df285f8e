#pragma once

#include <string>

namespace dusk {

/// Something that happens to the player: the one record in which events, rewards and divination hand out results.
/// Also known as `SelectEventBTable::SelectGroup::Result`.
struct Outcome {
    /// The values of `ResultType`; the comments give the two parameters.
    enum Type : int {
        Default = 0,            ///< gold
        Gold = 1,               ///< gold
        Attribute = 2,          ///< attribute id, amount
        Item = 4,               ///< item id, count
        Experience = 5,         ///< amount
        Heal = 6,               ///< HP
        CardsOptional = 7,      ///< card library, number; to choose, and may be refused
        AttributeRatio = 9,     ///< attribute id, ten-thousandths of its total
        HealRatio = 10,         ///< ten-thousandths of the maximum HP
        CardsChosen = 11,       ///< card library, number
        ArtifactsOffered = 13,  ///< artifact list, number; to choose
        ArtifactsChosen = 14,   ///< artifact list, number
        CardsGiven = 15,        ///< card library, number
        ArtifactsGiven = 16,    ///< artifact list, number
        Tarots = 17,            ///< card library, number; to choose, and may be refused
        WatchAd = 18,           ///< index
        ForgeChosen = 101,      ///< number of cards
        ChangeChosen = 102,     ///< number of cards
        RecycleChosen = 103,    ///< number of cards
        RecycleGiven = 104,     ///< number of cards
        ForgeGiven = 105,       ///< number of cards
        ChangeGiven = 106,      ///< number of cards
        Fight = 997,            ///< monster event id, point level
        Talk = 998,             ///< page index
        Leave = 999,
    };

    int ResultProbability = 0;  ///< Weight within its group.
    std::string ResultTitle;    ///< Language key.
    int ResultType = 0;
    int ResultParam1 = 0;
    int ResultParam2 = 0;

    bool operator==(const Outcome&) const = default;
};

}  // namespace dusk
