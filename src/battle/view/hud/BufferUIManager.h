#pragma once

#include "battle/rules/BufferData.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/windows/ViewBehaviour.h"

namespace dusk {

/// A buffer's icon with its stacks.
class BufferShow : public ViewBehaviour {
public:
    void Show(std::shared_ptr<BufferData> buffer);
    /// Writes the stacks, with a pulse.
    void RefreshBufferNumber();
    void Hide() { SetActive(false); }

private:
    void Bind(Binder& bind) override;
    void BufferColor();
    void BuffEffect();

    Ref<Image> ImgIcon;
    Ref<Text> TextNumber;
    std::shared_ptr<BufferData> MBuffer;
};

/// A fighter's bar of buffer icons. Its rows are the children of "BuffParent".
class BufferUIManager : public Component {
public:
    static constexpr int ParentBufferMax = 5;

    /// Removes every icon; new ones will be copies of `iconTemplate`.
    void Init(Ref<Node> iconTemplate);
    void AddBuffer(const std::shared_ptr<BufferData>& buffer);
    void RemoveBuffer(const Ref<BufferShow>& icon);
    /// Fades the bar out over `seconds` as its fighter falls, or back in as it rises. Icons that come or go meanwhile
    /// follow the bar.
    void ShowFallen(bool fallen, float seconds);

private:
    Ref<BufferShow> GetBufferGo();
    void Arrange();

    Ref<Node> mIconTemplate;
    Ref<CanvasGroup> mFade;
    /// In order of arrival.
    std::vector<Ref<BufferShow>> MBuffers;
    std::deque<Ref<BufferShow>> cachedBufferGO;
};

}  // namespace dusk
