#pragma once

#include "engine/anim/Curve.h"
#include "engine/text/Text.h"

namespace dusk {

/// Outlines the text on its node while it is enabled. The letters are distance fields, so their own mesh draws it.
/// Attributes: `width` (pixels), `glowColor`.
class MeshOutline : public Component {
public:
    void Load(Attributes& attributes) override;
    void OnEnable() override { GetComponent<Text>()->SetOutline(mGlowColor, mSize); }
    void OnDisable() override;

private:
    float mSize = 1;
    Color mGlowColor = Color::Rgb(0x000000);
};

/// Lifts the letters of the text on its node along a curve, whose phase moves on by its whole length each second.
/// Attributes: `mode`, `curve` (an arch by default), `strength` (pixels for a value of 1), `animation`.
class CurveEffect : public MeshEffect {
public:
    /// Whether the curve spans the letters or the node's rectangle.
    enum class CurveMode { TextArea, FullRect };
    BOOST_DESCRIBE_NESTED_ENUM(CurveMode, TextArea, FullRect)

    void SetCurve(Curve<float> curve);
    void SetStrength(float strength);

    void Load(Attributes& attributes) override;
    void Update() override;
    void ModifyMesh(Mesh& mesh) override;

    /// Whether the wave runs. If not, it stands where it was when the text last changed.
    bool animation = false;
    /// If set, picks the characters to lift, by their place among those that the player reads.
    std::function<bool(int character)> CurveFilter;

private:
    CurveMode mCurveMode = CurveMode::TextArea;
    Curve<float> mCurve{{{0, 0}, {0.5f, 0.5f, Ease::OutQuad}, {1, 0, Ease::InQuad}}};
    float mStrength = 1;
};

/// Beside a text and a `CurveEffect`, limits the curve to what stands between "<curve>" and "</curve>".
/// Attribute: `text`.
class ExtendedRichText : public Component {
public:
    const std::string& GetText() const { return mText; }
    void SetText(std::string text);
    /// `index` counts every character of the linked text, those of its tags included. True until a text is set.
    bool CurveFilter(int index) const;

    void Load(Attributes& attributes) override;
    void Awake() override;

private:
    std::string mText;
    std::optional<std::vector<int>> mCurveRange;
    /// For each character that the player reads, its index in the linked text.
    std::vector<int> mIndexOfCharacter;
};

/// Keeps its node as wide or as high as a text would like to be. Attributes: `text` (its node), `width`, `height`.
class AdapterTextSize : public Component {
public:
    void Load(Attributes& attributes) override;
    void Update() override;

    Ref<Text> adapterText;
    bool adapterWidth = false;
    bool adapterHeight = false;
};

}  // namespace dusk
