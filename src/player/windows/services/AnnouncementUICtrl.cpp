#include "player/windows/services/AnnouncementUICtrl.h"

#include "engine/render/Texture.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/windows/NodeUtil.h"
#include "framework/windows/ViewBehaviour.h"
#include "player/windows/services/AnnouncementDetailUICtrl.h"

namespace dusk {
namespace {

class ADItem : public ViewBehaviour {
public:
    void RefreshData(const Mail& mail) {
        mTxtTitle->SetText(mail.title);
        mTxtDesc->SetText(mail.content);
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
