#pragma once

#include <boost/describe/enum.hpp>

#include "engine/core/Delegate.h"
#include "engine/scene/Node.h"

namespace dusk {

/// A tween of its own node that the template authors and the code starts by id.
///
///     <TweenAnimation id="fade_tween" kind="Fade" from="1" to="0" delay="0.4" duration="0.3" autoPlay="true"/>
///
/// Without `from` it starts at the value it finds when first played; with `relative`, `to` counts from there.
/// Also: `ease`, `loops` (-1 for ever), `yoyo`. With `autoPlay` it starts afresh whenever it is enabled.
class TweenAnimation : public Component {
public:
    /// Move is the anchored position. Fade drives the node's canvas group, else its graphic, else all drawn below it.
    enum class Kind { Move, MoveX, MoveY, Scale, Rotate, Size, Fade };
    BOOST_DESCRIBE_NESTED_ENUM(Kind, Move, MoveX, MoveY, Scale, Rotate, Size, Fade)

    /// Those of the node's own tweens that have this id.
    static std::vector<Ref<TweenAnimation>> ById(const Node& node, std::string_view id);

    void Load(Attributes& attributes) override;
    void OnEnable() override;
    void Animate() override;

    const std::string& ID() const { return mId; }
    /// With the delay and the loops; an endless one counts one loop.
    float Duration() const { return mDelay + mDuration * std::max(mLoops, 1); }
    bool IsPlaying() const { return mDirection != 0; }

    void Restart();
    /// These two go on from where it stands.
    void PlayForward() { mDirection = 1; }
    void PlayBackwards() { mDirection = -1; }
    void Pause() { mDirection = 0; }

    /// On reaching the end going forward.
    Event<> onComplete;

private:
    void Show();
    Vec2 Read();
    void Write(Vec2 value);
    float& Alpha();

    std::string mId;
    Kind mKind = Kind::Move;
    std::optional<Vec2> mFrom;
    Vec2 mTo{0};
    float mDuration = 1;
    float mDelay = 0;
    Ease mEase = Ease::OutQuad;
    int mLoops = 1;
    bool mYoyo = false;
    bool mRelative = false;
    bool mAutoPlay = false;

    float mTime = 0;
    int mDirection = 0;
};

}  // namespace dusk
