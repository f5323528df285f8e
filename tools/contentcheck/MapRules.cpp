/*
 * Checks the maps of the three levels, the events dealt onto them and the shapes of the dungeons
 * inside them. For each level the event tables come first, then the scene's nodes, then each
 * layout: its ways are walked as a graph from the first point, and its events are counted against
 * its free points. Dungeon starts are compared with the shapes they may open, and the shapes are
 * walked as graphs of their own afterwards. Most helpers report a failure on the row at fault and
 * carry on, so one run can gather many failures.
 */
#include "contentcheck/References.h"
#include "contentcheck/Rules.h"
#include "engine/assets/TemplateAsset.h"
#include "tables/ConstantTable.h"
#include "tables/EventEnum.h"

namespace dusk::check {
namespace {

// Levels below this one are chapters of fixed length that end at a boss. The last level has one
// layout for each day instead, and several checks below branch on that.
constexpr int kLastLevel = 3;
constexpr Target kMapEvents{"MapEventNumTable", "ID"};
constexpr Target kDungeonEvents{"DuplicateEventTable", "ID"};
constexpr Target kDungeonShapes{"DuplicateRelationTable", "EndPointCount"};

EventEnum KindOf(const Row& event) { return static_cast<EventEnum>(event["EventType"]); }

/// The event that a row names can be played on a point of this level. True when it is a boss.
bool CheckEvent(const Row& event, int pointLevel) {
    // Looks up the event's EventID in the table that belongs to its kind. The column differs where
    // a table groups its rows under another id.
    const auto need = [&](std::string_view table, std::string_view column = "ID") {
        return event.Need("EventID", {table, column});
    };
    switch (KindOf(event)) {
        case EventEnum::Monster: {
            // Any MonsterType other than 1 and 2 counts as a boss. A fight that is not found gives
            // false, so the caller adds no complaint about a boss.
            const Row* fight = NeedFight(event, "EventID", event["EventID"], pointLevel);
            return fight && (*fight)["MonsterType"] != 1 && (*fight)["MonsterType"] != 2;
        }
        case EventEnum::Box:
            // A BoxMonsterID of 0 means that the box has no fight to check.
            if (const Row* box = need("BoxEventTable"); box && (*box)["BoxMonsterID"] != 0) {
                NeedFight(*box, "BoxMonsterID", (*box)["BoxMonsterID"], pointLevel);
            }
            break;
        case EventEnum::Merchant: need("ShopEventTable"); break;
        case EventEnum::Spring: need("SpringWaterEventTable"); break;
        case EventEnum::Camping: need("CampsiteEventTable"); break;
        case EventEnum::Recycle: need("BuyBackEventTable"); break;
        case EventEnum::Forging: need("ForgeEventTable"); break;
        case EventEnum::Select: need("ApleSelectsTable"); break;
        case EventEnum::Divination: need("DivinationTable", "GatherID"); break;
        case EventEnum::Story: need("StoryEventTable", "EventID"); break;
        case EventEnum::Random:
            need("RandomEventTable");
            // Every event that the draw can yield must suit this point level as well. The answers
            // of these inner calls are dropped, so a random event itself never counts as a boss.
            for (const Row* drawn : event.Owner().Where({"RandomEventTable", "ID"}, event["EventID"])) {
                if (drawn->Between("EventType", 1, 9)) CheckEvent(*drawn, pointLevel);
            }
            break;
        default: event.Fail("EventType", "no event is of this kind");
    }
    return false;
}

/// A directed graph over rows that have a "PointID".
class Graph {
public:
    /// `exits` are ids that may be led to although they have no row.
    Graph(const Rows& points, std::vector<const char*> links, std::set<int> exits = {})
        : mPoints(points), mLinks(std::move(links)), mExits(std::move(exits)) {}

    /// Checks that every point can be reached from `start` and that no way is a circle.
    void Walk(const Row& start) {
        // Links are followed by PointID to the first row that has it, so a second row with the
        // same id would stay unreached.
        Content::Unique(mPoints, "PointID");
        Visit(start);
        // This must come after the visit, because mDone then holds exactly the points that were
        // reached from the start.
        for (const Row* point : mPoints) point->Expect(mDone.contains(point), "PointID", "no way leads here");
    }

    /// The points from which no way leads on.
    Rows ends;
    // Holds each exit once, however many ways lead to it, so its size can be compared with the
    // number of exits wanted.
    std::set<int> exitsReached;

private:
    // Goes depth first through the links. A point is in mOnTheWay while its own links are being
    // followed, and moves to mDone afterwards.
    void Visit(const Row& point) {
        if (mDone.contains(&point)) return;
        // The insertion fails only if the point is already on the current way, as with 1 to 4 to 7
        // and back to 4. Two ways that merely meet again are no circle, because the meeting point
        // is in mDone by then. Returning here also stops the recursion from running for ever.
        if (!point.Expect(mOnTheWay.insert(&point).second, "PointID", "a way leads round to this point again")) return;
        bool leadsOn = false;
        for (const char* link : mLinks) {
            const int id = point[link];
            // Zero and negative ids mean that the link is unused.
            if (id <= 0) continue;
            leadsOn = true;
            // Exits are tested before the rows are searched, because they have none and would be
            // reported as missing points.
            if (mExits.contains(id)) {
                exitsReached.insert(id);
            } else if (const Rows next = Where(mPoints, "PointID", id);
                       point.Expect(!next.empty(), link, "this layout has no point {}", id)) {
                Visit(*next.front());
            }
        }
        // A link to an exit, or to a point that does not exist, still counts as leading on, so
        // such a point is not an end.
        if (!leadsOn) ends.push_back(&point);
        mOnTheWay.erase(&point);
        mDone.insert(&point);
    }

    // Only a reference is kept, so the rows must outlive the graph.
    const Rows& mPoints;
    std::vector<const char*> mLinks;
    std::set<int> mExits;
    std::set<const Row*> mOnTheWay;
    std::set<const Row*> mDone;
};

/// One variant of a level's map.
struct Layout {
    Content& content;
    int level;
    // All rows of one LinkID. The checks take its first row without asking, so it must not be
    // empty.
    const Rows& points;

    // Gives the event that the point names through AllocateEventID, matched with EventTypeID in
    // this level. It is null for a free point and also for an id that the level lacks, which
    // CheckDeal tells apart.
    const Row* FixedEvent(const Row& point) const {
        const Rows events = Where(content.Where(kMapEvents, level), "EventTypeID", point["AllocateEventID"]);
        return point["AllocateEventID"] > 0 && !events.empty() ? events.front() : nullptr;
    }
    bool IsMonster(const Row& point) const {
        return FixedEvent(point) && KindOf(*FixedEvent(point)) == EventEnum::Monster;
    }
    // The level is tested first, so the lengths are read only with index 0 or 1.
    bool IsLast(const Row& point) const { return level < kLastLevel && point["MainID"] == kChapterLengths[level - 1]; }
};

/// The deal gives each free point one event and has none left over, and every event fits every point it can land on.
void CheckDeal(const Layout& layout) {
    // An AllocateEventID of 0 marks a point that takes its event from the deal.
    const Rows free = Where(layout.points, "AllocateEventID", 0);
    int dealt = 0;
    for (const Row* event : layout.content.Where(kMapEvents, layout.level)) {
        const auto fixed = static_cast<int>(Where(layout.points, "AllocateEventID", (*event)["EventTypeID"]).size());
        // Points that name the event use up some of its copies: with an EventNum of 5 and two such
        // points, 3 are dealt. If the points use them all or more, nothing is dealt, and the
        // negative rest must not lower the sum.
        const int copies = (*event)["EventNum"] - fixed;
        if (copies <= 0) continue;
        dealt += copies;
        // Any free point may get any dealt event, so the event is tried once at each distinct
        // point level. CheckEvent also reports missing rows by itself, beside saying whether there
        // is a boss.
        for (const int pointLevel : Values(free, "PointLv")) {
            event->Expect(!CheckEvent(*event, pointLevel), "EventNum",
                          "a boss is dealt, and would end the level early");
        }
    }
    // Seven copies for eight free points fail just as nine do.
    layout.points.front()->Expect(dealt == std::ssize(free), "LinkID", "{} events are dealt to {} free points", dealt,
                                  free.size());

    for (const Row* point : layout.points) {
        const Row* event = layout.FixedEvent(*point);
        point->Expect(event || (*point)["AllocateEventID"] == 0, "AllocateEventID",
                      "MapEventNumTable has no such EventTypeID in this level");
        const bool isBoss = event && CheckEvent(*event, (*point)["PointLv"]);
        // Dungeon and branch points are left out of the boss rule, and the last level has no boss
        // point at all.
        if (layout.level < kLastLevel && (*point)["IsDungeon"] != 1 && (*point)["IsBranch"] != 1) {
            point->Expect(isBoss == layout.IsLast(*point), "AllocateEventID",
                          "the last main point, and no other, holds the boss");
        }
    }
}

void CheckDungeonStart(const Layout& layout, const Row& start) {
    start.Positive("RearID1");
    start.OneOf("RearID3", {0});
    // A dungeon start uses its rears as exits: RearID1 must be set, and RearID2 adds a second one.
    // This number picks the shapes that can open here.
    const int exits = start["RearID2"] > 0 ? 2 : 1;
    start.Need("IsDungeon", kDungeonShapes, exits);
    start.Need("IsDungeon", kDungeonEvents, layout.level);

    // The start's own fixed event needs a place in the shape as well.
    int placed = layout.FixedEvent(start) ? 1 : 0;
    for (const Row* event : layout.content.Where(kDungeonEvents, layout.level)) {
        CheckEvent(*event, start["PointLv"]);
        // A negative AssignCount adds nothing, so it cannot hide the events of other rows.
        placed += std::max(0, (*event)["AssignCount"]);
    }
    const Rows& shapes = layout.content.Where(kDungeonShapes, exits);
    for (const int shape : Values(shapes, "LinkID")) {
        // Each shape must keep at least one node more than the placed events. A fixed event at the
        // start and AssignCounts of 2 and 3 make 6, so every shape with this number of exits needs
        // 7 nodes or more.
        start.Expect(placed < std::ssize(Where(shapes, "LinkID", shape)), "IsDungeon",
                     "{} fixed events do not fit dungeon shape {}", placed, shape);
    }
}

void CheckChapterPoint(const Layout& layout, const Row& point) {
    // Text that is no number becomes 0, which fails both the branch rule and the rule for main
    // points.
    const float belong = ParseFloat(point.Text("BelongPointID")).value_or(0);
    point.OneOf("RearID3", {0});
    if (point["IsBranch"] == 1) {
        point.OneOf("MainID", {0});
        // For 4.2 the whole part 4 must be the MainID of a point in this layout, and the fraction
        // must not be zero. A plain 4 fails here, while a main point needs exactly that form.
        point.Expect(!Where(layout.points, "MainID", static_cast<int>(belong)).empty() && belong >= 1 &&
                         belong != std::floor(belong),
                     "BelongPointID", "is a main point's id, and the place on its branch as the first decimal");
        // TransferID leads on from the end of a branch, so rears beside it would give that point a
        // second way.
        point.Expect(point["TransferID"] <= 0 || point["RearID1"] + point["RearID2"] == 0, "TransferID",
                     "the end of a branch has no rears");
    } else if (point["MainID"] > 0) {
        point.Expect(point["PointID"] == point["MainID"], "PointID", "differs from MainID");
        point.Expect(belong == static_cast<float>(point["MainID"]), "BelongPointID", "differs from MainID");
    }
    if (point["IsJumpPoint"] == 1) {
        point.Expect(layout.FixedEvent(point) && !layout.IsMonster(point), "AllocateEventID",
                     "a jump point needs a fixed event that is no fight");
        point.Expect(point["RearID1"] > 0 && point["RearID2"] == 0, "RearID1", "a jump point has exactly one rear");
    }
}

void CheckWays(const Layout& layout) {
    // The walk needs a single place to begin. Without it every other check of the ways would fail
    // for the same reason, so this returns at once.
    const Rows starts = Where(Where(layout.points, "PointID", 1), "MainID", 1);
    if (!layout.points.front()->Expect(!starts.empty(), "LinkID", "no point has PointID and MainID 1")) return;
    // TransferID is a link like the rears, so a branch that leads back this way is not taken for a
    // dead end.
    Graph graph(layout.points, {"RearID1", "RearID2", "RearID3", "TransferID"});
    graph.Walk(*starts.front());

    if (layout.level < kLastLevel) {
        // This copy is cut down to the main points, while the layout itself keeps its branches and
        // dungeons for the checks that follow.
        Rows main = layout.points;
        std::erase_if(main, [](const Row* point) { return (*point)["MainID"] <= 0; });
        const int length = Content::Gapless(main, "MainID");
        const int wanted = kChapterLengths[layout.level - 1];
        starts.front()->Expect(length == wanted, "MainID", "the layout has {} main points, not {}", length, wanted);
        for (const Row* end : graph.ends) end->Expect(layout.IsLast(*end), "RearID1", "the way ends before the boss");
        for (const Row* point : layout.points) CheckChapterPoint(layout, *point);
        return;
    }
    starts.front()->Expect(!layout.IsMonster(*starts.front()), "AllocateEventID", "a day cannot start with a fight");
    const Rows dungeons = Where(layout.points, "IsDungeon", 1);
    for (const Row* end : graph.ends) {
        // On the last level a way may stop only at a point that some dungeon start names as one of
        // its two exits.
        const bool isExit = Values(dungeons, "RearID1").contains((*end)["PointID"]) ||
                            Values(dungeons, "RearID2").contains((*end)["PointID"]);
        end->Expect(isExit, "RearID1", "a day only ends at a dungeon's exit");
    }
}

// Walks the whole tree, so a slot counts at any depth. A node without a name of its own is passed
// over, but its children are still searched.
void CollectNames(const TemplateNode& node, std::set<std::string>& names) {
    if (const std::string* name = node.own.Get("name")) names.insert(*name);
    for (const TemplateNode& child : node.children) CollectNames(child, names);
}

void CheckSlots(Content& content, int level, const Rows& points) {
    // The scene's row is found by the level number. The first point only serves as the place where
    // a missing row is reported.
    const Row* config = points.front()->Need("LinkID", kScene, level);
    if (!config || !content.Has(Asset::Scene, config->Text("Path"))) return;
    const auto scene = Service<Assets>().Find<Template>(config->Text("Path"));
    if (!scene) return;
    std::set<std::string> names;
    CollectNames(scene->Root(), names);
    for (const Row* point : points) {
        // Each point is placed at a scene node named after its id, such as "Point12" for point 12.
        const std::string slot = Numbered("Point", (*point)["PointID"]);
        point->Expect(names.contains(slot), "PointID", "scene {} has no node \"{}\"", config->Text("Path"), slot);
    }
}

void CheckLevel(Content& content, int level) {
    const Rows& events = content.Where(kMapEvents, level);
    Content::Unique(events, "EventTypeID");
    Content::Unique(events, "EventID");
    for (const Row* event : events) {
        event->Positive("EventTypeID");
        // One icon stands for three sprites: "abc" needs "abc", "abc_branch" and "abc_duplicate".
        for (const char* form : {"{}", "{}_branch", "{}_duplicate"}) event->Need("EventIcon", Asset::Sprite, form);
    }
    const Rows& inner = content.Where(kDungeonEvents, level);
    if (!inner.empty()) {
        // Only rows with an AssignCount of 0 bring their weight into the sum. A level whose rows
        // all have fixed counts therefore fails too.
        inner.front()->Expect(Sum(Where(inner, "AssignCount", 0), "Probability") > 0, "Probability",
                              "no row of this level has a weight");
    }
    Content::Unique(inner, "EventID");
    for (const Row* event : inner) event->Need("EventIcon", Asset::Sprite, level == kLastLevel ? "{}" : "{}_duplicate");

    const std::string table = fmt::format("MapRelationMain{}Table", level);
    const Rows& points = content.All(table);
    // The checks below take the first point of the table, so an empty one must stop here. Its
    // event tables have been checked by then.
    if (points.empty()) return;
    const int variants = Content::Gapless(points, "LinkID");
    const int days = content.Constant(ConstantTable::NightCycleDays);
    if (level == kLastLevel && variants != days)
        content.Fail(table, fmt::format("has {} layouts for {} days", variants, days));
    // All layouts of a level share one scene, so the points of the whole table are compared with
    // it at once.
    CheckSlots(content, level, points);
    for (const auto& [link, variant] : content.Groups({table, "LinkID"})) {
        const Layout layout{content, level, variant};
        CheckWays(layout);
        CheckDeal(layout);
        for (const Row* point : variant) {
            point->May("EndPointTips", Asset::Key);
            if ((*point)["IsDungeon"] == 1) CheckDungeonStart(layout, *point);
        }
    }
}

// Checks one shape, that is, the rows with the same EndPointCount and LinkID. Its first row is the
// start and must have PointID 1.
void CheckDungeonShape(const Rows& nodes, int exits) {
    const Row& start = *nodes.front();
    start.OneOf("EndPointCount", {1, 2});
    start.OneOf("PointID", {1});
    // Ids 2 and 3 are the exits and have no rows. With one exit only 2 is known, so a link to 3 is
    // reported as a missing point.
    Graph graph(nodes, {"RearID1", "RearID2", "RearID3"}, exits == 1 ? std::set{2} : std::set{2, 3});
    graph.Walk(start);
    // Exits are never visited as points, so whatever lands in the ends is a dead end inside the
    // dungeon.
    for (const Row* end : graph.ends) end->Fail("RearID1", "the way ends before an exit");
    start.Expect(std::ssize(graph.exitsReached) == exits, "EndPointCount", "not every exit can be reached");
    // The start is skipped, because its id 1 is no row and column.
    for (const Row* node : std::span(nodes).subspan(1)) {
        // Id 34 is row 3 and column 4. Ids such as 30 or 36 fail on the column, and 61 on the row.
        const auto [row, column] = std::div((*node)["PointID"], 10);
        node->Expect(row >= 1 && row <= 5 && column >= 1 && column <= 5, "PointID",
                     "an inner point is a row and a column from 1 to 5");
    }
}

}  // namespace

void CheckMaps(Content& content) {
    for (int level = 1; level <= kLastLevel; ++level) CheckLevel(content, level);
    for (const auto& [exits, shapes] : content.Groups(kDungeonShapes)) {
        // LinkIDs are counted anew for each number of exits.
        Content::Gapless(shapes, "LinkID");
        for (const int shape : Values(shapes, "LinkID")) CheckDungeonShape(Where(shapes, "LinkID", shape), exits);
    }
}

}  // namespace dusk::check
