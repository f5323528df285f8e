/*
 * Makes rule actions by id and hands them to the battle's tree. A registry, filled once on first
 * use, gives the maker for an id; the new action receives its card or buffer, and Register adds
 * fighters and parameters before the tree takes ownership. An action can chain others through
 * Then, which takes the same path with the same card. The actions' memory comes from free lists
 * kept for each thread.
 */
#include "battle/rules/actions/Action.h"

#include "battle/rules/CardUtil.h"
#include "battle/rules/actions/ActionRegistry.h"
#include "engine/core/Sanitizers.h"

namespace dusk {

namespace {

template <class Classes>
std::vector<int> KeysOf(const Classes& classes) {
    std::vector<int> ids;
    for (const auto& entry : classes) ids.push_back(entry.first);
    return ids;
}

/// Keeps the small blocks that it is given back, by size, for the next of that size; a block serves any request that
/// its size class covers. Larger blocks come and go through the heap.
class ReusedBlocks final : public std::pmr::memory_resource {
    // With a step of 16 bytes, blocks of up to 256 bytes are kept.
    static constexpr std::size_t kStep = alignof(std::max_align_t), kSizes = 16;

    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        const std::size_t size = SizeClass(bytes, alignment);
        if (size >= kSizes) return ::operator new(bytes, std::align_val_t(alignment));
        // Allocates the full size of the class rather than the bytes asked for, so that the block
        // fits later requests of that class.
        if (!mFree[size]) return ::operator new((size + 1) * kStep, std::align_val_t(alignment));
        return std::exchange(mFree[size], mFree[size]->next);
    }
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override {
        // The size must be the one allocated with, since it picks the list again. The virtual
        // destructor of IActionTraverse makes delete pass the size of the real class.
        const std::size_t size = SizeClass(bytes, alignment);
        if (size >= kSizes) return ::operator delete(block, bytes, std::align_val_t(alignment));
        // The link to the next free block is written into the block itself, which is at least one
        // step long.
        mFree[size] = new (block) Free{mFree[size]};
    }
    bool do_is_equal(const memory_resource& other) const noexcept override { return this == &other; }

    /// A block of this class holds (class + 1) steps; the class is kSizes or more where it is not kept.
    static std::size_t SizeClass(std::size_t bytes, std::size_t alignment) {
        // With a step of 16, 33 to 48 bytes give class 2 and 49 gives class 3. Zero bytes are sent
        // to the heap, as bytes - 1 would wrap around.
        return alignment > kStep || bytes == 0 ? kSizes : (bytes - 1) / kStep;
    }

    struct Free {
        Free* next;
    };
    std::array<Free*, kSizes> mFree{};
};

}  // namespace

std::pmr::memory_resource& ActionMemory() {
    // So that the address sanitizer still sees each action's life.
    if constexpr (kUnderAddressSanitizer) return *std::pmr::new_delete_resource();
    // One set for each thread that resolves cards, never destroyed: statics may still hold actions.
    thread_local auto* blocks = new ReusedBlocks;
    return *blocks;
}

ActionRegistry::ActionRegistry() {
    // The order matters if two families use one id, because the first class enrolled keeps it.
    for (const auto add : {AddCardPlayActions, AddAttackActions, AddDamageActions, AddBlockAndHealActions,
                           AddStackActions, AddBufferEffects, AddPileActions, AddCostActions, AddSystemActions})
        add(*this);
}

const ActionRegistry& ActionRegistry::Instance() {
    // Built by the first caller, once even with several threads, and constant from then on.
    static const ActionRegistry registry;
    return registry;
}

void ActionRegistry::ReportTwin(std::string_view space, int id, const std::type_info& type,
                                const std::type_info& registered) {
    Log::Fault("Dumplicate {} find for ID[{}]({}->{})", space, id, TypeName(type), TypeName(registered));
}

std::vector<int> ActionIDs() { return KeysOf(ActionRegistry::Instance().ActionClassesDic); }

std::vector<int> BufferActionIDs() { return KeysOf(ActionRegistry::Instance().BufferClassesDic); }

// Register accepts the null of an unknown id, so such a row loses only its own effect.
ActionPtr GetAction(int id, CardPtr card) {
    const auto& classes = ActionRegistry::Instance().ActionClassesDic;
    const auto found = ActionRegistry::Find(classes, id);
    if (found == classes.end()) {
        Log::Error("action for ID[{}] not setted!!!", id);
        return nullptr;
    }
    auto action = found->second();
    action->MHoldData = std::move(card);
    return action;
}

ActionPtr GetBufferAction(int id, BufferPtr buffer) {
    const auto& classes = ActionRegistry::Instance().BufferClassesDic;
    const auto found = ActionRegistry::Find(classes, id);
    if (found == classes.end()) {
        Log::Error("buffer-action for ID[{}] not setted!!!", id);
        return nullptr;
    }
    auto action = found->second();
    action->buffer = std::move(buffer);
    return action;
}

void Register(ActionPtr action, PlayerData& source, PlayerData& target, const ActionParams& params) {
    if (!action) return;
    action->Init(&source, &target, params);
    // Asked before the move below, because action is empty afterwards. An action that joins the
    // root is not placed below the running node.
    const bool belowRunning = !action->JoinsRoot();
    source.Battle().Rules().AddAction(std::move(action), belowRunning);
}

void IActionTraverse::Init(PlayerData* source, PlayerData* target, const ActionParams& params) {
    mSource = source;
    mTarget = target;
    // Replaces all seven parameters together, so those left out become 0.
    static_cast<ActionParams&>(*this) = params;
}

// Needs a source, so a cost asked outside battle must not come through here.
GameController& IActionTraverse::Battle() const { return mSource->Battle(); }

IBattlePresenter& IActionTraverse::Queue() const { return Battle().GameQueue(); }

// The fighters can be swapped: an attack registers BeHit with its target as the source.
void AtomAction::Then(int id, PlayerData& source, PlayerData& target, const ActionParams& params) const {
    Register(GetAction(id, MHoldData), source, target, params);
}

std::vector<CardPtr> OfType(std::vector<CardPtr> cards, int selector) {
    // Works on the caller's copy, so the piles stay as they are and the remaining cards keep their
    // order.
    std::erase_if(cards, [selector](const CardPtr& card) { return !CardUtil::IsTypeSelected(card->Type(), selector); });
    return cards;
}

}  // namespace dusk
