#pragma once

#include "engine/scene/Node.h"
#include "tables/StoryTables.h"

namespace dusk {

class Animator;

/// The story stage's stand points by number.
using StandPoints = std::map<int, Ref<Node>>;

/// A figure on the story stage. It outlives its node, since the script may still ask about one that has left; it then
/// does nothing.
class StoryActor {
public:
    /// Takes over a fresh copy of the figure template, and puts it on its stand point.
    StoryActor(Ref<Node> node, StandPoints standPoints, const std::string& picture, int pos);

    const Ref<Node>& GetNode() const { return mNode; }
    void SetDirection(StoryTable::Direction direction);
    void StartTalking();
    void EndTalking();

    /// Starts the line's animation unless an earlier one still holds, and gives its length in seconds.
    float Act(const StoryTable::Line& line);
    /// Whether the last animation started takes the figure off the stage.
    bool IsLeaving() const;
    void Leave();
    /// Ends an animation that was held only up to an earlier group; likewise an emoji.
    void EndHeldAnimation(int group);
    void EndHeldEmoji(int group);
    /// Shows the line's emoji unless an earlier one still holds. True if it shows one.
    bool Emote(const StoryTable::Line& line);
    void HideLooseEmojis();
    /// Call it every frame: the emojis go along with the body.
    void Follow();

    /// The stand point.
    int Pos;
    /// Its latest line is the last of a group.
    bool isPlayNext = true;

private:
    std::optional<Vec2> StandPosition() const;
    float Animate(StoryTable::Animation animation);
    float PlayAnim(std::string_view state, float seconds);
    float WalkIn(float fromX);
    float WalkTo(float x);
    float MoveToStand(float seconds);
    void StopAllAnimation();

    Ref<Node> mNode;
    StandPoints mStandPoints;
    Ref<Node> mHeroIcon;
    Ref<Node> mTalkingFrame;
    Ref<Node> mEmojis;
    Ref<Node> mBody;
    Ref<Animator> mAnimator;
    Vec2 mEmojisRest{0};

    StoryTable::Animation mLastAnimation{};
    /// The group up to which the animation holds; 0 for none. Likewise the emoji.
    int mAnimLastIndex = 0;
    int mEmojiLastIndex = 0;
    bool mIsFollow = false;
};

}  // namespace dusk
