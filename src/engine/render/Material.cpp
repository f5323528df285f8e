/*
 * Makes materials from shader names and reads their parameters, with a fallback for what is
 * missing.
 */
#include "engine/render/Material.h"

namespace dusk {

MaterialPtr Material::Create(std::string_view shaderName) {
    auto material = std::make_shared<Material>();
    material->SetShader(shaderName);
    return material;
}

void Material::SetShader(std::string_view shaderName) {
    const Shader* shader = Shader::Find(shaderName);
    mShader = shader ? shader : Shader::Find(shaders::kDefault);
}

float Material::GetFloat(std::string_view name) const {
    const auto found = mFloats.find(name);
    return found == mFloats.end() ? 0 : found->second;
}

TexturePtr Material::GetTexture(std::string_view name) const {
    const auto found = mTextures.find(name);
    return found == mTextures.end() ? nullptr : found->second;
}

// Stricter than Create: an unknown name is refused and `value` keeps its old material. Each
// success makes a new material, so parameters set on one do not reach another.
bool ParseAttribute(std::string_view text, MaterialPtr& value) {
    if (!Shader::Find(text)) return false;
    value = Material::Create(text);
    return true;
}

}  // namespace dusk
