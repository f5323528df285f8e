#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace dusk {

/// A way of colouring pixels. Shaders.cpp lists them with their parameters.
struct Shader {
    enum class Blend { Alpha, Additive };

    /// Null, with an error in the log, for an unknown name.
    static const Shader* Find(std::string_view name);

    std::string_view name;
    /// GLSL that defines `vec4 Shade()`, a premultiplied colour; empty for plain tinted drawing.
    std::string_view source;
    Blend blend = Blend::Alpha;
    /// Draws a blurred copy of the texture.
    bool blurs = false;
};

/// The names of the shaders that code asks for.
namespace shaders {
inline constexpr std::string_view kDefault = "Sprites/Default";
inline constexpr std::string_view kAdditive = "Sprites/Additive";
inline constexpr std::string_view kFlash = "Sprites/Flash";
inline constexpr std::string_view kTransparent = "Unlit/Color-Transparent";
inline constexpr std::string_view kText = "Text/DistanceField";
inline constexpr std::string_view kGray = "Custom/GrayTexture";
inline constexpr std::string_view kBlur = "Custom/FastBlur";
inline constexpr std::string_view kDissolve = "Custom/Dissolve";
inline constexpr std::string_view kFade = "Transitions/Fade";
inline constexpr std::string_view kLowerCurtain = "Transitions/LowerCurtain";
inline constexpr std::string_view kSaturation = "Screen/Saturation";
inline constexpr std::string_view kBlood = "Screen/Blood";
}  // namespace shaders

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader with values for its parameters. A parameter that was never set reads as 0, or as a white texture.
class Material {
public:
    /// An unknown name gives the default shader.
    static MaterialPtr Create(std::string_view shaderName);

    const Shader& GetShader() const { return *mShader; }
    void SetShader(std::string_view shaderName);

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { mFloats[std::string(name)] = value; }
    TexturePtr GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, TexturePtr texture) { mTextures[std::string(name)] = std::move(texture); }

    const auto& Textures() const { return mTextures; }

    /// The parameter "_Color". Plain shaders tint by it.
    Color color{1, 1, 1, 1};

private:
    const Shader* mShader = Shader::Find(shaders::kDefault);
    std::map<std::string, float, std::less<>> mFloats;
    std::map<std::string, TexturePtr, std::less<>> mTextures;
};

/// A template names a material by its shader, as in shader="Sprites/Additive".
bool ParseAttribute(std::string_view text, MaterialPtr& value);

}  // namespace dusk
