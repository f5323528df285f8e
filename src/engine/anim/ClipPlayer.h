#pragma once

#include <vector>

#include "engine/anim/Clip.h"

namespace dusk {

/// The base of the components that play clips: one at a time, blending out of whatever pose came before.
/// Attribute: `speed`.
class ClipPlayer : public Component {
public:
    void Load(Attributes& attributes) override;
    void CopyState(const Component& original) override;

    bool HasClip(std::string_view name) const { return FindClip(name) != kNoClip; }
    /// In seconds; 0 for a clip that it does not have.
    float Duration(std::string_view name) const;

    float speed = 1;

protected:
    static constexpr int kNoClip = -1;

    /// Reads the element as a clip and gives its index.
    int AddClip(Attributes& element, std::string name);
    int FindClip(std::string_view name) const;
    /// The same, and a name that it does not know is logged as an error.
    int RequireClip(std::string_view name) const;
    const Clip& ClipAt(int index) const { return mClips.at(index); }
    void SetLooping(int clip, bool loop) { mClips.at(clip).loop = loop; }

    /// Starts a clip; kNoClip goes back to the template's pose. Nothing moves until Show or Advance.
    void Begin(int clip, float blend = 0, float time = 0);
    /// Poses the rig.
    void Show();
    /// Moves on by a frame, poses the rig and makes the calls that are due. False if that destroyed this component.
    bool Advance();

    int Playing() const { return mClip; }
    float Elapsed() const { return mTime; }
    bool IsBlending() const { return mTime < mBlendEnd; }
    /// Past the end of the clip, or of its first lap.
    bool IsPastEnd() const { return mClip == kNoClip || mTime > mClips[mClip].length; }

private:
    Rig mRig;
    std::vector<Clip> mClips;
    int mClip = kNoClip;
    float mTime = 0;
    float mBlendStart = 0;
    float mBlendEnd = 0;
    std::vector<Pose> mBlendFrom;
    std::vector<Pose> mPoses;
};

}  // namespace dusk
