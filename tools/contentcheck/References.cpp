/*
 * Follows ids from one table row into others and checks that what they name can do what the row
 * asks. The Need functions take the row that holds the id and its column, so that a problem is
 * laid to that cell and not to the table it points at. CheckOutcome reads an outcome's type and
 * hands its parameters to the check that fits. ActionsOf checks nothing: it breaks a card function
 * into its actions.
 */
#include "contentcheck/References.h"

#include "tables/Outcome.h"

namespace dusk::check {

void NeedCardDeal(const Row& row, std::string_view column, int id, int number) {
    row.Need(column, kCardLibrary, id);
    row.Expect(number > 0, column, "no card is asked of library {}", id);
    for (const Row* line : row.Owner().Where(kCardLibrary, id)) {
        if ((*line)["Property"] == 0) continue;
        const Rows& pool = row.Owner().Where(kCardPool, (*line)["CardID"]);
        // Rows with a Choose of 0 are not dealt: a pool of 10 rows, 3 of them with 0, can deal 7,
        // so a number of 8 fails. Each pool must reach the number alone.
        const auto cards = std::ssize(pool) - std::ssize(Where(pool, "Choose", 0));
        row.Expect(cards >= number, column, "pool {} of library {} can deal {} cards, not {}", (*line)["CardID"], id,
                   cards, number);
    }
}

void NeedArtifactDeal(const Row& row, std::string_view column, int id, int number) {
    // A missing list is reported once; going on would add that it deals 0 artifacts.
    if (!row.Need(column, kArtifactList, id)) return;
    row.Expect(number > 0, column, "no artifact is asked of list {}", id);
    std::ptrdiff_t artifacts = 0;
    for (const Row* line : row.Owner().Where(kArtifactList, id)) {
        const Rows& pool = row.Owner().Where(kArtifactPool, (*line)["CardSortID"]);
        // Here the pools do add up, unlike in NeedCardDeal: two lines that can deal 3 and 4
        // satisfy a number of 7.
        if ((*line)["ChooseID"] != 0) artifacts += std::ssize(pool) - std::ssize(Where(pool, "ChoseID", 0));
    }
    row.Expect(artifacts >= number, column, "list {} can deal {} artifacts, not {}", id, artifacts, number);
}

void NeedGather(const Row& row, std::string_view column, int id, std::span<const int> taken) {
    row.Need(column, kGather, id);
    for (const int type : Values(row.Owner().Where(kGather, id), "Result")) {
        row.Expect(std::ranges::count(taken, type) > 0, column, "gather {} holds outcome type {}, which is lost here",
                   id, type);
    }
}

const Row* NeedFight(const Row& row, std::string_view column, int id, int pointLevel) {
    const Rows fights = Where(row.Owner().Where(kMonsterEvent, id), "PointLv", pointLevel);
    row.Expect(!fights.empty(), column, "MonsterEventTable has no row with ID {} and PointLv {}", id, pointLevel);
    // When several rows match, the last one counts. Callers that use the result must allow for
    // null.
    return fights.empty() ? nullptr : fights.back();
}

void CheckOutcome(const Row& row, std::string_view type, std::string_view first, std::string_view second) {
    switch (row[type]) {
        case Outcome::Default:
        case Outcome::Gold:
        case Outcome::Experience:
        case Outcome::Heal:
        case Outcome::HealRatio:
        case Outcome::WatchAd:
        case Outcome::Talk:
        case Outcome::Leave: break;
        case Outcome::Attribute:
        case Outcome::AttributeRatio:
            CheckAttribute(row, first);
            // The key is the number padded to five digits, so attribute 101 needs "00101".
            if (const std::string name = fmt::format("{:05}", row[first]); !row.Owner().Has(Asset::Key, name)) {
                row.Fail(first, fmt::format("the attribute's name needs the language key \"{}\"", name));
            }
            break;
        case Outcome::Item:
            row.Need(first, kItem);
            row.Positive(second);
            break;
        case Outcome::CardsOptional:
        case Outcome::CardsChosen:
        case Outcome::CardsGiven:
        case Outcome::Tarots: NeedCardDeal(row, first, row[first], row[second]); break;
        case Outcome::ArtifactsOffered:
        case Outcome::ArtifactsChosen:
        case Outcome::ArtifactsGiven: NeedArtifactDeal(row, first, row[first], row[second]); break;
        case Outcome::ForgeChosen:
        case Outcome::ForgeGiven:
        case Outcome::ChangeChosen:
        case Outcome::ChangeGiven:
        case Outcome::RecycleChosen:
        case Outcome::RecycleGiven: row.Positive(first); break;
        case Outcome::Fight: NeedFight(row, first, row[first], row[second]); break;
        default: row.Fail(type, fmt::format("outcome type {} does nothing", row[type]));
    }
}

void CheckWeights(const Rows& group, std::string_view column) {
    for (const Row* row : group) row->Expect((*row)[column] >= 0, column, "a weight cannot be negative");
    // An empty group passes. The complaint goes to the first row, since it concerns no single one.
    if (!group.empty()) group.front()->Expect(Sum(group, column) > 0, column, "no row of this group has a weight");
}

void CheckAttribute(const Row& row, std::string_view column) {
    row.OneOf(column, {0,   101, 102, 201,  202,  203,  204,  205,  206,  301,  302,  303,  304,  305,  306,
                       307, 309, 311, 1010, 1020, 1030, 1031, 1032, 1041, 1060, 1071, 1080, 1110, 1120, 1140});
}

std::vector<Action> ActionsOf(const Row& function) {
    constexpr int kAboveHp = 9001;
    constexpr int kAtMostHp = 9002;
    std::vector<Action> actions;
    for (int base = 10; base <= 100; base += 10) {
        const int id = function[Numbered("param", base)];
        // A condition on HP takes the id's place and puts the real action two further on: with
        // 9001 in parameter 10, the action's id is in 12 and its own parameters start at 13.
        // Without a condition these are 10 and 11.
        const int own = id == kAboveHp || id == kAtMostHp ? base + 2 : base;
        const std::string column = Numbered("param", own);
        // The test is on the outer id, so a condition around nothing still yields an action, with
        // id 0. An empty place does not end the search.
        if (id != 0) actions.push_back({function[column], column, own + 1});
    }
    return actions;
}

}  // namespace dusk::check
