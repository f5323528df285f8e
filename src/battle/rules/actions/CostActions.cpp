/*
 * Pays for cards, changes what they cost and gives SP. A cost row answers both the face and the
 * payment through CostSP(), and Pay takes the SP and leaves the amount in the container for later
 * rows. FixCostBase hangs its changes on the cards themselves, where Fixed() finds them the next
 * time a cost is calculated. EndRound removes those that last only for the turn.
 */
#include "battle/rules/actions/ActionRegistry.h"

namespace dusk {

namespace {

/// A card's cost row, which both pays and answers the face.
class CostBase : public AtomAction, public ICostParam {
public:
    const ICostParam* CostParam() const final { return this; }

protected:
    // Asks with true, so the payment includes the changes hung on the card and not just its base
    // cost.
    void Run(WanderContainer& container) override { Pay(container, CostSP(true)); }

    void Pay(WanderContainer& container, int amount) {
        mSource->SetNowSp(std::max(0, mSource->NowSp() - amount));
        // The sum since the turn began. LoseHp multiplies by it for its kind 3, and StartRound
        // sets it back to 0.
        mSource->RuntimeProperty.RoundEnergCost += amount;
        Queue().UpdatePlayerSP(*mSource, mSource->NowSp());
        container.CostSP = amount;
    }

    int Fixed(int cost) const {
        if (!MHoldData) return cost;
        // Applied in the order they were added, each to the result of the one before, so the order
        // can change the outcome.
        for (const CostSPAbilityFixer& fixer : MHoldData->AbilityFixers) cost = fixer.GetFixedParam(cost);
        return cost;
    }
};

struct CostMPAction final : CostBase {
    // False gives the bare p1 of the row, without any change hung on the card.
    int CostSP(bool calculate) const override { return calculate ? Fixed(p1) : p1; }
};

struct CostAllSPAction final : CostBase {
    // A mark for "all" and not an amount. Run therefore has to be overridden: Pay with -1 would
    // raise the SP by one. Changes hung on the card play no part in this cost.
    int CostSP(bool) const override { return -1; }
    void Run(WanderContainer& container) override { Pay(container, mSource->NowSp()); }
};

struct CostMinusByUsedTimesAction final : CostBase {
    // The floor of 0 applies before the card's changes do. With p1 = 5 and p2 = 2 the cost is 1
    // after two uses and 0 after three.
    int CostSP(bool calculate) const override { return calculate ? Fixed(std::max(0, p1 - p2 * UsedTimes())) : p1; }
};

/// Changes the cost of p3 cards of type p2 in the pile p1 (0 all, 1 hand, 2 draw, 3 discard). p4 is how long the change
/// lasts, p5 its function and p6 its parameter.
class FixCostBase : public AtomAction {
protected:
    template <class Eligible>
    void Fix(const PlayerData& owner, Eligible eligible) {
        using enum CardCountry;
        std::vector<CardPtr> candidates = OfType(owner.CardsIn({Unused, InHand, Used}), p2);
        std::erase_if(candidates, [&](const CardPtr& card) {
            // Only three piles were gathered, so what is neither in the hand nor in the draw pile
            // is in the discard pile.
            const int pile = card->State() == InHand ? 1 : card->State() == Unused ? 2 : 3;
            return (p1 != 0 && p1 != pile) || !eligible(card->GetFunctionsByType(FunctionType::Cost));
        });
        // Added behind the changes a card already has, so they build on each other. The fields are
        // function, parameter and duration, which is not the order of the row.
        for (const CardPtr& card : PickRandom(std::move(candidates), p3)) card->AbilityFixers.push_back({p5, p6, p4});
        Queue().RefreshCardUI();
    }
};

/// Passes over the cards that are free or take all SP.
struct FixCardCostAction final : FixCostBase {
    void Run(WanderContainer&) override {
        Fix(*mSource, [](const std::vector<ApplyData>& rows) {
            return std::ranges::none_of(rows, [](const ApplyData& row) {
                return row.id() == CardActionEnum::CostAllSP || (row.id() == CardActionEnum::CostMP && row.param1 == 0);
            });
        });
    }
};

struct FixOtherCardCostAction final : FixCostBase {
    void Run(WanderContainer&) override {
        // Works on the target's cards and wants a cost row of one of these two kinds, so a card
        // without any cost row is left out.
        Fix(*mTarget, [](const std::vector<ApplyData>& rows) {
            return std::ranges::any_of(rows, [](const ApplyData& row) {
                return row.id() == CardActionEnum::CostMP || row.id() == CardActionEnum::CostMinusByUsedTimes;
            });
        });
    }
};

/// Gives p2 SP; p1 must be 1.
struct GetSpAction final : AtomAction {
    void Run(WanderContainer&) override {
        if (p1 != 1) return;
        // No maximum is applied at this point; StartRound brings the SP back to MaxSp().
        mSource->SetNowSp(mSource->NowSp() + p2);
        Queue().UpdatePlayerSP(*mSource, mSource->NowSp());
        // The format writes the sign, as in +2 or -1. Zero is taken apart so that it reads 0 and
        // not +0.
        Queue().FlyText(*mSource, [this] { return p2 == 0 ? "0" : fmt::format("{:+}", p2); }, TextType::HuiNengLiang);
    }
};

struct AddSPByBufferAction final : AtomAction {
    // The 1 is the kind that GetSp insists on. Three stacks at p1 = 2 give 6 SP.
    void Run(WanderContainer&) override { Then(CardActionEnum::GetSp, {1, StackNumber() * p1}); }
};

}  // namespace

// The two filters above compare rows with the ids of the cost actions, so a new kind of cost has
// to be weighed there too.
void AddCostActions(ActionRegistry& registry) {
    registry.Add<CostMPAction>(CardActionEnum::CostMP);
    registry.Add<CostAllSPAction>(CardActionEnum::CostAllSP);
    registry.Add<CostMinusByUsedTimesAction>(CardActionEnum::CostMinusByUsedTimes);
    registry.Add<FixCardCostAction>(CardActionEnum::FixCardCost);
    registry.Add<FixOtherCardCostAction>(CardActionEnum::FixOtherCardCost);
    registry.Add<GetSpAction>(CardActionEnum::GetSp);
    registry.Add<AddSPByBufferAction>(CardActionEnum::AddSPByBuffer);
}

}  // namespace dusk
