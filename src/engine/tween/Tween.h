#pragma once

#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"

namespace dusk {

struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to a change over time. It plays from the frame's next tween phase, reads its start value then, and ends
/// silently with its target. Tweens apply in creation order, so the later wins. Every call is safe on an empty or ended
/// handle. A routine can `co_await` it.
///
/// Callbacks run only while the target lives; one that touches anything else must hold it by Ref.
class Tween {
public:
    /// Shows the eased progress, 0 to 1.
    using Apply = std::function<void(float)>;

    Tween() = default;
    /// `begin` runs when the tween starts and gives the function that it then drives.
    Tween(Ref<const Object> target, float duration, std::function<Apply()> begin);

    /// The default is OutQuad.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// -1 loops for ever.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Tween OnStart(std::function<void()> call) const;
    Tween OnUpdate(std::function<void()> call) const;
    Tween OnComplete(std::function<void()> call) const;

    void Pause() const;
    void Play() const;
    /// Ends it where it is, without its completion callback.
    void Kill() const;
    /// Jumps to its end, with its callbacks.
    void Complete() const;

    /// Playing or paused.
    bool IsActive() const;
    bool IsPlaying() const;
    /// With the delay and all loops.
    float Duration() const;
    /// Also over when the tween is killed or paused.
    Wait WaitForCompletion() const;

protected:
    friend class Sequence;
    std::shared_ptr<TweenState> mState;
};

/// Tweens and calls on one time line. A tween put here is driven, paused and killed by the sequence alone, and skipped
/// when its own target is gone. Set a tween's delay and loops before adding it.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Ref<const Object> target);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Beside the last one appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> call) const;
    Sequence InsertCallback(float at, std::function<void()> call) const;
};

/// Tweens a float, int, vector or colour from what `get` gives at the start.
template <class T, class Get, class Set>
Tween TweenTo(Ref<const Object> target, Get get, Set set, T to, float duration) {
    return Tween(std::move(target), duration, [get, set, to]() -> Tween::Apply {
        return [set, to, from = T(get())](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
    });
}

template <class T, class Set>
Tween TweenValue(Ref<const Object> target, T from, T to, float duration, Set set) {
    return TweenTo(std::move(target), [from] { return from; }, std::move(set), to, duration);
}

/// Tweens a property of `target`: `TweenProperty(this, &Slider::Value, &Slider::SetValue, 1.f, 0.3f)`.
template <class Owner, class Get, class Set, class T>
Tween TweenProperty(Owner* target, Get get, Set set, T to, float duration) {
    return TweenTo(
        target, [target, get] { return (target->*get)(); }, [target, set](T value) { (target->*set)(value); }, to,
        duration);
}

/// A call that pauses and dies with the target's other tweens.
Tween DelayedCall(Ref<const Object> target, float seconds, std::function<void()> call);

/// These touch the tweens of exactly this object: a node's do not include its components'.
void KillTweens(const Ref<const Object>& target);
void PauseTweens(const Ref<const Object>& target);
bool IsTweening(const Ref<const Object>& target);

}  // namespace dusk
