/*
 * Turns clips and transitions read from attributes into a running state machine. Each frame,
 * Animate follows parameter values and ended states first, then the queued triggers, and only then
 * advances the time. Enter and FinishBlend keep mCurrent apart from the clip being played, so that
 * the exit event can wait until a blend is over.
 */
#include "engine/anim/Animator.h"

#include "engine/scene/Attributes.h"

namespace dusk {

DUSK_COMPONENT(Animator);

void Animator::Load(Attributes& attributes) {
    ClipPlayer::Load(attributes);
    const float blend = attributes.Or("blend", 0.f);
    const auto addTransition = [&](Attributes& element, std::string to) {
        mTransitions.push_back({element.Or("from", std::vector<std::string>()), std::move(to), ReadConditions(element),
                                element.Or("blend", blend)});
    };
    attributes.Each("clip", [&](Attributes& element) {
        std::string name;
        element.Require("name", name);
        const int state = AddClip(element, name);
        // A clip with `on` is reached through its conditions. Without `on`, the first clip becomes
        // the start state, but a later one does not, even if the first has `on`.
        if (element.Has("on")) {
            addTransition(element, name);
        } else if (state == 0) {
            mStart = state;
        }
        if (std::string next; element("next", next)) mTransitions.push_back({{name}, next, {}, blend});
    });
    attributes.Each("go", [&](Attributes& element) { addTransition(element, element.Or("to", std::string())); });

    const auto check = [&](const std::string& state) {
        if (!HasClip(state)) attributes.Complain("has no state \"" + state + "\"");
    };
    // Checked only after all clips are read, since a transition may name a state that is declared
    // further down.
    for (const Transition& transition : mTransitions) {
        check(transition.to);
        std::ranges::for_each(transition.from, check);
    }
    if (std::string start; attributes("start", start)) {
        if (start != "none") check(start);
        mStart = FindClip(start);
    }
}

// "hit" becomes {hit, 0, false} and holds for any value but 0. "!hit" becomes {hit, 0, true} and
// holds at 0. "stage=2" becomes {stage, 2, true}.
std::vector<Animator::Condition> Animator::ReadConditions(Attributes& element) {
    std::vector<Condition> conditions;
    for (const std::string& word : element.Or("on", std::vector<std::string>())) {
        const std::size_t sign = word.find('=');
        if (sign == word.npos) {
            const bool negated = word.starts_with('!');
            conditions.push_back({word.substr(negated), 0, negated});
            continue;
        }
        Condition& condition = conditions.emplace_back(Condition{word.substr(0, sign), 0, true});
        if (!ParseAttribute(word.substr(sign + 1), condition.value)) element.Complain("bad condition " + word);
    }
    return conditions;
}

int Animator::GetInteger(std::string_view name) const {
    const auto found = mParameters.find(name);
    return found == mParameters.end() ? 0 : found->second;
}

void Animator::OnEnable() {
    // Clearing both keeps Enter from sending an exit event for the state that was left when the
    // animator was switched off.
    mCurrent = kNoClip;
    mLeaving = false;
    Enter(mStart, 0);
    Show();
}

void Animator::Play(std::string_view state) {
    const int clip = RequireClip(state);
    if (clip == kNoClip) return;
    Enter(clip, 0);
    Show();
}

void Animator::Animate() {
    const auto follow = [this](std::string_view trigger) {
        if (const Transition* transition = FindTransition(trigger)) Enter(FindClip(transition->to), transition->blend);
    };
    follow("");
    // The queue is emptied before it is followed, so a trigger set by an event handler waits for
    // the next frame. Each trigger is matched against the state that the one before it led to.
    for (const std::string& trigger : std::exchange(mTriggers, {})) follow(trigger);
    if (Advance() && !IsBlending()) FinishBlend();
}

const Animator::Transition* Animator::FindTransition(std::string_view trigger) const {
    const std::string state = NameOf(Playing());
    const auto isTrigger = [&](const Condition& condition) { return condition.parameter == trigger; };
    const auto holds = [&](const Condition& condition) {
        // The trigger being followed holds whatever value is stored under its name. An unset
        // parameter reads as 0.
        return isTrigger(condition) || (GetInteger(condition.parameter) == condition.value) == condition.equal;
    };
    const Transition* atEnd = nullptr;
    for (const Transition& transition : mTransitions) {
        if (!transition.from.empty() && std::ranges::find(transition.from, state) == transition.from.end()) continue;
        if (transition.conditions.empty()) {
            // Only remembered, so that a transition whose conditions hold goes first, wherever it
            // stands in the list.
            if (!atEnd && trigger.empty() && IsPastEnd()) atEnd = &transition;
        } else if (std::ranges::all_of(transition.conditions, holds)) {
            // A trigger restarts the state that it leads to; a value that merely stays set does not.
            if (trigger.empty() ? transition.to != state : std::ranges::any_of(transition.conditions, isTrigger)) {
                return &transition;
            }
        }
    }
    return atEnd;
}

void Animator::Enter(int state, float blend) {
    // Has to come before Begin, because it takes Playing() as the state arrived at. If C is
    // entered while A blends into B, A is exited here and B becomes the current state, to be
    // exited in its turn.
    FinishBlend();
    Begin(state, blend);
    mLeaving = true;
    if (blend <= 0) FinishBlend();
    if (state != kNoClip) onStateEnter(NameOf(state));
}

void Animator::FinishBlend() {
    if (!std::exchange(mLeaving, false)) return;
    const int left = std::exchange(mCurrent, Playing());
    if (left != kNoClip) onStateExit(NameOf(left));
}

}  // namespace dusk
