/*
 * Checks the choices a player is offered: the groups that pick an event, and the two option tables
 * the events come from. CheckEntries follows each entry to table A or B by its SelectEventType.
 * Options in A are checked as one flat group, while an event in B is split into pages that its
 * Talk results can lead to. CheckOptionB tests each option and its results, and CheckPage then
 * tests that every page leaves the player a way on.
 */
#include "contentcheck/References.h"
#include "contentcheck/Rules.h"
#include "tables/Outcome.h"

namespace dusk::check {
namespace {

constexpr Target kOptionsA{"SelectEventTable", "ID"};
constexpr Target kOptionsB{"SelectEventBTable", "ID"};

void CheckEntries(const Rows& group) {
    constexpr int kStory = 3;
    const Row& first = *group.front();
    // The first row's type decides how ChooseNum is read for the whole group: story rows need
    // distinct numbers, while other rows use it as a weight.
    if (first["Type"] == kStory) {
        Content::Unique(group, "ChooseNum");
    } else {
        CheckWeights(group, "ChooseNum");
    }
    for (const Row* entry : group) {
        // The event window and the story window each draw a row.
        entry->OneOf("SelectEventType", {1, 2});
        // The mixture is reported, but the entry is still checked below by its own type.
        entry->Expect((*entry)["SelectEventType"] == first["SelectEventType"], "SelectEventType",
                      "differs from the group's first row");
        if ((*entry)["SelectEventType"] != 1) {
            entry->Need("EventID", kOptionsB);
            continue;
        }
        entry->Need("EventID", kOptionsA);
        entry->Need("DescImg", Asset::Picture);
        if ((*entry)["DescID"] == 0) continue;
        // Within the text group only the rows with ID 1 are looked at, and at least one must
        // exist.
        const Rows pages = Where(entry->Owner().Where(kTextGroup, (*entry)["DescTextID"]), "ID", 1);
        entry->Expect(!pages.empty(), "DescTextID", "EventTextTable has no theme 1 in this group");
        for (const Row* page : pages) page->NoTags("Desc");
    }
}

void CheckOptionsA(const Rows& options) {
    constexpr int kAdvancesStory = 2;
    const Row& first = *options.front();
    first.Expect(Values(options, "EventSelectID").contains(1), "EventSelectID", "the group has no option 1");
    // Without such an option, a player who meets none of the conditions would have nothing to
    // choose.
    first.Expect(Values(options, "Condition").contains(0), "Condition", "the group has no option without a condition");
    Content::Unique(options, "EventSelectID");
    for (const Row* option : options) {
        option->OneOf("Condition", {0, 1});
        if ((*option)["Condition"] == 1) CheckAttribute(*option, "Condition_Param1");
        option->Need("Select_Title", Asset::Key);
        for (const char* text : {"Title", "Desc"}) option->May(text, Asset::Key);
        // An option that advances the story needs no gather in Result_eventID, so the column is
        // left unchecked for it.
        if ((*option)["ResultType"] != kAdvancesStory)
            NeedGather(*option, "Result_eventID", (*option)["Result_eventID"]);
    }
}

/// The stems of the option's results that can be drawn.
std::vector<std::string> Results(const Row& option, std::initializer_list<int> groups = {1, 2}) {
    std::vector<std::string> stems;
    for (const int group : groups) {
        for (const char letter : {'A', 'B'}) {
            const std::string stem = Numbered("Result", group) + letter;
            // A stem is a column prefix such as Result1A. A result with probability 0 is left out,
            // so its type and parameters are not checked anywhere.
            if (option[stem + "Probability"] > 0) stems.push_back(stem);
        }
    }
    return stems;
}

bool Leads(const Row& option, int type) {
    return std::ranges::any_of(Results(option), [&](const std::string& stem) { return option[stem + "Type"] == type; });
}

void CheckOptionB(const Row& option, const std::set<int>& pages) {
    option.OneOf("TalkTree", {0, 1});
    option.OneOf("RandomOption", {0, 1});
    option.Between("OptionDelete", 0, 3);
    // Only mode 3 reads this parameter here, and it must lie from 201 to 203.
    if (option["OptionDelete"] == 3) option.Between("OptionParam1", 201, 203);
    option.Need("OptionTitle", Asset::Key);
    for (const char* text : {"EventName", "DescID", "OptionDesc"}) option.May(text, Asset::Key);
    option.May("EventImage", Asset::Picture);
    option.Expect(!Results(option).empty(), "Result1AProbability", "the option has no result");

    for (const std::string& stem : Results(option)) {
        const std::string column = stem + "Type";
        const int type = option[column];
        // Group 1 runs before group 2, and a group with nothing to draw does not count. If only
        // Result2A has a probability, it is both first and last; if both groups have results,
        // those of group 1 are first only and those of group 2 last only.
        const bool isFirst = stem.starts_with("Result1") || Results(option, {1}).empty();
        const bool isLast = stem.starts_with("Result2") || Results(option, {2}).empty();
        CheckOutcome(option, column, stem + "Param1", stem + "Param2");
        option.May(stem + "Title", Asset::Key);
        option.Expect(type != Outcome::Experience, column, "the choice window gives no experience");
        if (type == Outcome::Talk)
            option.Expect(pages.contains(option[stem + "Param1"]), stem + "Param1", "the event has no such page");
        // These types must come last, so a Talk in group 1 is accepted only when group 2 has
        // nothing to draw.
        if (type == Outcome::Talk || type == Outcome::Leave || type == Outcome::WatchAd)
            option.Expect(isLast, column, "type {} must come last", type);
        // With no card to work on the option can be chosen again, and with it whatever came before.
        if (type == Outcome::ForgeGiven || type == Outcome::ChangeGiven) {
            option.Expect(isFirst && option["OptionDelete"] == 0, column, "type {} must come first, in a free option",
                          type);
        }
    }
}

void CheckPage(const Rows& event, int number) {
    Rows page = event;
    // Rows with TalkTree 0 stay on every page, whatever their index; only rows that belong to
    // another page are removed. The page is never empty, because its number was taken from one of
    // its own rows.
    std::erase_if(page, [&](const Row* row) { return (*row)["TalkTree"] == 1 && (*row)["TalkTreeIndex"] != number; });
    const auto isSureAndFree = [&](const Row* option) {
        const Rows group = Where(page, "ChildGather", (*option)["ChildGather"]);
        // The first row of a gather tells how many of its options are shown, and 0 puts no limit
        // on them.
        const int shown = (*group.front())["OptionCount"];
        const auto others = std::ssize(group) - std::ssize(Where(group, "OptionDelete", 0));
        // A free option is certain to show when the others cannot fill every place. In a group of
        // four with two options at OptionDelete 0, `others` is 2, so showing 3 must include a free
        // one, while showing 2 might not. An option that leads to an advert does not count as a
        // way on.
        return (*option)["OptionDelete"] == 0 && !Leads(*option, Outcome::WatchAd) && (shown == 0 || shown > others);
    };
    page.front()->Expect(std::ranges::any_of(page, isSureAndFree), "OptionDelete", "page {} may show no free option",
                         number);

    // The lowest OptionIndex marks the top option, which must belong to the page itself and not be
    // one shared by all pages, as it carries the page's description.
    const Row* top = std::ranges::min(page, {}, [](const Row* row) { return (*row)["OptionIndex"]; });
    top->Expect((*top)["TalkTree"] == 1, "TalkTree", "the first option of page {} must be the page's own", number);
    top->Need("DescID", Asset::Key);
    for (const Row* option : page)
        option->Expect(option == top || !Leads(*option, Outcome::WatchAd), "OptionIndex", "an advert must sort first");
}

}  // namespace

void CheckChoices(Content& content) {
    for (const auto& [id, group] : content.Groups(kChoiceGroup)) CheckEntries(group);
    for (const auto& [id, options] : content.Groups(kOptionsA)) CheckOptionsA(options);
    for (const auto& [id, event] : content.Groups(kOptionsB)) {
        // Only rows with TalkTree 1 define pages. The set serves twice: CheckOptionB tests the
        // targets of Talk results against it, and the loop below visits each page once.
        const std::set<int> pages = Values(Where(event, "TalkTree", 1), "TalkTreeIndex");
        event.front()->Expect(pages.contains(1), "TalkTreeIndex", "the event has no page 1");
        for (const Row* option : event) CheckOptionB(*option, pages);
        for (const int page : pages) CheckPage(event, page);
    }
}

}  // namespace dusk::check
