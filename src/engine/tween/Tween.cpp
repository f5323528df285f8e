/*
 * Runs tweens and sequences in the frame's tween phase. A handle shares its TweenState with the
 * Tweens service, which adds the frame's time to the states it drives and calls AdvanceTo; that
 * starts the tween, goes through its loops and lets Show apply the eased progress and pass the
 * time on to a sequence's steps. Adding a tween to a sequence marks it nested, upon which the
 * service drops it and the sequence alone drives it. Kill only sets a flag, and the service
 * releases ended states after its pass over them.
 */
#include "engine/tween/Tween.h"

#include <limits>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace dusk {

struct TweenState {
    struct Step {
        float at;
        std::shared_ptr<TweenState> tween;
    };

    Lifetime target;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::function<Tween::Apply()> begin;
    Tween::Apply apply;
    std::function<void()> onStart, onUpdate, onComplete;

    std::vector<Step> steps;
    float lastAppendAt = 0;

    float elapsed = 0;
    int loop = 0;
    bool started = false;
    bool finished = false;
    bool killed = false;
    bool paused = false;
    bool nested = false;

    bool IsDead() const { return killed || target.HasEnded(); }
    bool IsActive() const { return !finished && !IsDead(); }
    float Total() const { return loops < 0 ? std::numeric_limits<float>::infinity() : delay + duration * loops; }
    bool RunsBackwards() const { return loopType == LoopType::Yoyo && loop % 2 == 1; }

    /// Moves forward to `time`, counted from before the delay.
    void AdvanceTo(float time) {
        constexpr float kSlack = 1e-5f;  // Sums of frame lengths fall just short of round times.
        if (!IsActive() || time + kSlack < delay) return;
        if (!started) {
            started = true;
            Notify(onStart);
            // It runs once, after onStart, so the start value includes what that callback changed.
            // Later loops reuse it.
            if (begin && !IsDead()) apply = begin();
        }
        // A tween without length ends the first time it gets past its delay, even if it loops for
        // ever, which also keeps the division below from dividing by zero.
        const bool ends = time + kSlack >= Total() || duration <= 0;
        const int reached = ends ? std::max(loops - 1, 0) : static_cast<int>((time - delay) / duration);
        // A long frame plays each loop that it passes to its end, so that no steps are skipped.
        // With delay 0.5, duration 1, 3 loops and time 2.7, two loops finish and the third shows
        // 0.2.
        for (; loop < reached && !IsDead(); ++loop) {
            Show(duration);
            // A Yoyo's way back goes through Rewind, without callbacks, so its steps are rearmed
            // only for the next way forward.
            if (loopType == LoopType::Restart || RunsBackwards()) Rearm();
        }
        Show(ends ? duration : time - delay - duration * loop);
        Notify(onUpdate);
        if (!ends) return;
        finished = true;
        Notify(onComplete);
    }

    void Show(float time) {
        if (RunsBackwards()) return Rewind(duration - time);
        if (apply && !IsDead()) apply(duration > 0 ? Evaluate(ease, time / duration) : 1);
        for (std::size_t i = 0; i < steps.size() && !IsDead(); ++i) {
            // A step's callback may change or release the list, so the loop goes by index and
            // holds a copy.
            const Step step = steps[i];
            step.tween->AdvanceTo(time - step.at);
        }
    }

    /// Shows an earlier moment of what has already played, without callbacks.
    void Rewind(float time) {
        if (!started || IsDead()) return;
        if (apply) apply(duration > 0 ? Evaluate(ease, time / duration) : 0);
        // Rewind counts from after the delay and AdvanceTo from before it, so a step's delay is
        // taken off here.
        for (const Step& step : steps | std::views::reverse) step.tween->Rewind(time - step.at - step.tween->delay);
    }

    /// Lets the steps play again, from the start values they read the first time.
    void Rearm() {
        for (const Step& step : steps) {
            step.tween->finished = false;
            step.tween->loop = 0;
            step.tween->Rearm();
        }
    }

    void Notify(const std::function<void()>& call) const {
        // The copy keeps the callable alive if it replaces itself through its handle.
        if (call && !IsDead()) Guarded(std::function(call));
    }

    /// Callbacks often hold their own tween, so they are dropped by hand.
    void Release() {
        killed = true;
        begin = nullptr;
        apply = nullptr;
        onStart = onUpdate = onComplete = nullptr;
        for (const Step& step : std::exchange(steps, {})) step.tween->Release();
    }
};

namespace {

class Tweens : public Object {
public:
    Tweens() { Service<FrameLoop>().On(Phase::Tweens) += {this, &Tweens::Advance}; }
    ~Tweens() override {
        for (const auto& tween : mTweens) tween->Release();
    }

    void Add(std::shared_ptr<TweenState> tween) { mTweens.push_back(std::move(tween)); }

    // The pointers last only until Advance next clears the list, so callers use them at once.
    std::vector<TweenState*> Of(const Ref<const Object>& target) const {
        std::vector<TweenState*> found;
        for (const auto& tween : mTweens) {
            if (target && tween->target == target.GetLifetime() && !tween->nested && tween->IsActive())
                found.push_back(tween.get());
        }
        return found;
    }

private:
    void Advance() {
        const float delta = Time::Delta();
        // Tweens that a callback creates wait for the next frame. Adding them may move the
        // vector's storage, so the loop goes by index.
        const std::size_t count = mTweens.size();
        for (std::size_t i = 0; i < count; ++i) {
            TweenState& tween = *mTweens[i];
            if (tween.nested || tween.paused) continue;
            try {
                tween.AdvanceTo(tween.elapsed += delta);
            } catch (const std::exception& error) {
                Log::Fault("tween: {}", error.what());
                tween.killed = true;
            }
        }
        // A nested tween only leaves the list, as its sequence still owns it. Release sets killed,
        // so finished tweens go as well.
        std::erase_if(mTweens, [](const auto& tween) {
            if (tween->nested) return true;
            if (!tween->IsActive()) tween->Release();
            return tween->killed;
        });
    }

    std::vector<std::shared_ptr<TweenState>> mTweens;
};

}  // namespace

Tween::Tween(Ref<const Object> target, float duration, std::function<Apply()> begin)
    : mState(std::make_shared<TweenState>()) {
    mState->target = target.GetLifetime();
    mState->duration = std::max(duration, 0.f);
    mState->begin = std::move(begin);
    Service<Tweens>().Add(mState);
}

Tween Tween::SetEase(Ease ease) const {
    if (mState) mState->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (mState) mState->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    if (!mState) return *this;
    mState->loops = loops == 0 ? 1 : loops;
    mState->loopType = type;
    return *this;
}

Tween Tween::OnStart(std::function<void()> call) const {
    // An ended tween takes no callback, since Release may already have run and would not drop the
    // new one.
    if (IsActive()) mState->onStart = std::move(call);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> call) const {
    if (IsActive()) mState->onUpdate = std::move(call);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
    if (IsActive()) mState->onComplete = std::move(call);
    return *this;
}

void Tween::Pause() const {
    if (mState) mState->paused = true;
}

void Tween::Play() const {
    if (mState) mState->paused = false;
}

void Tween::Kill() const {
    if (mState) mState->killed = true;
}

void Tween::Complete() const {
    // The local copy keeps the state alive should a callback drop this handle. An endless tween
    // has no end to jump to and is left alone.
    if (const auto state = mState; state && state->loops > 0) state->AdvanceTo(state->Total());
}

bool Tween::IsActive() const { return mState && mState->IsActive(); }
bool Tween::IsPlaying() const { return IsActive() && !mState->paused; }
float Tween::Duration() const { return mState ? mState->Total() : 0; }

Wait Tween::WaitForCompletion() const {
    return Until([tween = *this] { return !tween.IsPlaying(); });
}

Sequence::Sequence(Ref<const Object> target) : Tween(std::move(target), 0, nullptr) {}

Sequence Sequence::Append(const Tween& tween) const {
    // After an Append of 1 s and a Join of 2 s, the next Append starts at 2, the end of the
    // longest so far.
    if (mState) mState->lastAppendAt = mState->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const { return mState ? Insert(mState->lastAppendAt, tween) : *this; }

Sequence Sequence::Insert(float at, const Tween& tween) const {
    if (!IsActive() || !tween.mState) return *this;
    tween.mState->nested = true;
    auto& steps = mState->steps;
    // Steps stay sorted by start, and equal starts keep the order in which they were added.
    steps.insert(std::ranges::upper_bound(steps, at, {}, &TweenState::Step::at), {at, tween.mState});
    mState->duration = std::max(mState->duration, at + tween.Duration());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (!mState) return *this;
    // A Join after an interval starts with the interval, not after it: with 1 s before an interval
    // of 0.5 s, Join goes to 1 and Append to 1.5.
    mState->lastAppendAt = mState->duration;
    mState->duration += seconds;
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> call) const {
    return Append(DelayedCall(nullptr, 0, std::move(call)));
}

Sequence Sequence::InsertCallback(float at, std::function<void()> call) const {
    return Insert(at, DelayedCall(nullptr, 0, std::move(call)));
}

Tween DelayedCall(Ref<const Object> target, float seconds, std::function<void()> call) {
    return Tween(std::move(target), seconds, nullptr).OnComplete(std::move(call));
}

void KillTweens(const Ref<const Object>& target) {
    for (const auto& tween : Service<Tweens>().Of(target)) tween->killed = true;
}

void PauseTweens(const Ref<const Object>& target) {
    for (const auto& tween : Service<Tweens>().Of(target)) tween->paused = true;
}

bool IsTweening(const Ref<const Object>& target) {
    // A target whose tweens are all paused does not count as tweening.
    return std::ranges::any_of(Service<Tweens>().Of(target), [](const auto& tween) { return !tween->paused; });
}

}  // namespace dusk
