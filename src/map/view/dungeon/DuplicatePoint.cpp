/*
 * Draws one slot of a dungeon's map, either as a point or as an exit, and turns a tap on it into a
 * message. RefreshPoint comes first: it binds the nodes once, clears the slot and draws its kind.
 * SetDuplicateEndPointUI, SetOtherEndPoint and RefreshLv3StartPoint then change that picture, so
 * they have to follow it. The slot's state goes through SetLook, which sets colour, challenged
 * mark and button together. A tap locks the button at once, but its message leaves only after the
 * mark has faded in.
 */
#include "map/view/dungeon/DuplicatePoint.h"

#include "framework/audio/SoundManager.h"
#include "framework/core/Localize.h"
#include "framework/core/UIMsgMgr.h"
#include "framework/widgets/Pictures.h"
#include "framework/windows/Binder.h"
#include "map/model/MapController.h"
#include "map/model/MapLayout.h"
#include "map/view/PointLook.h"
#include "player/state/GamePlayer.h"
#include "tables/MonsterTables.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

constexpr float kPressSeconds = 0.1f;

bool IsJudgment() { return GamePlayer::Instance().GameLevel() == MapLayout::JudgmentLevel; }

/// The language key and colour of a difficulty.
std::pair<const char*, Color> Difficulty(int pointLv) {
    switch (pointLv) {
        case 1: return {"Simpleness_01", Color::Rgb(0x8CCB39)};
        case 2: return {"Difficulty_02", Color::Rgb(0x006CB7)};
        case 3: return {"Nightmare_03", Color::Rgb(0x5D2AC0)};
        // Any level outside 1 to 3 lands here, so 0 reads the same as 4.
        default: return {"Infernal_04", Color::Rgb(0xEF3C00)};
    }
}

/// Whether the point is a strong monster that the layout has put into the dungeon.
bool IsFixedElite(const MapPointData& point) {
    const auto& event = point.DuplicateEventInfo;
    // The event info is optional, and its type is read only once it is known to exist.
    if (!event || event->EventTypeID <= 0 || static_cast<EventEnum>(event->EventType) != EventEnum::Monster) {
        return false;
    }
    // The monster is looked up by the event and the point's own level. Type 2 counts as strong,
    // type 1 does not, and neither does a missing line.
    const auto* monster = Table<MonsterEventTable>().GetLineByIDAndPointLv(point.EventID, point.PointLv);
    return monster && monster->MonsterType > 1;
}

float IconHeight(const std::string& iconName) {
    if (PointLook::IsCampIcon(iconName)) return 0;
    // Matches a part of the name, so icons with something before or after it get the same offset.
    return iconName.find("event_zongjuan") != std::string::npos ? -6.7f : -0.07f;
}

}  // namespace

void DuplicatePoint::Bind() {
    const Binder bind(GetNode(), typeid(*this));
    bind(mImgMapPoint, "ImgMapPoint");
    bind(mImgEventPortal, "ImgEventPortal");
    bind(mImgEliteMonsterBg, "ImgEliteMonsterBg");
    bind(mImgBossBg, "ImgBossBg");
    bind(mImgDuplicateBg, "ImgDuplicateBg");
    bind(mImgNormalBg, "ImgNormalBg");
    bind(mTxtMapIndex, "TxtMapIndex");
    bind(mObjFocus, "ObjFocus");
    bind(mImgChallenged, "ObjChallenged");
    bind(mObjPoint, "ObjPoint");
    bind(mObjEndPoint, "ObjEndPoint");
    bind(mImgEndPoint, "ImgEndPoint");
    bind(mImgLv3StartPoint, "ImgLv3StartPoint");
    bind(mImgLv3EndPoint, "ImgLv3EndPoint");
    bind(mTxtEndPointLv, "TxtEndPointLv");
    bind(mObjPointRoot, "ObjPointRoot");
    bind(mEffects.unlock, "ObjUnlockEffect");
    bind(mEffects.wait, "ObjWaitEffect");
    bind(mEffects.click, "ObjPointClickEffect");
    bind(mEndPointEffects.unlock, "ObjEndPointUnlockEffect");
    bind(mEndPointEffects.wait, "ObjEndPointWaitEffect");
    bind(mEndPointEffects.click, "ObjEndPointClickEffect");
    // Found by position rather than by name, so it has to remain the first child of ImgMapPoint.
    mImgLv3Icon = mImgMapPoint->GetNode()->Child(0)->GetComponent<Image>();

    for (const char* name : {"ImgMapPoint", "TxtMapIndex", "ImgBossBg", "ImgMapBossPoint", "ImgDuplicateBg",
                             "ImgNormalBg", "ImgEndPoint", "ImgEndPointBg", "ImgLv3EndPoint", "ImgEliteMonsterBg"}) {
        // Takes the graphics beneath each part as well, so nested pictures and texts turn grey
        // with it.
        const auto graphics = bind.Children().Item(name)->GetComponentsInChildren<Graphic>();
        mColorSet.insert(mColorSet.end(), graphics.begin(), graphics.end());
    }
    mButton = GetComponent<Button>();
    // Binding a second time would add this handler again, and one tap would run it twice.
    // RefreshPoint guards against that by testing mButton.
    mButton->onClick += {this, &DuplicatePoint::OnBtnMapPointClick};
}

// ---- Drawing

bool DuplicatePoint::RefreshPoint(MapPointPtr mapPointData) {
    if (!mButton) Bind();
    mMapPointData = std::move(mapPointData);
    // A slot that served as an exit must not keep its old tips; only SetDuplicateEndPointUI sets
    // this again.
    mEndPointInfo = nullptr;
    // The controller has logged the miss.
    if (!mMapPointData) {
        GetNode()->SetActive(false);
        return false;
    }
    // The drawing by kind only switches parts on, so whatever the slot showed before has to go
    // first.
    HideAllParts();
    ShowPointIconByType(mMapPointData->GetPointType());
    mObjPoint->SetActive(true);
    mObjEndPoint->SetActive(false);
    return true;
}

void DuplicatePoint::HideAllParts() {
    // The start and end pictures of the judgment level are included, so a slot used as either can
    // become a plain point again.
    for (const auto& part : {mImgBossBg, mImgDuplicateBg, mImgNormalBg, mImgMapPoint, mImgEliteMonsterBg,
                             mImgEventPortal, mImgLv3StartPoint, mImgLv3EndPoint, mImgLv3Icon}) {
        part->SetActive(false);
    }
    mTxtMapIndex->SetActive(false);
    mObjFocus->SetActive(false);
}

void DuplicatePoint::ShowPointIconByType(MapPointType kind) {
    const std::string icon = mMapPointData->GetIconName();
    switch (kind) {
        case MapPointType::Branch: ShowIcon(icon, 0.5f); break;
        case MapPointType::Duplicate: ShowNumbered(mImgDuplicateBg, {-3, 1}); break;
        case MapPointType::InnerDuplicate: ShowInnerPoint(); break;
        // A boss shows its background alone, without number or icon.
        case MapPointType::Boss: mImgBossBg->SetActive(true); break;
        case MapPointType::JumpPoint:
            ShowNumbered(mImgNormalBg, {0, -4});
            mImgEventPortal->SetActive(true);
            break;
        case MapPointType::Normal:
        case MapPointType::EliteMonster:
        case MapPointType::LittleMonster:
            ShowNumbered(mImgNormalBg, {0, -4});
            mImgEliteMonsterBg->SetActive(kind == MapPointType::EliteMonster);
            // ShowIcon sets the sprite, size and scale but not the position, so the offset set
            // here remains.
            mImgMapPoint->GetNode()->SetLocalPosition({-0.41f, IconHeight(icon)});
            ShowIcon(icon);
            break;
    }
}

void DuplicatePoint::ShowInnerPoint() {
    mImgChallenged->GetNode()->SetAnchoredPosition({0, 18});
    // A strong monster is shown by its background alone, and no icon is drawn.
    if (IsFixedElite(*mMapPointData)) return mImgEliteMonsterBg->SetActive(true);

    const auto* event = Table<DuplicateEventTable>().GetLineByEventID(mMapPointData->EventID);
    // Outside the judgment level, or without a line for the event, the point's own icon is enough.
    if (!event || !IsJudgment()) return ShowIcon(mMapPointData->GetIconName());

    // In the judgment level the main image becomes a box and the event's icon goes on the image
    // inside it. The icon "event_guaiwu" gives a red box, any other a blue one.
    ShowIcon(event->EventIcon == "event_guaiwu" ? "box_bg_red" : "box_bg_blue");
    mImgMapPoint->GetNode()->SetAnchoredPosition({-11, 8});
    UtilExtension::SetSprite(mImgLv3Icon, event->EventIcon);
    mImgLv3Icon->SetActive(true);
}

void DuplicatePoint::ShowNumbered(const Ref<Image>& background, Vec2 effectPosition) {
    background->SetActive(true);
    mTxtMapIndex->SetText(std::to_string(mMapPointData->MainID));
    mTxtMapIndex->SetActive(true);
    // The effects move with the background, whose middle differs from kind to kind.
    mEffects.wait->SetAnchoredPosition(effectPosition);
    mEffects.unlock->SetAnchoredPosition(effectPosition);
}

void DuplicatePoint::ShowIcon(const std::string& sprite, float scale) {
    UtilExtension::SetSprite(mImgMapPoint, sprite);
    // The native size comes from the sprite, so the sprite must be set first.
    mImgMapPoint->SetNativeSize();
    mImgMapPoint->GetNode()->SetScale(scale);
    mImgMapPoint->SetActive(true);
}

void DuplicatePoint::SetDuplicateEndPointUI(int endPointID) {
    mObjPoint->SetActive(false);
    mObjEndPoint->SetActive(true);
    // Done before the data is checked, so the slot uses the exit's effects even if the lookup
    // below finds nothing.
    RecoverPointEffect();
    const MapPointPtr end = MapController::Instance().GetMapPointDataByPointID(endPointID);
    mEndPointInfo = end ? end->GetMapRelationInfo() : nullptr;
    // Without this info the exit has no level text and no tips.
    if (!mEndPointInfo) return;

    const auto [key, color] = Difficulty(mEndPointInfo->PointLv);
    mTxtEndPointLv->SetText(Localize(key));
    mTxtEndPointLv->color = color;
    UtilExtension::SetSprite(mImgEndPoint, end->GetIconName());
    mImgEndPoint->SetNativeSize();
    mImgEndPoint->SetActive(true);
}

void DuplicatePoint::SetOtherEndPoint() {
    RecoverPointEffect();
    // In other levels the slot keeps the picture that RefreshPoint gave it; only the effects
    // change.
    if (!IsJudgment()) return;
    HideAllParts();
    mImgLv3EndPoint->SetActive(true);
}

void DuplicatePoint::RefreshLv3StartPoint() {
    if (!IsJudgment()) return;
    HideAllParts();
    mImgLv3StartPoint->SetActive(true);
}

// From here on, waiting, unlocking and tapping play the exit's effects, because the other methods
// go through mEffects.
void DuplicatePoint::RecoverPointEffect() { mEffects = mEndPointEffects; }

// ---- Its state

void DuplicatePoint::ChallengesPoint(bool isChallenges) {
    // A played point is white with its mark, and one that was passed by is grey without it.
    // Neither can be tapped.
    SetLook(!isChallenges, isChallenges, false);
    ShowWaitEffect(false);
}

// This is the one state in which the button takes a tap.
void DuplicatePoint::PreParePoint() { SetLook(false, false, true); }

// White like a reachable point, but with its button off.
void DuplicatePoint::StartPoint() { SetLook(false, false, false); }

void DuplicatePoint::SetLook(bool isGray, bool isPlayed, bool isReachable) {
    for (const Ref<Graphic>& part : mColorSet) part->color = PointLook::Shade(isGray);
    // A tap fades this alpha to 1, so it has to be reset along with the active flag.
    mImgChallenged->SetAlpha(isPlayed ? 1 : 0);
    mImgChallenged->SetActive(isPlayed);
    mButton->interactable = isReachable;
}

// ---- Taps

void DuplicatePoint::OnBtnMapPointClick() {
    // An exit carries a world id, which may well equal the slot just played.
    const bool isExit = mMapPointData->IsDuplicateEndPoint;
    // If slot 5 was just played, a second tap on it does nothing, while an exit whose world id is
    // also 5 still works.
    if (!isExit && MapController::Instance().DuplicatePointID == mMapPointData->PointID) return;

    SoundManager::Instance().PlayMapPointClickSound();
    PointLook::Replay(mEffects.click);
    // A timer from an earlier tap would cut the replayed effect short.
    mTDClickEffect.Destroy();
    mTDClickEffect = TimeDelay::Delay(this, 1.7f, [this] { mEffects.click->SetActive(false); });
    // Locked before the fade begins, so a second tap in that half second cannot send the message
    // twice.
    mButton->interactable = false;
    onChosen();

    // Ends an earlier fade of the mark, so that two do not write its alpha together.
    KillTweens(mImgChallenged);
    // The point is captured by value, so the message carries the one that was tapped even if the
    // slot is redrawn during the fade.
    mImgChallenged->FadeTo(1, 0.5f).OnComplete([point = mMapPointData, isExit] {
        // Set before the message goes out, so its listeners already find the new id.
        MapController::Instance().DuplicatePointID = point->PointID;
        UIMsgMgr::Instance().DispatchMessage(isExit ? MsgDef::SELECT_DUPLICATE_END_POINT : MsgDef::MAP_POINT_CLICK,
                                             point);
    });
}

void DuplicatePoint::OnPointerDown(const PointerEvent&) {
    if (IsReachable()) {
        PressedPart()->ScaleTo(0.9f, kPressSeconds);
    } else if (mEndPointInfo && !mEndPointInfo->EndPointTips.empty()) {
        onShowTips(mEndPointInfo->EndPointTips, GetNode()->Position());
    }
}

void DuplicatePoint::EndPress() {
    // Runs even if the press did not shrink anything; scaling to 1 then changes nothing.
    PressedPart()->ScaleTo(1, kPressSeconds);
    // Called for any exit with info, whether or not its tips were shown.
    if (mEndPointInfo) onHideTips();
}

}  // namespace dusk
