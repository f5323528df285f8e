/*
 * Draws an artifact's face from its table line. SetArtifactID only stores the id and marks the
 * face dirty; FillView draws later, from the id and description held at that moment, so a
 * description changed after a redraw needs RefreshUI to appear.
 */
#include "battle/view/faces/ArtifactTemplate.h"

#include "battle/rules/CardUtil.h"
#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/assets/ResMgr.h"
#include "framework/core/Localize.h"
#include "framework/widgets/Pictures.h"
#include "tables/Extend/ArtifactTable.Extend.h"
#include "tables/LineSearch.h"
#include "tables/TableData.h"

namespace dusk {

DUSK_COMPONENT(ArtifactTemplate);

Ref<ArtifactTemplate> ArtifactTemplate::Create(const Ref<Node>& parent) {
    return ResMgr::Instance().InstantiateUI("ArtifactItemTemplate", parent)->GetOrAddComponent<ArtifactTemplate>();
}

void ArtifactTemplate::Bind(Binder& bind) {
    bind(mImgLevel, "ImgLevel");
    bind(mImgIcon, "ImgIcon");
    bind(mGlowImg, "glow");
    bind(mTxtName, "TxtName");
    bind(mTxtArtifactDesc, "TxtArtifactDesc");
    bind(mTips, "FaceTips");
}

void ArtifactTemplate::SetArtifactID(int id) {
    mArtifactID = id;
    // An id of zero or less is stored too, but asks for no redraw, and FillView returns early on
    // it.
    if (id > 0) SetDirty();
}

void ArtifactTemplate::Glow(bool show, float duration) {
    show ? mGlowImg->CrossFadeColor(CardUtil::GetCardGlowColor(4), duration) : mGlowImg->CrossFadeAlpha(0, duration);
}

void ArtifactTemplate::FillView() {
    if (mArtifactID <= 0) return;
    const ArtifactTable::Line* line = Table<ArtifactTable>().GetLineByID(mArtifactID);
    mTipsKey = line ? line->TipsDesc : "";
    // Printed before the line is checked, so an id without a line still gets its description,
    // while name, icon and level picture stay as they were.
    mTxtArtifactDesc->SetText(ArtifactDesc);
    if (!line) {
        // Each slot that shows a stored artifact that is gone redraws it; the first time says it.
        if (FirstMiss<ArtifactTemplate>(mArtifactID)) Log::Error("神器更新失败  神器ID：{}", mArtifactID);
        return;
    }

    static constexpr std::array kNameColors{Color::Rgb(0x0FB02A), Color::Rgb(0x56EAF7), Color::Rgb(0x9D2CC3)};
    // Level 1 takes entry 0 and level 3 entry 2; a level outside 1 to 3 would index past the
    // array, so the name keeps its colour.
    if (line->Level >= 1 && line->Level <= std::ssize(kNameColors)) mTxtName->color = kNameColors[line->Level - 1];
    // The purple is too dark for an ink outline.
    mTxtName->SetOutline(Color::Rgb(line->Level == 3 ? 0xFAF0FF : 0x120E16), 2.5f);
    mTxtName->SetText(Localize(line->Name));
    UtilExtension::SetSpriteItem(mImgIcon, line->Icon);
    UtilExtension::SetSprite(mImgLevel, fmt::format("Artifact_Level{}", line->Level));
}

}  // namespace dusk
