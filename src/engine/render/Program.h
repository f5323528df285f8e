#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dusk {

/// A shader compiled for the graphics device.
class Program {
public:
    /// A float or a texture that the source declares.
    struct Parameter {
        std::string name;
        int location;
        /// 0 for a float.
        int textureUnit;
    };

    /// `source` defines `vec4 Shade()`. Throws `std::runtime_error` with the compiler's message.
    explicit Program(std::string_view source);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;
    /// The location of a parameter, or -1, which the device ignores.
    int Find(const std::string& name) const;
    const std::vector<Parameter>& Parameters() const { return mParameters; }

private:
    void ListParameters();

    unsigned mId;
    std::vector<Parameter> mParameters;
};

}  // namespace dusk
