#pragma once

#include <string>

#include "engine/render/Mesh.h"
#include "engine/text/Text.h"
#include "engine/ui/Selectable.h"

namespace dusk {

/// One line of text entry, with the input method's composition shown in place. A tap starts the edit; Enter, Escape,
/// a press elsewhere or being disabled ends it. What is typed is never read as tags.
///
/// Attributes: `label` (the node of the left-aligned text), `placeholder` (a node shown while it is empty), `text`,
/// `characterLimit`, and those of `Selectable`.
class InputField : public Selectable, public IKeyboardHandler {
public:
    InputField() : Selectable(1) {}

    void Load(Attributes& attributes) override;
    void Draw(DrawList& list) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnKeyboard(const InputEvent& event) override;
    void OnFocusLost() override;

    std::string GetText() const;
    /// A change is told. Control characters, and what is over the limit, are dropped.
    void SetText(std::string_view text);
    void Focus();
    bool IsFocused() const;

    /// In characters; 0 is no limit.
    int characterLimit = 0;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

protected:
    void OnDisable() override;

private:
    void Insert(std::string_view text);
    void Edit(Key key);
    void Show();
    Rect Caret() const;

    Ref<Text> mLabel;
    Ref<Node> mPlaceholder;
    std::u32string mText;
    std::u32string mComposition;
    std::size_t mCaret = 0;
    /// How far the label has been moved left to keep the caret in view.
    float mScroll = 0;
    double mLastEditTime = 0;
};

}  // namespace dusk
