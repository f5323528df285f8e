/*
 * Checks buffer and item rows, and above all looks for buffers that would set themselves off
 * again. CheckEffect tests that a buffer's trigger in `when` and its effect in `param10` fit
 * together. CheckFeedback works out through ConsequencesOf what firing does to each fighter and
 * compares that with the trigger, while Reaches follows links from buffer to buffer to find longer
 * loops. Items come last, since each must name a buffer.
 */
#include "battle/rules/actions/Action.h"
#include "contentcheck/References.h"
#include "contentcheck/Rules.h"

namespace dusk::check {
namespace {

// Values of `when` that the checks below single out; CheckEffect accepts others as well.
enum Trigger {
    PlaysCard = 4,
    Removed = 5,
    HpTotalLost = 8,
    EnemyPlaysCard = 10,
    HpBelow = 11,
    BufferAdded = 12,
    HpLost = 13,
    Dead = 102,
    Grown = 103
};
enum Effect {
    CallFunctions = 1,
    DoubleCard = 101,
    ExtraTurn = 102,
    CloneCard = 104,
    Revive = 105,
    DisableCard = 106,
    CallByParity = 109
};
// A value of `con1` or `con2`. CheckEffect demands it in one of the two for an extra turn and for
// a revive.
constexpr int kDecaysAfterFiring = 2;

bool IsAttack(int action) { return action >= CardActionEnum::Attack && action <= CardActionEnum::RealAttack; }

/// The columns in which the buffer's effect names card functions.
std::vector<const char*> FunctionColumns(const Row& buffer) {
    switch (buffer["param10"]) {
        case CallFunctions:
        case CallByParity: return {"param11", "param12"};
        case Revive: return {"param13"};
        default: return {};
    }
}

/// What firing does to the buffer's own fighter and to the other one.
struct Consequences {
    bool hurtsOwner = false;
    bool hurtsOther = false;
    std::set<int> givesOwner;
    std::set<int> givesOther;
};

// Gathers the results of the actions in every function the effect names, so one harmful action
// among many is enough to set a flag. An extra turn gives its buffer directly from `param11`,
// without a function. Conditions are not weighed: the result tells what firing can do, not what it
// does each time.
Consequences ConsequencesOf(const Row& buffer) {
    Consequences result;
    if (buffer["param10"] == ExtraTurn) result.givesOwner.insert(buffer["param11"]);
    for (const char* column : FunctionColumns(buffer)) {
        for (const Row* function : buffer.Owner().Where(kFunction, buffer[column])) {
            for (const Action& action : ActionsOf(*function)) {
                const int first = (*function)[action.Param(1)];
                // Taking stacks away feeds nothing but a trigger on every add.
                if ((*function)[action.Param(2)] < 0 && buffer["when"] != BufferAdded) continue;
                switch (action.id) {
                    case 201:
                    case 1901: result.hurtsOwner = true; break;
                    case 1902: result.hurtsOther = true; break;
                    case 3001:
                    case 3003:
                    case 3004:
                    case 3005:
                    case 3901:
                    case 3905: result.givesOwner.insert(first); break;
                    // For 3006 the buffer that counts as given to the owner is in the third
                    // parameter, not the first.
                    case 3006: result.givesOwner.insert((*function)[action.Param(3)]); break;
                    case 3002:
                    case 3902: result.givesOther.insert(first); break;
                    // The `|=` keeps what an earlier action has set; a plain assignment would let
                    // a later harmless action clear the flag.
                    default: result.hurtsOther |= IsAttack(action.id); break;
                }
            }
        }
    }
    return result;
}

/// Whether a change of buffer `from` comes round to `wanted` at once, through related buffers and those that fire on
/// growing or leaving.
bool Reaches(Content& content, int from, int wanted, std::set<int>& seen) {
    // An id that was met before ends the search here, which keeps a loop that does not pass
    // through `wanted` from recursing forever. Nothing is lost, as its links are followed by the
    // first visit.
    if (!seen.insert(from).second) return false;
    for (const Row* buffer : content.Where(kBuffer, from)) {
        std::set<int> next = {(*buffer)["relBuffer1"], (*buffer)["relBuffer2"], (*buffer)["relBuffer3"]};
        if ((*buffer)["when"] == Grown || (*buffer)["when"] == Removed) next.merge(ConsequencesOf(*buffer).givesOwner);
        // An unused link column, or an extra turn that gives no buffer, leaves a 0 in the set,
        // which names no buffer to follow.
        next.erase(0);
        // The match is tested before recursing, because the starting id is already in `seen` and
        // would be turned away. If 10 links to 11 and 11 links back to 10, a search from 10 for 10
        // goes into 11, finds 10 among its links and returns true.
        if (std::ranges::any_of(next, [&](int id) { return id == wanted || Reaches(content, id, wanted, seen); }))
            return true;
    }
    return false;
}

/// Nothing in the rules bounds a chain of triggers.
void CheckFeedback(const Row& buffer) {
    const int when = buffer["when"];
    const Consequences fired = ConsequencesOf(buffer);
    if (when == HpTotalLost || when == HpBelow || when == HpLost) {
        // Under `when_param` 2 only the other fighter's cards count.
        const bool ignoresOwnDamage = when == HpLost && buffer["when_param"] == 2;
        buffer.Expect(!fired.hurtsOwner || ignoresOwnDamage, "when",
                      "the buffer feeds itself: it fires on HP loss and causes it");
        // It answers the other side, which is the owner itself when the loss is of its own making.
        buffer.Expect(!fired.hurtsOther || ignoresOwnDamage, "when",
                      "the buffer feeds itself: it fires on HP loss and strikes, and a loss of the owner's own making "
                      "is struck back at the owner");
    }
    if (when == BufferAdded) {
        // `when_param` selects which fighter's gains are compared with the awaited buffer. With
        // `when_param` 1 and `when_param_arg` 7, giving 7 to the owner is reported, while giving 7
        // to the other fighter is not.
        const std::set<int>& given = buffer["when_param"] == 1 ? fired.givesOwner : fired.givesOther;
        buffer.Expect(!given.contains(buffer["when_param_arg"]), "when",
                      "the buffer feeds itself: it adds what it waits for");
    }
    // Direct feedback through the trigger is covered above; this looks for a loop of any length
    // through other buffers. The set starts empty for each buffer, since ids left from an earlier
    // search would cut this one short.
    std::set<int> seen;
    buffer.Expect(!Reaches(buffer.Owner(), buffer["id"], buffer["id"], seen), "id",
                  "the buffer feeds itself: a change of it comes round to it again");
}

void CheckEffect(const Row& buffer) {
    const int effect = buffer["param10"];
    buffer.OneOf("when", {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 101, 102, 103, 104, 105, 106, 107, 108});
    // Ids from StartRoundBufferTrigger upward are refused in a row even if they are registered.
    // The binary search relies on BufferActionIDs being sorted.
    const bool isDecay = effect >= BufferActionEnum::StartRoundBufferTrigger;
    buffer.Expect(effect == 0 || (!isDecay && std::ranges::binary_search(BufferActionIDs(), effect)), "param10",
                  "there is no such effect");
    // Only one direction is an error: a trigger without an effect passes.
    buffer.Expect(effect == 0 || buffer["when"] != 0, "when", "the effect never fires");
    for (const char* column : FunctionColumns(buffer)) buffer.May(column, kFunction);
    // CheckFeedback compares this id with what firing gives, so the trigger has to name a real
    // buffer.
    if (buffer["when"] == BufferAdded) buffer.Need("when_param_arg", kBuffer);

    if (effect == CallFunctions || effect == CallByParity) {
        // The loop above lets both function columns stay empty; here the first becomes mandatory
        // and `param12` remains optional.
        buffer.Need("param11", kFunction);
        // The ban covers only effects that call functions, so a revive may still fire on Dead.
        buffer.Expect(buffer["when"] != Dead, "when", "the dead run no functions");
    } else if (effect == DoubleCard || effect == CloneCard || effect == DisableCard) {
        buffer.OneOf("when", {PlaysCard, EnemyPlaysCard});
    } else if (effect == ExtraTurn) {
        buffer.May("param11", kBuffer);
        buffer.Expect(buffer["con1"] == kDecaysAfterFiring || buffer["con2"] == kDecaysAfterFiring, "con1",
                      "an extra turn must decay after firing, or it fires again in that turn");
    } else if (effect == Revive) {
        buffer.Expect(buffer["con1"] == kDecaysAfterFiring || buffer["con2"] == kDecaysAfterFiring, "con1",
                      "a revive must decay after firing");
        buffer.Positive("param12");
    }
}

}  // namespace

void CheckBuffers(Content& content) {
    // These ids must exist whether or not another row refers to them.
    content.NeedIds(kBuffer, {100001, 100002, 100003, 100017});
    Content::Unique(content.All(kBuffer.table), "id");
    for (const Row* buffer : content.All(kBuffer.table)) {
        buffer->OneOf("showIcon", {0, 1});
        // Texts and icon are required only of a buffer that is shown; a hidden one may leave them
        // out.
        if ((*buffer)["showIcon"] == 1) {
            buffer->Need("name", Asset::Key);
            buffer->Need("dsc", Asset::Key);
            buffer->TakesValues("dsc", 1);
            buffer->Need("icon", Asset::Sprite);
        }
        buffer->OneOf("propMode", {0, 1});
        for (const char* decay : {"con1", "con2"}) buffer->OneOf(decay, {0, 1, 2, 3, 5});
        for (const int slot : {1, 2, 3}) {
            CheckAttribute(*buffer, Numbered("prop", slot));
            buffer->May(Numbered("relBuffer", slot), kBuffer);
        }
        CheckEffect(*buffer);
        CheckFeedback(*buffer);
    }

    Content::Unique(content.All(kItem.table), "id");
    for (const Row* item : content.All(kItem.table)) {
        item->OneOf("use_type", {1});
        item->Need("name", Asset::Key);
        item->Need("desc", Asset::Key);
        item->Need("param1", kBuffer);
        item->Positive("param2");
    }
}

}  // namespace dusk::check
