/*
 * Components that outline a text, bend it along a curve or size a node to it. ExtendedRichText
 * strips the curve tags, passes the rest to the Text beside it and installs a filter in
 * CurveEffect, which then asks it which letters to lift. Its node therefore needs both a Text and
 * a CurveEffect by the time Awake runs. The vertices themselves move in ModifyMesh.
 */
#include "framework/widgets/text/TextEffects.h"

#include "engine/core/FrameLoop.h"
#include "engine/scene/Attributes.h"
#include "framework/core/Utf16.h"
#include "framework/widgets/text/ExtendedRichTextGenerator.h"

namespace dusk {

DUSK_COMPONENT(MeshOutline);
DUSK_COMPONENT(CurveEffect);
DUSK_COMPONENT(ExtendedRichText);
DUSK_COMPONENT(AdapterTextSize);

void MeshOutline::Load(Attributes& attributes) {
    attributes("width", mSize);
    attributes("glowColor", mGlowColor);
}

void MeshOutline::OnDisable() {
    if (const Ref<Text> text = GetComponent<Text>()) text->SetOutline(mGlowColor, 0);
}

void CurveEffect::Load(Attributes& attributes) {
    attributes("mode", mCurveMode);
    attributes("curve", mCurve);
    attributes("strength", mStrength);
    attributes("animation", animation);
}

void CurveEffect::SetCurve(Curve<float> curve) {
    mCurve = std::move(curve);
    MarkGraphicDirty();
}

void CurveEffect::SetStrength(float strength) {
    mStrength = strength;
    MarkGraphicDirty();
}

void CurveEffect::Update() {
    // ModifyMesh reads the phase from the clock, so a running wave has to be redone on each
    // update.
    if (animation) MarkGraphicDirty();
}

void CurveEffect::ModifyMesh(Mesh& mesh) {
    // The minmax below must not get an empty range.
    if (mesh.Empty()) return;
    Rect span = GetNode()->LocalRect();
    if (mCurveMode == CurveMode::TextArea) {
        const auto [left, right] = std::ranges::minmax(mesh.vertices, {}, [](const Vertex& v) { return v.position.x; });
        span = {left.position, right.position};
    }
    const float time = static_cast<float>(glm::fract(Time::Now()));
    for (int i = 0; i < std::ssize(mesh.vertices); ++i) {
        // Four vertices make a letter: 8 to 11 belong to character 2.
        if (CurveFilter && !CurveFilter(i / 4)) continue;
        Vec2& position = mesh.vertices[i].position;
        const float along = span.Width() == 0 ? 0 : (position.x - span.min.x) / span.Width();
        // Each corner is lifted by its own x, so letters slant with the curve. At time 0.75, the
        // middle of the span reads the curve at fract(1.25) = 0.25.
        position.y += mCurve.At(glm::fract(time + along)) * mStrength;
    }
}

void ExtendedRichText::Load(Attributes& attributes) { attributes("text", mText); }

void ExtendedRichText::Awake() {
    GetComponent<CurveEffect>()->CurveFilter = [self = Ref(this)](int character) {
        if (!self || !self->mCurveRange) return true;
        return character < std::ssize(self->mIndexOfCharacter) && self->CurveFilter(self->mIndexOfCharacter[character]);
    };
    // mText is emptied first, or SetText would find the text unchanged and return.
    SetText(std::exchange(mText, {}));
}

void ExtendedRichText::SetText(std::string text) {
    if (text == mText) return;
    mText = std::move(text);
    ExtendedRichTextGenerator generator;
    mCurveRange = generator.GetCurvedCharaRange(mText);
    const std::string& shown = generator.CachedTextRemovedCustomTag();

    mIndexOfCharacter.clear();
    int index = 0;
    for (const TextSymbol& symbol : ExtendedRichTextGenerator::SplitStringIntoSymbols(shown)) {
        // Tags move the index on without getting an entry: "<b>ab</b>" gives {3, 4}.
        if (!symbol.IsTag()) mIndexOfCharacter.push_back(index);
        index += static_cast<int>(ToUtf16(symbol.Text()).size());
    }
    const Ref<Text> linkedText = GetComponent<Text>();
    linkedText->SetText(shown);
    // Moving just the curve tags can leave the shown text the same, yet other letters must now be
    // lifted.
    linkedText->MarkMeshDirty();
}

bool ExtendedRichText::CurveFilter(int index) const {
    if (!mCurveRange) return true;
    for (size_t i = 0; i + 1 < mCurveRange->size(); i += 2) {
        // The end is exclusive: {4, 6} takes 4 and 5.
        if ((*mCurveRange)[i] <= index && index < (*mCurveRange)[i + 1]) return true;
    }
    return false;
}

void AdapterTextSize::Load(Attributes& attributes) {
    attributes("text", adapterText);
    attributes("width", adapterWidth);
    attributes("height", adapterHeight);
}

// Measures anew on each update, so a changed text needs no notice.
void AdapterTextSize::Update() {
    if (!adapterText) return;
    if (adapterWidth) GetNode()->SetWidth(adapterText->PreferredWidth());
    if (adapterHeight) GetNode()->SetHeight(adapterText->PreferredHeight());
}

}  // namespace dusk
