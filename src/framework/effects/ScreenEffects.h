#pragma once

#include "engine/render/Camera.h"

namespace dusk {

/// Beside a camera, runs a material over the camera's picture while it is enabled.
class CameraPass : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { SetParameters(*material); }

    const MaterialPtr material;

protected:
    explicit CameraPass(std::string_view shader, bool runsFirst = false);
    /// Hands the effect's settings to its shader.
    virtual void SetParameters(Material&) const {}

private:
    bool mRunsFirst;
};

/// Lays a picture over the screen. Attributes: `image`, `cycle` (how strongly, from 0 to 1).
class ImageBlend : public CameraPass {
public:
    ImageBlend() : CameraPass("Hidden/Custom/ImageBlend") {}
    void Load(Attributes& attributes) override;

    TexturePtr BlendImage;
    float Cycle = 0;

private:
    void SetParameters(Material& target) const override;
};

/// Drains the colour. Attribute: `blend` (1 is all grey).
class Grayscale : public CameraPass {
public:
    Grayscale() : CameraPass("Hidden/Custom/Grayscale") {}
    void Load(Attributes& attributes) override;

    float blend = 0.5f;

private:
    void SetParameters(Material& target) const override { target.SetFloat("_Blend", blend); }
};

/// Frosts the screen as densely as its picture is opaque. Attributes: `blend` (that picture), `bump` (its normals).
class Frost : public CameraPass {
public:
    Frost();
    void Load(Attributes& attributes) override;

    TexturePtr blend;
    TexturePtr bump;

protected:
    void SetParameters(Material& target) const override;
};

/// Frost that can creep in and out. Attributes: those of `Frost`, `amount`, `minFrost`, `maxFrost`, `edgeSharpness`,
/// `seethroughness`, `distortion`.
class FrostEffect : public Frost {
public:
    void Load(Attributes& attributes) override;

    /// From 0, which gives `minFrost`, to 1, which gives `maxFrost`.
    float FrostAmount = 0.5f;
    float minFrost = 0;
    float maxFrost = 1;
    float EdgeSharpness = 1;
    float seethroughness = 0.2f;
    float distortion = 0.1f;

private:
    void SetParameters(Material& target) const override;
};

/// Any shader over the camera's picture. Attribute: `shader`.
class FreezeEffect : public CameraPass {
public:
    explicit FreezeEffect(bool runsFirst = false) : CameraPass(shaders::kDefault, runsFirst) {}
    void Load(Attributes& attributes) override;
};

/// The same, ahead of the camera's other passes.
class ImageBlendRenderPassFeature : public FreezeEffect {
public:
    ImageBlendRenderPassFeature() : FreezeEffect(true) {}
};

/// Burns away the graphic on its node: `<Dissolve cutoff="0"/>`, where 0 is whole and 1 gone.
class testdissolve : public Component {
public:
    void Load(Attributes& attributes) override;
    void Awake() override;
    void LateUpdate() override { mMaterial->SetFloat("_CutOff", cutoff); }

    float cutoff = 0;

private:
    MaterialPtr mMaterial = Material::Create(shaders::kDissolve);
};

}  // namespace dusk
