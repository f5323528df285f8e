#pragma once

#include <memory>

namespace dusk {

class BufferData;
class PlayerData;

/// How the numbers and widgets of the battle window are changed.
class IPropertyUIChange {
public:
    virtual ~IPropertyUIChange() = default;

    virtual void ClearPlayerBlock(int val) = 0;
    virtual void ClearEnemyBlock(int val) = 0;
    virtual void SetPlayerBlock(int val) = 0;
    virtual void SetEnemyBlock(int val) = 0;
    virtual void PlayerRefreshBuffer(const std::shared_ptr<BufferData>& buffer) = 0;
    virtual void EnemyRefreshBuffer(const std::shared_ptr<BufferData>& buffer) = 0;
    /// Hides the hero's or the monster's buffers over `seconds` as it falls, or shows them again as it rises.
    virtual void ShowFallen(bool isHero, bool fallen, float seconds) = 0;
    virtual void UpdateNowHP(const PlayerData& source, int val) = 0;
    virtual void UpdateMaxHP(const PlayerData& source, int val) = 0;
    virtual void UpdateNowSP(const PlayerData& source, int val) = 0;
    virtual void UpdateMaxSP(const PlayerData& source, int val) = 0;
    virtual void EnableEndRoundBtn(const PlayerData& player) = 0;
    virtual void ShowBoardInfo(const PlayerData& player, int roundIndex) = 0;
    virtual void RefreshCardUI() = 0;
};

}  // namespace dusk
