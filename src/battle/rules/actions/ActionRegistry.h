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
            Enrol(ActionClassesDic, id, &Make<AtomAction, T>);
        } else {
            Enrol(BufferClassesDic, id, &Make<BufferAction, T>);
        }
    }

    /// The makers by id, ascending: every action of a battle is made through them, and a short sorted array is
    /// searched faster than any tree or hash.
    template <class Base>
    using Classes = std::vector<std::pair<int, std::unique_ptr<Base> (*)()>>;

    /// The entry of the id, or the end.
    template <class Base>
    static typename Classes<Base>::const_iterator Find(const Classes<Base>& classes, int id) {
        const auto found = std::ranges::lower_bound(classes, id, {}, &Classes<Base>::value_type::first);
        return found != classes.end() && found->first == id ? found : classes.end();
    }

    Classes<AtomAction> ActionClassesDic;
    Classes<BufferAction> BufferClassesDic;

private:
    ActionRegistry();

    template <class Base, class T>
    static std::unique_ptr<Base> Make() {
        return std::make_unique<T>();
    }
    template <class Base>
    static void Enrol(Classes<Base>& classes, int id, std::unique_ptr<Base> (*make)()) {
        classes.insert(std::ranges::lower_bound(classes, id, {}, &Classes<Base>::value_type::first), {id, make});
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
