/*
 * Drives one figure of a story: walks it to and from its stand point, plays its animator states,
 * and shows its talking frame and emojis. `Act` and `Emote` start what a story line asks for. Each
 * stores the last group for which its effect is held and refuses a new one while that number is
 * not 0; `EndHeldAnimation` and `EndHeldEmoji` release it when a later group comes. `Leave`
 * destroys the node, after which only the methods that check for it may be called.
 */
#include "progression/windows/story/StoryActor.h"

#include "engine/anim/Animator.h"
#include "engine/anim/TweenAnimation.h"
#include "framework/widgets/Pictures.h"
#include "framework/windows/Binder.h"

namespace dusk {
namespace {

using enum StoryTable::Animation;

/// Where figures come on and go off, either side of the middle.
constexpr float kWings = 700;
/// Pixels a second.
constexpr float kWalkingPace = 300;
constexpr float kSettleTime = 0.1f;

}  // namespace

StoryActor::StoryActor(Ref<Node> node, StandPoints standPoints, const std::string& picture, int pos)
    : Pos(pos), mNode(std::move(node)), mStandPoints(std::move(standPoints)) {
    mNode->SetActive(true);
    const Binder bind(mNode, typeid(StoryActor));
    Ref<Image> frontBg;
    bind(frontBg, "FrontBg");
    bind(mHeroIcon, "HeroIcon");
    bind(mTalkingFrame, "TalkingFrame");
    bind(mEmojis, "Emojis");
    bind(mBody, "RootAnimator");
    bind(mAnimator, "RootAnimator");

    // The emojis' place while the body is at rest. `Follow` adds the body's offset to it, and
    // `Act` returns to it when following stops.
    mEmojisRest = mEmojis->LocalPosition();
    if (!picture.empty()) UtilExtension::SetIndivalSprite(frontBg, picture);
    if (const auto stand = StandPosition()) mNode->SetLocalPosition(*stand);
}

// Empty for a position below 1 or one without a stand point; the constructor and `MoveToStand`
// then leave the figure where it is.
std::optional<Vec2> StoryActor::StandPosition() const {
    const auto point = mStandPoints.find(Pos);
    if (Pos < 1 || point == mStandPoints.end()) return std::nullopt;
    return point->second->LocalPosition();
}

void StoryActor::SetDirection(StoryTable::Direction direction) {
    mHeroIcon->SetScale({direction == StoryTable::Direction::Left ? -1 : 1, 1});
}

void StoryActor::StartTalking() {
    mTalkingFrame->SetActive(true);
    mTalkingFrame->GetComponent<TweenAnimation>()->Restart();
    // A held animation goes on through the talking; only a free figure plays the talking state.
    if (mAnimLastIndex == 0) PlayAnim("StartTalk", 0);
}

void StoryActor::EndTalking() {
    if (!mNode) return;
    mTalkingFrame->SetActive(false);
    StopAllAnimation();
}

float StoryActor::Act(const StoryTable::Line& line) {
    // Scaling turns the following off and puts the emojis back at rest. This takes effect even if
    // a held animation makes `Act` return 0 just below.
    mIsFollow = line.animation != Scale_Up && line.animation != Scale_Down;
    if (!mIsFollow) mEmojis->SetLocalPosition(mEmojisRest);
    if (mAnimLastIndex != 0) return 0;

    (line.animation == Move_To ? Pos : mAnimLastIndex) = line.animLastIndex;
    // For `Move_To` the line's number has just become the new stand position, which `Animate`
    // reads; for the rest it is the group up to which the animation holds. `Move_To` with 3 goes
    // to stand 3 and holds nothing.
    const float seconds = Animate(line.animation);
    // A motion that could not start, such as walking in without a stand point, returns 0 and
    // leaves the answer of `IsLeaving` unchanged.
    if (seconds > 0) mLastAnimation = line.animation;
    return seconds;
}

float StoryActor::Animate(StoryTable::Animation animation) {
    switch (animation) {
        case Appear_Rotation: return PlayAnim("Appear_Rotation", 1);
        case Disappear_Rotation: return PlayAnim("Disappear_Rotation", 0.67f);
        case Appear_Left: return WalkIn(-kWings);
        case Appear_Right: return WalkIn(kWings);
        case Disappear_Left: return WalkTo(-kWings);
        case Disappear_Right: return WalkTo(kWings);
        case Disappear_RotaionLeft: return PlayAnim("Disappear_RotaionLeft", 1);
        case Disappear_RotationRight: return PlayAnim("Disappear_RotationRight", 1);
        case Move_To: return MoveToStand(0.5f);
        case Scale_Up: return mNode->ScaleTo(1.2f, 0.5f).Duration();
        case Scale_Down: return mNode->ScaleTo(1.f, 0.5f).Duration();
        case Shaking: return PlayAnim("Shaking", 1.4f);
        case Appear_Immediate:
        case Disappear_Immediate: mNode->SetActive(animation == Appear_Immediate); return 0.2f;
        default: return 0;
    }
}

// The animator has to be enabled again because `StopAllAnimation` switches it off. The seconds are
// passed through as given, not read from the animation, so they must fit the state.
float StoryActor::PlayAnim(std::string_view state, float seconds) {
    mAnimator->SetEnabled(true);
    mAnimator->Play(state);
    return seconds;
}

// Puts the figure at the wing and walks it in at the usual pace: from -700 to a stand at x = -100
// is 600 pixels, which takes 2 seconds.
float StoryActor::WalkIn(float fromX) {
    const auto stand = StandPosition();
    if (!stand) return 0;
    mNode->SetLocalX(fromX);
    return MoveToStand(std::abs(stand->x - fromX) / kWalkingPace);
}

float StoryActor::WalkTo(float x) {
    const float seconds = std::abs(x - mNode->LocalPosition().x) / kWalkingPace;
    mNode->LocalMoveXTo(x, seconds);
    return seconds;
}

float StoryActor::MoveToStand(float seconds) {
    const auto stand = StandPosition();
    if (!stand) return 0;
    mNode->LocalMoveTo(*stand, seconds);
    return seconds;
}

// Switching the animator off can leave the body turned or scaled midway, so the body and the node
// are eased back to rest.
void StoryActor::StopAllAnimation() {
    mAnimator->SetEnabled(false);
    MoveToStand(kSettleTime);
    mBody->RotateTo(0, kSettleTime);
    mBody->ScaleTo(1.f, kSettleTime);
}

bool StoryActor::IsLeaving() const {
    constexpr std::array kExits{Disappear_Rotation,    Disappear_Left,          Disappear_Right,
                                Disappear_RotaionLeft, Disappear_RotationRight, Disappear_Immediate};
    return std::ranges::count(kExits, mLastAnimation) > 0;
}

// Clears `mNode` as it destroys the node, so a second call does nothing.
void StoryActor::Leave() {
    if (mNode) std::exchange(mNode, nullptr)->Destroy();
}

// The hold includes its last group: one up to 4 survives group 4 and ends when group 5 comes. A 0
// means that nothing is held.
void StoryActor::EndHeldAnimation(int group) {
    if (mAnimLastIndex == 0 || mAnimLastIndex >= group) return;
    mAnimLastIndex = 0;
    StopAllAnimation();
}

void StoryActor::EndHeldEmoji(int group) {
    if (mEmojiLastIndex == 0 || mEmojiLastIndex >= group) return;
    // Must be 0 before the next call, or `HideLooseEmojis` would return at once and the emoji
    // would stay.
    mEmojiLastIndex = 0;
    HideLooseEmojis();
}

// The emoji is the child whose name is its number. The hold is stored before the lookup, so it is
// set even when no such child exists and the result is false.
bool StoryActor::Emote(const StoryTable::Line& line) {
    if (mEmojiLastIndex != 0) return false;
    mEmojiLastIndex = line.emojiLastIndex;
    const Ref<Node> emoji = mEmojis->FindChild(std::to_string(static_cast<int>(line.emoji)));
    if (emoji) emoji->SetActive(true);
    return static_cast<bool>(emoji);
}

void StoryActor::HideLooseEmojis() {
    if (!mNode || mEmojiLastIndex != 0) return;
    for (const Ref<Node>& emoji : mEmojis->Children()) emoji->SetActive(false);
}

void StoryActor::Follow() {
    if (mIsFollow) mEmojis->SetLocalPosition(mEmojisRest + mBody->LocalPosition());
}

}  // namespace dusk
