/*
 * Keeps the clips of a player, the time in the current one and the blend into it. Begin selects a
 * clip and a moment without showing them, Show writes the pose to the rig, and Advance moves the
 * time, shows the result and sends the calls that came due.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/anim/Notice.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/scene/Attributes.h"

namespace dusk {

void ClipPlayer::Load(Attributes& attributes) { attributes("speed", speed); }

void ClipPlayer::CopyState(const Component& original) {
    const auto& other = static_cast<const ClipPlayer&>(original);
    speed = other.speed;
    mRig.CopyState(other.mRig);
}

float ClipPlayer::Duration(std::string_view name) const {
    const int clip = FindClip(name);
    return clip == kNoClip ? 0 : mClips[clip].length;
}

int ClipPlayer::AddClip(Attributes& element, std::string name) {
    if (HasClip(name)) element.Complain("repeats the name " + name);
    // A repeated name is still added, but FindClip returns the first clip that has it.
    mClips.emplace_back(Clip{.name = std::move(name)}).Load(element, mRig);
    return static_cast<int>(mClips.size()) - 1;
}

int ClipPlayer::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(mClips, name, &Clip::name);
    return found == mClips.end() ? kNoClip : static_cast<int>(found - mClips.begin());
}

int ClipPlayer::RequireClip(std::string_view name) const {
    const int clip = FindClip(name);
    if (clip == kNoClip) Log::Error("{} has no clip \"{}\"", GetNode()->Path(), name);
    return clip;
}

void ClipPlayer::Begin(int clip, float blend, float time) {
    mClip = clip;
    mTime = mBlendStart = time;
    mBlendEnd = time + blend;
    // Starts from the poses that the rig has now, so a clip begun in the middle of a blend takes
    // over from there.
    mBlendFrom = mRig.Poses();
    if (clip == kNoClip) return;
    for (const Clip::Track& track : mClips[clip].tracks) mRig.Touch(track.target, track.channel);
}

void ClipPlayer::Show() {
    // Channels without keys in the clip fall back to the default pose.
    mPoses.assign(mRig.Size(), Pose());
    if (mClip != kNoClip) mClips[mClip].Sample(mTime, mPoses);
    if (IsBlending()) {
        const float share = Evaluate(Ease::OutSine, (mTime - mBlendStart) / (mBlendEnd - mBlendStart));
        for (std::size_t i = 0; i < mPoses.size(); ++i) mPoses[i] = Blend(mBlendFrom[i], mPoses[i], share);
    }
    mRig.Apply(mPoses);
}

bool ClipPlayer::Advance() {
    // A called method may destroy this player. The reference tells the caller whether its members
    // can still be used.
    const Ref<Component> self = this;
    const float before = std::exchange(mTime, mTime + Time::Delta() * std::max(speed, 0.f));
    // Collected as copies before anything is sent, so a method that begins another clip does not
    // disturb the loop.
    const auto due = mClip == kNoClip ? std::vector<Clip::Call>() : mClips[mClip].CallsBetween(before, mTime);
    Show();
    for (const Clip::Call& call : due) {
        if (call.target) SendNotice(*call.target, call.method, call.arguments);
    }
    return static_cast<bool>(self);
}

}  // namespace dusk
