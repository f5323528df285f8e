#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class CanvasGroup;
class Text;

/// Presents what is gained outside a run. Each award is granted and saved at the moment it is shown, unless its opener
/// has paid it already.
class AwardTarotUICtrl : public BaseUI {
public:
    enum class AwardType { TarotCard, Crystal, Hourglass, RedeemCode };
    struct AwardTarotData {
        AwardType awardType = AwardType::TarotCard;
        /// A card id, or an amount.
        int content = 0;
        /// The opener granted and saved it already, so it is only shown.
        bool paid = false;
    };
    using Param = std::vector<AwardTarotData>;

    AwardTarotUICtrl();

    /// Opens the window with one award.
    static void Award(AwardType type, int content, OnClosed<AwardTarotUICtrl> onClosed = {});
    /// Opens it with an award that the caller has granted and saved.
    static void ShowPaid(AwardType type, int content);

private:
    class TarotItem;

    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void OnStart() override;
    void Reveal();
    Routine ShowAwards(Param awards);
    void Present(const AwardTarotData& award);

    Ref<Text> mTxtTitle, mTxtCrystalNum, mTxtHourglassNum, mTxtDrawing;
    Ref<Node> mImgCrystal, mImgHourglass, mObjAwardEffect;
    Ref<TarotItem> mTarotItem;
    Ref<CanvasGroup> mCGRoot;
    /// Says what the effect is about until the award shows.
    Ref<CanvasGroup> mCGDrawing;
    Param mAwardList;
};

}  // namespace dusk
