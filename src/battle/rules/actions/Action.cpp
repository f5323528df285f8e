#include "battle/rules/actions/Action.h"

#include "battle/rules/CardUtil.h"
#include "battle/rules/actions/ActionRegistry.h"

namespace dusk {

namespace {

template <class Classes>
std::vector<int> KeysOf(const Classes& classes) {
    std::vector<int> ids;
    for (const auto& entry : classes) ids.push_back(entry.first);
    return ids;
}

}  // namespace

ActionRegistry::ActionRegistry() {
    for (const auto add : {AddCardPlayActions, AddAttackActions, AddDamageActions, AddBlockAndHealActions,
                           AddStackActions, AddBufferEffects, AddPileActions, AddCostActions, AddSystemActions})
        add(*this);
}

const ActionRegistry& ActionRegistry::Instance() {
    static const ActionRegistry registry;
    return registry;
}

void ActionRegistry::ReportTwin(std::string_view space, int id, const std::type_info& type,
                                const std::type_info& registered) {
    Log::Fault("Dumplicate {} find for ID[{}]({}->{})", space, id, TypeName(type), TypeName(registered));
}

std::vector<int> ActionIDs() { return KeysOf(ActionRegistry::Instance().ActionClassesDic); }

std::vector<int> BufferActionIDs() { return KeysOf(ActionRegistry::Instance().BufferClassesDic); }

ActionPtr GetAction(int id, CardPtr card) {
    const auto& classes = ActionRegistry::Instance().ActionClassesDic;
    const auto found = classes.find(id);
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
    const auto found = classes.find(id);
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
    const bool belowRunning = !action->JoinsRoot();
    source.Battle().Rules().AddAction(std::move(action), belowRunning);
}

void IActionTraverse::Init(PlayerData* source, PlayerData* target, const ActionParams& params) {
    mSource = source;
    mTarget = target;
    static_cast<ActionParams&>(*this) = params;
}

GameController& IActionTraverse::Battle() const { return mSource->Battle(); }

IBattlePresenter& IActionTraverse::Queue() const { return Battle().GameQueue(); }

void AtomAction::Then(int id, PlayerData& source, PlayerData& target, const ActionParams& params) const {
    Register(GetAction(id, MHoldData), source, target, params);
}

std::vector<CardPtr> OfType(std::vector<CardPtr> cards, int selector) {
    std::erase_if(cards, [selector](const CardPtr& card) { return !CardUtil::IsTypeSelected(card->Type(), selector); });
    return cards;
}

}  // namespace dusk
