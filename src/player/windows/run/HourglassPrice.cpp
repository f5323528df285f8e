/*
 * Prices a repeated battle in hourglasses, shows the balance against that price and takes the
 * payment, with GamePlayer holding the balance throughout.
 */
#include "player/windows/run/HourglassPrice.h"

#include "player/state/GamePlayer.h"
#include "player/windows/services/RechargeShopUICtrl.h"
#include "tables/ConstantTable.h"
#include "tables/TableData.h"

namespace dusk {

int RebattleCost() {
    return GamePlayer::Instance().IsPractice() ? 0 : Table<ConstantTable>().GetParam(ConstantTable::RebattleCost);
}

std::string HourglassesAgainst(int price) {
    const int held = GamePlayer::Instance().Hourglass;
    return held < price ? fmt::format("<color=#EF3C00>{}</color>", held) : std::to_string(held);
}

bool PayHourglassesOrShop(int price) {
    GamePlayer& player = GamePlayer::Instance();
    // A balance equal to the price is enough: 3 held against 3 pays and leaves 0. The caller must
    // save afterwards.
    if (player.Hourglass.Value() < price) {
        BaseUI::ShowPage<RechargeShopUICtrl>();
        return false;
    }
    player.AddHourglass(-price);
    return true;
}

}  // namespace dusk
