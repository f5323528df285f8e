/*
 * Shows a fighter's block and picks the animation by comparing each value with the one last shown.
 * Refresh writes the number and shrinks it back from triple size; a start from zero also runs
 * Appear, and a fall to zero ends in Break. Bind must come first, as it finds the widgets and
 * starts the count at zero.
 */
#include "battle/view/hud/BlockDisplay.h"

namespace dusk {

void BlockDisplay::Bind(const Binder& bind, const std::string& side, const std::string& Side) {
    bind(mText, side + "BlockVal");
    bind(mIcon, "Img" + Side + "Block");
    bind(mFrame, "Img" + Side + "BlockFrame");
    bind(mBackground, "ImgBlockBg");
    bind(mBreakEffect, "Obj" + Side + "BlockBreakEffect");
    bind(mShowEffect, "Obj" + Side + "BlockShowEffect");
    mBreakEffect->SetActive(false);
    mShowEffect->SetActive(false);
    mShown = 0;
}

void BlockDisplay::Refresh(int val) {
    const int old = std::exchange(mShown, val);
    // An unchanged value animates nothing. Zero on zero still hides the area, which matters at
    // set-up: Bind leaves mShown at 0, so a fighter without block starts with no shield.
    if (old == val) {
        if (val == 0) Area()->SetActive(false);
        return;
    }

    const Ref<Node> number = mText->GetNode();
    mText->SetText(std::to_string(val));
    mText->color = Color().WithAlpha(mText->color.a);
    KillTweens(number);
    number->SetScale(3);
    if (old == 0) Appear();
    if (val > old) {
        number->ScaleTo(1, 0.2f);
    } else if (val != 0) {
        mText->color = Color::Rgb(0xD63C00);
        number->ScaleTo(1, 0.2f).SetEase(Ease::InQuad).OnComplete([text = mText] { text->color = Color(); });
    } else {
        Break();
    }
}

void BlockDisplay::Appear() {
    const std::array<Ref<Graphic>, 3> parts{mText, mIcon, mFrame};
    for (const Ref<Graphic>& part : parts) {
        KillTweens(part);
        part->SetAlpha(part.Get() == mFrame.Get() ? 0 : 0.5f);
        part->SetActive(false);
    }
    mBackground->FadeTo(1, 0.5f);
    mBreakEffect->SetActive(false);
    mShowEffect->SetActive(false);
    Area()->SetActive(true);
    mShowEffect->SetActive(true);

    DelayedCall(mIcon, 0.3f, [parts] {
        for (const Ref<Graphic>& part : parts) {
            part->SetActive(true);
            part->FadeTo(1, 0.2f);
        }
    });
}

void BlockDisplay::Break() {
    mIcon->SetActive(false);
    mText->SetActive(false);
    mBreakEffect->SetActive(true);
    mFrame->FadeTo(0, 0.2f);
    mBackground->FadeTo(0, 0.2f);
    // Appear's call may still be waiting to switch the parts back on. It has to be stopped before
    // the next line, because the new call belongs to the same icon.
    KillTweens(mIcon);
    DelayedCall(mIcon, 1, [area = Area()] { area->SetActive(false); });
}

}  // namespace dusk
