/*
 * Connects effect settings to shader parameters. `Load` reads the settings from attributes, and
 * `SetParameters` copies them to the material when a pass is enabled and again in each
 * `LateUpdate`, so a changed field shows without further calls. Enabling adds the material to the
 * camera's passes and disabling takes it out. The dissolve works on a graphic instead and has no
 * pass.
 */
#include "framework/effects/ScreenEffects.h"

#include "engine/assets/Assets.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Attributes.h"

namespace dusk {

DUSK_COMPONENT(ImageBlend);
DUSK_COMPONENT(Grayscale);
DUSK_COMPONENT(Frost);
DUSK_COMPONENT(FrostEffect);
DUSK_COMPONENT(FreezeEffect);
DUSK_COMPONENT(ImageBlendRenderPassFeature);
DUSK_COMPONENT_AS(testdissolve, Dissolve);

CameraPass::CameraPass(std::string_view shader, bool runsFirst)
    : material(Material::Create(shader)), mRunsFirst(runsFirst) {}

void CameraPass::OnEnable() {
    // Set before the material joins the passes, so that it never draws with unset values.
    SetParameters(*material);
    std::vector<MaterialPtr>& passes = GetComponent<Camera>()->passes;
    // Among passes that run first, the one enabled last comes foremost.
    passes.insert(mRunsFirst ? passes.begin() : passes.end(), material);
}

void CameraPass::OnDisable() {
    // The camera may already be gone when this is disabled. Erasing by pointer leaves other passes
    // with the same shader in place.
    if (const Ref<Camera> camera = GetComponent<Camera>()) std::erase(camera->passes, material);
}

void ImageBlend::Load(Attributes& attributes) {
    attributes("image", BlendImage);
    attributes("cycle", Cycle);
}

void ImageBlend::SetParameters(Material& target) const {
    target.SetTexture("_Blend", BlendImage);
    target.SetFloat("_Cycle", Cycle);
}

void Grayscale::Load(Attributes& attributes) { attributes("blend", blend); }

// The amount is set once here because `Frost::SetParameters` does not write it; `FrostEffect`
// replaces it with its own.
Frost::Frost() : CameraPass("Custom/ImageBlendEffect") { material->SetFloat("_BlendAmount", 0.5f); }

void Frost::Load(Attributes& attributes) {
    attributes("blend", blend);
    attributes("bump", bump);
}

void Frost::SetParameters(Material& target) const {
    target.SetTexture("_BlendTex", blend);
    target.SetTexture("_BumpMap", bump);
}

void FrostEffect::Load(Attributes& attributes) {
    Frost::Load(attributes);
    attributes("amount", FrostAmount);
    attributes("minFrost", minFrost);
    attributes("maxFrost", maxFrost);
    attributes("edgeSharpness", EdgeSharpness);
    attributes("seethroughness", seethroughness);
    attributes("distortion", distortion);
}

void FrostEffect::SetParameters(Material& target) const {
    Frost::SetParameters(target);
    // The inner clamp keeps the amount between the two limits, the outer one keeps the result
    // within the shader's range. An amount of 0.5 between 0.2 and 0.6 gives 0.4.
    target.SetFloat("_BlendAmount", Clamp01(Lerp(minFrost, maxFrost, Clamp01(FrostAmount))));
    target.SetFloat("_EdgeSharpness", EdgeSharpness);
    target.SetFloat("_SeeThroughness", seethroughness);
    target.SetFloat("_Distortion", distortion);
}

void FreezeEffect::Load(Attributes& attributes) {
    std::string shader;
    // Without the attribute the material keeps the shader from the constructor.
    if (!attributes.Require("shader", shader)) return;
    if (!Shader::Find(shader)) attributes.Complain("unknown shader " + shader);
    material->SetShader(shader);
}

void testdissolve::Load(Attributes& attributes) { attributes("cutoff", cutoff); }

// Each component creates its own material, so dissolving one graphic leaves the others whole.
void testdissolve::Awake() { GetComponent<Graphic>()->material = mMaterial; }

}  // namespace dusk
