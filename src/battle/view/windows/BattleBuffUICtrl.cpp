/*
 * Fills a popup with one row per visible buffer of the chosen fighter and docks it at that
 * fighter's side of the screen. `Active` builds the list first, then places the window and fades
 * it in. Rows are cloned from a template and stretch to fit their description.
 */
#include "battle/view/windows/BattleBuffUICtrl.h"

#include "battle/rules/BufferData.h"
#include "battle/rules/GameController.h"
#include "battle/rules/PlayerData.h"
#include "framework/core/Localize.h"
#include "framework/widgets/Pictures.h"
#include "framework/windows/NodeUtil.h"

namespace dusk {

void BattleBuffUICtrl::Bind(Binder& bind) {
    bind(mTrsfParent, "ListBuff");
    bind(mCloneItem, "BuffItem");
    bind(mRectRoot, "Root");
    bind(mNoBuffers, "i#battle_no_buffers");
    bind(mTxtTitle, "TxtTitle");
    bind.Click("BtnBgClose", {this, &BattleBuffUICtrl::Close});
    bind.Click("BtnClose", {this, &BattleBuffUICtrl::Close});
}

Routine BattleBuffUICtrl::Active(Any data) {
    // Without a parameter the hero's buffers are shown.
    const Param side = data.Or(Param::Teammate);
    const bool hero = side == Param::Teammate;
    FillList(side);
    mTxtTitle->SetText(Localize(hero ? "Localization_43" : "Localization_44"));
    // Anchored to the left edge for the hero and to the right edge otherwise. The offset points
    // inwards: +400 from the left, -400 from the right.
    const Vec2 edge(hero ? 0 : 1, 0.5f);
    mRectRoot->SetAnchors(edge, edge);
    mRectRoot->SetAnchoredPosition({hero ? Margin : -Margin, 0});

    const Ref<CanvasGroup> root = GetComponent<CanvasGroup>();
    root->alpha = 0;
    mTrsfParent->alpha = 0;
    // The frame comes first and the list after it: 0.1 s of waiting, then two fades of 0.15 s, 0.4
    // s in all. Both alphas must be 0 before this starts.
    Sequence(Showing()).AppendInterval(0.1f).Append(root->FadeTo(1, 0.15f)).Append(mTrsfParent->FadeTo(1, 0.15f));
    co_return;
}

Routine BattleBuffUICtrl::UnActive() { co_await GetComponent<CanvasGroup>()->FadeTo(0, 0.5f); }

void BattleBuffUICtrl::FillList(Param side) {
    // Rows of an earlier opening go first. The template must therefore not sit under this node, or
    // it would be destroyed with them.
    mTrsfParent->GetNode()->DestroyChildren();
    mNoBuffers->SetActive(true);
    for (const auto& buffer : CurrentBattle()->GetPlayerByType(side).bufferList) {
        // Buffers without an icon flag or with no stacks are skipped. The "no buffers" note is
        // hidden by the first row that passes, so a fighter with hidden buffers alone still gets
        // the note.
        if (buffer->configRef.showIcon != 1 || buffer->num == 0) continue;

        const Ref<BuffItem> row = ComUtil::CloneTransform(mCloneItem, mTrsfParent->GetNode())->AddComponent<BuffItem>();
        row->InitUI(buffer->configRef, buffer->num);
        row->SetActive(true);
        mNoBuffers->SetActive(false);
    }
}

void BattleBuffUICtrl::BuffItem::Bind(Binder& bind) {
    bind(mImgBuffIcon, "ImgBuffIcon");
    bind(mImgBuffNameBg, "ImgBuffNameBg");
    bind(mTxtBuffName, "TxtBuffName");
    bind(mTxtBuffDesc, "TxtBuffDesc");
    bind(mTrsfLine, "line");
}

void BattleBuffUICtrl::BuffItem::InitUI(const BuffInfoTable::Line& line, int stacks) {
    UtilExtension::SetSprite(mImgBuffNameBg, line.type == 2   ? "tips_name_bg"
                                             : line.type == 3 ? "tips_buff_name_bg_1"
                                                              : "tips_buff_name_bg");
    // Without an icon name the row keeps the picture of its template.
    if (!line.icon.empty()) UtilExtension::SetSprite(mImgBuffIcon, line.icon);
    mTxtBuffName->SetText(fmt::format("{} * {}", Localize(line.name), stacks));
    mTxtBuffName->GetNode()->Parent()->SetWidth(mTxtBuffName->PreferredWidth());
    mTxtBuffDesc->SetText(Localize(line.desc, stacks));

    // Measured after the text is set, as the height depends on it. The line moves down and the row
    // grows by the same amount: with a text 80 high, a row of 60 becomes 140 and a line at -60
    // goes to -140.
    const float grown = mTxtBuffDesc->PreferredHeight();
    mTrsfLine->SetAnchoredPosition(mTrsfLine->AnchoredPosition() - Vec2(0, grown));
    GetNode()->SetHeight(GetNode()->Size().y + grown);
}

}  // namespace dusk
