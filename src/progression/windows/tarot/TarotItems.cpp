/*
 * Gives the tarot windows their two shared steps: getting enough item nodes under a parent, and
 * filling one with a card.
 */
#include "progression/windows/tarot/TarotItems.h"

#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "framework/widgets/Pictures.h"
#include "framework/windows/NodeUtil.h"
#include "tables/TableData.h"

namespace dusk {

std::vector<Ref<Node>> ShowItems(const Ref<Node>& original, const Ref<Node>& parent, std::size_t count) {
    std::vector<Ref<Node>> items = parent->Children();
    while (items.size() < count) items.push_back(ComUtil::CloneTransform(original, parent));
    // Surplus items are hidden and reused later, so callers must refill what they get. With five
    // children and a count of two, three are hidden here, before the resize drops them from the
    // list.
    for (std::size_t i = 0; i < items.size(); ++i) items[i]->SetActive(i < count);
    items.resize(count);
    return items;
}

TarotLines ShowTarot(const Node& item, int cardID) {
    const TarotLines lines{Table<TarotGrowthTable>().GetLineByCardID(cardID, TarotRole::RoleA),
                           Table<CardInfoTable>().GetLineByID(cardID)};
    if (!lines.tarot) {
        Log::Error("从【塔罗牌成长获取表】里找不到相应卡牌：tarotID = {}", cardID);
    } else if (!lines.card) {
        Log::Error("从【新通用卡牌表】里找不到相应卡牌：tarotID = {}", cardID);
    } else {
        // Written only once both rows are known, so an item is never half filled.
        item.Find("TxtTarotLv")->GetComponent<Text>()->SetText(lines.tarot->RomanID);
        UtilExtension::SetRawImage(item.Find("ImgTarot")->GetComponent<RawImage>(), lines.card->imageRes + "_little");
    }
    return lines;
}

}  // namespace dusk
