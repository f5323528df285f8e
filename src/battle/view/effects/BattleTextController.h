#pragma once

#include "battle/rules/TextType.h"
#include "engine/core/Any.h"
#include "engine/scene/Node.h"

namespace dusk {

class Text;

enum class BattlePosition { Left, Right };

/// Floats numbers and short words beside the fighters, whenever `SHOW_TIPS_FLY` asks. Its children are a template for
/// each kind of text, and "TextRoot".
class BattleTextController : public Component {
public:
    struct FlyTextData {
        std::string content;
        BattlePosition battlePosition = BattlePosition::Left;
        TextType textType = TextType::Tips;
    };

    /// One pooled text.
    class FlyText : public Component {
    public:
        void UpdateText(BattleTextController& controller, const FlyTextData& data);

    private:
        /// Gives the seconds that the animation lasts.
        float PlayTween(const Ref<Node>& part, const Ref<Node>& label);
    };

    /// Posts the message.
    static void Show(FlyTextData data);

    void Start() override;
    void OnDestroy() override;

    void RecycleFlyText(const Ref<FlyText>& text, TextType kind);

private:
    void PlayTextByQueue(int id, const Any& first, const Any& second);
    void MakeRoom(const FlyTextData& data, const Ref<FlyText>& newcomer);

    Ref<Node> mRoot;
    std::map<TextType, std::deque<Ref<FlyText>>> mPools;
    /// The status lines that float on each side now.
    std::map<BattlePosition, std::vector<Ref<FlyText>>> mStatusLines;
};

}  // namespace dusk
