#pragma once

#include "battle/view/faces/FaceTips.h"

namespace dusk {

class Image;
class Text;

/// The one artifact face, 300 x 400. It redraws late in the frame, so its id and text may be set in any order.
class ArtifactTemplate : public ViewBehaviour {
public:
    static Ref<ArtifactTemplate> Create(const Ref<Node>& parent);

    int ArtifactID() const { return mArtifactID; }
    /// An id that is not positive leaves the face as it is.
    void SetArtifactID(int id);
    void RefreshUI() { SetDirty(); }
    /// The glow goes out whenever the face is enabled.
    void Glow(bool show, float duration = 0.5f);

    // The tip pop-up.
    void ShowBuffDesc() { mTips->Show(mTipsKey); }
    void HideBuffDesc() { mTips->Hide(); }
    void SetBuffDescParentScale(float scale) { mTips->Popup()->SetScale(scale); }

    /// The localised description that the next redraw prints.
    std::string ArtifactDesc;

private:
    void Bind(Binder& bind) override;
    void OnEnable() override { Glow(false, 0); }
    void FillView() override;

    Ref<Image> mImgLevel, mImgIcon, mGlowImg;
    Ref<Text> mTxtName, mTxtArtifactDesc;
    Ref<FaceTips> mTips;
    int mArtifactID = 0;
    std::string mTipsKey;
};

}  // namespace dusk
