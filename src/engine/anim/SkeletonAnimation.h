#pragma once

#include <deque>

#include "engine/anim/ClipPlayer.h"

namespace dusk {

/// Plays named clips on one track, as code asks for them. The bones belong to the Puppet on the same node.
/// Attributes: `start` (a clip to loop from the outset), `blend` (seconds between any two clips), and `<clip>`s.
class SkeletonAnimation : public ClipPlayer {
public:
    void Load(Attributes& attributes) override;
    void Animate() override;

    /// Replaces what plays and what is queued. An unknown name is logged and changes nothing.
    void SetAnimation(std::string_view name, bool loop);
    /// Queues a clip to start `delay` seconds after the one before it started; with no delay, when that one ends.
    void AddAnimation(std::string_view name, bool loop, float delay = 0);
    /// Holds the pose and empties the queue.
    void ClearTracks();

    /// Empty when nothing plays.
    std::string CurrentAnimation() const { return mQueue.empty() ? "" : ClipAt(mQueue.front().clip).name; }

private:
    struct Entry {
        int clip;
        bool loop;
        float delay;
    };

    void BeginFirst();

    /// The first is playing.
    std::deque<Entry> mQueue;
    float mBlend = 0;
};

}  // namespace dusk
