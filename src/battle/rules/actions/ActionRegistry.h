#pragma once

#include <map>

#include "battle/rules/GameController.h"
#include "battle/rules/actions/Action.h"
#include "framework/core/Random.h"

namespace dusk {

/// The action classes by id. Each family of actions keeps its classes to its own file and enrols them here.
class ActionRegistry {
public:
    static const ActionRegistry& Instance();

    /// A repeated id is logged, and the first class keeps it.
    template <class T>
    void Add(int id) {
        static_assert(std::is_final_v<T>);
        constexpr bool kAtom = std::is_base_of_v<AtomAction, T>;
        const auto [first, added] = mClasses[kAtom ? 0 : 1].emplace(id, &typeid(T));
        if (!added) return ReportTwin(kAtom ? "action" : "buffer-action", id, typeid(T), *first->second);
        if constexpr (kAtom) {
            ActionClassesDic.emplace(id, &Make<AtomAction, T>);
        } else {
            BufferClassesDic.emplace(id, &Make<BufferAction, T>);
        }
    }

    std::map<int, std::unique_ptr<AtomAction> (*)()> ActionClassesDic;
    std::map<int, std::unique_ptr<BufferAction> (*)()> BufferClassesDic;

private:
    ActionRegistry();

    template <class Base, class T>
    static std::unique_ptr<Base> Make() {
        return std::make_unique<T>();
    }
    static void ReportTwin(std::string_view space, int id, const std::type_info& type,
                           const std::type_info& registered);

    /// The class enrolled under each id, actions first, for the log line of a twin.
    std::map<int, const std::type_info*> mClasses[2];
};

void AddCardPlayActions(ActionRegistry& registry);
void AddAttackActions(ActionRegistry& registry);
void AddDamageActions(ActionRegistry& registry);
void AddBlockAndHealActions(ActionRegistry& registry);
void AddStackActions(ActionRegistry& registry);
void AddBufferEffects(ActionRegistry& registry);
void AddPileActions(ActionRegistry& registry);
void AddCostActions(ActionRegistry& registry);
void AddSystemActions(ActionRegistry& registry);

/// Takes up to `count` of the candidates at random, in the order drawn.
template <class T>
std::vector<T> PickRandom(std::vector<T> candidates, int count) {
    std::vector<T> picked;
    while (std::ssize(picked) < count && !candidates.empty()) {
        const auto drawn = candidates.begin() + Util::RandomRange(0, candidates.size() - 1);
        picked.push_back(std::move(*drawn));
        candidates.erase(drawn);
    }
    return picked;
}

/// The cards whose type a selector covers.
std::vector<CardPtr> OfType(std::vector<CardPtr> cards, int selector);

}  // namespace dusk
