/*
 * Reads keyframe tracks and timed calls from attributes, and evaluates them for a moment or a span
 * of time. Load binds each track to a target in the rig, so Sample needs a pose array that covers
 * those targets. Sample depends only on the time given, while CallsBetween takes a span, so that
 * calls that fall between two frames are still found.
 */
#include "engine/anim/Clip.h"

#include "engine/scene/Attributes.h"

namespace dusk {
namespace {

using Curves = std::vector<std::pair<Channel, Curve<float>>>;

// Rounding down keeps times before zero in range: -0.25 with a period of 1 gives 0.75. The period
// must be above 0.
float Wrap(float time, float period) { return time - period * std::floor(time / period); }

Curve<float> OneOf(const Curve<Color>& colors, float Color::* part) {
    std::vector<Curve<float>::Key> keys;
    for (const auto& key : colors.Keys()) keys.push_back({key.time, key.value.*part, key.ease});
    return Curve<float>(std::move(keys));
}

/// Every channel that a `<track>` has keys for.
Curves ReadCurves(Attributes& track, float length) {
    // One attribute can drive several channels: `scale` feeds both axes and `bright` all three
    // colours.
    static const std::pair<std::string_view, std::vector<Channel>> kAttributes[] = {
        {"x", {&Pose::x}},           {"y", {&Pose::y}},           {"rot", {&Pose::rotation}},
        {"tiltX", {&Pose::tiltX}},   {"tiltY", {&Pose::tiltY}},   {"scale", {&Pose::scaleX, &Pose::scaleY}},
        {"scaleX", {&Pose::scaleX}}, {"scaleY", {&Pose::scaleY}}, {"bright", {&Pose::red, &Pose::green, &Pose::blue}},
        {"alpha", {&Pose::alpha}},   {"active", {&Pose::active}},
    };
    const Ease ease = track.Or("ease", Ease::InOutSine);
    const auto read = [&](std::string_view name, auto& curve) {
        std::string text;
        if (!track(name, text)) return false;
        if (curve.Parse(text, length, ease)) return true;
        track.Complain(fmt::format("bad keys {}=\"{}\"", name, text));
        return false;
    };

    Curves curves;
    for (const auto& [name, channels] : kAttributes) {
        Curve<float> curve;
        if (!read(name, curve)) continue;
        for (const Channel channel : channels) curves.emplace_back(channel, curve);
    }
    // Added after `bright`, so where a track has both, Sample writes the colour last and it wins.
    if (Curve<Color> colors; read("color", colors)) {
        curves.emplace_back(&Pose::red, OneOf(colors, &Color::r));
        curves.emplace_back(&Pose::green, OneOf(colors, &Color::g));
        curves.emplace_back(&Pose::blue, OneOf(colors, &Color::b));
    }
    return curves;
}

}  // namespace

void Clip::Load(Attributes& attributes, Rig& rig) {
    attributes("length", length);
    attributes("loop", loop);
    const float offset = attributes.Or("offset", 0.f);
    const bool optional = attributes.Or("optional", false);

    attributes.Each("track", [&](Attributes& track) {
        const float period = track.Or("period", 0.f);
        const float stagger = track.Or("stagger", 0.f);
        // The keys of a repeating track are parsed against its own period, not the clip's length.
        const Curves curves = ReadCurves(track, period > 0 ? period : length);
        // With an offset of 0.5, a lag of 0.2 and a stagger of 0.1, three nodes get lags of -0.3,
        // -0.2 and -0.1. A negative lag runs ahead of the clip.
        float lag = track.Or("lag", 0.f) - offset;
        for (const std::string& node : track.Or("node", std::vector<std::string>{"."})) {
            if (const std::optional<int> target = rig.Bind(track, node)) {
                for (const auto& [channel, curve] : curves) tracks.push_back({*target, channel, curve, lag, period});
            } else if (!optional) {
                track.Complain("finds no node or bone " + node);
            }
            // Grows for a missing node too, so the nodes after it keep their timing.
            lag += stagger;
        }
    });
    if (length <= 0 && (loop || !tracks.empty())) attributes.Complain("needs a length");

    attributes.Each("call", [&](Attributes& element) {
        Call& call = calls.emplace_back(Call{.time = element.Or("at", length), .target = element.FindNode(".")});
        element("node", call.target);
        element.Require("method", call.method);
        element("args", call.arguments);
    });
    // Stable, so calls with the same time stay in the order in which they were written.
    std::ranges::stable_sort(calls, {}, &Call::time);
}

void Clip::Sample(float time, std::span<Pose> poses) const {
    // The clamp comes before the lag is taken off, so in a clip of length 1 a track with a lag of
    // 0.2 stops at 0.8.
    if (!loop) time = std::min(time, length);
    for (const Track& track : tracks) {
        const float period = track.period > 0 ? track.period : loop ? length : 0;
        const float at = period > 0 ? Wrap(time - track.lag, period) : time - track.lag;
        poses[track.target].*track.channel =
            track.channel == &Pose::active ? track.curve.StepAt(at) : track.curve.At(at);
    }
}

std::vector<Clip::Call> Clip::CallsBetween(float from, float to) const {
    const bool repeats = loop && length > 0 && !calls.empty();
    // A call at the very end of a lap is due at the start of the next.
    const int firstLap = repeats ? std::max(0, static_cast<int>(from / length) - 1) : 0;
    const int lastLap = repeats ? static_cast<int>(to / length) : 0;
    std::vector<Call> due;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        for (const Call& call : calls) {
            const float time = lap * length + call.time;
            // The start counts and the end does not, so adjoining spans send a call once.
            if (time >= from && time < to) due.push_back(call);
        }
    }
    return due;
}

}  // namespace dusk
