/*
 * Queues the artifacts that fire and shows their icons half a second apart. The first id in the
 * queue starts a routine, which works through the list and ends when it is empty. Icon nodes come
 * from a pool and go back to it when their fade completes, so several can be visible at once.
 */
#include "battle/view/effects/ArtifactTriggerMgr.h"

#include "battle/view/BattleStage.h"
#include "engine/anim/TweenAnimation.h"
#include "framework/widgets/Pictures.h"
#include "framework/windows/NodeUtil.h"
#include "tables/Extend/ArtifactTable.Extend.h"
#include "tables/TableData.h"

namespace dusk {

DUSK_COMPONENT(ArtifactTriggerMgr);

void ArtifactTriggerMgr::TriggerArtifact(int artifactID) {
    const ArtifactTable::Line* line = Table<ArtifactTable>().GetLineByID(artifactID);
    if (!line || !line->IsFloat) return;
    mListShow.push_back(artifactID);
    // The id on show stays in the list for its half second, so a size of 1 means that no routine
    // is running. If 7 and 9 fire together, 7 starts the routine and 9 only waits its turn; a
    // second routine would pop ids twice.
    if (mListShow.size() == 1) StartRoutine(ShowAll());
}

Routine ArtifactTriggerMgr::ShowAll() {
    while (!mListShow.empty()) {
        Show(mListShow.front());
        co_await Seconds(0.5f);
        mListShow.pop_front();
    }
}

void ArtifactTriggerMgr::Show(int artifactID) {
    // Not checked for null, because `TriggerArtifact` lets only ids with a line into the list.
    const std::string& image = Table<ArtifactTable>().GetLineByID(artifactID)->Image;
    // An artifact without an image shows nothing but still takes up its half second in the queue.
    if (image.empty()) return;

    if (mQueArtifact.empty()) mQueArtifact.push_back(MakeItem());
    const Ref<Node> item = mQueArtifact.front();
    mQueArtifact.pop_front();
    item->SetLocalPosition({0, 75});
    item->SetAsFirstSibling();
    UtilExtension::SetSpriteItem(item->Find("ImgIcon")->GetComponent<Image>(), image);
    item->SetActive(true);
}

Ref<Node> ArtifactTriggerMgr::MakeItem() {
    const Ref<Node> holder = GetNode()->Find("TrsfParent");
    holder->SetPosition(
        BattleStage::Current()->GetPlayerPosition(BattleStage::Side::Teammate, CardEffectsSetter::EffectAnchor::Head));
    const Ref<Node> item = ComUtil::CloneTransform(GetNode()->FindChild("ArtifacTriggerItem"), holder);
    for (const Ref<TweenAnimation>& fade : TweenAnimation::ById(*item, "fade_tween")) {
        // Bound once, when the item is made, and so serves every later use of the same node.
        fade->onComplete += {this, [this, item] {
                                 item->SetActive(false);
                                 mQueArtifact.push_back(item);
                             }};
    }
    return item;
}

}  // namespace dusk
