/*
 * Edits one line of text, held as whole code points in `mText` with a caret index into it. Input
 * from `SetText` and `OnKeyboard` changes the text through `Insert` or `Edit`, then `Show` brings
 * the label up to date, and `onValueChanged` fires if the text differs. The composition stays
 * apart from `mText` until it arrives as text. The caret must stay within 0 to `mText.size()`,
 * which `insert` and `erase` rely on.
 */
#include "engine/ui/InputField.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Attributes.h"
#include "engine/text/Utf8.h"

namespace dusk {

DUSK_COMPONENT(InputField);

void InputField::Load(Attributes& attributes) {
    Selectable::Load(attributes);
    attributes.Require("label", mLabel);
    attributes("placeholder", mPlaceholder);
    attributes("characterLimit", characterLimit);
    // Read after `characterLimit`, which `SetText` applies.
    if (std::string text; attributes("text", text)) SetText(text);
}

std::string InputField::GetText() const { return EncodeUtf8(mText); }

void InputField::SetText(std::string_view text) {
    // The old text is taken out first, so the new one passes the same filter and limit as typing,
    // and is compared only when complete.
    const std::u32string former = std::exchange(mText, {});
    mCaret = 0;
    Insert(text);
    Show();
    if (mText != former) onValueChanged(GetText());
}

void InputField::Focus() {
    Service<Input>().SetFocus(this);
    const Camera* camera = CameraOf(*GetNode()).Get();
    const Rect bounds = GetNode()->WorldBounds();
    Platform::Current().StartTextInput(
        {Camera::WorldToScreen(camera, bounds.min), Camera::WorldToScreen(camera, bounds.max)});
    mCaret = mText.size();
    Show();
}

bool InputField::IsFocused() const { return Service<Input>().HasFocus(*this); }

void InputField::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Focus();
}

void InputField::OnKeyboard(const InputEvent& event) {
    const std::u32string former = mText;
    if (event.kind == InputEvent::Kind::Composition) {
        // Each event replaces the whole composition. `mText` is untouched, so no change is told
        // yet.
        mComposition = DecodeUtf8(event.text);
    } else if (event.kind == InputEvent::Kind::Text) {
        mComposition.clear();
        Insert(event.text);
    } else if (mComposition.empty()) {  // While it composes, the keys are the input method's.
        Edit(event.key);
    }
    Show();
    if (mText != former) onValueChanged(GetText());
}

void InputField::OnFocusLost() {
    Platform::Current().StopTextInput();
    // Cleared before `Show`, so unfinished composition vanishes from the label and is not part of
    // what `onEndEdit` gets.
    mComposition.clear();
    Show();
    onEndEdit(GetText());
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (IsFocused()) Service<Input>().SetFocus(nullptr);
}

void InputField::Insert(std::string_view text) {
    for (const char32_t character : DecodeUtf8(text)) {
        // Checked for each character, so a long paste is cut, not refused: with a limit of 5 and 3
        // characters present, "abcd" adds "ab".
        if (characterLimit > 0 && std::ssize(mText) >= characterLimit) return;
        if (character >= U' ' && character != U'\x7F') mText.insert(mCaret++, 1, character);
    }
}

void InputField::Edit(Key key) {
    if (key == Key::Backspace && mCaret > 0) mText.erase(--mCaret, 1);
    // At the end of the text this erases nothing.
    if (key == Key::Delete) mText.erase(mCaret, 1);
    if (key == Key::Left && mCaret > 0) --mCaret;
    if (key == Key::Right && mCaret < mText.size()) ++mCaret;
    if (key == Key::Home) mCaret = 0;
    if (key == Key::End) mCaret = mText.size();
    if (key == Key::Enter || key == Key::Escape) Service<Input>().SetFocus(nullptr);
}

void InputField::Show() {
    // Restarts the blink, so the caret is visible right after a change.
    mLastEditTime = Time::Now();
    // Put into a copy, at the caret, to show the composition in place.
    const std::u32string shown = std::u32string(mText).insert(mCaret, mComposition);
    if (mPlaceholder) mPlaceholder->SetActive(shown.empty());
    if (!mLabel) return;
    mLabel->SetRichText(false);
    mLabel->SetText(EncodeUtf8(shown));

    Node& label = *mLabel->GetNode();
    // What the caret sticks out on the right: at 230 in a label that ends at 200, the scroll is
    // 30.
    const float scroll = IsFocused() ? std::max(0.f, Caret().max.x - label.LocalRect().max.x) : 0;
    // Takes back the former scroll before applying the new one, so they never add up. Without
    // focus the new one is 0, and the label returns to its place.
    label.SetLocalX(label.LocalPosition().x + std::exchange(mScroll, scroll) - scroll);
}

Rect InputField::Caret() const {
    constexpr float kWidth = 3;
    // The caret stands behind the composition, which `mText` does not contain.
    const Rect caret = mLabel->CaretRect(static_cast<int>(mCaret + mComposition.size()));
    return {caret.min, caret.max + Vec2(kWidth, 0)};
}

void InputField::Draw(DrawList& list) {
    // Each second since the last edit shows the caret for 0.6 and hides it for the rest.
    const bool blinkedOff = std::fmod(Time::Now() - mLastEditTime, 1.0) > 0.6;
    if (!mLabel || blinkedOff || !IsFocused()) return;
    Mesh mesh;
    mesh.AddQuad(Caret().min, Caret().max);
    // One order up, since the field's own background may be drawn after this.
    list.Add(mesh, mLabel->GetNode()->World(), {.tint = mLabel->color, .order = list.State().order + 1});
}

}  // namespace dusk
