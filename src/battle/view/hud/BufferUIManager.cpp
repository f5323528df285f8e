/*
 * Keeps a bar of buffer icons, laid out in rows, and reuses the icons it drops. AddBuffer takes an
 * icon from the cache or clones the template, links it to the buffer through AttachedGO and
 * arranges the bar; RemoveBuffer hides the icon and caches it. Init must run first, as it supplies
 * the template and the canvas group that ShowFallen fades.
 */
#include "battle/view/hud/BufferUIManager.h"

#include "framework/widgets/Pictures.h"
#include "framework/windows/NodeUtil.h"

namespace dusk {
namespace {

constexpr Color kGainBuffColor = Color::Rgb(0x8CCB39);
constexpr Color kDeBuffColor = Color::Rgb(0xD64814);

}  // namespace

void BufferShow::Bind(Binder& bind) {
    bind(ImgIcon, "ImgBuffIcon");
    bind(TextNumber, "TxtBuffNum");
}

void BufferShow::Show(std::shared_ptr<BufferData> buffer) {
    MBuffer = std::move(buffer);
    MBuffer->AttachedGO = GetNode();
    BufferColor();
    // A reused icon still holds its last buffer's picture, which would stay if the new buffer
    // names none.
    ImgIcon->SetSprite(nullptr);
    if (const std::string& icon = MBuffer->configRef.icon; !icon.empty()) UtilExtension::SetSprite(ImgIcon, icon);
}

void BufferShow::RefreshBufferNumber() {
    BufferColor();
    BuffEffect();
}

void BufferShow::BufferColor() {
    SetActive(MBuffer->num != 0);
    const int type = MBuffer->configRef.type;
    // Type 1 is a gain and type 2 is not, whatever the sign. Other types go by their stacks: 3 is
    // green, -3 is red.
    const bool gain = type == 1 || (type != 2 && MBuffer->num > 0);
    TextNumber->SetText(std::to_string(MBuffer->num));
    TextNumber->color = gain ? kGainBuffColor : kDeBuffColor;
}

void BufferShow::BuffEffect() {
    const Ref<Node> icon = ImgIcon->GetNode();
    KillTweens(icon);
    KillTweens(ImgIcon);
    icon->SetScale(2);
    ImgIcon->SetAlpha(0.5f);
    icon->ScaleTo(1, 0.5f);
    ImgIcon->FadeTo(1, 0.5f);
}

void BufferUIManager::Init(Ref<Node> iconTemplate) {
    mIconTemplate = std::move(iconTemplate);
    // Walks over a copy, because RemoveBuffer erases from MBuffers itself.
    for (const Ref<BufferShow>& icon : std::vector(MBuffers)) RemoveBuffer(icon);
    mFade = GetNode()->GetOrAddComponent<CanvasGroup>();
    KillTweens(mFade);
    mFade->alpha = 1;
}

void BufferUIManager::AddBuffer(const std::shared_ptr<BufferData>& buffer) {
    if (!buffer || buffer->configRef.showIcon == 0) return;
    MBuffers.emplace_back(GetBufferGo())->Show(buffer);
    Arrange();
}

void BufferUIManager::RemoveBuffer(const Ref<BufferShow>& icon) {
    // An icon that is not in this bar is ignored, so none enters the cache twice.
    if (!icon || std::erase(MBuffers, icon) == 0) return;
    icon->Hide();
    cachedBufferGO.push_back(icon);
    Arrange();
}

void BufferUIManager::ShowFallen(bool fallen, float seconds) {
    KillTweens(mFade);
    // A falling fighter holds its pose for a while before it fades: so do its icons.
    mFade->FadeTo(fallen ? 0 : 1, seconds).SetEase(fallen ? Ease::InQuad : Ease::OutQuad);
}

Ref<BufferShow> BufferUIManager::GetBufferGo() {
    if (cachedBufferGO.empty()) return ComUtil::CloneTransform(mIconTemplate, GetNode())->AddComponent<BufferShow>();
    const Ref<BufferShow> icon = cachedBufferGO.front();
    cachedBufferGO.pop_front();
    return icon;
}

void BufferUIManager::Arrange() {
    const Ref<Node> parent = GetNode()->FindChild("BuffParent");
    const std::vector<Ref<Node>> rows = parent ? parent->Children() : std::vector{GetNode()->Child(0)};
    std::size_t lastUsed = 0;
    for (std::size_t i = 0; i < MBuffers.size(); ++i) {
        // With two rows, icons 0 to 4 go to the first and 5 to 9 to the second; from 10 on they
        // stay in the second.
        lastUsed = std::min(i / ParentBufferMax, rows.size() - 1);
        MBuffers[i]->GetNode()->SetParent(rows[lastUsed]);
        // A reused icon may sit anywhere among its siblings, so each is moved to the end in turn
        // to match the order of MBuffers.
        MBuffers[i]->GetNode()->SetAsLastSibling();
    }
    for (std::size_t row = 0; row < rows.size(); ++row) rows[row]->SetActive(row <= lastUsed);
    SetActive(!MBuffers.empty());
}

}  // namespace dusk
