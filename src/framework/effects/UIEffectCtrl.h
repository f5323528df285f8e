#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Node.h"
#include "framework/core/MonoSingleton.h"

namespace dusk {

enum class UIEffect { NONE = 0, ENTRY_BATTLE = 1, RECOVER = 3 };

/// A row of the effect table.
struct EffectInfo {
    std::string name;
    float LifeTime = 0;
};

/// What effects need from the tables, which fill it in.
struct EffectHooks {
    std::function<std::optional<EffectInfo>(int fxID)> effectLine = [](int) { return std::nullopt; };
};

/// Shows the templates of content/effects under a window's or a scene's node for a set time.
class UIEffectCtrl : public MonoSingleton<UIEffectCtrl> {
public:
    struct FXItem {
        bool IsDone() const { return isDone; }

        std::string fxName;
        /// In seconds; the largest float for an effect without a time limit.
        float duration = 0;
        float pastTime = 0;
        bool isDone = false;
        /// Hidden when the time is up, and destroyed with its parent. Empty if the template is missing.
        Ref<Node> fxObj;
        /// The effect's part named "Under", if it has one: moved beneath what the effect is played on, so that it
        /// lights it from behind and leaves its words clear. Destroyed when the time is up.
        Ref<Node> under;
        Delegate<> runEnd;
    };
    /// Never null.
    using FXItemPtr = std::shared_ptr<const FXItem>;

    /// The layer of effects that the windows' camera draws.
    static constexpr char EffectLayer[] = "UiEffectUI";

    /// A `duration` of 0 lasts as long as the parent, and an empty `layer` keeps the template's.
    /// The callback comes when the time is up, even if the template is missing, but not if the parent went first.
    FXItemPtr PlayEffect(std::string_view fxName, const Ref<Node>& parent, float duration,
                         const std::string& layer = {}, Delegate<> callback = {});
    /// Plays a row of the effect table. An unknown id is logged, and gives a finished item of 0 seconds.
    FXItemPtr PlayEffectByConfig(const Ref<Node>& parent, int fxID);
    /// Returns the seconds to wait before going on.
    float PlayEntryBattleEffect(const Ref<Node>& parent);
    void PlayRecoverEffect(const Ref<Node>& parent);

    /// Places an effect that already exists under `parent`; the second form also hides it after `time` seconds.
    void InitEfffect(const Ref<Node>& effect, const Ref<Node>& parent);
    void InitEfffect(const Ref<Node>& effect, const Ref<Node>& parent, float time);

    /// The kind of the last special effect.
    UIEffect Effect() const { return mEffect; }
    void SetUIEffectType(UIEffect effect) { mEffect = effect; }
    int ActiveCount() const { return static_cast<int>(mActiveFXs.size()); }

private:
    void LateUpdate() override;
    void End(FXItem& item);

    UIEffect mEffect = UIEffect::NONE;
    std::vector<std::shared_ptr<FXItem>> mActiveFXs;
};

}  // namespace dusk
