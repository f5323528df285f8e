#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Services.h"

namespace dusk {

/// The base of a settings asset with one instance, which lasts as long as the game. A T that says how it is read (see
/// `AssetFormat`) is loaded from the asset named after its class; any other, or one without an asset, has its defaults.
template <class T>
class ScriptobjectSingleton {
public:
    static std::string FileName() { return TypeName(typeid(T)); }

    static T& Instance() {
        if (T* held = Services::Find<T>()) return *held;
        std::shared_ptr<T> asset;
        if constexpr (requires { T::kAssetExtension; }) {
            if (Assets& assets = Service<Assets>(); assets.Has<T>(FileName())) asset = assets.Find<T>(FileName());
        }
        return Services::Install<T>(asset ? asset : std::make_shared<T>());
    }
};

}  // namespace dusk
