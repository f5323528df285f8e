/*
 * Reads a card's effects from its template and plays them on fighters. `GetCardEffect` finds the
 * template by card id, makes a short-lived instance so that `Load` fills the list, and hands that
 * list out. The setters are shared pointers and so outlast the instance. Each then shows its
 * effect through a routine of its own.
 */
#include "battle/view/effects/CardEffectContainer.h"

#include "battle/view/fighters/CharaControllerBase.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/Attributes.h"
#include "framework/assets/ResMgr.h"
#include "tables/CardTables.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

template <class Setter>
void ReadSetters(Attributes& attributes, std::string_view tag, CardEffectContainer::Setters& setters) {
    attributes.Each(tag, [&](Attributes& element) {
        const auto setter = std::make_shared<Setter>();
        setter->Load(element);
        // All kinds share one list, so only the concrete type made here still tells an attack
        // effect from a hit or skill effect.
        setters.push_back(setter);
    });
}

}  // namespace

DUSK_COMPONENT(CardEffectContainer);

void CardEffectsSetter::Load(Attributes& attributes) {
    attributes.Require("effect", mEffect);
    attributes("anchor", anchor);
    // Without the attribute the time from the subclass's constructor stands: a `<behit>` effect
    // lasts 2 seconds.
    attributes("time", mLastTime);
}

// Static and with its arguments by value, so the running routine owns its template and never
// reaches back into the setter.
Routine CardEffectsSetter::Show(std::shared_ptr<Template> effect, EffectAnchor at, float seconds, Ref<Node> root) {
    const Ref<CharaControllerBase> view = root->GetComponent<CharaControllerBase>();
    if (!effect || !view) co_return;

    const Ref<Node> shown = effect->Instantiate();
    shown->SetPosition(view->GetPostionByEffectAnchor(at));
    co_await Seconds(seconds);
    // The node may have been destroyed by others during the wait.
    if (shown) shown->Destroy();
}

void CardEffectContainer::Load(Attributes& attributes) {
    ReadSetters<AttackEffectSetter>(attributes, "attack", Effects);
    ReadSetters<BeHitCardEffectsSetter>(attributes, "behit", Effects);
    ReadSetters<UseSkillCardEffectsSetter>(attributes, "skill", Effects);
}

CardEffectContainer::Setters Util::GetCardEffect(int cardID) {
    const CardInfoTable::Line* line = Table<CardInfoTable>().Find(cardID);
    if (!line) return {};

    // A card 1203 with `MasterEffect` 1100 uses the effects named "1100"; with 0 it uses "1203".
    const std::string name = std::to_string(line->MasterEffect != 0 ? line->MasterEffect : cardID);
    const std::string package = PackageName("cardeffect_", name);
    if (!Service<Assets>().HasPackage(package)) return {};
    const auto asset = ResMgr::Instance().LoadAsset<Template>(package, name);
    if (!asset) return {};

    const Ref<Node> holder = asset->InstantiateInactive();
    // The container is still read after this call, so the code relies on the node staying readable
    // until the function is done.
    holder->Destroy();
    const Ref<CardEffectContainer> container = holder->GetComponent<CardEffectContainer>();
    return container ? container->Effects : CardEffectContainer::Setters{};
}

}  // namespace dusk
