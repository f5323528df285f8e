/*
 * Builds a GPU program from a fixed vertex stage and a fragment stage, which is a shared prelude
 * followed by the shader's own source. The constructor compiles, links and then lists the float
 * and sampler parameters; it throws if linking fails. A GL context must be current throughout, for
 * destruction too.
 */
#include "engine/render/Program.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

namespace dusk {
namespace {

// Positions are already in clip space and pass unchanged. `edge` is flat, so a triangle takes it
// from one vertex without blending.
constexpr std::string_view kVertexSource = R"(#version 300 es
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec2 inEdge;
out vec2 uv;
out vec4 tint;
flat out vec2 edge;
void main() {
    uv = inUv;
    tint = inColor;
    edge = inEdge;
    gl_Position = vec4(inPosition, 0.0, 1.0);
})";

// Noise blends the hashes of a cell's four corners. At (2.5, 3.0), t is (0.5, 0.0), which gives
// the mean of Hash(2, 3) and Hash(3, 3).
constexpr std::string_view kFragmentPrelude = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 uv;
in vec4 tint;
flat in vec2 edge;
out vec4 result;
// The bias keeps a picture sharp until it is drawn at half its size.
vec4 Main() { return texture(_MainTex, uv, -0.5); }
float Luma(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
vec4 Premultiply(vec4 color) { return vec4(color.rgb * color.a, color.a); }
float Hash(vec2 cell) { return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453); }
float Noise(vec2 point) {
    vec2 cell = floor(point), t = smoothstep(0.0, 1.0, fract(point));
    return mix(mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), t.x),
               mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + 1.0), t.x), t.y);
}
vec4 Shade();
void main() { result = Shade(); }
)";

/// Compiles and attaches one stage; returns what the compiler said.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // This only flags the stage; GL frees it once the program holding it is gone.
    glDeleteShader(shader);
    return message.data();
}

}  // namespace

Program::Program(std::string_view source) : mId(glCreateProgram()) {
    std::string messages = Attach(mId, GL_VERTEX_SHADER, std::string(kVertexSource));
    messages += Attach(mId, GL_FRAGMENT_SHADER, std::string(kFragmentPrelude).append(source));
    glLinkProgram(mId);
    GLint linked = GL_FALSE;
    glGetProgramiv(mId, GL_LINK_STATUS, &linked);
    // A stage that failed to compile shows up here, since it cannot link. The destructor does not
    // run when a constructor throws, so the program is deleted by hand.
    if (!linked) {
        glDeleteProgram(mId);
        throw std::runtime_error("a shader does not compile: " + messages);
    }
    ListParameters();
}

void Program::ListParameters() {
    Use();
    GLint count = 0;
    glGetProgramiv(mId, GL_ACTIVE_UNIFORMS, &count);
    int lastUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 64> letters{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(mId, i, letters.size(), nullptr, &size, &type, letters.data());
        const std::string name = letters.data();
        if (type == GL_FLOAT) {
            mParameters.push_back({name, Find(name), 0});
        } else if (type == GL_SAMPLER_2D && name != "_MainTex") {
            // Samplers read unit 0 after linking, which is left to _MainTex; two others would get
            // units 1 and 2. glUniform1i writes to the program in use, hence Use at the top.
            mParameters.push_back({name, Find(name), ++lastUnit});
            glUniform1i(Find(name), lastUnit);
        }
    }
}

Program::~Program() { glDeleteProgram(mId); }

void Program::Use() const { glUseProgram(mId); }

int Program::Find(const std::string& name) const { return glGetUniformLocation(mId, name.c_str()); }

}  // namespace dusk
