#include "player/windows/services/AnnouncementUICtrl.h"

#include "engine/render/Texture.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/core/Localize.h"
#include "framework/windows/NodeUtil.h"
#include "framework/windows/ViewBehaviour.h"
#include "player/windows/services/AnnouncementDetailUICtrl.h"

#include <algorithm>
#include <bit>

namespace dusk {
namespace {

/// The mail's first words on one line, cut where they run past its box: after a word where there are spaces.
/// Tags and line breaks are dropped.
void ShowExcerpt(Text& text, const std::string& content) {
    text.SetText(content);
    std::u32string words = text.Characters();
    std::ranges::replace(words, U'\n', U' ');
    text.SetRichText(false);
    text.SetWrap(false);
    const std::string cut = Localize("mail_excerpt_cut");
    const float room = text.GetNode()->Size().x;
    const auto fits = [&](std::size_t count) {
        text.SetText(EncodeUtf8(words.substr(0, count)) + (count < words.size() ? cut : ""));
        return text.PreferredWidth() <= room;
    };
    if (fits(words.size())) return;
    std::size_t shown = 0;
    for (std::size_t step = std::bit_ceil(words.size()); step > 0; step /= 2)
        if (shown + step < words.size() && fits(shown + step)) shown += step;
    const std::size_t space = words.find_last_of(U' ', shown);
    fits(space != std::u32string::npos && space > 0 ? space : shown);
}

class ADItem : public ViewBehaviour {
public:
    void RefreshData(const Mail& mail) {
        mTxtTitle->SetText(mail.title);
        ShowExcerpt(*mTxtDesc, mail.content);
        mObjHadRead->SetActive(mail.state == "0");
        mImgReward->SetActive(mail.hasReward);
        if (const TexturePtr picture = Texture::Decode(mail.picture)) mImgRes->SetSprite(Sprite::FromTexture(picture));
        GetComponent<Button>()->onClick += {this, [mail] { BaseUI::ShowPage<AnnouncementDetailUICtrl>(mail); }};
    }

private:
    void Bind(Binder& bind) override {
        bind(mTxtTitle, "TxtTitle");
        bind(mTxtDesc, "TxtDesc");
        bind(mObjHadRead, "ObjHadRead");
        bind(mImgReward, "ImgReward");
        bind(mImgRes, "ImgRes");
    }

    Ref<Text> mTxtTitle;
    Ref<Text> mTxtDesc;
    Ref<Node> mObjHadRead;
    Ref<Node> mImgReward;
    Ref<Image> mImgRes;
};

}  // namespace

AnnouncementUICtrl::AnnouncementUICtrl() : BaseUI(WindowDef::AnnouncementUI, PanelType::PanelPopUp) {
    mEnterAnimation = TransitionType::Fade;
    mBackgroundType = BackgroundType::Blur;
}

void AnnouncementUICtrl::Bind(Binder& bind) {
    bind(mTrsfADItem, "TrsfADItem");
    bind(mGrid, "Grid");
    bind.Click("BtnClose", {this, &BaseUI::Close});
}

Routine AnnouncementUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    mGrid->DestroyChildren();
    const auto mails = ValidateUIData<MailList>(data);
    for (const Mail& mail : *mails) {
        const Ref<Node> row = ComUtil::CloneTransform(mTrsfADItem, mGrid);
        row->AddComponent<ADItem>()->RefreshData(mail);
        row->SetActive(true);
    }
}

}  // namespace dusk
