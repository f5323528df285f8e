/*
 * Passes changes of a fighter's health and energy on to the matching bars of `BattleUICtrl`.
 * Callers hold the interface and need not know which side they report on: one implementation
 * forwards to the `My` setters, the other to the `Enemy` setters. No value is kept or checked on
 * the way.
 */
#pragma once

#include "battle/view/hud/BattleUICtrl.h"

namespace dusk {

/// The bars of one fighter in the battle window.
class IPlayerUIChange {
public:
    virtual ~IPlayerUIChange() = default;

    virtual void UpdateHP(int val) = 0;
    virtual void UpdateMaxHP(int val) = 0;
    virtual void UpdateSP(int val) = 0;
    virtual void UpdateMaxSP(int val) = 0;
};

/// The hero's.
class DownPlayerUICtroller : public IPlayerUIChange {
public:
    explicit DownPlayerUICtroller(BattleUICtrl& ctrl) : mCtrl(ctrl) {}

    void UpdateHP(int val) override { mCtrl.ChangeMyNowHp(val); }
    void UpdateMaxHP(int val) override { mCtrl.ChangeMyMaxHp(val); }
    void UpdateSP(int val) override { mCtrl.ChangeMyNowEnergy(val); }
    void UpdateMaxSP(int val) override { mCtrl.ChangeMyMaxEnergy(val); }

private:
    // Not owned: the window must outlive this object.
    BattleUICtrl& mCtrl;
};

/// The monster's, whose energy is not shown.
class UpPlayerUICtroller : public IPlayerUIChange {
public:
    explicit UpPlayerUICtroller(BattleUICtrl& ctrl) : mCtrl(ctrl) {}

    void UpdateHP(int val) override { mCtrl.ChangeEnemyNowHp(val); }
    void UpdateMaxHP(int val) override { mCtrl.ChangeEnemyMaxHp(val); }
    // Empty, not absent, so that callers can report energy for either side alike.
    void UpdateSP(int) override {}
    void UpdateMaxSP(int) override {}

private:
    BattleUICtrl& mCtrl;
};

}  // namespace dusk
