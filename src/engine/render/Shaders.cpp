// Every shader, by name. Each sees `_MainTex`, `_Color`, `uv` and the premultiplied vertex colour `tint`, and may
// call Main(), Luma(), Premultiply() and Noise(), which Program.cpp defines.
#include "engine/core/Log.h"
#include "engine/render/Material.h"

namespace dusk {
namespace {

constexpr Shader kShaders[] = {
    {.name = shaders::kDefault},
    {.name = shaders::kTransparent},
    {.name = shaders::kAdditive, .blend = Shader::Blend::Additive},
    {.name = shaders::kBlur, .blurs = true},

    // The field is 0.5 on a letter's edge and reaches 8 texels either way. `edge` thickens (x) and softens (y) it.
    {shaders::kText, R"(
        vec4 Shade() {
            float inside = texture(_MainTex, uv).r * 2.0 - 1.0 + edge.x;
            vec2 texels = uv * vec2(textureSize(_MainTex, 0));
            float pixel = 0.5 * (length(dFdx(texels)) + length(dFdy(texels))) / 8.0;
            return tint * clamp(inside / max(pixel + edge.y, 0.001) + 0.5, 0.0, 1.0);
        })"},

    {shaders::kGray, R"(
        vec4 Shade() {
            vec4 color = Main() * tint;
            return vec4(vec3(Luma(color.rgb)), color.a);
        })"},

    // Turns a figure towards `_Color` by `_Amount`, keeping its shape.
    {shaders::kFlash, R"(
        uniform float _Amount;
        vec4 Shade() {
            vec4 color = Main() * tint;
            return vec4(mix(color.rgb, _Color.rgb * color.a, _Amount), color.a);
        })"},

    // Burns away with a glowing rim as `_CutOff` goes from 0 to 1.
    {shaders::kDissolve, R"(
        uniform float _CutOff;
        vec4 Shade() {
            vec2 texel = uv * vec2(textureSize(_MainTex, 0));
            float left = 0.65 * Noise(texel / 48.0) + 0.35 * Noise(texel / 14.0) - (_CutOff * 1.1 - 0.1);
            vec4 color = Main() * tint;
            color.rgb = mix(vec3(1.0, 0.62, 0.2) * color.a, color.rgb, smoothstep(0.02, 0.1, left));
            return color * smoothstep(0.0, 0.02, left);
        })"},

    // The picture at `_Progress` 0, and `_Color` at 1.
    {shaders::kFade, R"(
        uniform float _Progress;
        vec4 Shade() { return mix(Main(), Premultiply(_Color), _Progress) * tint; })"},

    // The picture at `_Progress` 1. A scalloped curtain of `_Color` with a gold hem comes down as it falls to 0.
    {shaders::kLowerCurtain, R"(
        uniform float _Progress;
        vec4 Shade() {
            float hem = _Progress * 1.3 - 0.1 - 0.03 * abs(sin(uv.x * 28.274));
            float above = uv.y - hem;
            float folds = 1.0 + 0.9 * cos(uv.x * 56.549) * smoothstep(0.0, 0.25, _Progress);
            vec3 cloth = mix(vec3(0.82, 0.63, 0.29), _Color.rgb * folds, smoothstep(0.005, 0.007, above));
            vec4 picture = Main();
            picture.rgb *= 1.0 - 0.6 * smoothstep(-0.15, 0.0, above);
            return mix(picture, Premultiply(vec4(cloth, _Color.a)), smoothstep(-0.002, 0.0, above)) * tint;
        })"},

    // `_Saturation` is -100 for grey and 0 for no change.
    {shaders::kSaturation, R"(
        uniform float _Saturation;
        vec4 Shade() {
            vec3 color = Main().rgb;
            return vec4(mix(vec3(Luma(color)), color, 1.0 + _Saturation / 100.0), 1.0);
        })"},

    {shaders::kBlood, R"(
        vec4 Shade() {
            vec3 color = Main().rgb;
            float rim = length((uv - 0.5) * vec2(1.5, 1.3)) + 0.12 * Noise(uv * vec2(14.0, 8.0));
            vec3 blood = vec3(0.42, 0.02, 0.03) + vec3(0.6, 0.05, 0.03) * Luma(color);
            return vec4(mix(color, blood, 0.85 * smoothstep(0.45, 1.0, rim)), 1.0);
        })"},

    {"Hidden/Custom/Grayscale", R"(
        uniform float _Blend;
        vec4 Shade() {
            vec3 color = Main().rgb;
            return vec4(mix(color, vec3(Luma(color)), _Blend), 1.0);
        })"},

    // Lays the picture `_Blend` over the screen, as strongly as `_Cycle` says.
    {"Hidden/Custom/ImageBlend", R"(
        uniform sampler2D _Blend;
        uniform float _Cycle;
        vec4 Shade() {
            vec4 over = texture(_Blend, uv) * clamp(_Cycle, 0.0, 1.0);
            return vec4(Main().rgb * (1.0 - over.a) + over.rgb, 1.0);
        })"},

    // Frost: `_BlendTex` creeps in, densest parts first, and `_BumpMap` bends what lies behind it.
    {"Custom/ImageBlendEffect", R"(
        uniform sampler2D _BlendTex, _BumpMap;
        uniform float _BlendAmount, _EdgeSharpness, _SeeThroughness, _Distortion;
        vec4 Shade() {
            vec4 frost = texture(_BlendTex, uv);
            float density = frost.a + _BlendAmount * 2.0 - 1.0;
            float cover = clamp((density - 0.5) * max(_EdgeSharpness, 1.0) + 0.5, 0.0, 1.0);
            vec2 bend = (texture(_BumpMap, uv).rg * 2.0 - 1.0) * cover * _Distortion;
            vec3 behind = texture(_MainTex, uv + bend).rgb;
            vec3 ice = mix(frost.rgb / max(frost.a, 0.004), behind, _SeeThroughness);
            return vec4(mix(behind, ice, cover), 1.0);
        })"},
};

}  // namespace

const Shader* Shader::Find(std::string_view name) {
    const auto* found = std::ranges::find(kShaders, name, &Shader::name);
    if (found != std::end(kShaders)) return found;
    Log::Error("There is no shader named '{}'", name);
    return nullptr;
}

}  // namespace dusk
