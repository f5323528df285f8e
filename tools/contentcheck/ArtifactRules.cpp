/*
 * Checks artifact rows and the pools and lists that deal them. CheckArtifacts tests each artifact
 * alone, for its trigger, its look and its unlock condition, and then walks the groups that refer
 * to it. A list row names a pool by CardSortID and a pool row names an artifact by ArtifactID, so
 * each link is checked on the row that holds it.
 */
#include "contentcheck/References.h"
#include "contentcheck/Rules.h"

namespace dusk::check {
namespace {

constexpr int kFiresWhenCharged = 2;

void CheckRules(const Row& artifact) {
    artifact.Between("Trigger", 0, kFiresWhenCharged);
    // The two parameters are tested for trigger 2 alone; under triggers 0 and 1 their values are
    // not looked at.
    if (artifact["Trigger"] == kFiresWhenCharged) {
        artifact.Between("TParam1", 1, 7);
        artifact.Positive("TParam2");
    }
    artifact.Between("TriggerType", 0, 7);
    for (const std::string side : {"ToSelf", "ToEnemy"}) {
        // Only a count of 0 is refused, so negative stacks pass. The count is looked at only when
        // the column does name a buffer.
        if (artifact.May(side, kBuffer))
            artifact.Expect(artifact[side + "Num"] != 0, side + "Num", "no stacks are given");
    }
    // Any other attribute only works through a buffer.
    for (const char* attribute : {"prop1", "prop2"}) {
        artifact.OneOf(attribute, {0,   101, 102, 201, 202, 203,  204,  205,  206,  303, 304,
                                   305, 306, 307, 309, 311, 1060, 1071, 1080, 1110, 1120});
    }
}

void CheckLook(const Row& artifact) {
    // This stands before the return for hidden artifacts because one that floats needs its image
    // even when hidden.
    if (artifact["IsFloat"] != 0) artifact.Need("Image", Asset::Item);
    if (artifact["IsHide"] == 1) return;
    artifact.Between("Level", 1, 3);
    artifact.Need("Icon", Asset::Item);
    artifact.Need("Image", Asset::Item);
    artifact.Need("Name", Asset::Key);
    artifact.Need("Desc", Asset::Key);
    artifact.Need("OriginalDesc", Asset::Key);
    artifact.May("TipsDesc", Asset::Key);
    artifact.TakesValues("Desc", 2);
}

/// The functions that read a parameter need a row to read it from.
void CheckUnlock(const Row& artifact) {
    static const std::set<std::pair<int, int>> withParameter = {{1, 22}, {1, 23}, {2, 22}, {2, 23},  {3, 21},
                                                                {3, 23}, {3, 24}, {4, 21}, {100, 21}};
    const int kind = artifact["UnlockType"];
    const int function = artifact["UnlockParam"];
    artifact.OneOf("UnlockType", {0, 1, 2, 3, 4, 5, 6, 7, 9, 100});
    if (!withParameter.contains({kind, function})) return;
    // UnlockType 1 with UnlockParam 22, for example, needs a row with EventType 1 and FuncID 22,
    // and the first such row must have a positive Param. A pair outside the set, such as 1 with
    // 21, has already returned.
    const Rows lines = Where(artifact.Owner().Where({"AdventureUnlockedTable", "EventType"}, kind), "FuncID", function);
    if (artifact.Expect(!lines.empty(), "UnlockParam",
                        "AdventureUnlockedTable has no row with EventType {} and FuncID {}", kind, function)) {
        lines.front()->Positive("Param");
    }
}

/// A deal takes each pool's lines apart, so an artifact that is in two pools of a list could be offered twice.
void CheckList(Content& content, const Rows& list) {
    CheckWeights(list, "ChooseID");
    std::set<int> seen;
    for (const Row* row : list) {
        row->Need("CardSortID", kArtifactPool);
        for (const Row* line : content.Where(kArtifactPool, (*row)["CardSortID"])) {
            const int artifact = (*line)["ArtifactID"];
            // `seen` spans the whole list, so with pools {5, 6} and {6, 7} the second 6 is
            // reported on the row that names the later pool. Two rows naming the same pool are
            // caught in the same way.
            row->Expect(seen.insert(artifact).second, "CardSortID", "artifact {} is in this list twice", artifact);
        }
    }
}

}  // namespace

void CheckArtifacts(Content& content) {
    Content::Unique(content.All(kArtifact.table), "ID");
    for (const Row* artifact : content.All(kArtifact.table)) {
        CheckRules(*artifact);
        CheckLook(*artifact);
        CheckUnlock(*artifact);
    }
    for (const auto& [id, pool] : content.Groups(kArtifactPool)) {
        CheckWeights(pool, "ChoseID");
        for (const Row* row : pool) row->Need("ArtifactID", kArtifact);
    }
    for (const auto& [id, list] : content.Groups(kArtifactList)) CheckList(content, list);
}

}  // namespace dusk::check
