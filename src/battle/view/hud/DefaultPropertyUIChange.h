/*
 * Declares the forwarder, which has no fields of its own and so carries nothing over from one
 * battle window to the next.
 */
#pragma once

#include "battle/view/hud/IPropertyUIChange.h"

namespace dusk {

/// Forwards each change to the battle window, if that is open.
class DefaultPropertyUIChange : public IPropertyUIChange {
public:
    // `val` is the number to show from now on, not an amount to take away.
    void ClearPlayerBlock(int val) override;
    void ClearEnemyBlock(int val) override;
    void SetPlayerBlock(int val) override;
    void SetEnemyBlock(int val) override;
    // The buffer's stacks must be up to date before the call, since they decide whether its icon
    // is added, rewritten or removed.
    void PlayerRefreshBuffer(const std::shared_ptr<BufferData>& buffer) override;
    void EnemyRefreshBuffer(const std::shared_ptr<BufferData>& buffer) override;
    void ShowFallen(bool isHero, bool fallen, float seconds) override;
    void UpdateNowHP(const PlayerData& source, int val) override;
    void UpdateMaxHP(const PlayerData& source, int val) override;
    void UpdateNowSP(const PlayerData& source, int val) override;
    void UpdateMaxSP(const PlayerData& source, int val) override;
    void EnableEndRoundBtn(const PlayerData& player) override;
    void ShowBoardInfo(const PlayerData& player, int roundIndex) override;
    void RefreshCardUI() override;
};

}  // namespace dusk
